#pragma once

#include <QSize>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

// Sizes a screen's new window inside the main window. A screen asks for a
// size of its own (or none: its size hint); its window gets that size, but
// never less than the screen's content needs, and never more than the main
// window's working area, where it is moved back so that it is seen whole.
namespace SubWindowFit {

// The size a screen asked for before it was placed: its own when it set one.
QSize requestedSize(const QWidget *screen);
void fit(QMdiSubWindow *window, QSize requested, const QMdiArea *area);

}
