// quorvistaff-admin: making, filling, checking and backing up data folders,
// giving back an administrator's access, and writing an amount in Thai
// words, from the command line.
#include "app/AccountService.h"
#include "common/BahtText.h"
#include "ui/PlaceholderPicture.h"
#include "data/DataFolder.h"
#include "data/DatabaseMaintenance.h"
#include "data/Database.h"
#include "data/DemoData.h"
#include "data/Sql.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>

namespace {

QTextStream &out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

int usage()
{
    err() << "usage: quorvistaff-admin init DIR\n"
             "       quorvistaff-admin demo DIR [--employees N]\n"
             "       quorvistaff-admin check DIR\n"
             "       quorvistaff-admin backup DIR FILE\n"
             "       quorvistaff-admin admin DIR\n"
             "       quorvistaff-admin compact DIR\n"
             "       quorvistaff-admin repair DIR\n"
             "       quorvistaff-admin words AMOUNT\n"
             "init, demo and admin read the administrator's name and password, one per line,\n"
             "from standard input (asked for when it is a terminal).\n";
    err().flush();
    return 2;
}

QTextStream &in()
{
    static QTextStream s(stdin);
    return s;
}

QString askLine(const QString &question)
{
    err() << question;
    err().flush();
    return in().readLine();
}

// For the tests that interrupt the tool at its most delicate moment: with
// QS_ADMIN_PAUSE set, the tool says so on standard error and waits for its
// standard input to close before the new file takes its name. Input from a
// file or a pipe that has ended does not wait at all.
void pauseBeforeCompletion()
{
    if (qEnvironmentVariableIsEmpty("QS_ADMIN_PAUSE"))
        return;
    err() << "paused before completion\n";
    err().flush();
    while (!in().readLine().isNull()) {
    }
}

DataFolder::NewFolder newFolder(const QString &dir)
{
    DataFolder::NewFolder request;
    request.folder = QDir(dir).absolutePath();
    request.adminName = askLine(QStringLiteral("Administrator name: ")).trimmed();
    request.adminPassword = askLine(QStringLiteral("Administrator password: "));
    request.placeholderJpeg = PlaceholderPicture::jpeg();
    return request;
}

int init(const QString &dir)
{
    DataFolder::CreationSteps steps;
    steps.beforeCompletion = pauseBeforeCompletion;
    DataFolder::create(newFolder(dir), steps);
    out() << "Data folder created: " << QDir::toNativeSeparators(QDir(dir).absolutePath()) << "\n";
    return 0;
}

int demo(const QString &dir, int employees)
{
    DemoData::Options options;
    options.employees = employees;
    options.progress = [](int done, int total) {
        err() << "\r" << done << " / " << total << " employees";
        err().flush();
    };
    DataFolder::CreationSteps steps;
    steps.fill = [&options](const Database &db) { DemoData::fill(db, options); };
    steps.beforeCompletion = pauseBeforeCompletion;
    DataFolder::create(newFolder(dir), steps);
    err() << "\n";
    out() << "Demo data folder created with " << employees << " employees: "
          << QDir::toNativeSeparators(QDir(dir).absolutePath()) << "\n";
    return 0;
}

int check(const QString &dir)
{
    auto db = Database::open(QDir(dir).absolutePath(), QStringLiteral("d_payroll_tools"));
    QStringList problems = DataFolder::schemaProblems(*db);
    if (db->backend() == SqlDialect::Backend::Sqlite) {
        Sql integrity(*db, QStringLiteral("PRAGMA integrity_check"));
        integrity.exec();
        while (integrity.next()) {
            const QString line = integrity.query().value(0).toString();
            if (line != QLatin1String("ok"))
                problems << line;
        }
    }
    for (const QString &p : problems)
        out() << p << "\n";
    out() << (problems.isEmpty() ? "ok: " : "problems found: ") << db->displayName() << "\n";
    return problems.isEmpty() ? 0 : 1;
}

int backup(const QString &dir, const QString &file)
{
    auto db = Database::open(QDir(dir).absolutePath(), QStringLiteral("d_payroll_tools"));
    const QString target = QFileInfo(file).absoluteFilePath();
    DataFolder::backup(*db, target, pauseBeforeCompletion);
    out() << "Backup written: " << QDir::toNativeSeparators(target) << "\n";
    return 0;
}

// Gives a firm that forgot its administrator's password a way back in: the
// named account gets the new password and level 1, or is added with it.
int admin(const QString &dir)
{
    auto db = Database::open(QDir(dir).absolutePath(), QStringLiteral("d_payroll_tools"));
    const QString name = askLine(QStringLiteral("Administrator name: ")).trimmed();
    const QString password = askLine(QStringLiteral("Administrator password: "));
    AccountService accounts(*db);
    const AccountService::Recovery done = accounts.setAdministrator(name, password);
    out() << (done == AccountService::Recovery::Added ? QStringLiteral("เพิ่มผู้ใช้ %1 ระดับ 1 (Admin) แล้ว : %2")
                                                      : QStringLiteral("ตั้งรหัสผ่านใหม่ให้ผู้ใช้ %1 และให้เป็นระดับ 1 (Admin) แล้ว : %2"))
                 .arg(name, db->displayName())
          << "\n";
    return 0;
}

// The database maintenance screen's two operations, through its service.
// A failure is told as the screen tells it, and the database stays as it was.
int maintain(const QString &dir, DatabaseMaintenance::Operation operation)
{
    auto db = Database::open(QDir(dir).absolutePath(), QStringLiteral("d_payroll_tools"));
    const DatabaseMaintenance maintenance(*db);
    QString log;
    try {
        if (operation == DatabaseMaintenance::Operation::Compact)
            maintenance.compact();
        else
            log = maintenance.repair();
    } catch (const DbError &e) {
        err() << DatabaseMaintenance::failureMessage(operation, e) << "\n";
        return 1;
    }
    if (!log.isEmpty())
        out() << log << "\n";
    out() << DatabaseMaintenance::name(operation) << QStringLiteral(" เสร็จแล้ว ... : ") << db->displayName() << "\n";
    return 0;
}

int compact(const QString &dir)
{
    return maintain(dir, DatabaseMaintenance::Operation::Compact);
}

int repair(const QString &dir)
{
    return maintain(dir, DatabaseMaintenance::Operation::Repair);
}

int run(const QStringList &args)
{
    if (args.size() < 2)
        return usage();
    const QString command = args[1];
    if (command == QLatin1String("words") && args.size() == 3) {
        out() << BahtText(args[2]) << "\n";
        return 0;
    }
    if (command == QLatin1String("init") && args.size() == 3)
        return init(args[2]);
    if (command == QLatin1String("demo") && (args.size() == 3 || (args.size() == 5 && args[3] == QLatin1String("--employees")))) {
        bool ok = true;
        const int n = args.size() == 5 ? args[4].toInt(&ok) : 40;
        if (!ok || n < 1 || n > 100000)
            return usage();
        return demo(args[2], n);
    }
    if (command == QLatin1String("check") && args.size() == 3)
        return check(args[2]);
    if (command == QLatin1String("backup") && args.size() == 4)
        return backup(args[2], args[3]);
    if (command == QLatin1String("admin") && args.size() == 3)
        return admin(args[2]);
    if (command == QLatin1String("compact") && args.size() == 3)
        return compact(args[2]);
    if (command == QLatin1String("repair") && args.size() == 3)
        return repair(args[2]);
    return usage();
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        const int code = run(app.arguments());
        out().flush();
        return code;
    } catch (const DbError &e) {
        err() << e.message() << "\n";
    } catch (const InputError &e) {
        err() << e.message() << "\n";
    } catch (const std::exception &e) {
        err() << QString::fromStdString(e.what()) << "\n";
    }
    return 1;
}
