// The baseline of bench_start_up: a bare Qt program that shows a maximized
// QMainWindow and ends once it has been painted for the first time, ended as
// the program is (QCoreApplication::exit as the first paint begins, so the
// loop ends once that paint and its flush are done).
#include <QApplication>
#include <QEvent>
#include <QMainWindow>

namespace {

class ExitOnFirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType()) {
            m_painted = true;
            // The loop ends once this paint and its flush are done (or, for a
            // paint before the loop runs, as soon as it starts).
            QCoreApplication::exit(0);
            QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_painted = false;
};

}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ExitOnFirstPaint exitOnFirstPaint;
    app.installEventFilter(&exitOnFirstPaint);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("QMainWindow"));
    window.showMaximized();
    return app.exec();
}
