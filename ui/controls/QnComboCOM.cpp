#include "ui/controls/QnComboCOM.h"

#include "hardware/serial/SerialPortNames.h"

#include <QAbstractItemView>
#include <QSignalBlocker>

#include <algorithm>

namespace {

tQnComboCOM::tPortSource &PortSource()
{
    static tQnComboCOM::tPortSource source = [] { return ListComPorts(); };
    return source;
}

// The ports sorted by number whatever order the source gives them in (COM2 before COM10).
QList<tComProperties> SortedPorts()
{
    QList<tComProperties> ports = PortSource()();
    std::stable_sort(ports.begin(), ports.end(),
                     [](const tComProperties &a, const tComProperties &b) { return a.Number < b.Number; });
    return ports;
}

}  // namespace

tQnComboCOM::tQnComboCOM(QWidget *pParent) : QComboBox(pParent)
{
    setEditable(false);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(this, &QComboBox::activated, this, [this] { emit Change(); });
    RefreshPorts();
}

void tQnComboCOM::SetPortSource(tPortSource pSource)
{
    PortSource() = pSource ? std::move(pSource) : tPortSource([] { return ListComPorts(); });
}

QStringList tQnComboCOM::GetAvailableComPorts()
{
    QStringList names;
    for (const tComProperties &port : SortedPorts())
        names << port.Port;
    return names;
}

void tQnComboCOM::RefreshPorts()
{
    const QString remembered = currentText();
    const QList<tComProperties> ports = SortedPorts();
    {
        const QSignalBlocker blocker(this);
        clear();
        for (const tComProperties &port : ports) {
            if (FFiltered && port.DeviceRoot.compare(FFilterDeviceRoot, Qt::CaseInsensitive) != 0)
                continue;
            QString entry = port.Port;
            if (FShowFriendlyName && !port.FriendlyName.trimmed().isEmpty())
                entry += QLatin1Char(' ') + port.FriendlyName.trimmed();
            if (FShowDeviceRoot && !port.DeviceRoot.trimmed().isEmpty())
                entry = entry.trimmed() + QLatin1Char(' ') + port.DeviceRoot.trimmed();
            addItem(entry, port.Number);
        }
        int index = -1;
        for (int i = 0; i < count(); ++i) {
            if (itemText(i).compare(remembered, Qt::CaseInsensitive) == 0) {
                index = i;
                break;
            }
        }
        if (index < 0 && count() > 0)
            index = 0;
        setCurrentIndex(index);
    }
    // The popup is as wide as the longest entry, even when the box itself is narrower.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 8);
    if (currentText() != remembered)
        emit Change();
}

int tQnComboCOM::PortNumber() const
{
    const QString t = currentText();
    QString port = t.left(t.indexOf(QLatin1Char(' ')) < 0 ? t.size() : t.indexOf(QLatin1Char(' '))).trimmed();
    if (port.isEmpty())
        return -1;
    if (port.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
        port.remove(0, 3);
    bool ok = false;
    const int number = port.toInt(&ok);
    return ok ? number : -1;
}

void tQnComboCOM::SetPortNumber(int pPortNumber)
{
    // "COM5" must not pick "COM50": the number ends where the entry ends or a blank follows.
    const QString name = QStringLiteral("COM%1").arg(pPortNumber);
    for (int i = 0; i < count(); ++i) {
        const QString entry = itemText(i);
        if (!entry.startsWith(name, Qt::CaseInsensitive))
            continue;
        if (entry.size() > name.size() && entry.at(name.size()) != QLatin1Char(' '))
            continue;
        if (i != currentIndex()) {
            {
                const QSignalBlocker blocker(this);
                setCurrentIndex(i);
            }
            emit Change();
        }
        return;
    }
}

void tQnComboCOM::SetShowFriendlyName(bool pValue)
{
    FShowFriendlyName = pValue;
    RefreshPorts();
}

void tQnComboCOM::SetShowDeviceRoot(bool pValue)
{
    FShowDeviceRoot = pValue;
    RefreshPorts();
}

void tQnComboCOM::SetFilterDeviceRoot(const QString &pValue)
{
    FFilterDeviceRoot = pValue.trimmed();
    if (FFiltered)
        RefreshPorts();
}

void tQnComboCOM::SetFiltered(bool pValue)
{
    if (FFiltered == pValue)
        return;
    FFiltered = pValue;
    RefreshPorts();
}

void tQnComboCOM::showPopup()
{
    RefreshPorts();
    QComboBox::showPopup();
}
