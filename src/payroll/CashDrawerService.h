#pragma once

#include "payroll/CashDrawerPort.h"

#include <QString>

// Opening the cash drawer: one byte "0" (0x30) sent on the drawer's serial
// port, which is opened for it and closed again.
//
// The port is the start-up copy gComPort of the setting com_port: 0 means no
// drawer, 1 to 8 the ports COM1 to COM8 (named as the platform names them),
// anything else does nothing. A USB adapter has a name of its own; the file
// cash_drawer.ini of the data folder can give it (CashDrawerSettings), and
// then it replaces the mapped name.
class CashDrawerService
{
public:
    enum class Outcome {
        NoDrawer, // gComPort 0: the message says no drawer is used
        Opened,   // the byte went out
        Failed,   // the port could not be opened, set up or written; the message says which
        Ignored,  // any other port number: nothing happens, nothing is shown
    };
    struct Result
    {
        Outcome outcome;
        QString message; // empty for Opened and Ignored
    };

    // The byte that opens the drawer.
    static constexpr char OpenByte = 0x30;

    // COMn as the platform names it: "COM3" on Windows, "/dev/ttyS2" elsewhere.
    static QString platformPortName(int comPort);
    // The port that a port number of 1 to 8 opens: the name from the data
    // folder's setting when there is one, else the platform's.
    static QString portName(int comPort, const QString &portOverride);

    CashDrawerService(int comPort, QString dataFolder, CashDrawerPort &port);

    Result openDrawer();

private:
    static QString portLabel(int comPort, const QString &name);

    int m_comPort;
    QString m_dataFolder;
    CashDrawerPort &m_port;
};
