#include "hardware/serial/SerialPortNames.h"

#include "core/PortFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSerialPortInfo>

#include <algorithm>

namespace
{

struct tFixedBlock
{
    int First;       // port number of the block's first device
    const char *Stem; // device path without its index
};

// 32 ports per block, in the order technicians know from the instruments' documentation.
constexpr int BlockSize = 32;
constexpr tFixedBlock FixedBlocks[] = {
    {1, "/dev/ttyS"},
    {33, "/dev/ttyUSB"},
    {65, "/dev/ttyACM"},
};

QString FixedDevicePath(int pPortNumber)
{
    for (const tFixedBlock &block : FixedBlocks)
        if (pPortNumber >= block.First && pPortNumber < block.First + BlockSize)
            return QLatin1String(block.Stem) + QString::number(pPortNumber - block.First);
    return {};
}

// The device a published link points at, or empty when there is no such link or its device is gone.
QString LinkedDevicePath(const QString &pFolder, int pPortNumber)
{
    const QFileInfo link(pFolder + QLatin1Char('/') + PortLinkName(pPortNumber));
    if (!link.isSymLink() || !link.exists())
        return {};
    return link.symLinkTarget();
}

// Every published link with a device behind it, by number; the first folder wins for a number published twice.
QMap<int, QString> PublishedPorts()
{
    static const QRegularExpression linkName(QStringLiteral("^com([1-9][0-9]{0,8})$"));
    QMap<int, QString> ports;
    for (const QString &folder : UserPortFolders())
    {
        const QStringList names = QDir(folder).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
        for (const QString &name : names)
        {
            const QRegularExpressionMatch match = linkName.match(name);
            if (!match.hasMatch())
                continue;
            const int number = match.captured(1).toInt();
            if (ports.contains(number))
                continue;
            const QString device = LinkedDevicePath(folder, number);
            if (!device.isEmpty())
                ports.insert(number, device);
        }
    }
    return ports;
}

QString Canonical(const QString &pPath)
{
    const QString canonical = QFileInfo(pPath).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(pPath).absoluteFilePath() : canonical;
}

// Bus the device hangs on, named the way technicians know it from the device manager.
QString BusOf(const QString &pDevice, const QSerialPortInfo *pInfo)
{
    if (pDevice.startsWith(QLatin1String("/dev/pts/")))
        return QStringLiteral("PTY");
    if (pInfo && (pInfo->hasVendorIdentifier() || pInfo->hasProductIdentifier()))
        return QStringLiteral("USB");
    const QString subsystem =
        QFileInfo(QStringLiteral("/sys/class/tty/%1/device/subsystem").arg(QFileInfo(pDevice).fileName()))
            .symLinkTarget();
    const QString bus = QFileInfo(subsystem).fileName();
    if (bus.isEmpty())
        return {};
    if (bus == QLatin1String("pnp"))
        return QStringLiteral("ACPI");
    if (bus.startsWith(QLatin1String("usb")))
        return QStringLiteral("USB");
    return bus.toUpper();
}

QString ProductOf(const QString &pDevice, const QSerialPortInfo *pInfo)
{
    if (pInfo)
    {
        if (!pInfo->description().trimmed().isEmpty())
            return pInfo->description().trimmed();
        if (!pInfo->manufacturer().trimmed().isEmpty())
            return pInfo->manufacturer().trimmed();
    }
    if (pDevice.startsWith(QLatin1String("/dev/pts/")))
        return QCoreApplication::translate("tComProperties", "Pseudoterminal");
    return QCoreApplication::translate("tComProperties", "Serielle Schnittstelle");
}

} // namespace

QString DevicePathForPortNumber(int pPortNumber)
{
    if (pPortNumber < 1)
        return {};
    for (const QString &folder : UserPortFolders())
    {
        const QString device = LinkedDevicePath(folder, pPortNumber);
        if (!device.isEmpty())
            return device;
    }
    return FixedDevicePath(pPortNumber);
}

int PortNumberForDevicePath(const QString &pDevicePath)
{
    if (pDevicePath.isEmpty())
        return 0;
    const QString wanted = Canonical(pDevicePath);
    const QMap<int, QString> published = PublishedPorts();
    for (auto it = published.cbegin(); it != published.cend(); ++it)
        if (Canonical(it.value()) == wanted)
            return it.key();
    for (const tFixedBlock &block : FixedBlocks)
        for (int index = 0; index < BlockSize; ++index)
        {
            const int number = block.First + index;
            if (!published.contains(number) && Canonical(FixedDevicePath(number)) == wanted)
                return number;
        }
    return 0;
}

QList<tComProperties> ListComPorts()
{
    // What the system knows about its serial devices, by their real path.
    QMap<QString, QSerialPortInfo> infos;
    const QList<QSerialPortInfo> available = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : available)
        infos.insert(Canonical(info.systemLocation()), info);

    QMap<int, QString> ports = PublishedPorts();
    for (const tFixedBlock &block : FixedBlocks)
        for (int index = 0; index < BlockSize; ++index)
        {
            const int number = block.First + index;
            if (ports.contains(number))
                continue;
            const QString device = FixedDevicePath(number);
            if (!QFileInfo::exists(device))
                continue;
            // Every PC has device nodes for the legacy serial ports whether a UART sits behind them or not; only
            // the ones the system recognises as real serial ports are offered.
            if (block.First == 1 && !infos.contains(Canonical(device)))
                continue;
            ports.insert(number, device);
        }

    QList<tComProperties> result;
    for (auto it = ports.cbegin(); it != ports.cend(); ++it)
    {
        const auto info = infos.constFind(Canonical(it.value()));
        const QSerialPortInfo *known = info == infos.cend() ? nullptr : &info.value();
        tComProperties port;
        port.Number = it.key();
        port.Port = QStringLiteral("COM%1").arg(it.key());
        port.DevicePath = it.value();
        port.FriendlyName = QStringLiteral("%1 (%2)").arg(ProductOf(Canonical(it.value()), known), it.value());
        port.DeviceRoot = BusOf(Canonical(it.value()), known);
        result.append(port);
    }
    return result; // QMap keeps them sorted by number
}
