#include "data/DatabaseSettings.h"

#include "data/DbError.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

DbError unusableFile(const QString &ini, const QString &why)
{
    return DbError(DbError::Kind::Other, QStringLiteral("แฟ้ม %1 ใช้ไม่ได้ : %2")
                                             .arg(QDir::toNativeSeparators(ini), why));
}

QString trimmedValue(const QSettings &file, const QString &key)
{
    return file.value(key).toString().trimmed();
}

}

DatabaseSettings DatabaseSettings::forFolder(const QString &dataFolder)
{
    DatabaseSettings s;
    const QDir dir(dataFolder);
    s.sqliteFile = dir.filePath(sqliteFileName());
    const QString ini = dir.filePath(fileName());
    if (!QFileInfo::exists(ini))
        return s;
    if (!QFileInfo(ini).isReadable())
        throw unusableFile(ini, QStringLiteral("อ่านแฟ้มไม่ได้"));
    QSettings file(ini, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        throw unusableFile(ini, QStringLiteral("รูปแบบของแฟ้มไม่ถูกต้อง"));
    file.beginGroup(QStringLiteral("postgresql"));
    s.backend = Backend::Postgres;
    s.host = trimmedValue(file, QStringLiteral("host"));
    s.database = trimmedValue(file, QStringLiteral("database"));
    s.user = trimmedValue(file, QStringLiteral("user"));
    if (s.host.isEmpty() || s.database.isEmpty())
        throw unusableFile(ini, QStringLiteral("ต้องมีหัวข้อ [postgresql] ที่ระบุ host และ database"));
    const QString port = trimmedValue(file, QStringLiteral("port"));
    if (!port.isEmpty()) {
        bool ok = false;
        s.port = port.toInt(&ok);
        if (!ok || s.port < 1 || s.port > 65535)
            throw unusableFile(ini, QStringLiteral("port ต้องเป็นตัวเลข 1 ถึง 65535"));
    }
    return s;
}

void DatabaseSettings::writePostgres(const QString &dataFolder) const
{
    QSettings file(QDir(dataFolder).filePath(fileName()), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("postgresql"));
    file.setValue(QStringLiteral("host"), host);
    file.setValue(QStringLiteral("port"), port);
    file.setValue(QStringLiteral("database"), database);
    file.setValue(QStringLiteral("user"), user);
    file.endGroup();
    file.sync();
}
