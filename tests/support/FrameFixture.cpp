#include "tests/support/FrameFixture.h"

#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/DiscoveredDeviceInfo.h"
#include "hardware/devices/Customization.h"
#include "hardware/devices/Tesmo.h"
#include "hardware/devices/Vorla.h"
#include "sim/SimVorlaService.h"
#include "ui/common/PendingEdit.h"
#include "ui/tesmo/FrmConfigTesmo.h"
#include "ui/vorla/FrmConfigVorla.h"

#include <QDir>
#include <QFile>
#include <QTest>

tFrameFixture::~tFrameFixture() = default;

bool tFrameFixture::IsRed(const char *pName) const
{
    return tPendingEdit::Of(Get<QLineEdit>(pName))->IsPending();
}

QStringList tFrameFixture::Pages() const
{
    auto *tabs = Get<QTabWidget>("pcTabs");
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

void tFrameFixture::Type(const char *pName, const QString &pText, bool pEnter)
{
    QLineEdit *edit = Get<QLineEdit>(pName);
    edit->selectAll();
    QTest::keyClicks(edit, pText);
    if (pEnter)
        QTest::keyClick(edit, Qt::Key_Return);
}

void tFrameFixture::Leave(const char *pName)
{
    tPendingEdit::Of(Get<QLineEdit>(pName))->Exit();
}

void tFrameFixture::Choose(const char *pName, const QString &pEntry)
{
    QComboBox *box = Combo(pName);
    const int index = box->findText(pEntry);
    QVERIFY2(index >= 0, qPrintable(pEntry));
    box->setCurrentIndex(index);
    emit box->activated(index);
}

QList<QByteArray> tFrameFixture::Commands()
{
    const QList<QByteArray> commands = ReceivedCommands();
    ClearReceivedCommands();
    return commands;
}

bool tFrameFixture::Has(const QList<QByteArray> &pCommands, const QByteArray &pPrefix)
{
    for (const QByteArray &command : pCommands)
        if (command.startsWith(pPrefix))
            return true;
    return false;
}

void tFrameFixture::Show(const QString &pModel, TfrmConfigInstrument *pFrame)
{
    Window = std::make_unique<TfrmDeviceConfig>(pModel);
    Window->SetConfigFrame(pFrame);
    TfrmDeviceConfig *window = Window.get();
    pFrame->SetOnStatus([this, window](TfrmConfigBase *pSender, bool pShow, int pStatus) {
        Status << qMakePair(pShow, pStatus);
        window->FrameStatus(pSender, pShow, pStatus);
    });
    Window->show();
}

bool tFrameFixture::WaitForStartUp(int pTimeoutMs)
{
    return QTest::qWaitFor([this] { return !Status.isEmpty() && Status.last() == qMakePair(false, 0); }, pTimeoutMs);
}

QList<QPair<bool, int>> Progress(int pSteps)
{
    QList<QPair<bool, int>> progress;
    for (int step = 1; step <= pSteps; ++step)
        progress << qMakePair(true, step * (1000 / pSteps));
    progress << qMakePair(false, 0);
    return progress;
}

tTesmoFrameFixture::tTesmoFrameFixture(const tSimTesmoState &pState) : Sim(pState) {}

bool tTesmoFrameFixture::Open(bool pWaitForStartUp)
{
    if (!Sim.Start() || (Port = Sim.PublishOnFreePort()) == 0)
        return false;
    Frame = new TfrmConfigTesmo(Port, 115200, QStringLiteral("HTM4100"));
    Show(QStringLiteral("HTM4100"), Frame);
    if (!pWaitForStartUp)
        return true;
    // The start-up ends with the General page read: the last field read is the lock state.
    return WaitForStartUp(5000);
}

TfrmConfigInstrument *tTesmoFrameFixture::Instrument() const
{
    return Frame;
}

void tTesmoFrameFixture::SetPressure(double pBar)
{
    Sim.UpdateState([pBar](tSimTesmoState &pState) {
        pState.PressureBaseBar = pBar;
        pState.PressureSwingBar = 0;
    });
}

void tTesmoFrameFixture::FallSilent()
{
    Sim.InjectFault(tSimTesmoFaults::Silence().Always());
}

int tTesmoFrameFixture::SetCommandTimeout(int pMs)
{
    Frame->Device()->SetCommandTimeout(static_cast<std::uint32_t>(pMs));
    return pMs;
}

tSimVorlaState tVorlaFrameFixture::State(tSimVorlaState::tFamily pFamily,
                                         const std::function<void(tSimVorlaState &)> &pChange)
{
    tSimVorlaState state = tSimVorlaState::Factory(pFamily);
    if (pChange)
        pChange(state);
    return state;
}

tVorlaFrameFixture::tVorlaFrameFixture(const tSimVorlaState &pState, bool pLowEnergy)
{
    Sim = tSimVorla::Create(cAddress, QStringLiteral("HTM4400 44009901"), pLowEnergy ? dtBle : dtClassic, pState,
                            tSimVorlaService::BuildAccessCode());
    Sim->Attach();
}

tVorlaFrameFixture::~tVorlaFrameFixture()
{
    Window.reset();
    Sim->Detach();
}

bool tVorlaFrameFixture::Open(bool pWaitForStartUp)
{
    const tDevice family = Sim->State().Family == tSimVorlaState::VorlaSF6 ? tDevice::VorlaSF6 : tDevice::Vorla;
    Frame = new TfrmConfigVorla(
        tDiscoveredDeviceInfo::Create(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio(), cAddress),
        family);
    Show(DeviceModelNames[family], Frame);
    if (!pWaitForStartUp || Frame->ConnectError())
        return true;
    // The start-up ends with the General page read.
    return WaitForStartUp(10000);
}

TfrmConfigInstrument *tVorlaFrameFixture::Instrument() const
{
    return Frame;
}

void tVorlaFrameFixture::SetPressure(double pBar)
{
    Sim->UpdateState([pBar](tSimVorlaState &pState) {
        pState.PressureBaseBar = pBar;
        pState.PressureSwingBar = 0;
        // The VorlaSF6 shows the gas density in g/l: at 20 °C about 6.1 g/l per bar.
        pState.Sf6DensityBase = pBar * 6.1;
    });
}

void tVorlaFrameFixture::FallSilent()
{
    Sim->InjectFault(tSimVorlaFaults::Silence().Always());
}

int tVorlaFrameFixture::SetCommandTimeout(int)
{
    return static_cast<int>(tVorla::cCommandTimeoutMs);
}

bool tVorlaFrameFixture::WriteSmallImage(const QString &pFolder, const QString &pFileName)
{
    QFile image(QDir(pFolder).filePath(pFileName));
    if (!image.open(QIODevice::WriteOnly))
        return false;
    for (int address = 0; address < 512; address += 16) {
        // Length 16, the address, record type 0 (data).
        QByteArray record;
        record.append(char(16)).append(char(address >> 8)).append(char(address & 0xFF)).append(char(0));
        for (int i = 0; i < 16; ++i)
            record.append(static_cast<char>((address + i * 7) & 0xFF));
        quint8 sum = 0;
        for (char byte : record)
            sum += static_cast<quint8>(byte);
        record.append(static_cast<char>(-sum));
        image.write(':' + record.toHex().toUpper() + "\r\n");
    }
    image.write(":00000001FF\r\n");
    return image.flush();
}
