#include "data/DatabaseMaintenance.h"

#include "data/DataFolder.h"
#include "data/Schema.h"
#include "data/Sql.h"
#include "data/Transaction.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// PostgreSQL's state for a statement the connected user has no right to run.
const QString kInsufficientPrivilege = QStringLiteral("42501");

// VACUUM and REINDEX cannot be prepared on PostgreSQL (nor run inside a
// transaction block there), so these statements, which carry no value of any
// kind, are run as they stand.
QSqlQuery runUtility(const Database &db, const QString &statement)
{
    QSqlQuery q(db.connection());
    if (!q.exec(statement))
        throw db.dialect().classify(q.lastError(), statement);
    return q;
}

// A name as PostgreSQL reads an identifier: in double quotes, an inner quote
// doubled, so that whatever the name holds it stays one name.
QString quotedIdentifier(const QString &name)
{
    QString inner = name;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

}

QString DatabaseMaintenance::name(Operation operation)
{
    return operation == Operation::Compact ? QStringLiteral("Compact") : QStringLiteral("Repair");
}

QString DatabaseMaintenance::failureMessage(Operation operation, const DbError &error)
{
    if (error.isLock())
        return QStringLiteral("%1 ยังทำไม่ได้ตอนนี้ : เครื่องอื่นกำลังใช้ (LOCK) ฐานข้อมูลอยู่ "
                              "รอให้เครื่องอื่นบันทึกข้อมูลเสร็จ แล้วลองใหม่อีกครั้ง ... "
                              "ฐานข้อมูลยังคงเดิม ไม่มีข้อมูลใดเปลี่ยนแปลง\n(%2)")
            .arg(name(operation), error.message());
    return QStringLiteral("%1 ไม่สำเร็จ : %2").arg(name(operation), error.message());
}

QString DatabaseMaintenance::compact() const
{
    if (m_db.backend() == SqlDialect::Backend::Postgres)
        return compactPostgres();
    // VACUUM writes the rebuilt file through the write-ahead log as one
    // write transaction: other writers wait for it, readers go on, and an
    // interruption leaves the old file. The file itself shrinks when the log
    // is written back into it; while another workstation is still reading
    // that happens at a later checkpoint, the compaction being complete
    // either way.
    runUtility(m_db, QStringLiteral("VACUUM"));
    // The compaction is committed here; a checkpoint that cannot finish
    // now is finished by a later one and is no failure of it.
    QSqlQuery checkpoint(m_db.connection());
    checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return {};
}

// VACUUM of the whole database passes over every table the user may not
// vacuum with a notice the driver does not report, and ends as a success:
// those tables are found first and named, so that a compaction that did
// nothing is not told as done.
QString DatabaseMaintenance::compactPostgres() const
{
    const QStringList skipped = tablesNotVacuumable();
    runUtility(m_db, QStringLiteral("VACUUM (ANALYZE)"));
    QStringList log;
    for (const QString &table : skipped)
        log << QStringLiteral("ไม่มีสิทธิ์ Compact (VACUUM) ตาราง %1 : ต้องเป็นเจ้าของตารางหรือเจ้าของฐานข้อมูล "
                              "จึงยังไม่ได้คืนเนื้อที่ของตารางนี้")
                   .arg(table);
    return log.join(QLatin1Char('\n'));
}

// Our tables the connected user may not vacuum: from version 17 those
// without the MAINTAIN privilege; before, those the user owns neither
// (directly or through a role) nor through owning the database.
QStringList DatabaseMaintenance::tablesNotVacuumable() const
{
    QSqlQuery version = runUtility(m_db, QStringLiteral("select current_setting('server_version_num')::int"));
    const bool maintainPrivilege = version.next() && version.value(0).toInt() >= 170000;
    version.finish();
    const QString mayVacuum =
        maintainPrivilege
            ? QStringLiteral("has_table_privilege(c.oid, 'MAINTAIN')")
            : QStringLiteral("(pg_has_role(c.relowner, 'USAGE') or pg_has_role(d.datdba, 'USAGE'))");
    QSqlQuery q = runUtility(
        m_db, QStringLiteral("select c.relname from pg_class c join pg_namespace n on n.oid = c.relnamespace, "
                             "pg_database d where d.datname = current_database() and n.nspname = current_schema() "
                             "and c.relkind in ('r', 'p') and not %1 order by c.relname")
                  .arg(mayVacuum));
    QStringList ours;
    for (const Table &table : Schema::tables())
        ours << table.name.toLower();
    QStringList found;
    while (q.next())
        if (ours.contains(q.value(0).toString()))
            found << q.value(0).toString();
    return found;
}

QString DatabaseMaintenance::repair() const
{
    return m_db.backend() == SqlDialect::Backend::Postgres ? repairPostgres() : repairSqlite();
}

// An index that is missing, or covers other columns than the program's, is
// built as the program describes it; each is a line of the log.
QStringList DatabaseMaintenance::mendIndexes() const
{
    QStringList log;
    for (const QString &name : DataFolder::mendIndexes(m_db))
        log << QStringLiteral("ดัชนี %1 ขาดหายหรือไม่ตรงกับโปรแกรม : สร้างใหม่แล้ว").arg(name);
    return log;
}

QStringList DatabaseMaintenance::integrityProblems() const
{
    QSqlQuery q = runUtility(m_db, QStringLiteral("PRAGMA integrity_check"));
    QStringList problems;
    while (q.next()) {
        const QString line = q.value(0).toString();
        if (line != QLatin1String("ok"))
            problems << line;
    }
    return problems;
}

// The check and the rebuild run in one writing transaction, so no other
// workstation's save falls between what was checked and what is rebuilt.
QString DatabaseMaintenance::repairSqlite() const
{
    Transaction tx(m_db);
    const QStringList found = integrityProblems();
    runUtility(m_db, QStringLiteral("REINDEX"));
    const QStringList mended = mendIndexes();
    const QStringList remaining = integrityProblems();
    tx.commit();
    QStringList log;
    for (const QString &problem : found)
        log << QStringLiteral("พบปัญหาในฐานข้อมูล และได้สร้างดัชนีใหม่แล้ว (%1)").arg(problem);
    log << mended;
    // Rebuilt indexes mend what the check finds in them; damage to the
    // tables themselves stays, and is said so rather than reported mended.
    if (!remaining.isEmpty())
        log << QStringLiteral("หลังซ่อมแซมแล้วยังพบปัญหา (ควรนำข้อมูลจากแฟ้มสำรองมาใช้) :");
    for (const QString &problem : remaining)
        log << QStringLiteral("ยังพบปัญหา (%1)").arg(problem);
    return log.join(QLatin1Char('\n'));
}

// REINDEX DATABASE belongs to the database's owner. Another user reindexes
// each of our tables instead, as far as it owns them; a table it may not
// rebuild is named in the log.
QString DatabaseMaintenance::repairPostgres() const
{
    QSqlQuery current = runUtility(m_db, QStringLiteral("select current_database()"));
    const QString database = current.next() ? current.value(0).toString() : QString();
    current.finish();
    {
        QSqlQuery whole(m_db.connection());
        const QString statement = QStringLiteral("REINDEX DATABASE %1").arg(quotedIdentifier(database));
        if (whole.exec(statement))
            return mendIndexesInTransaction().join(QLatin1Char('\n'));
        if (whole.lastError().nativeErrorCode() != kInsufficientPrivilege)
            throw m_db.dialect().classify(whole.lastError(), statement);
    }
    QStringList log;
    for (const Table &table : Schema::tables()) {
        QSqlQuery q(m_db.connection());
        const QString statement = QStringLiteral("REINDEX TABLE %1").arg(quotedIdentifier(table.name));
        if (q.exec(statement))
            continue;
        if (q.lastError().nativeErrorCode() != kInsufficientPrivilege)
            throw m_db.dialect().classify(q.lastError(), statement);
        log << QStringLiteral("ไม่มีสิทธิ์ซ่อมแซม (REINDEX) ตาราง %1 : ต้องเป็นเจ้าของตาราง (%2)")
                   .arg(table.name, q.lastError().databaseText());
    }
    log << mendIndexesInTransaction();
    return log.join(QLatin1Char('\n'));
}

QStringList DatabaseMaintenance::mendIndexesInTransaction() const
{
    Transaction tx(m_db);
    const QStringList log = mendIndexes();
    tx.commit();
    return log;
}
