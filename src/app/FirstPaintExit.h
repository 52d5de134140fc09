#pragma once

class QWidget;

// Ends the program as soon as a window has been painted for the first time,
// for the start-up benchmark, which times the whole process up to that point.
// Ends it by QCoreApplication::exit(), so no window is asked to close (the
// main window's close asks about the backup).
namespace FirstPaintExit {

// Watches `window` when the environment has QS_EXIT_AFTER_FIRST_PAINT;
// otherwise does nothing.
void watchIfAsked(QWidget *window);

}
