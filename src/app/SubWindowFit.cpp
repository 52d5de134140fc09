#include "app/SubWindowFit.h"

#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace SubWindowFit {

QSize requestedSize(const QWidget *screen)
{
    return screen->testAttribute(Qt::WA_Resized) ? screen->size() : QSize();
}

void fit(QMdiSubWindow *window, QSize requested, const QMdiArea *area)
{
    QWidget *screen = window->widget();
    if (!screen)
        return;
    // The screen now has the main window's font: its needs are known only now.
    if (QLayout *layout = screen->layout())
        layout->activate();
    const QSize content = requested.isValid() ? requested.expandedTo(screen->minimumSizeHint())
                                              : screen->sizeHint().expandedTo(screen->minimumSizeHint());
    const QSize frame = window->size() - screen->size();
    const QSize room = area->viewport()->size();
    const QSize size = (content + frame).boundedTo(room);
    window->resize(size);
    // Moved back as far as needed to be seen whole.
    const QPoint at(qMax(0, qMin(window->x(), room.width() - size.width())),
                    qMax(0, qMin(window->y(), room.height() - size.height())));
    window->move(at);
}

}
