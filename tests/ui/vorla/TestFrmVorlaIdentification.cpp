// The Vorla frame connects while it is built (pairing with the code put to the user, connection, identification);
// a failure is told in one message naming the step, and the window closes as soon as it is shown.

#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/bluetooth/stack/virtual/VirtualAir.h"
#include "hardware/bluetooth/stack/virtual/VirtualDevice.h"
#include "ui/common/FrmDeviceConfig.h"
#include "ui/common/Language.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Resources.h"
#include "ui/vorla/FrmVorlaIdentification.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr tBluetoothAddress cAddress = 0x0012A0440001;
const QString cConnectionMessage = QStringLiteral("Fehler beim Verbinden. Bitte prüfen, ob der Wireless-Betrieb am "
                                                  "Gerät aktiviert und das Gerät in Reichweite ist.\n(%1)");
}  // namespace

// Each data row builds a fresh virtual device, a message-box hook and a window. The frame reports
// its failure while it is being constructed, before it is placed in the window.
class TestFrmVorlaIdentification : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
        // The German language is set here because cConnectionMessage is compared word for word. It
        // must be set before any frame is built.
        tLanguage::SetLanguage(QStringLiteral("de"), false);
        QVERIFY(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio() != nullptr);
    }

    // Runs after every data row. The hook captures that row's locals by reference, and the device
    // stays in the virtual air, so both must go before the next row.
    void cleanup()
    {
        SetMessageBoxHook(nullptr);
        tVirtualAir::Instance().RemoveAllDevices();
    }

    void connectionFailures_data()
    {
        QTest::addColumn<bool>("codeConfirmed");
        QTest::addColumn<bool>("connectFails");
        QTest::addColumn<QString>("reason");
        // The hook answers false to the code question, so pairing fails and connecting is never
        // reached.
        QTest::newRow("code refused") << false << false << "Pairing error";
        QTest::newRow("no connection") << true << true << "Connecting error";
    }

    void connectionFailures()
    {
        QFETCH(bool, codeConfirmed);
        QFETCH(bool, connectFails);
        QFETCH(QString, reason);
        auto device = std::make_shared<tVirtualDevice>(cAddress, QStringLiteral("HTM4400 44001234"), dtClassic);
        device->SetConnectFails(connectFails);
        tVirtualAir::Instance().AddDevice(device);
        QStringList messages;
        // Question boxes are answered with codeConfirmed and are not recorded. This leaves only
        // the failure text in messages.
        SetMessageBoxHook([&](tMessageBoxKind pKind, const QString &pText, QString &) {
            if (pKind != tMessageBoxKind::Question)
                messages << pText;
            return codeConfirmed;
        });

        TfrmDeviceConfig window(QStringLiteral("HTM4400"));
        auto *frame = new TfrmVorlaIdentification(
            tDiscoveredDeviceInfo::Create(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio(), cAddress),
            tDevice::Vorla);
        // The checks run right after construction, without the event loop, because the frame has
        // already tried to connect.
        QVERIFY(frame->ConnectError());
        QCOMPARE(messages, QStringList({cConnectionMessage.arg(reason)}));
        window.SetConfigFrame(frame);
        window.show();
        // QTRY_VERIFY spins the event loop, because the window closes only after it has been
        // shown.
        QTRY_VERIFY(!window.isVisible());
        QVERIFY(!device->IsRfCommConnected());
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir config;
    // Settings and runtime files go into the temporary directory. Its owner-only permissions are
    // what XDG requires of a runtime directory.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", config.path().toUtf8());
    QFile::setPermissions(config.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QApplication app(argc, argv);
    InitResources();
    TestFrmVorlaIdentification test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestFrmVorlaIdentification.moc"
