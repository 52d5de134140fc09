#pragma once

#include <QString>

class QPushButton;
class QToolButton;
class QWidget;

// The buttons every screen's toolbar is made of.
namespace ScreenButtons {

// A toolbar button with its object name (tests and the state switching find
// it by that) and its hint.
QPushButton *button(const QString &caption, const char *name, QWidget *parent, const QString &hint = {},
                    int minimumWidth = 0);

// The "?" button beside a box that opens a search or a picker: as tall as
// the box it stands beside.
QToolButton *lookUp(const char *name, QWidget *parent);

// Makes the button close the screen: inside the main window the screen sits
// in a sub-window, which closes (and so closes the screen) as a whole;
// a screen shown on its own closes itself.
void closesScreen(QPushButton *button, QWidget *screen);

// A box with the button that goes with it (a "?" button; none when null) on
// its right, the two pushed to the left of the holder they are put in.
QWidget *withButton(QWidget *box, QWidget *button, QWidget *parent);

// The help icon: opens the screen's help video, relative to the working
// folder; where the video is missing, the user guide at the screen's section.
QToolButton *helpVideo(const QString &videoPath, QWidget *parent);

}
