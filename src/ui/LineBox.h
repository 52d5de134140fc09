#pragma once

class QLineEdit;
class QWidget;

// One line box of a record screen: the column it edits (its object name),
// its caption (also its accessible name, which messages about it use), the
// longest text that can be typed (0: no limit of its own, the column width
// cuts on store) and its width in pixels.
struct LineBoxDef
{
    const char *column;
    const char *caption;
    int maxLength;
    int width;
};

namespace LineBox {
// Sets up a box, made by the caller (a plain or a password box), from its
// definition: its width, and at least the given height (more when its font
// needs more).
QLineEdit *setUp(QLineEdit *box, const LineBoxDef &def, int height);
}
