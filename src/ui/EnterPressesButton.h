#pragma once

#include <QObject>

class QWidget;

// Enter on a focused push or tool button of a screen presses it, as Space
// does: the screens' Enter orders end on buttons ("Login", "กลับ",
// "เข้าที่ทำงาน"), and a user who follows them with Enter expects the button
// to act. Boxes keep their own Enter handling (the Enter chains).
//
// The key is taken where it arrives, at the button itself: a box whose
// Enter moves the focus to a button must not have that same key press the
// button as it travels on to the screen.
class EnterPressesButton : public QObject
{
    Q_OBJECT
public:
    // Gives a screen (and every button in it, also those made later) the key.
    static void install(QWidget *screen);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
