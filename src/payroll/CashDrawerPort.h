#pragma once

#include <QByteArray>
#include <QString>

// The serial line of the cash drawer: 9600 baud, 8 data bits, no parity,
// one stop bit, XON/XOFF flow control, and a write that gives up after
// 100 ms (a drawer that holds the line with XOFF is reported, not waited
// for).
struct CashDrawerLine
{
    qint32 baudRate = 9600;
    int dataBits = 8;
    bool parity = false;
    int stopBits = 1;
    bool xonXoff = true;
    int writeTimeoutMs = 100;
};

// One serial port as the cash drawer uses it: open with the line settings,
// write, close. The program uses CashDrawerSerialPort; tests put a recording
// port in its place.
class CashDrawerPort
{
public:
    virtual ~CashDrawerPort() = default;

    // False when the port cannot be opened or set up; errorString() says why.
    virtual bool open(const QString &portName, const CashDrawerLine &line) = 0;
    // False when not all bytes went out within the timeout.
    virtual bool write(const QByteArray &bytes, int timeoutMs) = 0;
    virtual void close() = 0;
    virtual QString errorString() const = 0;
};
