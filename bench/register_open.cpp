// The employee register opened from its menu command in the main window, on a
// data folder of 10,000 employees, timed from the command to the first paint of
// its first record; beside a bare QTableView over the same rows read by the
// SQLite C API, timed from opening the file to the table's first paint. Both
// windows have the register's size. Runs alternate, the medians are compared.
// Also times the register's list in Thai name order ("find by name", from the
// click to the first paint of the filled list) beside a bare QTableView over
// the same rows read by the C API in the same collation (Qt's Thai collator
// registered on the connection), and going back to the open register from
// the position register when nothing has changed (it should stay under
// 10 ms: no re-read).
// Usage: bench_register_open [EMPLOYEES]   (default 10000). Prints the
// register's median (it should stay under 150 ms) and ends with
// "ratio : R (limit 1.5)", the larger of the two ratios.
#include "BareEmployees.h"
#include "BenchSupport.h"

#include "app/TMAIN_PAYROLL.h"
#include "data/DataFolder.h"
#include "data/Database.h"
#include "data/DemoData.h"
#include "personnel/screens/TRef_Person.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableView>
#include <QToolButton>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

// Notes the first paint of a widget.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

void waitFor(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

double openRegister(TMAIN_PAYROLL &w, QAction *command)
{
    Stopwatch watch;
    command->trigger();
    TRef_Person *screen = nullptr;
    waitFor([&] {
        if (QMdiSubWindow *sub = w.mdiArea()->activeSubWindow())
            screen = qobject_cast<TRef_Person *>(sub->widget());
        return screen != nullptr;
    });
    // The first record is painted once the number box shows it and paints.
    auto *perNo = screen->findChild<QLineEdit *>(QStringLiteral("per_no"));
    PaintWatch watchPaint;
    perNo->installEventFilter(&watchPaint);
    waitFor([&] { return !perNo->text().isEmpty() && watchPaint.painted; });
    const double ms = watch.ms();
    perNo->removeEventFilter(&watchPaint);
    QPointer<QWidget> gone = screen;
    screen->close();
    waitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return gone.isNull();
    });
    return ms;
}

// From a click on the open register's "find by name" to the first paint of
// the name list with every employee in it.
double openNameList(TMAIN_PAYROLL &w, QAction *command, int employees)
{
    command->trigger();
    TRef_Person *screen = nullptr;
    waitFor([&] {
        if (QMdiSubWindow *sub = w.mdiArea()->activeSubWindow())
            screen = qobject_cast<TRef_Person *>(sub->widget());
        return screen != nullptr;
    });
    auto *perNo = screen->findChild<QLineEdit *>(QStringLiteral("per_no"));
    waitFor([&] { return !perNo->text().isEmpty(); });
    QCoreApplication::processEvents();
    auto *find = screen->findChild<QToolButton *>(QStringLiteral("find_by_name"));
    // The name list is the screen's two-column grid.
    QTableView *list = nullptr;
    for (QTableView *grid : screen->findChildren<QTableView *>())
        if (grid->model() && grid->model()->columnCount() == 2)
            list = grid;
    if (!list) {
        std::fprintf(stderr, "the register has no name list to time\n");
        std::exit(1);
    }
    PaintWatch watchPaint;
    list->viewport()->installEventFilter(&watchPaint);
    Stopwatch watch;
    find->click();
    waitFor([&] { return list->model()->rowCount() == employees && watchPaint.painted; });
    const double ms = watch.ms();
    list->viewport()->removeEventFilter(&watchPaint);
    QPointer<QWidget> gone = screen;
    screen->close();
    waitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return gone.isNull();
    });
    return ms;
}

class EmployeeModel : public QAbstractTableModel
{
public:
    explicit EmployeeModel(QList<Person> rows) : m_rows(std::move(rows)) {}
    int rowCount(const QModelIndex & = {}) const override { return int(m_rows.size()); }
    int columnCount(const QModelIndex & = {}) const override { return 4; }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const Person &p = m_rows[index.row()];
        switch (index.column()) {
        case 0: return p.perNo;
        case 1: return p.name;
        case 2: return p.idCard;
        default: return p.add4;
        }
    }

private:
    QList<Person> m_rows;
};

// Median time to bring the register's window back to the front from another
// screen's, with the database unchanged.
double switchBack(TMAIN_PAYROLL &w)
{
    w.actionNamed(QStringLiteral("mm_person"))->trigger();
    QMdiSubWindow *registerWindow = w.mdiArea()->activeSubWindow();
    w.actionNamed(QStringLiteral("mm_posi"))->trigger();
    QMdiSubWindow *positionWindow = w.mdiArea()->activeSubWindow();
    QCoreApplication::processEvents();
    QList<double> times;
    for (int i = 0; i < 9; ++i) {
        Stopwatch watch;
        w.mdiArea()->setActiveSubWindow(registerWindow);
        QCoreApplication::processEvents();
        times << watch.ms();
        w.mdiArea()->setActiveSubWindow(positionWindow);
        QCoreApplication::processEvents();
    }
    w.mdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return median(times);
}

double openBareTable(const QString &file, const QSize &size, bool byName = false)
{
    Stopwatch watch;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (byName)
        bareRegisterThai(db);
    EmployeeModel model(byName ? bareNames(db) : bareEmployees(db));
    sqlite3_close(db);
    QTableView view;
    view.setModel(&model);
    view.resize(size);
    PaintWatch watchPaint;
    view.viewport()->installEventFilter(&watchPaint);
    view.show();
    waitFor([&] { return watchPaint.painted; });
    const double ms = watch.ms();
    view.viewport()->removeEventFilter(&watchPaint);
    return ms;
}

}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int employees = argc > 1 ? std::atoi(argv[1]) : 10000;

    QTemporaryDir dir, work;
    DataFolder::create({dir.path(), QStringLiteral("admin"), QStringLiteral("admin"), {}});
    {
        auto db = Database::open(dir.path(), QStringLiteral("d_bench"));
        DemoData::Options options;
        options.employees = employees;
        DemoData::fill(*db, options);
    }
    QFile appPath(work.path() + QStringLiteral("/app_path.txt"));
    appPath.open(QIODevice::WriteOnly);
    appPath.write((dir.path() + QLatin1Char('/')).toUtf8());
    appPath.close();

    TMAIN_PAYROLL w(work.path());
    w.applyLevel(0); // full rights, as after an administrator's login
    w.resize(1366, 768);
    w.show();
    waitFor([&] { return w.isVisible(); });
    QAction *command = w.actionNamed(QStringLiteral("mm_person"));
    if (!command || !command->isEnabled()) {
        std::fprintf(stderr, "the employee register's command is not there\n");
        return 1;
    }
    const QSize size(1000, 680); // the register's own size
    openRegister(w, command);     // warm-up: fonts, styles, plug-ins
    openBareTable(dir.path() + QStringLiteral("/dat_payroll.abs"), size);
    QList<double> ours, bare;
    for (int round = 0; round < 9; ++round) {
        ours << openRegister(w, command);
        bare << openBareTable(dir.path() + QStringLiteral("/dat_payroll.abs"), size);
    }
    QList<double> oursByName, bareByName;
    openNameList(w, command, employees);
    for (int round = 0; round < 9; ++round) {
        oursByName << openNameList(w, command, employees);
        bareByName << openBareTable(dir.path() + QStringLiteral("/dat_payroll.abs"), size, true);
    }
    const double back = switchBack(w);
    std::printf("%d employees: register %.1f ms (under 150 ms)   bare QTableView %.1f ms\n", employees,
                median(ours), median(bare));
    std::printf("name list: register %.1f ms   bare QTableView by name %.1f ms\n", median(oursByName),
                median(bareByName));
    std::printf("back to the open register, nothing changed: %.2f ms (under 10 ms)\n", back);
    std::printf("ratio : %.2f (limit 1.5)\n",
                std::max(median(ours) / median(bare), median(oursByName) / median(bareByName)));
    return 0;
}
