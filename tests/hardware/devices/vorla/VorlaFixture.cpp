/*
 * tVorlaFixture places a paired scripted device in the virtual air, on a classic or a GATT
 * address, and builds a tVorla_KnowHow over the link that tLinkFactory makes for that address.
 * Each command the device receives is recorded and answered with the next answer from a script,
 * which the test must fill before the command is sent. A command that finds the script empty is
 * recorded but gets no answer. Script, received commands and answer times live in shared state
 * behind one mutex, since the device's command callback and the test's accessors both reach it.
 */
#include "VorlaFixture.h"

#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"
#include "hardware/devices/LinkFactory.h"

#include <QTest>

namespace
{
// Separate addresses keep the classic and the GATT devices apart in the virtual air.
constexpr tBluetoothAddress ClassicAddress = 0x0012A0000101;
constexpr tBluetoothAddress LowEnergyAddress = 0x0012A0000102;
} // namespace

tVorlaFixture::tVorlaFixture(bool pLowEnergy) : LowEnergy(pLowEnergy)
{
    const tBluetoothAddress address = pLowEnergy ? LowEnergyAddress : ClassicAddress;
    Device = std::make_shared<tScriptedDevice>(address, QStringLiteral("HTM4400 4711"), pLowEnergy ? dtBle : dtClassic);
    Device->SetPaired(true);
    // The callback copies the shared state pointer instead of capturing the fixture, so the state
    // lives as long as the device keeps the callback.
    Device->OnCommand = [state = mState, pLowEnergy](tScriptedDevice &pDevice, const QByteArray &pCommand) {
        Answer(state, pLowEnergy, pDevice, pCommand);
    };
    tVirtualAir::Instance().AddDevice(Device);
    Vorla = std::make_unique<tVorla_KnowHow>(tLinkFactory::VorlaLink(
        tDiscoveredDeviceInfo::Create(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio(), address)));
}

tVorlaFixture::~tVorlaFixture()
{
    // The link is disconnected and destroyed before its device leaves the virtual air.
    if (Vorla)
        Vorla->Disconnect();
    Vorla.reset();
    tVirtualAir::Instance().RemoveDevice(Device);
}

bool tVorlaFixture::Connect(const tPairingNumberComparisonNotification &pPairingCallback)
{
    return Vorla->Connect(5000, pPairingCallback);
}

void tVorlaFixture::Script(std::initializer_list<tScriptedAnswer> pAnswers)
{
    std::lock_guard<std::mutex> lock(mState->Mutex);
    // New answers go to the end of the queue, so each answer goes to the command that reaches it
    // next.
    mState->Script.insert(mState->Script.end(), pAnswers.begin(), pAnswers.end());
}

QList<tVorlaFixture::tReceived> tVorlaFixture::Received() const
{
    std::lock_guard<std::mutex> lock(mState->Mutex);
    return mState->Received;
}

QList<QByteArray> tVorlaFixture::Commands() const
{
    QList<QByteArray> commands;
    // Received() copies the list under the lock, so this loop runs without holding it.
    for (const tReceived &received : Received())
        commands.append(received.Command);
    return commands;
}

QList<tClock::time_point> tVorlaFixture::AnswerTimes() const
{
    std::lock_guard<std::mutex> lock(mState->Mutex);
    return mState->AnswerTimes;
}

void tVorlaFixture::Answer(const std::shared_ptr<tState> &pState, bool pLowEnergy, tScriptedDevice &pDevice,
                           const QByteArray &pCommand)
{
    tScriptedAnswer answer;
    {
        std::lock_guard<std::mutex> lock(pState->Mutex);
        QByteArray command = pCommand;
        // The classic link carries the terminator; a GATT command is one write without it.
        if (!pLowEnergy && command.endsWith('\r'))
            command.chop(1);
        // Every command is recorded with its arrival time, whether or not an answer is waiting.
        pState->Received.append({command, tClock::now()});
        if (pState->Script.empty())
            return;
        answer = pState->Script.front();
        pState->Script.pop_front();
    }
    // An answer with no deliveries still uses up its place in the script, so the device stays
    // silent for exactly that command.
    if (answer.Deliveries.isEmpty())
        return;
    // An answer's time is taken just before its last part goes out: the program cannot have it earlier, so a
    // thread that is put aside after the delivery never makes the program's pause after it look shorter.
    if (answer.GapMs == 0) {
        {
            std::lock_guard<std::mutex> lock(pState->Mutex);
            pState->AnswerTimes.append(tClock::now());
        }
        // With no gap, every piece is sent at once on the calling thread.
        for (const QByteArray &part : answer.Deliveries)
            pDevice.Answer(part);
        return;
    }
    // Delays add up, so the pieces go out at GapMs, 2*GapMs and so on: three pieces at 150 ms are
    // posted for 150, 300 and 450 ms.
    int delay = 0;
    // The posted jobs hold only a weak pointer, so a piece due after the device is gone is
    // dropped.
    const std::weak_ptr<tVirtualDevice> weak = pDevice.weak_from_this();
    for (qsizetype i = 0; i < answer.Deliveries.size(); ++i) {
        delay += answer.GapMs;
        const bool last = i + 1 == answer.Deliveries.size();
        tVirtualAir::Instance().Post(
            [pState, weak, part = answer.Deliveries.at(i), last] {
                if (auto device = weak.lock()) {
                    // Only the last piece records the answer's time.
                    if (last) {
                        std::lock_guard<std::mutex> lock(pState->Mutex);
                        pState->AnswerTimes.append(tClock::now());
                    }
                    static_cast<tScriptedDevice &>(*device).Answer(part);
                }
            },
            delay);
    }
}

// Adds the single "lowEnergy" column that the link-parameterised tests read with QFETCH.
void AddLinkColumn()
{
    QTest::addColumn<bool>("lowEnergy");
}
