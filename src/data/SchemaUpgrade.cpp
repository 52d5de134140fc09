/*
 * Raises a database's schema to the version this program makes. The constructor reads the recorded
 * version into m_folderVersion, and the comparisons and messages work from that number until
 * apply() reads it again under its transaction. apply() notes the change stamp, copies the
 * database file on SQLite, opens the transaction, runs the steps and commits. The messages are
 * only built here; showing them, and asking before an upgrade on PostgreSQL, is left to the
 * caller.
 */
#include "data/SchemaUpgrade.h"

#include "data/DataFolder.h"
#include "data/SchemaSteps.h"
#include "data/SchemaVersion.h"
#include "data/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A failure to take the write lock is told as every other refused write is.
DbError asLockMessage(const DbError &e)
{
    // Only the text changes: kind and statement are carried over, so a caller can still tell a
    // lock from other errors.
    return e.isLock() ? DbError(e.kind(), DbError::lockMessage(), e.statement()) : e;
}

}

SchemaUpgrade::SchemaUpgrade(const Database &db) : m_db(db), m_folderVersion(SchemaVersion::read(db)) {}

int SchemaUpgrade::programVersion()
{
    return SchemaSteps::latest();
}

bool SchemaUpgrade::needsConfirmation() const
{
    return isNeeded() && m_db.backend() == SqlDialect::Backend::Postgres;
}

QString SchemaUpgrade::newerMessage() const
{
    return QStringLiteral("ฐานข้อมูล %1 มีโครงสร้างรุ่น %2 ซึ่งใหม่กว่าโปรแกรมนี้ (รุ่น %3) : ใช้โปรแกรมรุ่นใหม่กว่าเปิดข้อมูลนี้"
                          " โปรแกรมไม่ได้เขียนสิ่งใดลงในฐานข้อมูล")
        .arg(m_db.displayName())
        .arg(m_folderVersion)
        .arg(programVersion());
}

void SchemaUpgrade::refuseNewer() const
{
    if (isNewer())
        throw DbError(DbError::Kind::Other, newerMessage());
}

QString SchemaUpgrade::backupAdvice() const
{
    // One arg() fills both places of %3, so the target version also names the dump file in the
    // example command.
    return QStringLiteral("ฐานข้อมูล %1 บนเซิร์ฟเวอร์ PostgreSQL มีโครงสร้างรุ่น %2 ต้องปรับเป็นรุ่น %3 ก่อนใช้งาน"
                          " โปรแกรมสำรองฐานข้อมูลบนเซิร์ฟเวอร์เองไม่ได้ :"
                          " สำรองข้อมูลก่อนด้วยคำสั่ง pg_dump ของเซิร์ฟเวอร์ (เช่น pg_dump -Fc -f payroll-before-v%3.dump %4)")
        .arg(m_db.displayName())
        .arg(m_folderVersion)
        .arg(programVersion())
        .arg(m_db.connection().databaseName());
}

QString SchemaUpgrade::doneMessage(int from) const
{
    // The old version is passed in because apply() has already moved m_folderVersion to the new
    // one by now.
    QString text = QStringLiteral("ปรับโครงสร้างฐานข้อมูล %1 จากรุ่น %2 เป็นรุ่น %3 แล้ว")
                       .arg(m_db.displayName())
                       .arg(from)
                       .arg(programVersion());
    if (!m_backupFile.isEmpty())
        text += QStringLiteral(" (ข้อมูลก่อนปรับสำรองไว้ที่ %1)").arg(QDir::toNativeSeparators(m_backupFile));
    return text;
}

// dat_payroll.abs.before-vN beside the database; a name taken by the copy
// of an earlier, interrupted attempt is kept and the next free one used.
QString SchemaUpgrade::writeBackup(const Hooks &hooks)
{
    const QString base = QStringLiteral("%1.before-v%2").arg(m_db.connection().databaseName()).arg(programVersion());
    QString target = base;
    // If before-v7 is taken, before-v7.2 is tried, then before-v7.3.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = QStringLiteral("%1.%2").arg(base).arg(n);
    try {
        DataFolder::backup(m_db, target, hooks.beforeBackupCompletion);
    } catch (const DbError &e) {
        throw asLockMessage(e);
    }
    return target;
}

QString SchemaUpgrade::apply(const Hooks &hooks)
{
    refuseNewer();
    if (!isNeeded())
        return {};
    const bool copiesFile = m_db.backend() == SqlDialect::Backend::Sqlite;
    try {
        for (int attempt = 1;; ++attempt) {
            // A save another workstation commits between the copy and the
            // upgrade's lock would be missing from the copy: the copy is
            // made again then (its superseded file removed), a few times.
            const QVariant before = m_db.changeStamp();
            // The stamp was read before the copy begins, so a save made during the copying counts
            // as well.
            if (copiesFile)
                m_backupFile = writeBackup(hooks);
            Transaction tx(m_db);
            // At most four copies are made: attempts 1 to 3 may start over, the fourth no longer
            // compares the stamp.
            if (copiesFile && attempt < 4 && m_db.changeStamp() != before) {
                QFile::remove(m_backupFile);
                continue;
            }
            const int from = SchemaVersion::read(m_db);
            m_folderVersion = from;
            refuseNewer();
            if (!isNeeded())
                return {};
            SchemaSteps::applyFrom(m_db, from, hooks.beforeStep);
            if (hooks.beforeCommit)
                hooks.beforeCommit();
            tx.commit();
            // Set after the commit, so a commit that throws does not leave the new version here.
            m_folderVersion = programVersion();
            return doneMessage(from);
        }
    } catch (const DbError &e) {
        throw asLockMessage(e);
    }
}
