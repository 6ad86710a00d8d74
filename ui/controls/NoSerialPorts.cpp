#include "hardware/serial/SerialPortNames.h"

// Stand-in while the serial port layer is not part of the build: no ports.
QList<tComProperties> ListComPorts()
{
    return {};
}

QString DevicePathForPortNumber(int)
{
    return {};
}
