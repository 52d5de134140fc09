// quorvistaff-admin: making, filling, checking and backing up data folders,
// and writing an amount in Thai words, from the command line.
#include "common/BahtText.h"
#include "ui/PlaceholderPicture.h"
#include "data/DataFolder.h"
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
             "       quorvistaff-admin words AMOUNT\n"
             "init and demo read the first administrator's name and password, one per line,\n"
             "from standard input (asked for when it is a terminal).\n";
    err().flush();
    return 2;
}

QString askLine(const QString &question)
{
    static QTextStream in(stdin);
    err() << question;
    err().flush();
    return in.readLine();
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
    DataFolder::create(newFolder(dir));
    out() << "Data folder created: " << QDir::toNativeSeparators(QDir(dir).absolutePath()) << "\n";
    return 0;
}

int demo(const QString &dir, int employees)
{
    DataFolder::create(newFolder(dir));
    auto db = Database::open(QDir(dir).absolutePath(), QStringLiteral("d_payroll_tools"));
    DemoData::Options options;
    options.employees = employees;
    options.progress = [](int done, int total) {
        err() << "\r" << done << " / " << total << " employees";
        err().flush();
    };
    DemoData::fill(*db, options);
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
            const QString line = integrity.value(0).toString();
            if (line != QLatin1String("ok"))
                problems << line;
        }
    }
    for (const QString &p : problems)
        out() << p << "\n";
    out() << (problems.isEmpty() ? "ok: " : "problems found: ") << db->displayName() << "\n";
    return problems.isEmpty() ? 0 : 1;
}

// VACUUM INTO reads one consistent snapshot, so the copy is whole even while
// other workstations keep saving.
int backup(const QString &dir, const QString &file)
{
    auto db = Database::open(QDir(dir).absolutePath(), QStringLiteral("d_payroll_tools"));
    if (db->backend() != SqlDialect::Backend::Sqlite) {
        err() << "This data folder uses a PostgreSQL server: back it up with pg_dump.\n";
        return 1;
    }
    const QString target = QFileInfo(file).absoluteFilePath();
    if (QFileInfo::exists(target)) {
        err() << "The backup file already exists: " << QDir::toNativeSeparators(target) << "\n";
        return 1;
    }
    Sql(*db, QStringLiteral("VACUUM INTO :pfile")).bind("pfile", target).exec();
    out() << "Backup written: " << QDir::toNativeSeparators(target) << "\n";
    return 0;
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
    } catch (const std::exception &e) {
        err() << QString::fromStdString(e.what()) << "\n";
    }
    return 1;
}
