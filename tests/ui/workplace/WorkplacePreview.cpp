// workplace_preview [de|en] [prefix] [least|wait]: the workplace window with a simulated Tesmo, a classic and a Low
// Energy Vorla, after some seconds of values with the Low Energy one lost (out of range), the charts per measurand with
// the difference curve and per instrument; at 1024 x 768 or at the window's least size ("least"). With VELK_PREVIEW_FIVE
// set in the environment, two simulated Tesmos more (five instruments, six charts per instrument).

#include "../../support/PreviewApp.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "sim/SimTesmo.h"
#include "sim/SimVorla.h"
#include "sim/SimVorlaService.h"
#include "ui/workplace/FrmWorkplace.h"

#include <QComboBox>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    tPreviewApp app(argc, argv, QStringLiteral("workplace"));
    tSimTesmo tesmo;
    if (!tesmo.Start())
        return 1;
    tWorkplaceDevice serial;
    serial.Port = tesmo.PublishOnFreePort();
    // VELK_PREVIEW_FIVE set: two Tesmos more, five instruments in all.
    const bool five = qEnvironmentVariableIsSet("VELK_PREVIEW_FIVE");
    tSimTesmoState moreState;
    moreState.SerialNumber = 41001235;
    tSimTesmo more1(moreState);
    moreState.SerialNumber = 41001236;
    tSimTesmo more2(moreState);
    QList<tWorkplaceDevice> more;
    for (tSimTesmo *sim : {&more1, &more2})
        if (five && sim->Start()) {
            tWorkplaceDevice device;
            device.Port = sim->PublishOnFreePort();
            more << device;
        }
    tSimVorlaState classicState = tSimVorlaState::Factory(tSimVorlaState::Vorla);
    classicState.SerialNumber = 44008801;
    const auto classic = tSimVorla::Create(0x0012A0448801, QStringLiteral("HTM4400 44008801"), dtClassic, classicState,
                                           tSimVorlaService::BuildAccessCode());
    tSimVorlaState lowEnergyState = tSimVorlaState::Factory(tSimVorlaState::Vorla);
    lowEnergyState.SerialNumber = 44008802;
    const auto lowEnergy = tSimVorla::Create(0x0012A0448802, QStringLiteral("HTM4400 44008802"), dtBle,
                                             lowEnergyState, tSimVorlaService::BuildAccessCode());
    classic->Attach();
    lowEnergy->Attach();
    tWorkplaceDevice first;
    first.Family = tDevice::Vorla;
    first.Address = QStringLiteral("00:12:A0:44:88:01");
    first.AcceptPairing = 123456;
    tWorkplaceDevice second = first;
    second.Address = QStringLiteral("00:12:A0:44:88:02");
    second.AcceptPairing.reset();

    TfrmWorkplace window;
    window.resize(1024, 768);
    window.show();
    if (app.Option("least"))
        window.resize(window.minimumSize());
    window.AddInstrument(serial);
    window.AddInstrument(first);
    window.AddInstrument(second);
    for (const tWorkplaceDevice &device : more)
        window.AddInstrument(device);
    QTest::qWait(12000);
    // The second Vorla goes out of range: its row and the status tell since when and that it is connected again.
    lowEnergy->Detach();
    QTest::qWait(5000);
    auto *minuend = window.findChild<QComboBox *>(QStringLiteral("cmbMinuend"));
    auto *subtrahend = window.findChild<QComboBox *>(QStringLiteral("cmbSubtrahend"));
    minuend->setCurrentIndex(2);
    subtrahend->setCurrentIndex(3);
    auto *span = window.findChild<QComboBox *>(QStringLiteral("cmbSpan"));
    span->setCurrentIndex(0);
    QTest::qWait(1000);
    std::printf("%s\n", qPrintable(app.Save(window, QStringLiteral("measurands"))));
    window.findChild<QComboBox *>(QStringLiteral("cmbStacking"))->setCurrentIndex(1);
    QTest::qWait(1000);
    std::printf("%s\n", qPrintable(app.Save(window, QStringLiteral("instruments"))));
    if (app.Option("wait"))
        QTest::qWait(600000);
    window.close();
    classic->Detach();
    return 0;
}
