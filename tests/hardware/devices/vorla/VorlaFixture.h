#pragma once

// A Vorla on the virtual air for the device tests: a scripted instrument that answers each command with the next
// entry of a script, and a tVorla_KnowHow connected to it over RFCOMM or GATT.

#include "tests/hardware/bluetooth/virtual/ScriptedDevice.h"
#include "tests/support/CallOutcome.h"

#include "hardware/devices/Vorla_KnowHow.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

using tClock = std::chrono::steady_clock;

// One answer: its deliveries, each pGapMs after the one before (the first pGapMs after the command). No
// deliveries: the instrument stays silent.
struct tScriptedAnswer
{
    QList<QByteArray> Deliveries;
    int GapMs = 0;
};

class tVorlaFixture
{
public:
    // Commands as the instrument received them, without the classic link's terminator.
    struct tReceived
    {
        QByteArray Command;
        tClock::time_point At;
    };

    explicit tVorlaFixture(bool pLowEnergy);
    ~tVorlaFixture();

    // Connects; over GATT the pairing number goes to pPairingCallback.
    bool Connect(const tPairingNumberComparisonNotification &pPairingCallback = {});

    // The next commands are answered with these, in order; a command beyond the script gets no answer.
    void Script(std::initializer_list<tScriptedAnswer> pAnswers);
    void Script(const QByteArray &pAnswer) { Script({tScriptedAnswer{{pAnswer}, 0}}); }

    QList<tReceived> Received() const;
    QList<QByteArray> Commands() const;
    // When the instrument sent the last delivery of each answer.
    QList<tClock::time_point> AnswerTimes() const;

    std::shared_ptr<tScriptedDevice> Device;
    std::unique_ptr<tVorla_KnowHow> Vorla;
    const bool LowEnergy;

private:
    // Shared with late deliveries on the air thread, which may outlive the fixture.
    struct tState
    {
        std::mutex Mutex;
        std::deque<tScriptedAnswer> Script;
        QList<tReceived> Received;
        QList<tClock::time_point> AnswerTimes;
    };
    static void Answer(const std::shared_ptr<tState> &pState, bool pLowEnergy, tScriptedDevice &pDevice,
                       const QByteArray &pCommand);

    std::shared_ptr<tState> mState = std::make_shared<tState>();
};

// Every test on both links.
void AddLinkColumn();
