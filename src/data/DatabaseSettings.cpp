#include "data/DatabaseSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

DatabaseSettings DatabaseSettings::forFolder(const QString &dataFolder)
{
    DatabaseSettings s;
    const QDir dir(dataFolder);
    s.sqliteFile = dir.filePath(sqliteFileName());
    const QString ini = dir.filePath(fileName());
    if (!QFileInfo::exists(ini))
        return s;
    QSettings file(ini, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("postgresql"));
    s.backend = Backend::Postgres;
    s.host = file.value(QStringLiteral("host"), QStringLiteral("localhost")).toString();
    s.port = file.value(QStringLiteral("port"), 5432).toInt();
    s.database = file.value(QStringLiteral("database"), QStringLiteral("quorvistaff")).toString();
    s.user = file.value(QStringLiteral("user")).toString();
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
