#pragma once

#include <QString>

// The drawer's port name of one data folder, for a drawer on a USB serial
// adapter whose name is not one of COM1..COM8 ("/dev/ttyUSB0", "COM12"):
// the file cash_drawer.ini in the data folder,
//
//     [cash_drawer]
//     port=/dev/ttyUSB0
//
// No file, or no port line, keeps the mapped name of com_port.
namespace CashDrawerSettings {

QString fileName(); // "cash_drawer.ini"

struct PortSetting
{
    QString portName; // empty: the mapped name
    QString error;    // the file exists but cannot be read
};

PortSetting read(const QString &dataFolder);

}
