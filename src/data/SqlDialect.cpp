#include "data/SqlDialect.h"

#include <QDate>
#include <QTime>

namespace {

class SqliteDialect : public SqlDialect
{
public:
    Backend backend() const override { return Backend::Sqlite; }
    QString driverName() const override { return QStringLiteral("QSQLITE"); }

    QString columnDefinition(const Column &c) const override
    {
        switch (c.type) {
        case ColumnType::Text: return QStringLiteral("TEXT");
        case ColumnType::Float: return QStringLiteral("REAL");
        case ColumnType::Integer:
        case ColumnType::SmallInt: return QStringLiteral("INTEGER");
        case ColumnType::Date:
        case ColumnType::Time:
        case ColumnType::Memo: return QStringLiteral("TEXT");
        case ColumnType::Picture: return QStringLiteral("BLOB");
        case ColumnType::AutoId: return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        }
        return {};
    }

    // IMMEDIATE takes the write lock at once, so a second writer fails at the
    // start of the save instead of half way through it.
    QString beginStatement() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    QString serializeWritersStatement(const QString &) const override { return {}; }
    QString tableWriteLockStatement(const QString &) const override { return {}; }
    QString rowLockClause() const override { return {}; }

    // Changes when any other connection (of this or another process)
    // commits to the file; this connection's own commits leave it alone.
    QString changeStampStatement() const override { return QStringLiteral("PRAGMA data_version"); }

    QString indexNamesStatement() const override
    {
        return QStringLiteral("select name from sqlite_master where type = 'index'");
    }

    QString indexColumnsStatement() const override
    {
        return QStringLiteral("select m.tbl_name as tbl, i.name as col from sqlite_master m"
                              " join pragma_index_info(m.name) i"
                              " where m.type = 'index' and lower(m.name) = lower(:pname) order by i.seqno");
    }

    // Registered on each connection by the program (SqliteDirect); nothing
    // stored in the file names it, so other tools still read every table.
    QString thaiCollationName() const override { return QStringLiteral("THAI"); }
    QString thaiCollationCheckStatement() const override { return {}; }

    // SQLite has no date type: dates and times are stored as ISO text, which
    // sorts and compares correctly.
    QVariant toDatabase(const QVariant &value) const override
    {
        switch (value.typeId()) {
        case QMetaType::QDate: {
            const QDate d = value.toDate();
            return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(QMetaType(QMetaType::QString));
        }
        case QMetaType::QTime: {
            const QTime t = value.toTime();
            return t.isValid() ? QVariant(t.toString(QStringLiteral("HH:mm:ss")))
                               : QVariant(QMetaType(QMetaType::QString));
        }
        default: return value;
        }
    }

    DbError classify(const QSqlError &error, const QString &statement) const override
    {
        bool ok = false;
        const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
        const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
        DbError::Kind kind = DbError::Kind::Other;
        if (ok && (code == 5 || code == 6))
            kind = DbError::Kind::TableLocked; // SQLITE_BUSY, SQLITE_LOCKED
        else if (ok && code == 19)
            kind = DbError::Kind::Constraint;
        return DbError(kind, text, statement);
    }
};

class PostgresDialect : public SqlDialect
{
    // A lock that could not be had in time (55P03) is the same code for a
    // table and a row: what was waited for follows from the statement. Rows
    // are locked by updates, deletes and selects "for update"; a save that
    // checks its row asks for the table lock by "LOCK TABLE" first, so a wait
    // for another workstation's table lock runs out there. Anything else
    // (reads, maintenance) waited for a table.
    static bool isRowLock(const QString &statement)
    {
        const QString s = statement.simplified().toLower();
        return s.startsWith(QLatin1String("update ")) || s.startsWith(QLatin1String("delete "))
            || (s.startsWith(QLatin1String("select ")) && s.contains(QLatin1String(" for update")));
    }

public:
    Backend backend() const override { return Backend::Postgres; }
    QString driverName() const override { return QStringLiteral("QPSQL"); }

    QString columnDefinition(const Column &c) const override
    {
        switch (c.type) {
        case ColumnType::Text: return QStringLiteral("varchar(%1)").arg(c.width);
        case ColumnType::Float: return QStringLiteral("double precision");
        case ColumnType::Integer: return QStringLiteral("integer");
        case ColumnType::SmallInt: return QStringLiteral("smallint");
        case ColumnType::Date: return QStringLiteral("date");
        case ColumnType::Time: return QStringLiteral("time");
        case ColumnType::Memo: return QStringLiteral("text");
        case ColumnType::Picture: return QStringLiteral("bytea");
        case ColumnType::AutoId: return QStringLiteral("serial primary key");
        }
        return {};
    }

    QString beginStatement() const override { return QStringLiteral("BEGIN"); }
    // SHARE ROW EXCLUSIVE conflicts with itself and with every insert, update
    // and delete, but lets readers go on.
    QString serializeWritersStatement(const QString &table) const override
    {
        return QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(table);
    }

    QString tableWriteLockStatement(const QString &table) const override
    {
        return QStringLiteral("LOCK TABLE %1 IN ROW EXCLUSIVE MODE").arg(table);
    }
    QString rowLockClause() const override { return QStringLiteral(" for update "); }

    // The server's snapshot: every commit that could change what a select
    // sees moves its upper bound or takes a transaction out of its
    // in-progress list. It also moves for writes to other databases of the
    // server and for this connection's own, which only cost a re-read.
    QString changeStampStatement() const override { return QStringLiteral("select pg_current_snapshot()::text"); }

    QString indexNamesStatement() const override
    {
        return QStringLiteral("select indexname as name from pg_indexes where schemaname = current_schema()");
    }

    QString indexColumnsStatement() const override
    {
        return QStringLiteral("select t.relname as tbl, a.attname as col from pg_index x"
                              " join pg_class c on c.oid = x.indexrelid"
                              " join pg_class t on t.oid = x.indrelid"
                              " join pg_namespace n on n.oid = c.relnamespace"
                              " cross join lateral unnest(x.indkey::int2[]) with ordinality as k(attnum, ord)"
                              " join pg_attribute a on a.attrelid = x.indrelid and a.attnum = k.attnum"
                              " where n.nspname = current_schema() and c.relname = lower(:pname)"
                              " order by k.ord");
    }

    // ICU's Thai collation, present where the server is built with ICU.
    QString thaiCollationName() const override { return QStringLiteral("\"th-TH-x-icu\""); }
    QString thaiCollationCheckStatement() const override
    {
        return QStringLiteral("select count(*) from pg_collation where collname = 'th-TH-x-icu' and collprovider = 'i'");
    }

    QVariant toDatabase(const QVariant &value) const override
    {
        if (value.typeId() == QMetaType::QDate && !value.toDate().isValid())
            return QVariant(QMetaType(QMetaType::QDate));
        if (value.typeId() == QMetaType::QTime && !value.toTime().isValid())
            return QVariant(QMetaType(QMetaType::QTime));
        return value;
    }

    DbError classify(const QSqlError &error, const QString &statement) const override
    {
        const QString state = error.nativeErrorCode();
        const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
        DbError::Kind kind = DbError::Kind::Other;
        if (state == QLatin1String("55P03"))
            kind = isRowLock(statement) ? DbError::Kind::RecordLocked : DbError::Kind::TableLocked;
        else if (state == QLatin1String("40P01"))
            kind = DbError::Kind::TableLocked; // deadlock: the save may simply be tried again
        else if (state == QLatin1String("40001"))
            kind = DbError::Kind::ChangedByOther;
        else if (state.startsWith(QLatin1String("23")))
            kind = DbError::Kind::Constraint;
        return DbError(kind, text, statement);
    }
};

}

QString SqlDialect::thaiOrder(const QString &column) const
{
    return m_thaiCollation.isEmpty() ? column : column + QStringLiteral(" collate ") + m_thaiCollation;
}

std::unique_ptr<SqlDialect> SqlDialect::create(Backend backend)
{
    if (backend == Backend::Postgres)
        return std::make_unique<PostgresDialect>();
    return std::make_unique<SqliteDialect>();
}
