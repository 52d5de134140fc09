#include "payroll/CashDrawerService.h"

#include "payroll/CashDrawerSettings.h"

QString CashDrawerService::platformPortName(int comPort)
{
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(comPort);
#else
    return QStringLiteral("/dev/ttyS%1").arg(comPort - 1);
#endif
}

QString CashDrawerService::portName(int comPort, const QString &portOverride)
{
    return portOverride.isEmpty() ? platformPortName(comPort) : portOverride;
}

CashDrawerService::CashDrawerService(int comPort, QString dataFolder, CashDrawerPort &port)
    : m_comPort(comPort), m_dataFolder(std::move(dataFolder)), m_port(port)
{
}

// The port as the operator knows it (the COM number of the settings) and
// as the system names it, when the two differ.
QString CashDrawerService::portLabel(int comPort, const QString &name)
{
    const QString com = QStringLiteral("COM%1").arg(comPort);
    return name == com ? com : QStringLiteral("%1 (%2)").arg(name, com);
}

CashDrawerService::Result CashDrawerService::openDrawer()
{
    if (m_comPort == 0)
        return {Outcome::NoDrawer, QStringLiteral("ไม่ใช้ลิ้นชักเก็บเงิน (CashDrawer)")};
    if (m_comPort < 1 || m_comPort > 8)
        return {Outcome::Ignored, {}};

    const CashDrawerSettings::PortSetting setting = CashDrawerSettings::read(m_dataFolder);
    if (!setting.error.isEmpty())
        return {Outcome::Failed, setting.error};
    const QString name = portName(m_comPort, setting.portName);
    const QString label = portLabel(m_comPort, name);

    const CashDrawerLine line;
    if (!m_port.open(name, line))
        return {Outcome::Failed, QStringLiteral("เปิดพอร์ต %1 ของลิ้นชักเก็บเงินไม่ได้ : %2\nลิ้นชักยังไม่เปิด")
                                     .arg(label, m_port.errorString())};
    const bool written = m_port.write(QByteArray(1, OpenByte), line.writeTimeoutMs);
    const QString reason = written ? QString() : m_port.errorString();
    m_port.close();
    if (!written)
        return {Outcome::Failed, QStringLiteral("ส่งสัญญาณเปิดลิ้นชักไปที่พอร์ต %1 ไม่ได้ : %2\nลิ้นชักยังไม่เปิด")
                                     .arg(label, reason)};
    return {Outcome::Opened, {}};
}
