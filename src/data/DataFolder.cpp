#include "data/DataFolder.h"

#include "common/PasswordHash.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/Sql.h"
#include "data/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlRecord>

namespace DataFolder {
namespace {

QString createTableStatement(const SqlDialect &dialect, const Table &table)
{
    QStringList defs;
    for (const Column &c : table.columns)
        defs << Schema::quoted(c.name) + QLatin1Char(' ') + dialect.columnDefinition(c);
    if (table.keyIsPrimary)
        defs << QStringLiteral("PRIMARY KEY (%1)").arg(table.rowKey);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table.name, defs.join(QStringLiteral(", ")));
}

void insertDefaults(const Database &db)
{
    Sql sys(db);
    sys << "insert into person_sys (of_id, begin_time, rest_begin_time, rest_end_time, end_time,"
        << " begin_ho_time, rest_begin_ho_time, rest_end_ho_time, end_ho_time,"
        << " bot1_time, eot1_time, bot2_time, eot2_time,"
        << " minute_day, minus_public, prn_copy, com_port, card_type, slip_type)"
        << "values (:pof_id, :pbegin, :prest_begin, :prest_end, :pend,"
        << " :pbegin, :prest_begin, :prest_end, :pend,"
        << " :pot_begin, :pot_end, :pot_begin, :pot_end,"
        << " :pminute_day, :pminus_public, :pprn_copy, :pcom_port, :pcard_type, :pslip_type)";
    sys.bind("pof_id", "1")
        .bind("pbegin", QTime(8, 0))
        .bind("prest_begin", QTime(12, 0))
        .bind("prest_end", QTime(13, 0))
        .bind("pend", QTime(17, 0))
        .bind("pot_begin", QTime(17, 0))
        .bind("pot_end", QTime(20, 0))
        .bind("pminute_day", 480)
        .bind("pminus_public", 5.0)
        .bind("pprn_copy", 1)
        .bind("pcom_port", "0")
        .bind("pcard_type", "0")
        .bind("pslip_type", "0")
        .exec();
    Sql office(db, QStringLiteral("insert into kastosys (of_id, prn_copy, com_port) values (:pof_id, :pprn_copy, :pcom_port)"));
    office.bind("pof_id", "1").bind("pprn_copy", 1).bind("pcom_port", "0").exec();
}

void insertAdministrator(const Database &db, const QString &name, const QString &password)
{
    Sql admin(db);
    admin << "insert into market (usrname, passwd, name, ac1)" << "values (:pusrname, :ppasswd, :pname, :pac1)";
    admin.bind("pusrname", name).bind("ppasswd", PasswordHash::hash(password)).bind("pname", name).bind("pac1", 1);
    admin.exec();
}

bool hasTables(const Database &db)
{
    return db.connection().tables().contains(QStringLiteral("person_sys"), Qt::CaseInsensitive);
}

}

QString pictureFolder(const QString &dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("picture"));
}

void createTables(const Database &db)
{
    for (const Table &t : Schema::tables())
        Sql(db, createTableStatement(db.dialect(), t)).exec();
    for (const IndexDef &i : Schema::indexes()) {
        QStringList cols;
        for (const QString &c : i.columns)
            cols << Schema::quoted(c);
        Sql(db, QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(i.name, i.table, cols.join(QStringLiteral(", ")))).exec();
    }
}

void create(const NewFolder &request)
{
    if (request.adminName.trimmed().isEmpty() || request.adminPassword.isEmpty())
        throw DbError(DbError::Kind::Other, QStringLiteral("ต้องระบุชื่อผู้ดูแลระบบและรหัสผ่าน"));
    if (!QDir().mkpath(request.folder))
        throw DbError(DbError::Kind::Other, QStringLiteral("ไม่สามารถสร้างโฟลเดอร์ข้อมูล : %1").arg(request.folder));
    const DatabaseSettings settings = DatabaseSettings::forFolder(request.folder);
    if (settings.backend == DatabaseSettings::Backend::Sqlite && QFileInfo::exists(settings.sqliteFile))
        throw DbError(DbError::Kind::Other,
                      QStringLiteral("มีแฟ้มฐานข้อมูลอยู่แล้ว : %1").arg(QDir::toNativeSeparators(settings.sqliteFile)));
    {
        auto db = Database::create(request.folder, QStringLiteral("d_create_folder"));
        if (hasTables(*db))
            throw DbError(DbError::Kind::Other, QStringLiteral("ฐานข้อมูลมีตารางอยู่แล้ว : %1").arg(db->displayName()));
        Transaction tx(*db);
        createTables(*db);
        insertDefaults(*db);
        insertAdministrator(*db, request.adminName.trimmed(), request.adminPassword);
        tx.commit();
    }
    const QString pictures = pictureFolder(request.folder);
    QDir().mkpath(pictures);
    QFile temp(QDir(pictures).filePath(QStringLiteral("temp.jpg")));
    if (!request.placeholderJpeg.isEmpty() && temp.open(QIODevice::WriteOnly))
        temp.write(request.placeholderJpeg);
}

QStringList addMissingIndexes(const Database &db)
{
    QStringList present;
    {
        Sql names(db, db.dialect().indexNamesStatement());
        names.exec();
        while (names.next())
            present << names.string(QStringLiteral("name")).toLower();
    }
    QStringList made;
    for (const IndexDef &i : Schema::indexes()) {
        if (present.contains(i.name.toLower()))
            continue;
        QStringList cols;
        for (const QString &c : i.columns)
            cols << Schema::quoted(c);
        try {
            Sql(db, QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                        .arg(i.name, i.table, cols.join(QStringLiteral(", "))))
                .exec();
            made << i.name;
        } catch (const DbError &) {
        }
    }
    return made;
}

QStringList schemaProblems(const Database &db)
{
    QStringList problems;
    const QStringList present = db.connection().tables();
    for (const Table &t : Schema::tables()) {
        if (!present.contains(t.name, Qt::CaseInsensitive)) {
            problems << QStringLiteral("missing table %1").arg(t.name);
            continue;
        }
        const QSqlRecord rec = db.connection().record(t.name);
        for (int i = 0; i < t.columns.size(); ++i) {
            if (i >= rec.count() || rec.fieldName(i).compare(t.columns[i].name, Qt::CaseInsensitive) != 0) {
                problems << QStringLiteral("table %1: column %2 missing or out of order").arg(t.name, t.columns[i].name);
                break;
            }
        }
    }
    return problems;
}

}
