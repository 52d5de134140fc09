#include "app/StartUp.h"

#include "common/Cp874Codec.h"
#include "common/Prompt.h"
#include "data/Database.h"
#include "data/SchemaUpgrade.h"
#include "data/Sql.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

namespace StartUp {
namespace {

void loadSettings(Shared &shared, const Database &db)
{
    Sql sys(db, QStringLiteral(" select * from person_sys "));
    sys.exec();
    if (sys.next()) {
        shared.gPrintTop = sys.number("prn_top");
        shared.gPrintLeft = sys.number("prn_left");
        shared.gPrintCopies = sys.integer("prn_copy");
        // A port that is not a number counts as no drawer port (0); the
        // office data below still load.
        bool ok = false;
        const int port = sys.string("com_port").trimmed().toInt(&ok);
        shared.gComPort = ok ? port : 0;
    }
    Sql office(db, QStringLiteral(" select * from kastosys "));
    office.exec();
    if (office.next()) {
        shared.gOfficeName = office.string("of_name");
        shared.gOfficeAddress1 = office.string("of_add1");
        shared.gOfficeAddress2 = office.string("of_add2");
        shared.gOfficeAddress4 = office.string("of_add4");
        shared.gOfficeZip = office.string("of_zip");
        shared.gOfficeTel = office.string("of_tel");
        shared.gOfficeFax = office.string("of_fax");
        shared.gOfficeEmail = office.string("of_email");
    }
}

// A folder of an older version is backed up and upgraded before anything
// reads it, and the user is told from which version to which, once. On
// PostgreSQL the user is asked first, after being told how to back the
// database up. A newer folder is refused. False when the program cannot go
// on with this folder (the reason shown).
bool bringToProgramVersion(const Database &db)
{
    SchemaUpgrade upgrade(db);
    if (upgrade.isNewer()) {
        Prompt::current().error(upgrade.newerMessage());
        return false;
    }
    if (!upgrade.isNeeded())
        return true;
    if (upgrade.needsConfirmation()
        && !Prompt::current().askYesNo(upgrade.backupAdvice() + QStringLiteral("\n\nสำรองข้อมูลแล้ว ต้องการปรับโครงสร้างฐานข้อมูลตอนนี้ ?")))
        return false;
    const QString done = upgrade.apply();
    if (!done.isEmpty()) // empty when another workstation upgraded it meanwhile
        Prompt::current().information(done);
    return true;
}

}

QString decodeAppPath(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return Cp874Codec::decode(bytes);
}

QString dataPathFromText(const QString &text)
{
    QString path = text;
    while (!path.isEmpty() && path.back().isSpace())
        path.chop(1);
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')) && !path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('/');
    return path;
}

Result load(Shared &shared, const QString &workingFolder)
{
    QFile file(QDir(workingFolder).filePath(QStringLiteral("app_path.txt")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Prompt::current().error(QStringLiteral("ไม่สามารถเปิดแฟ้ม %1 : %2")
                                    .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
        return Result::NoAppPath;
    }
    try {
        shared.gDataPath = dataPathFromText(decodeAppPath(file.readAll()));
    } catch (const Cp874Error &) {
        Prompt::current().error(QStringLiteral("อ่านแฟ้ม %1 ไม่ได้ : ไม่ใช่ข้อความ UTF-8 หรือภาษาไทย (CP874)")
                                    .arg(QDir::toNativeSeparators(file.fileName())));
        return Result::NoAppPath;
    }
    shared.gDatabaseFile = shared.gDataPath + QStringLiteral("dat_payroll.abs");
    shared.gMaxConnections = 5;
    shared.gMultiUser = true;
    shared.gReportDateFrom = shared.gReportDateTo = QDate::currentDate();
    try {
        auto db = Database::open(shared.gDataPath, QStringLiteral("d_main"));
        if (!bringToProgramVersion(*db))
            return Result::NoDatabase;
        loadSettings(shared, *db);
    } catch (const DbError &e) {
        Prompt::current().error(e.message());
        return Result::NoDatabase;
    }
    shared.gCurrentPerNo = QStringLiteral("007");
    return Result::Loaded;
}

}
