#include "payroll/CashDrawerSerialPort.h"

#include <QDeadlineTimer>

bool CashDrawerSerialPort::fail()
{
    m_error = m_port.errorString();
    return false;
}

bool CashDrawerSerialPort::open(const QString &portName, const CashDrawerLine &line)
{
    m_error.clear();
    m_port.setPortName(portName);
    if (!m_port.open(QIODevice::WriteOnly))
        return fail();
    if (!applyLine(line)) {
        fail();
        m_port.close();
        return false;
    }
    return true;
}

bool CashDrawerSerialPort::applyLine(const CashDrawerLine &line)
{
    return m_port.setBaudRate(line.baudRate)
        && m_port.setDataBits(QSerialPort::DataBits(line.dataBits))
        && m_port.setParity(line.parity ? QSerialPort::EvenParity : QSerialPort::NoParity)
        && m_port.setStopBits(line.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop)
        && m_port.setFlowControl(line.xonXoff ? QSerialPort::SoftwareControl : QSerialPort::NoFlowControl);
}

bool CashDrawerSerialPort::write(const QByteArray &bytes, int timeoutMs)
{
    m_error.clear();
    if (m_port.write(bytes) != bytes.size())
        return fail();
    const QDeadlineTimer deadline(timeoutMs);
    while (m_port.bytesToWrite() > 0) {
        if (deadline.hasExpired() || !m_port.waitForBytesWritten(int(deadline.remainingTime()))) {
            m_error = m_port.error() == QSerialPort::TimeoutError || deadline.hasExpired()
                          ? QStringLiteral("หมดเวลา %1 มิลลิวินาที").arg(timeoutMs)
                          : m_port.errorString();
            return false;
        }
    }
    return true;
}

void CashDrawerSerialPort::close()
{
    if (m_port.isOpen())
        m_port.close();
}

QString CashDrawerSerialPort::errorString() const
{
    return m_error;
}
