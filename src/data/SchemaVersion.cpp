#include "data/SchemaVersion.h"

#include "data/Sql.h"

namespace SchemaVersion {
namespace {

const QString kTable = QStringLiteral("schema_version");

bool hasVersionTable(const Database &db)
{
    return db.connection().tables().contains(kTable, Qt::CaseInsensitive);
}

}

int read(const Database &db)
{
    if (db.backend() == SqlDialect::Backend::Sqlite) {
        Sql q(db, QStringLiteral("PRAGMA user_version"));
        q.exec();
        return q.next() ? q.integer(0) : 0;
    }
    if (!hasVersionTable(db))
        return 0;
    // max() gives one row even for an empty table; its null is read as 0.
    Sql q(db, QStringLiteral("select max(version) from schema_version"));
    q.exec();
    return q.next() ? q.integer(0) : 0;
}

void write(const Database &db, int version)
{
    if (db.backend() == SqlDialect::Backend::Sqlite) {
        // A pragma takes no parameter; the number is the program's own.
        Sql(db, QStringLiteral("PRAGMA user_version = %1").arg(version)).exec();
        return;
    }
    if (!hasVersionTable(db))
        Sql(db, QStringLiteral("CREATE TABLE schema_version (version integer not null)")).exec();
    // Clearing the table first keeps it at one row, whatever was recorded before.
    Sql(db, QStringLiteral("delete from schema_version")).exec();
    Sql(db, QStringLiteral("insert into schema_version (version) values (:pversion)")).bind("pversion", version).exec();
}

}
