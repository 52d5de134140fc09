#include "payroll/CashDrawerSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace CashDrawerSettings {

QString fileName()
{
    return QStringLiteral("cash_drawer.ini");
}

PortSetting read(const QString &dataFolder)
{
    const QString path = QDir(dataFolder).filePath(fileName());
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    QSettings ini(path, QSettings::IniFormat);
    if (!file.isReadable() || ini.status() != QSettings::NoError)
        return {QString(), QStringLiteral("อ่านแฟ้ม %1 ไม่ได้ ลิ้นชักยังไม่เปิด").arg(QDir::toNativeSeparators(path))};
    return {ini.value(QStringLiteral("cash_drawer/port")).toString().trimmed(), QString()};
}

}
