#pragma once

#include <QList>
#include <QString>

// Serial ports are named by number, as technicians know them from the instruments' manuals (1 = COM1).
// A number maps to a Linux device in this order:
//  1. a link "comN" in the user's port folder ($XDG_RUNTIME_DIR/velk-qvt/ports/, then ~/.config/velk-qvt/ports/)
//     pointing at a device; simulated instruments publish their pseudo-terminal this way;
//  2. the fixed blocks COM1–COM32 = /dev/ttyS0–31, COM33–COM64 = /dev/ttyUSB0–31, COM65–COM96 = /dev/ttyACM0–31.

// One port that exists on this computer.
struct tComProperties
{
    int Number = 0;          // 1 = COM1
    QString Port;            // "COM65"
    QString FriendlyName;    // "HTM4100 (/dev/ttyACM0)": product or description, then the Linux device
    QString DeviceRoot;      // bus the device hangs on: "USB", "ACPI", "PTY" …
    QString DevicePath;      // "/dev/ttyACM0" (the link's target for a published port)
};

// Device path for a port number by the rule above; empty when the number maps to nothing.
QString DevicePathForPortNumber(int pPortNumber);

// Number of the port that maps to pDevicePath (a published link first, then the fixed blocks); the device may be
// named by any path that leads to it (a link, /dev/serial/by-id/…). 0 when no number maps to it.
int PortNumberForDevicePath(const QString &pDevicePath);

// Publishing a device under a port number: core/PortFolder.h.

// The ports that exist, sorted by number (links first by the rule above, then the fixed blocks).
QList<tComProperties> ListComPorts();
