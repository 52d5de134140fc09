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
    if (const QString mode = trimmedValue(file, QStringLiteral("sslmode")); !mode.isEmpty()) {
        static const QStringList modes = {"disable", "allow", "prefer", "require", "verify-ca", "verify-full"};
        if (!modes.contains(mode))
            throw unusableFile(ini, QStringLiteral("sslmode ต้องเป็นค่าใดค่าหนึ่งของ %1").arg(modes.join(QStringLiteral(", "))));
        s.sslMode = mode;
    }
    s.sslRootCert = trimmedValue(file, QStringLiteral("sslrootcert"));
    s.requireAuth = trimmedValue(file, QStringLiteral("require_auth"));
    // The driver splits its option list at ";": a value holding one could
    // add options nobody wrote.
    for (const QString &value : {s.sslRootCert, s.requireAuth})
        if (value.contains(QLatin1Char(';')))
            throw unusableFile(ini, QStringLiteral("ค่า %1 มีเครื่องหมาย ; ซึ่งใช้ไม่ได้").arg(value));
    const QString port = trimmedValue(file, QStringLiteral("port"));
    if (!port.isEmpty()) {
        bool ok = false;
        s.port = port.toInt(&ok);
        if (!ok || s.port < 1 || s.port > 65535)
            throw unusableFile(ini, QStringLiteral("port ต้องเป็นตัวเลข 1 ถึง 65535"));
    }
    return s;
}

namespace {

// A libpq connection value in quotes, so that blanks (a certificate under
// "C:/Program Files") and quotes stay part of it.
QString quotedValue(QString value)
{
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

}

QString DatabaseSettings::postgresOptions() const
{
    QStringList options = {QStringLiteral("connect_timeout=5")};
    if (!sslMode.isEmpty())
        options << QStringLiteral("sslmode=") + sslMode;
    if (!sslRootCert.isEmpty())
        options << QStringLiteral("sslrootcert=") + quotedValue(sslRootCert);
    if (!requireAuth.isEmpty())
        options << QStringLiteral("require_auth=") + quotedValue(requireAuth);
    return options.join(QLatin1Char(';'));
}

void DatabaseSettings::writePostgres(const QString &dataFolder) const
{
    QSettings file(QDir(dataFolder).filePath(fileName()), QSettings::IniFormat);
    file.beginGroup(QStringLiteral("postgresql"));
    file.setValue(QStringLiteral("host"), host);
    file.setValue(QStringLiteral("port"), port);
    file.setValue(QStringLiteral("database"), database);
    file.setValue(QStringLiteral("user"), user);
    if (sslMode != QLatin1String("prefer"))
        file.setValue(QStringLiteral("sslmode"), sslMode);
    if (!sslRootCert.isEmpty())
        file.setValue(QStringLiteral("sslrootcert"), sslRootCert);
    if (!requireAuth.isEmpty())
        file.setValue(QStringLiteral("require_auth"), requireAuth);
    file.endGroup();
    file.sync();
}
