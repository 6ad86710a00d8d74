// The wireless monitor on the virtual radio: which devices it lists and how, the choice across rescans, OK, the
// context menu, pairing through the prompt, closing during an inquiry, the English texts.

#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualDevice.h"
#include "tests/ui/ModalHelper.h"
#include "hardware/bluetooth/DiscoveredDeviceInfo.h"
#include "ui/bluetooth/BluetoothMonitor.h"
#include "ui/bluetooth/PairingPrompt.h"
#include "ui/common/Language.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Resources.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// An inquiry of 6.4 s takes 128 ms.
constexpr double cTimeScale = 0.02;

std::shared_ptr<tVirtualDevice> Put(tBluetoothAddress pAddress, const QString &pName, tBluetoothDeviceType pType,
                                    int pReports = 1)
{
    auto device = std::make_shared<tVirtualDevice>(pAddress, pName, pType);
    device->SetInquiryReports(pReports);
    tVirtualAir::Instance().AddDevice(device);
    return device;
}

// "address|name" per row.
QStringList Rows(const TBluetoothMonitor &pMonitor)
{
    QStringList rows;
    QTreeWidget *list = pMonitor.DeviceList();
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        rows << list->topLevelItem(row)->text(0) + QLatin1Char('|') + list->topLevelItem(row)->text(1);
    return rows;
}

int SelectedRow(const TBluetoothMonitor &pMonitor)
{
    const QList<QTreeWidgetItem *> selected = pMonitor.DeviceList()->selectedItems();
    return selected.isEmpty() ? -1 : pMonitor.DeviceList()->indexOfTopLevelItem(selected.first());
}

void Select(TBluetoothMonitor &pMonitor, int pRow)
{
    pMonitor.DeviceList()->setCurrentItem(pMonitor.DeviceList()->topLevelItem(pRow));
}

// Waits for the result of the inquiry that runs now.
bool WaitForInquiry(TBluetoothMonitor &pMonitor)
{
    if (!pMonitor.DiscoveryRunning())
        return false;
    QSignalSpy completed(&pMonitor, &TBluetoothMonitor::DiscoveryCompleted);
    return completed.wait(10000);
}

// Shows the dialog (not modally, so the test keeps the thread) and waits for its first inquiry.
bool ShowAndWait(TBluetoothMonitor &pMonitor)
{
    pMonitor.show();
    return WaitForInquiry(pMonitor);
}

// Answers the program's message boxes: notes are recorded, questions recorded and answered.
struct tBoxes
{
    QStringList Messages;
    QStringList Questions;
    bool Answer = true;
    std::function<void()> OnQuestion;

    tBoxes()
    {
        SetMessageBoxHook([this](tMessageBoxKind pKind, const QString &pText, QString &) {
            if (pKind != tMessageBoxKind::Question) {
                Messages << pText;
                return true;
            }
            Questions << pText;
            if (OnQuestion)
                OnQuestion();
            return Answer;
        });
    }
    ~tBoxes() { SetMessageBoxHook(nullptr); }
};

}  // namespace

class TestBluetoothMonitor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
        tVirtualAir::Instance().SetTimeScale(cTimeScale);
        QVERIFY(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio() != nullptr);
    }

    void init() { tLanguage::SetLanguage(QStringLiteral("de"), false); }

    void cleanup()
    {
        tVirtualAir::Instance().RemoveAllDevices();
        tVirtualAir::Instance().SetTimeScale(cTimeScale);
    }

    void nameFilter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("listed");
        QTest::newRow("model and serial") << "HTM4400 44001234" << "HTM4400" << true;
        QTest::newRow("lower case, text around") << "my htm4400-b" << "HTM4400" << true;
        QTest::newRow("VorlaSF6") << "RXD700M 70001234" << "RXD700M" << true;
        QTest::newRow("other family") << "RXD700M 70001234" << "HTM4400" << false;
        QTest::newRow("model written apart") << "HTM 4400" << "HTM4400" << false;
        QTest::newRow("no readable name") << "" << "HTM4400" << false;
        QTest::newRow("no filter") << "HTM4400 44001234" << "" << false;
    }

    void nameFilter()
    {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(bool, listed);
        QCOMPARE(TBluetoothMonitor::NameMatches(name, filter), listed);
    }

    void addressText_data()
    {
        QTest::addColumn<qint64>("address");
        QTest::addColumn<QString>("text");
        QTest::newRow("first group most significant") << qint64(0x0012A0440001) << "00:12:A0:44:00:01";
        QTest::newRow("two leading zero bytes") << qint64(0x0000A0440003) << "00:00:A0:44:00:03";
        QTest::newRow("letters upper case") << qint64(0xABCDEF0A0B0C) << "AB:CD:EF:0A:0B:0C";
    }

    void addressText()
    {
        QFETCH(qint64, address);
        QFETCH(QString, text);
        QCOMPARE(TBluetoothMonitor::AddressText(address), text);
    }

    // Classic, Low Energy and dual-mode instruments of the family are listed once each, with the type the radio
    // gives; other families, unnamed and silent devices are not.
    void listsClassicAndLowEnergyOnce()
    {
        Put(0x0012A0440001, QStringLiteral("HTM4400 44001234"), dtClassic, 2);
        Put(0x0012A0440002, QStringLiteral("HTM4400 44005678"), dtBle, 2);
        Put(0x0000A0440003, QStringLiteral("htm4400-mixed"), dtMixed);
        Put(0x0012A0700001, QStringLiteral("RXD700M 70001234"), dtClassic);
        Put(0x0012A0440004, QString(), dtClassic);
        Put(0x0012A0440005, QStringLiteral("HTM4400 away"), dtClassic, 0);

        TBluetoothMonitor monitor(QStringLiteral("HTM4400"));
        monitor.show();
        QVERIFY(monitor.DiscoveryRunning());
        QVERIFY(!monitor.RescanButton()->isEnabled());
        // The search says that it runs, and how far it is, until its result is in.
        auto *search = monitor.findChild<QWidget *>(QStringLiteral("pnlSearch"));
        QVERIFY(search->isVisible());
        QVERIFY(search->findChild<QProgressBar *>()->isVisible());
        QCOMPARE(search->findChild<QLabel *>()->text(), QStringLiteral("Suche läuft…"));
        QVERIFY(WaitForInquiry(monitor));
        QVERIFY(!search->isVisible());
        QVERIFY(monitor.RescanButton()->isEnabled());
        QCOMPARE(Rows(monitor), QStringList({"00:12:A0:44:00:01|HTM4400 44001234", "00:12:A0:44:00:02|HTM4400 44005678",
                                             "00:00:A0:44:00:03|htm4400-mixed"}));
        const tDiscoveredDeviceInfos &devices = monitor.DiscoveredDevices();
        QCOMPARE(devices.size(), 3);
        QCOMPARE(devices[0].DeviceType, dtClassic);
        QCOMPARE(devices[1].DeviceType, dtBle);
        QCOMPARE(devices[2].DeviceType, dtMixed);
        QVERIFY(devices[0].Radio != nullptr);
        // Classic and Low Energy instruments are told apart (a dual-mode one is reached over Low Energy).
        QStringList links;
        for (int row = 0; row < monitor.DeviceList()->topLevelItemCount(); ++row)
            links << monitor.DeviceList()->topLevelItem(row)->text(2);
        QCOMPARE(links, QStringList({"Klassisch", "Low Energy", "Low Energy"}));

        // Every address fits its column (120 pixels, more with a wider font), the names of the instruments fit
        // theirs, and the name column reaches the right edge of the list.
        QTreeWidget *list = monitor.DeviceList();
        QVERIFY(list->columnWidth(0) >= 120);
        QVERIFY(list->fontMetrics().horizontalAdvance(QStringLiteral("DD:DD:DD:DD:DD:DD")) + 12 <= list->columnWidth(0));
        QCOMPARE(list->columnWidth(0) + list->columnWidth(1) + list->columnWidth(2), list->viewport()->width() - 2);
        QVERIFY(list->fontMetrics().horizontalAdvance(QStringLiteral("Low Energy")) + 12 <= list->columnWidth(2));
        QVERIFY(list->fontMetrics().horizontalAdvance(QStringLiteral("RXD700M 70001234")) + 12
                <= list->columnWidth(1));
    }

    // The chosen device stays chosen when a rescan finds it again, at whatever row; OK takes the record of the row
    // chosen at that moment. A chosen device that is gone leaves no row chosen.
    void selectionKeptAcrossRescan()
    {
        const auto first = Put(0x0012A0440001, QStringLiteral("HTM4400 A"), dtClassic);
        Put(0x0012A0440002, QStringLiteral("HTM4400 B"), dtBle);
        TBluetoothMonitor monitor(QStringLiteral("HTM4400"));
        QVERIFY(ShowAndWait(monitor));
        Select(monitor, 1);
        QCOMPARE(monitor.SelectedDiscoveredDevice().DeviceName, QStringLiteral("HTM4400 B"));

        tVirtualAir::Instance().RemoveDevice(first);
        const auto third = Put(0x0012A0440003, QStringLiteral("HTM4400 C"), dtClassic);
        monitor.btnRescanClick();
        QVERIFY(WaitForInquiry(monitor));
        QCOMPARE(Rows(monitor), QStringList({"00:12:A0:44:00:02|HTM4400 B", "00:12:A0:44:00:03|HTM4400 C"}));
        QCOMPARE(SelectedRow(monitor), 0);

        tBoxes boxes;
        Select(monitor, 1);
        tVirtualAir::Instance().RemoveDevice(third);
        monitor.btnRescanClick();
        QVERIFY(WaitForInquiry(monitor));
        QCOMPARE(Rows(monitor), QStringList({"00:12:A0:44:00:02|HTM4400 B"}));
        QCOMPARE(SelectedRow(monitor), -1);
        monitor.accept();
        QCOMPARE(boxes.Messages, QStringList({"Kein Gerät ausgewählt!"}));
        QVERIFY(monitor.isVisible());

        Select(monitor, 0);
        monitor.accept();
        QVERIFY(!monitor.isVisible());
        QCOMPARE(monitor.result(), int(QDialog::Accepted));
        QCOMPARE(monitor.SelectedDiscoveredDevice().DeviceAddress, tBluetoothAddress(0x0012A0440002));
        QCOMPARE(monitor.SelectedDiscoveredDevice().DeviceType, dtBle);
    }

    // Shown modally, with its buttons: OK without a chosen device keeps the dialog open.
    void okWithoutSelection()
    {
        Put(0x0012A0700001, QStringLiteral("RXD700M 70001234"), dtClassic);
        Put(0x0012A0440001, QStringLiteral("HTM4400 44001234"), dtClassic);
        tBoxes boxes;
        TBluetoothMonitor monitor(QStringLiteral("RXD700M"));
        bool buttonsShown = false;
        bool stayedOpen = false;
        OnNextModal([&](QWidget *pDialog) {
            QVERIFY(pDialog == &monitor);
            buttonsShown = monitor.findChild<QWidget *>(QStringLiteral("pnlButtons"))->isVisible();
            QTRY_VERIFY_WITH_TIMEOUT(!monitor.DiscoveryRunning(), 10000);
            auto *ok = monitor.findChild<QPushButton *>(QStringLiteral("btnOk"));
            ok->click();
            stayedOpen = monitor.isVisible();
            Select(monitor, 0);
            ok->click();
        });
        QVERIFY(monitor.Execute());
        QVERIFY(buttonsShown);
        QVERIFY(stayedOpen);
        QCOMPARE(boxes.Messages, QStringList({"Kein Gerät ausgewählt!"}));
        QCOMPARE(monitor.SelectedDiscoveredDevice().DeviceName, QStringLiteral("RXD700M 70001234"));
        QCOMPARE(monitor.SelectedDiscoveredDevice().DeviceAddress, tBluetoothAddress(0x0012A0700001));
        // Closing empties the list; the choice stays.
        QCOMPARE(monitor.DeviceList()->topLevelItemCount(), 0);
    }

    // A double-click on a row chooses it, as OK does.
    void doubleClickChooses()
    {
        Put(0x0012A0440002, QStringLiteral("HTM4400 44005678"), dtBle);
        TBluetoothMonitor monitor(QStringLiteral("HTM4400"));
        OnNextModal([&](QWidget *) {
            QTRY_VERIFY_WITH_TIMEOUT(!monitor.DiscoveryRunning(), 10000);
            QTreeWidget *list = monitor.DeviceList();
            const QRect row = list->visualItemRect(list->topLevelItem(0));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
        });
        QVERIFY(monitor.Execute());
        QCOMPARE(monitor.SelectedDiscoveredDevice().DeviceAddress, tBluetoothAddress(0x0012A0440002));
    }

    void menuStates_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<bool>("paired");
        QTest::addColumn<bool>("inquiryRunning");
        QTest::addColumn<bool>("pair");
        QTest::addColumn<bool>("unpair");
        QTest::newRow("nothing chosen") << false << false << false << false << false;
        QTest::newRow("not paired") << true << false << false << true << false;
        QTest::newRow("paired") << true << true << false << false << true;
        QTest::newRow("not paired, inquiry running") << true << false << true << false << false;
        QTest::newRow("paired, inquiry running") << true << true << true << false << true;
    }

    void menuStates()
    {
        QFETCH(bool, selected);
        QFETCH(bool, paired);
        QFETCH(bool, inquiryRunning);
        QFETCH(bool, pair);
        QFETCH(bool, unpair);
        Put(0x0012A0440001, QStringLiteral("HTM4400 44001234"), dtClassic)->SetPaired(paired);
        TBluetoothMonitor monitor(QStringLiteral("HTM4400"));
        QVERIFY(ShowAndWait(monitor));
        if (selected)
            Select(monitor, 0);
        if (inquiryRunning)
            monitor.btnRescanClick();
        QCOMPARE(monitor.DiscoveryRunning(), inquiryRunning);
        monitor.pmDevicesPopup();
        QCOMPARE(monitor.PairAction()->isEnabled(), pair);
        QCOMPARE(monitor.UnpairAction()->isEnabled(), unpair);
        if (inquiryRunning) {
            // Nothing happens when the click gets through anyway.
            monitor.miPairClick();
            QVERIFY(WaitForInquiry(monitor));
        }
    }

    // Adding an instrument to the workplace pairs a classic one not paired yet as the monitor pairs it; a paired one
    // and a Low Energy one (paired as it connects) pass without a question; a second pairing while one waits for its
    // code is refused.
    void pairingWhereTheInstrumentIsAdded()
    {
        const auto classic = Put(0x0012A0440001, QStringLiteral("HTM4400 44001234"), dtClassic);
        classic->SetPairingNumber(42);
        const auto other = Put(0x0012A0440002, QStringLiteral("HTM4400 44001235"), dtClassic);
        Put(0x0012A0440003, QStringLiteral("HTM4400 44001236"), dtBle);
        tBluetoothRadio *radio = tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio();
        const auto info = [&](tBluetoothAddress pAddress) { return tDiscoveredDeviceInfo::Create(radio, pAddress, false); };
        QWidget parent;
        tBoxes boxes;
        bool second = true;
        boxes.OnQuestion = [&] { second = PairClassicDevice(&parent, info(0x0012A0440002), 5000); };
        QVERIFY(PairClassicDevice(&parent, info(0x0012A0440001), 5000));
        QCOMPARE(boxes.Questions, QStringList({"Pairing Code \"000042\" korrekt?"}));
        QVERIFY(classic->IsPaired());
        QVERIFY(!second);
        QVERIFY(!other->IsPaired());
        QCOMPARE(boxes.Messages, QStringList({"Es läuft schon ein Pairing. Bitte es erst abschließen und dann "
                                              "HTM4400 44001235 (00:12:A0:44:00:02) koppeln."}));

        boxes.OnQuestion = nullptr;
        boxes.Messages.clear();
        boxes.Questions.clear();
        QVERIFY(PairClassicDevice(&parent, info(0x0012A0440001), 5000));
        QVERIFY(PairClassicDevice(&parent, info(0x0012A0440003), 5000));
        QVERIFY(boxes.Questions.isEmpty());
        // Refused by the user: not added, and said as the monitor says it.
        boxes.Answer = false;
        QVERIFY(!PairClassicDevice(&parent, info(0x0012A0440002), 5000));
        QVERIFY(!other->IsPaired());
        QCOMPARE(boxes.Messages, QStringList({"Das Pairing mit HTM4400 44001235 (00:12:A0:44:00:02) wurde abgelehnt."}));
    }

    void pairing_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("refused") << false;
    }

    // The code is put to the user on the main thread while the pairing waits; a failed pairing is told in one
    // line. Unpairing likewise.
    void pairing()
    {
        QFETCH(bool, accept);
        const auto device = Put(0x0012A0440001, QStringLiteral("HTM4400 44001234"), dtClassic);
        device->SetPairingNumber(42);
        TBluetoothMonitor monitor(QStringLiteral("HTM4400"));
        QVERIFY(ShowAndWait(monitor));
        Select(monitor, 0);
        monitor.pmDevicesPopup();
        QVERIFY(monitor.PairAction()->isEnabled());

        tBoxes boxes;
        boxes.Answer = accept;
        bool onMainThread = false;
        Qt::ContextMenuPolicy menuDuringPrompt = Qt::CustomContextMenu;
        boxes.OnQuestion = [&] {
            onMainThread = QThread::currentThread() == qApp->thread();
            menuDuringPrompt = monitor.DeviceList()->contextMenuPolicy();
        };
        monitor.miPairClick();
        QCOMPARE(boxes.Questions, QStringList({"Pairing Code \"000042\" korrekt?"}));
        QVERIFY(onMainThread);
        QCOMPARE(menuDuringPrompt, Qt::NoContextMenu);
        QCOMPARE(monitor.DeviceList()->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(device->IsPaired(), accept);
        if (!accept) {
            QCOMPARE(boxes.Messages,
                     QStringList({"Das Pairing mit HTM4400 44001234 (00:12:A0:44:00:01) wurde abgelehnt."}));
            return;
        }
        QVERIFY(boxes.Messages.isEmpty());

        monitor.pmDevicesPopup();
        QVERIFY(!monitor.PairAction()->isEnabled());
        QVERIFY(monitor.UnpairAction()->isEnabled());
        monitor.miUnpairClick();
        QVERIFY(!device->IsPaired());
        QVERIFY(boxes.Messages.isEmpty());

        // A pairing removed behind the program's back: the radio refuses to unpair, and the user is told.
        device->SetPaired(true);
        monitor.pmDevicesPopup();
        device->SetPaired(false);
        monitor.miUnpairClick();
        QCOMPARE(boxes.Messages, QStringList({"Das Pairing mit HTM4400 44001234 (00:12:A0:44:00:01) konnte nicht "
                                              "aufgehoben werden."}));
    }

    // Closing waits for the running inquiry under the wait cursor; the result that arrives meanwhile is dropped.
    void closingDuringInquiry()
    {
        tVirtualAir::Instance().SetTimeScale(0.2);
        Put(0x0012A0440001, QStringLiteral("HTM4400 44001234"), dtClassic);
        TBluetoothMonitor monitor(QStringLiteral("HTM4400"));
        int results = 0;
        bool waitCursor = false;
        connect(&monitor, &TBluetoothMonitor::DiscoveryCompleted, this, [&] {
            ++results;
            waitCursor = QApplication::overrideCursor() != nullptr
                && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
        monitor.show();
        QVERIFY(monitor.DiscoveryRunning());
        monitor.reject();
        QCOMPARE(results, 1);
        QVERIFY(waitCursor);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(!monitor.DiscoveryRunning());
        QVERIFY(!monitor.isVisible());
        QCOMPARE(monitor.DeviceList()->topLevelItemCount(), 0);
        QVERIFY(monitor.DiscoveredDevices().isEmpty());
    }

    // Without a usable radio the list stays empty and rescanning stays possible.
    void withoutRadio()
    {
        tVirtualAir::Instance().SetAdapterAvailable(false);
        const auto restore = qScopeGuard([] { tVirtualAir::Instance().SetAdapterAvailable(true); });
        Put(0x0012A0440001, QStringLiteral("HTM4400 44001234"), dtClassic);
        TBluetoothMonitor monitor(QStringLiteral("HTM4400"));
        QVERIFY(ShowAndWait(monitor));
        QCOMPARE(monitor.DeviceList()->topLevelItemCount(), 0);
        QVERIFY(monitor.RescanButton()->isEnabled());
        monitor.pmDevicesPopup();
        QVERIFY(!monitor.PairAction()->isEnabled());
        QVERIFY(!monitor.UnpairAction()->isEnabled());
    }

    void speaksEnglish()
    {
        QVERIFY(tLanguage::SetLanguage(QStringLiteral("en"), false));
        Put(0x0012A0440001, QStringLiteral("HTM4400 44001234"), dtClassic)->SetPairingNumber(7);
        TBluetoothMonitor monitor(QStringLiteral("HTM4400"));
        QCOMPARE(monitor.windowTitle(), QStringLiteral("Wireless Monitor"));
        QCOMPARE(monitor.DeviceList()->headerItem()->text(0), QStringLiteral("Address"));
        QCOMPARE(monitor.DeviceList()->headerItem()->text(1), QStringLiteral("Name"));
        QCOMPARE(monitor.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Cancel"));
        QVERIFY(ShowAndWait(monitor));
        tBoxes boxes;
        boxes.Answer = false;
        monitor.accept();
        Select(monitor, 0);
        monitor.pmDevicesPopup();
        QCOMPARE(monitor.PairAction()->text(), QStringLiteral("Pair"));
        QCOMPARE(monitor.UnpairAction()->text(), QStringLiteral("Unpair"));
        monitor.miPairClick();
        QCOMPARE(boxes.Messages, QStringList({"No device selected!", "Pairing with HTM4400 44001234 "
                                                                     "(00:12:A0:44:00:01) was declined."}));
        QCOMPARE(boxes.Questions, QStringList({"Pairing code \"000007\" correct?"}));
        // Switching back while the dialog is open changes its texts.
        tLanguage::SetLanguage(QStringLiteral("de"), false);
        QTRY_COMPARE(monitor.DeviceList()->headerItem()->text(0), QStringLiteral("Adresse"));
        QCOMPARE(monitor.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(monitor.PairAction()->text(), QStringLiteral("Pairing herstellen"));
    }
};

int main(int argc, char *argv[])
{
    // The language choice goes to a settings folder of the test's own.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", config.path().toUtf8());
    QFile::setPermissions(config.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QApplication app(argc, argv);
    InitResources();
    app.setStyleSheet(StyleSheet());
    TestBluetoothMonitor test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestBluetoothMonitor.moc"
