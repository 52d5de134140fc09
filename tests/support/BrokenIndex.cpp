#include "BrokenIndex.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <stdexcept>

namespace {

const QString kIndex = QStringLiteral("CREATE INDEX idx_posi_posi_no ON posi (posi_no)");
// A partial index that takes no row: while it stands, rows come and go
// without their index entries.
const QString kIndexTakingNothing = QStringLiteral("CREATE INDEX idx_posi_posi_no ON posi (posi_no) WHERE 0");

// Runs statements on a connection of its own, closed afterwards; returns the
// first column of the last statement's first row.
QString onOwnConnection(const QString &file, const QStringList &statements)
{
    const QString name = QUuid::createUuid().toString();
    QString result;
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        raw.setDatabaseName(file);
        if (!raw.open())
            throw std::runtime_error(raw.lastError().text().toStdString());
        for (const QString &s : statements) {
            QSqlQuery q(raw);
            if (!q.exec(s))
                throw std::runtime_error((s + QStringLiteral(": ") + q.lastError().text()).toStdString());
            result = q.next() ? q.value(0).toString() : QString();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// Gives the index another definition behind the engine's back; the schema
// version moves on, so other connections read the definition again.
void redefine(const QString &file, const QString &definition)
{
    const int version = onOwnConnection(file, {QStringLiteral("PRAGMA schema_version")}).toInt();
    onOwnConnection(file, {QStringLiteral("PRAGMA writable_schema=ON"),
                           QStringLiteral("update sqlite_master set sql = '%1' where name = 'idx_posi_posi_no'").arg(definition),
                           QStringLiteral("PRAGMA schema_version=%1").arg(version + 1),
                           QStringLiteral("PRAGMA writable_schema=OFF")});
}

}

void breakPositionIndex(const QString &databaseFile, const QString &change)
{
    redefine(databaseFile, kIndexTakingNothing);
    onOwnConnection(databaseFile, {change});
    redefine(databaseFile, kIndex);
}
