/*
 * Runs one instrument on a thread of its own. Start launches Run, which loops through connecting
 * (Open), reading at every turn (ReadTurns, then Read) and closing until a stop. After each failed
 * connect it rests, doubling the rest from cFirstRetryMs up to cLongestRetryMs. The stop, pause,
 * retry and clock flags and the status live under mMutex, and mWake wakes every wait on them when
 * a flag changes. Each status change goes through Change, which edits under the lock and calls
 * mOnChange after releasing it. Readings go to mOnReading on this thread. Bluetooth pairing is
 * serialized across all instruments by one process-wide timed mutex.
 */
#include "workplace/WorkplaceInstrument.h"

#include "core/Exception.h"
#include "core/TickCounter.h"
#include "export/RecordedLog.h"
#include "hardware/devices/LinkFactory.h"
#include "hardware/devices/Tesmo.h"
#include "hardware/devices/Vorla.h"
#include "hardware/protocol/EnumNames.h"

#include <QCoreApplication>

#include <cmath>
#include <mutex>

namespace {

// Limit passed to a Vorla's Connect.
constexpr std::uint32_t cVorlaConnectTimeoutMs = 20000;

// The Bluetooth layer asks for one pairing's number at a time (its prompt is the program's one): the instruments'
// threads pair one after the other. Waited for in slices, so a stop ends the wait too.
std::timed_mutex gPairing;

class tPairingTurn
{
public:
    tPairingTurn()
    {
        // Takes the lock in slices of cLookMs and checks for an end between slices. An end raises
        // eException, which Open's caller treats as a failed connect.
        while (!gPairing.try_lock_for(std::chrono::milliseconds(tEndSignals::cLookMs)))
            if (tEndSignals::Requested())
                throw eException(QStringLiteral("pairing given up"));
    }
    // Open holds the turn to the end of its Bluetooth branch, so one instrument pairs and connects
    // before the next.
    ~tPairingTurn() { gPairing.unlock(); }
    tPairingTurn(const tPairingTurn &) = delete;
    tPairingTurn &operator=(const tPairingTurn &) = delete;
};

// A text answer that never came reads as an empty text: here it is the missing answer it is.
template <class tDeviceClass>
QString Answered(tDeviceClass &pDevice, const QString &pText, const char *pWhat)
{
    // The returned text alone cannot tell a missing answer from an empty one, so the bytes the
    // last exchange received decide.
    QByteArray sent, received;
    pDevice.GetDataSentReceived(sent, received);
    if (received.isEmpty())
        throw eException(QStringLiteral("no answer (%1)").arg(QLatin1String(pWhat)));
    return pText.trimmed();
}

QString Named(const QString &pWhere, const QString &pMessage)
{
    // Example: for "COM63", "COM63 does not exist on this computer" stays as it is, while
    // "timeout" becomes "COM63: timeout".
    return pMessage.startsWith(pWhere) ? pMessage : pWhere + QStringLiteral(": ") + pMessage;
}

} // namespace

// Open sets at most one of the two devices; With does nothing when neither is set.
struct tWorkplaceInstrument::tLink
{
    std::unique_ptr<tTesmo> Tesmo;
    std::unique_ptr<tVorla> Vorla;

    // Runs pWork with the open device of either family.
    template <class tWork>
    void With(tWork &&pWork)
    {
        if (Tesmo)
            pWork(*Tesmo);
        else if (Vorla)
            pWork(*Vorla);
    }
    bool Lost() const
    {
        // A Vorla counts as lost when it is disconnected or its last exchange lost the link; a
        // Tesmo counts as lost only by its last exchange.
        if (Vorla)
            return !Vorla->IsConnected() || Vorla->LastExchangeLink().LastLostLink();
        return Tesmo && Tesmo->LastExchangeLink().LastLostLink();
    }
    void Close()
    {
        // A connected Vorla is disconnected before it is destroyed.
        if (Vorla && Vorla->IsConnected())
            Vorla->Disconnect();
        Vorla.reset();
        Tesmo.reset();
    }
};

tWorkplaceInstrument::tWorkplaceInstrument(int pPlace, tWorkplaceDevice pDevice, tOnReading pOnReading,
                                           tOnChange pOnChange)
    : mPlace(pPlace), mDevice(std::move(pDevice)), mOnReading(std::move(pOnReading)), mOnChange(std::move(pOnChange))
{
}

tWorkplaceInstrument::~tWorkplaceInstrument()
{
    Stop();
}

QString tWorkplaceInstrument::StateText(tState pState)
{
    switch (pState) {
    case tState::Idle:
        return QCoreApplication::translate("tWorkplaceInstrument", "nicht gestartet");
    case tState::Connecting:
        return QCoreApplication::translate("tWorkplaceInstrument", "verbindet");
    case tState::Connected:
        return QCoreApplication::translate("tWorkplaceInstrument", "verbunden");
    case tState::Silent:
        return QCoreApplication::translate("tWorkplaceInstrument", "stumm");
    case tState::Reconnecting:
        return QCoreApplication::translate("tWorkplaceInstrument", "verbindet erneut");
    case tState::Paused:
        return QCoreApplication::translate("tWorkplaceInstrument", "in der Konfiguration");
    case tState::Stopped:
        return QCoreApplication::translate("tWorkplaceInstrument", "angehalten");
    }
    return {};
}

void tWorkplaceInstrument::Start(std::int64_t pStartMs, int pIntervalMs)
{
    // Ends any running thread before the flags are reset, so a second Start replaces the thread
    // instead of adding one.
    Stop();
    {
        const std::lock_guard lock(mMutex);
        mStopping = false;
        mStopRetrying = false;
        mStartMs = pStartMs;
        // At least 1 ms, so the division in ReadTurns' nextSlot never divides by zero.
        mIntervalMs = std::max(pIntervalMs, 1);
    }
    // Clears the previous stop's end, so the new thread's link waits do not end at once.
    mEnd.Reset();
    // The thread uses this object, so it must be joined before destruction; the destructor's Stop
    // does that.
    mThread = std::thread([this] { Run(); });
}

void tWorkplaceInstrument::RequestStop()
{
    {
        const std::lock_guard lock(mMutex);
        mStopping = true;
    }
    // End cuts the link's waits short; notify_all wakes SleepUntil and the pause wait, which then
    // see mStopping.
    mEnd.End();
    mWake.notify_all();
}

void tWorkplaceInstrument::Join()
{
    if (mThread.joinable())
        mThread.join();
}

void tWorkplaceInstrument::StopRetrying()
{
    {
        const std::lock_guard lock(mMutex);
        mStopRetrying = true;
    }
    mWake.notify_all();
}

void tWorkplaceInstrument::SetPaused(bool pPaused)
{
    {
        const std::lock_guard lock(mMutex);
        mPaused = pPaused;
    }
    mWake.notify_all();
}

void tWorkplaceInstrument::SetClock()
{
    const std::lock_guard lock(mMutex);
    // There is no wake: the flag is read only when ReadTurns reaches its next turn.
    mSetClock = true;
}

tWorkplaceInstrument::tStatus tWorkplaceInstrument::Status() const
{
    const std::lock_guard lock(mMutex);
    return mStatus;
}

bool tWorkplaceInstrument::Ending() const
{
    const std::lock_guard lock(mMutex);
    return mStopping;
}

void tWorkplaceInstrument::Change(const std::function<void(tStatus &)> &pChange)
{
    {
        const std::lock_guard lock(mMutex);
        pChange(mStatus);
    }
    // The callback runs after the lock is released, so it may call Status without a deadlock on
    // the non-recursive mutex.
    if (mOnChange)
        mOnChange(mPlace);
}

bool tWorkplaceInstrument::SleepUntil(std::int64_t pDueMs)
{
    std::unique_lock lock(mMutex);
    for (;;) {
        // The flags are checked before each wait, so a change made while this thread was busy is
        // seen, and spurious wakes simply loop.
        if (mStopping || mPaused || mStopRetrying)
            return false;
        // Example: due at 10500 with the clock at 10200, it waits at most 300 ms and then checks
        // again.
        const std::int64_t left = pDueMs - MonotonicMs();
        if (left <= 0)
            return true;
        mWake.wait_for(lock, std::chrono::milliseconds(left));
    }
}

void tWorkplaceInstrument::Run()
{
    // Every wait of this thread's links ends at Stop, as it ends at the program's end.
    const tEndSignals::tThreadEnd::tOn endOn(mEnd);
    // The rest before the next connect attempt after a failure; reset on success.
    std::int64_t rest = cFirstRetryMs;
    bool first = true;
    while (!Ending()) {
        bool paused = false, stopRetrying = false;
        {
            const std::lock_guard lock(mMutex);
            paused = mPaused;
            stopRetrying = mStopRetrying;
        }
        // SleepUntil also returns false on StopRetrying, so a connected instrument leaves
        // ReadTurns, closes its link and ends here as Stopped.
        if (stopRetrying) {
            Change([](tStatus &pStatus) { pStatus.State = tState::Stopped; });
            return;
        }
        if (paused) {
            Change([](tStatus &pStatus) { pStatus.State = tState::Paused; });
            std::unique_lock lock(mMutex);
            // Waits with no link open until SetPaused(false) or a stop wakes it.
            mWake.wait(lock, [this] { return !mPaused || mStopping; });
            continue;
        }
        Change([first](tStatus &pStatus) { pStatus.State = first ? tState::Connecting : tState::Reconnecting; });
        tLink link;
        try {
            Open(link);
        } catch (const eException &error) {
            // Closes whatever Open had opened before the rest, so the port or address is free
            // again.
            link.Close();
            // A stop that cut Open short is not reported as a failure.
            if (Ending())
                break;
            const QString failure = Named(mDevice.Where(), error.Message());
            const tDateTime now = Now();
            const tDateTime next = now + double(rest) / cMSecsPerDay;
            Change([&](tStatus &pStatus) {
                // SilentSince is kept across consecutive failed attempts, so it marks the start of
                // the outage.
                if (pStatus.State != tState::Reconnecting || pStatus.SilentSince == 0)
                    pStatus.SilentSince = now;
                pStatus.State = tState::Reconnecting;
                pStatus.NextAttempt = next;
                pStatus.Failure = failure;
            });
            first = false;
            // The result is not needed: the loop's next pass checks stop, pause and StopRetrying
            // anyway.
            SleepUntil(MonotonicMs() + rest);
            // Example: rests of 1000, 2000, 4000, 8000, 16000, then 30000 ms for every further
            // failure.
            rest = std::min(rest * 2, cLongestRetryMs);
            continue;
        }
        first = false;
        rest = cFirstRetryMs;
        // Returns on a lost link, stop, pause or StopRetrying; after the close the loop reconnects
        // with the state Reconnecting.
        ReadTurns(link);
        link.Close();
    }
    Change([](tStatus &pStatus) { pStatus.State = tState::Stopped; });
}

void tWorkplaceInstrument::Open(tLink &pLink)
{
    tWorkplaceIdentity identity;
    identity.Model = DeviceModelNames[mDevice.Family];
    if (!mDevice.IsVorla()) {
        // A port the system does not know fails before any link is built.
        if (tLinkFactory::SerialDevicePath(std::uint16_t(mDevice.Port)).isEmpty())
            throw eException(QStringLiteral("%1 does not exist on this computer").arg(mDevice.Where()));
        pLink.Tesmo = std::make_unique<tTesmo>(tLinkFactory::SerialLink(std::uint16_t(mDevice.Port), tTesmo::cBaudrate));
    } else {
        QString name;
        pLink.Vorla = std::make_unique<tVorla>(
            tLinkFactory::VorlaLinkAt(mDevice.Address, DeviceBluetoothNames[mDevice.Family], name));
        // A number given ahead must match exactly; otherwise the Confirm callback decides, and
        // without one the pairing is refused.
        const tPairingNumberComparisonNotification confirm = [this](quint32 pNumber, bool &pAccepted) {
            if (mDevice.AcceptPairing)
                pAccepted = *mDevice.AcceptPairing == pNumber;
            else
                pAccepted = mDevice.Confirm && mDevice.Confirm(pNumber);
        };
        const tPairingTurn turn;
        if (!pLink.Vorla->PairDevice(confirm)) {
            const tPairingFailure failure = pLink.Vorla->LastPairingFailure();
            // Example: ElapsedMs 14600 is reported as 15 s.
            throw eException(failure.Kind == tPairingFailure::Declined
                                 ? QStringLiteral("pairing declined (confirm the number the instrument shows)")
                             : failure.Kind == tPairingFailure::TimedOut
                                 ? QStringLiteral("pairing timed out after %1 s").arg((failure.ElapsedMs + 500) / 1000)
                             : failure.Kind == tPairingFailure::Ended ? QStringLiteral("pairing given up")
                                                                      : QStringLiteral("pairing failed"));
        }
        // Classic instruments, and any instrument with a number given ahead, get the confirmation
        // on connect as well; a Low Energy one without it gets an empty callback.
        const bool confirmOnConnect = !pLink.Vorla->IsLowEnergy() || mDevice.AcceptPairing.has_value();
        // (Connecting may ask for the number too.)
        if (!pLink.Vorla->Connect(cVorlaConnectTimeoutMs,
                                  confirmOnConnect ? confirm : tPairingNumberComparisonNotification()))
            throw eException(QStringLiteral("no connection"));
    }
    pLink.With([&](auto &pDevice) {
        const QString idn = Answered(pDevice, pDevice.IDN(), "IDN");
        // The family's model name must appear in the IDN answer, so an instrument of another kind
        // on this port or address is rejected.
        if (!idn.contains(identity.Model))
            throw eException(QStringLiteral("no %1 (it answers \"%2\")").arg(identity.Model, idn));
        identity.Serial = Answered(pDevice, pDevice.GetSerialnumber(), "INFO.SN?");
        identity.Firmware = pDevice.GetFWVersionAWE().trimmed();
        // The requires expression reads a tag only from families that have GetTagName.
        if constexpr (requires { pDevice.GetTagName(); })
            identity.Tag = pDevice.GetTagName().trimmed();
    });
    // The clock's offset first: an instrument is told as connected with everything known of it.
    ClockOffset(pLink);
    Change([&](tStatus &pStatus) {
        pStatus.Identity = identity;
        pStatus.Identified = true;
        pStatus.State = tState::Connected;
        pStatus.Failure.clear();
        pStatus.SilentSince = 0;
        ++pStatus.Connects;
    });
}

void tWorkplaceInstrument::ClockOffset(tLink &pLink)
{
    // Only a Vorla has a clock; a Tesmo's status keeps no offset.
    if (!pLink.Vorla)
        return;
    try {
        const double offset = pLink.Vorla->ClockOffsetSeconds();
        const std::lock_guard lock(mMutex);
        mStatus.ClockOffsetSeconds = offset;
    } catch (const eException &) {
        // An instrument that does not tell its clock has no offset; its values are stamped on arrival all the same.
    }
}

void tWorkplaceInstrument::ReadTurns(tLink &pLink)
{
    // The next turn from now: the start plus a whole number of intervals.
    const auto nextSlot = [this] {
        // Example: start at 0, interval 500, now 1200 gives (1200+499)/500 = 3, the turn at 1500;
        // now exactly 1000 gives 2; before the start it gives 0.
        const std::int64_t since = MonotonicMs() - mStartMs;
        return since <= 0 ? std::int64_t(0) : (since + mIntervalMs - 1) / mIntervalMs;
    };
    std::int64_t slot = nextSlot();
    // False on stop, pause or StopRetrying, which ends the reading of this link.
    while (SleepUntil(mStartMs + slot * mIntervalMs)) {
        bool setClock = false;
        {
            const std::lock_guard lock(mMutex);
            // The request is cleared when taken, so one SetClock sets the clock once.
            setClock = std::exchange(mSetClock, false);
        }
        if (setClock && pLink.Vorla) {
            try {
                const tDateTime now = Now();
                tVorlaDateFormat format{};
                // The date format is read first so SetDate writes in the format the instrument
                // uses.
                pLink.Vorla->GetDate(format);
                pLink.Vorla->SetDate(format, now);
                pLink.Vorla->SetTime(now);
                ClockOffset(pLink);
                // An empty change still calls mOnChange, so the new offset shows.
                Change([](tStatus &) {});
            } catch (const eException &error) {
                Change([&](tStatus &pStatus) { pStatus.Failure = Named(mDevice.Where(), error.Message()); });
            }
        }
        bool lost = false;
        const std::optional<tWorkplaceReading> reading = Read(pLink, slot, lost);
        // Empty only when a stop cut the exchange short; nothing is handed on.
        if (!reading)
            return;
        if (mOnReading)
            mOnReading(*reading);
        // A gap on a lost link is handed on first, then ReadTurns returns so Run reconnects.
        if (lost || Ending())
            return;
        // A turn missed while an answer was waited for is not asked for any more: the next one from now.
        slot = std::max(slot + 1, nextSlot());
    }
}

std::optional<tWorkplaceReading> tWorkplaceInstrument::Read(tLink &pLink, std::int64_t pSlot, bool &pLost)
{
    tWorkplaceReading reading;
    reading.Place = mPlace;
    reading.Slot = pSlot;
    try {
        pLink.With([&](auto &pDevice) {
            using tDeviceClass = std::remove_reference_t<decltype(pDevice)>;
            typename tDeviceClass::tUnit pressureUnit{}, temperatureUnit{};
            // Picks the family's unit table at compile time.
            const auto &units = []() -> const auto & {
                if constexpr (std::is_same_v<tDeviceClass, tTesmo>)
                    return TesmoUnits;
                else
                    return VorlaUnits;
            }();
            const double pressure = double(pDevice.GetPressure(pressureUnit));
            const double temperature = double(pDevice.GetTemperature(temperatureUnit));
            // Stamped when the answer is there: the program's clock is the one time base of all instruments.
            reading.Sample = {Now(), pressure, temperature};
            reading.PressureUnit = EnumName(units.Names(), pressureUnit);
            reading.TemperatureUnit = EnumName(units.Names(), temperatureUnit);
            // A unit missing from the table leaves Measurand unset.
            if (units.Contains(pressureUnit))
                reading.Measurand = RecordedLog::MeasurandOf(units.Category(pressureUnit), reading.PressureUnit);
        });
    } catch (const eException &error) {
        // The stop cut the exchange short: the instrument failed in nothing, and no gap is recorded for it.
        if (Ending())
            return std::nullopt;
        // The gap is stamped at the time of the failure, on the same clock as the values.
        reading.Sample = tLiveSample::Gap(Now());
        // Lost decides whether the failure is a dropped link (Reconnecting) or only a silent one
        // (Silent).
        pLost = pLink.Lost();
        reading.Failure = pLost ? QStringLiteral("%1: the link dropped (%2)").arg(mDevice.Where(), error.Message())
                                : Named(mDevice.Where(), error.Message());
    }
    const tDateTime at = reading.Sample.Time;
    Change([&](tStatus &pStatus) {
        if (reading.Sample.IsGap()) {
            ++pStatus.Gaps;
            if (pStatus.SilentSince == 0)
                pStatus.SilentSince = at;
            // Silent keeps the link and asks again at the next turn; Reconnecting ends ReadTurns
            // through pLost.
            pStatus.State = pLost ? tState::Reconnecting : tState::Silent;
            pStatus.Failure = reading.Failure;
            pStatus.NextAttempt = at;
        } else {
            ++pStatus.Values;
            pStatus.State = tState::Connected;
            pStatus.SilentSince = 0;
            pStatus.Failure.clear();
            // Latest and the units change only on values, so after a gap the last values stay
            // visible.
            pStatus.Latest = reading.Sample;
            pStatus.PressureUnit = reading.PressureUnit;
            pStatus.TemperatureUnit = reading.TemperatureUnit;
        }
    });
    return reading;
}
