// ports, scan: where instruments can be found.

#include "hardware/devices/Customization.h"
#include "cli/CliCommand.h"
#include "cli/CliContext.h"
#include "cli/CliOutput.h"
#include "cli/CliUsageError.h"
#include "core/Exception.h"
#include "hardware/bluetooth/BluetoothDiscovery.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/serial/SerialPortNames.h"
#include "cli/CliText.h"

#include <cmath>

namespace {
// Writes one tab-separated line per entry of ListComPorts, in the order it returns them. The
// device path and the friendly name go through Printable before output; the port number does not.
// When no port is found, nothing is printed. The context is not used.
void ListPorts(tCliContext &)
{
    // As the connection dialog lists them: number, device, friendly name.
    for (const tComProperties &port : ListComPorts())
        tCliOutput::Line(QStringLiteral("%1\t%2\t%3")
                             .arg(port.Port, tCliOutput::Printable(port.DevicePath),
                                  tCliOutput::Printable(port.FriendlyName)));
}

// Gives the word in the third column of the scan's output. Any type other than the three named
// ones reads "unknown".
QString DeviceTypeText(tBluetoothDeviceType pType)
{
    switch (pType) {
    case dtClassic:
        return QStringLiteral("classic");
    case dtBle:
        return QStringLiteral("low-energy");
    case dtMixed:
        return QStringLiteral("dual");
    default:
        return QStringLiteral("unknown");
    }
}

// Parses the options first and looks for a radio only afterwards, so a bad --seconds or --family
// is reported even on a machine without an adapter. A single classic inquiry is run, and its
// results are filtered here rather than during discovery.
void Scan(tCliContext &pContext)
{
    const tCliArguments &arguments = pContext.Arguments();
    // The inquiry length counts in units of 1.28 s, as the wireless monitor's 5 units (about 6.4 s).
    const int seconds = arguments.IntValue(QStringLiteral("seconds"), 1, 60).value_or(6);
    // The seconds are already limited to 1..60. Worked examples: 6 / 1.28 = 4.69 rounds to 5
    // units; 1 / 1.28 = 0.78 rounds to 1 unit; 60 / 1.28 = 46.9 rounds to 47 units, which still
    // fits in a quint8.
    const auto units = quint8(std::max(1, int(std::lround(seconds / 1.28))));
    QStringList filters;
    // --family narrows the filters to one name. Any other word is a usage error, raised before any
    // radio is touched.
    if (arguments.IsSet(QStringLiteral("family"))) {
        const QString family = arguments.Value(QStringLiteral("family"));
        if (family == u"vorla")
            filters << DeviceBluetoothNames[tDevice::Vorla];
        else if (family == u"vorlasf6")
            filters << DeviceBluetoothNames[tDevice::VorlaSF6];
        else
            throw eCliUsageError(CliText::tr("--family: \"%1\" is not one of vorla, vorlasf6").arg(family));
    } else {
        // Without --family, a device whose name matches either name is listed.
        filters << DeviceBluetoothNames[tDevice::Vorla] << DeviceBluetoothNames[tDevice::VorlaSF6];
    }

    tBluetoothRadio *radio = tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio();
    // With no radio there is nothing to inquire with, so the command fails instead of printing an
    // empty list.
    if (radio == nullptr)
        throw eException(CliText::tr("no Bluetooth adapter is available"));
    for (const tDiscoveredDeviceInfo &device : tBluetoothDiscovery::DiscoverLegacyClassicDevices(radio, units)) {
        // The match is a case-insensitive substring test. A device that reports no name is never
        // listed, whatever the filters are.
        const bool listed = std::any_of(filters.cbegin(), filters.cend(), [&](const QString &pFilter) {
            return !device.DeviceName.isEmpty() && device.DeviceName.contains(pFilter, Qt::CaseInsensitive);
        });
        // Each listed device gives one line: address, printable name and type word.
        if (listed)
            tCliOutput::Line(QStringLiteral("%1\t%2\t%3")
                                 .arg(BluetoothAddressToText(device.DeviceAddress),
                                      tCliOutput::Printable(device.DeviceName),
                                      DeviceTypeText(device.DeviceType)));
    }
}
}

// Builds the two command descriptions. Each Run points at a function above that receives the
// parsed context.
QList<tCliCommand> PortCommands()
{
    tCliCommand ports;
    ports.Name = QStringLiteral("ports");
    ports.Summary = CliText::tr("list the serial ports (number, device, friendly name)");
    ports.Details = CliText::tr("One line per port, tab-separated, as the connection dialog lists them:\n"
                                   "  COM65\t/dev/ttyACM0\tHTM4100 (/dev/ttyACM0)");
    // ports takes no options and no positional words.
    ports.Run = ListPorts;

    tCliCommand scan;
    scan.Name = QStringLiteral("scan");
    scan.Summary = CliText::tr("list the Vorla instruments in Bluetooth range (address, name, type)");
    scan.Details = CliText::tr("A classic inquiry as the wireless monitor runs it; lists the devices whose name "
                                  "holds the family's name (HTM4400, RXD700M), one line each, tab-separated.");
    // Each option entry is name, value placeholder and help text. The names must match the strings
    // Scan reads.
    scan.Options = {
        {QStringLiteral("seconds"), QStringLiteral("S"), CliText::tr("length of the inquiry (default 6)")},
        {QStringLiteral("family"), QStringLiteral("vorla|vorlasf6"), CliText::tr("only this family")},
    };
    // scan needs no instrument connection, only the Bluetooth radio it looks up itself.
    scan.Run = Scan;
    return {ports, scan};
}
