#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Runs a function once, just after a window (or any widget inside it) has
// been painted for the first time: what the user need not wait for before
// the window appears is done then.
class FirstPaintHook : public QObject
{
public:
    // Queued: the function runs from the event loop, after the paint and its
    // flush to the screen are done. AsItBegins: it runs as the first paint
    // event arrives, before the paint (for what only takes effect once the
    // event loop has the control back, such as ending the loop).
    enum class Run { Queued, AsItBegins };
    // The hook lives as long as the window.
    static void after(QWidget *window, std::function<void()> then, Run run = Run::Queued);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FirstPaintHook(QWidget *window, std::function<void()> then, Run run);

    QWidget *m_window;
    std::function<void()> m_then;
    Run m_run;
    bool m_painted = false;
};
