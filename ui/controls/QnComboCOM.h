#pragma once

#include <QComboBox>
#include <QList>
#include <QStringList>

#include <functional>

// The serial layer stays below this control: the windows that show it do not see the ports' code.
struct tComProperties;

// A drop-down list of the computer's serial ports, "COM1", "COM3", "COM10" … sorted by number. The list is read
// when the control is built and again each time it is opened, so an instrument plugged in meanwhile appears; the
// chosen port stays chosen while it exists, otherwise the port with the lowest number is taken.
// Optionally each entry carries the friendly name ("COM65 HTM4100 (/dev/ttyACM0)") and the bus, and the list can
// be restricted to one bus ("USB").
class tQnComboCOM : public QComboBox
{
    Q_OBJECT

public:
    // Where the ports come from; ListComPorts() unless a test puts its own list in.
    using tPortSource = std::function<QList<tComProperties>()>;

    explicit tQnComboCOM(QWidget *pParent = nullptr);

    // Rebuilds the entries from the port source; keeps the chosen entry if it is still there.
    void RefreshPorts();

    // The port names of the computer, sorted by number: "COM1", "COM3", "COM10".
    static QStringList GetAvailableComPorts();

    // Number of the chosen port (1 = COM1), or -1 when none is chosen.
    int PortNumber() const;
    // Chooses the port with that number; a number that is not listed changes nothing.
    void SetPortNumber(int pPortNumber);

    bool ShowFriendlyName() const { return FShowFriendlyName; }
    void SetShowFriendlyName(bool pValue);
    bool ShowDeviceRoot() const { return FShowDeviceRoot; }
    void SetShowDeviceRoot(bool pValue);
    QString FilterDeviceRoot() const { return FFilterDeviceRoot; }
    void SetFilterDeviceRoot(const QString &pValue);
    bool Filtered() const { return FFiltered; }
    void SetFiltered(bool pValue);

    static void SetPortSource(tPortSource pSource);

    void showPopup() override;

signals:
    // The chosen port changed: by the user, or because a refresh or SetPortNumber chose another entry.
    void Change();

private:
    bool FShowFriendlyName = false;
    bool FShowDeviceRoot = false;
    QString FFilterDeviceRoot;
    bool FFiltered = false;
};
