/*
 * Simulates a Bluetooth instrument on the virtual air. Commands arrive as RFCOMM bytes cut up by
 * the framer, or as writes to a GATT characteristic. Each is answered by tSimVorlaInstrument or a
 * configured replacement, reshaped by any matching injected fault, and queued for Pump to deliver
 * piece by piece. Test threads configure and inspect the device through methods that take Lock and
 * wake waiters through Changed. The framer, queue, held bytes, pump flag and generation are
 * touched only on the air thread. Closing the link bumps the generation, so pumps and framer
 * checks already posted for the old link do nothing.
 */
#include "sim/SimVorla.h"

#include "core/TickCounter.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"
#include "sim/SimVorlaCommandFramer.h"
#include "sim/SimVorlaInstrument.h"

#include <QtEndian>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace {

tGattUuid Uart(const char *pUuid)
{
    return tGattUuid::Long(QUuid(QString::fromLatin1(pUuid)));
}

QByteArray NumberBytes(quint32 pNumber)
{
    // The pairing number as four little-endian bytes, e.g. 123456 gives 40 E2 01 00. The same
    // encoding is published in the pairing-number characteristic and compared against writes to
    // the confirm characteristic.
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(pNumber, bytes.data());
    return bytes;
}

// An answer on its way out.
struct tOutgoing
{
    // Bytes still to deliver. Sent is both the count already out and the read offset into them.
    tSimAnswer Answer;
    // True sends notifications on the response characteristic; false sends over RFCOMM.
    bool ToGatt = false;
    qint64 Sent = 0;
    // Monotonic time before which the pump must not send the next piece.
    qint64 DueMs = 0;
    // A positive ChunkBytes overrides the link's delivery size, with ChunkGapMs between pieces.
    int ChunkBytes = 0;
    int ChunkGapMs = 0;
    // At zero or above, the link is dropped once Sent reaches this count; -1 means never.
    qint64 VanishAt = -1;
    // > 0: the closing terminator goes out in a delivery of its own, this much after the rest.
    int TerminatorApartMs = 0;
    // > 0: bytes of a flood still to go out in place of the answer.
    qint64 FloodLeft = 0;
};

// A flood goes out in pieces this large: as fast as the link takes them, whatever its usual packet size.
constexpr qint64 cFloodPieceBytes = 64 * 1024;

} // namespace

const tGattUuid tSimVorla::UuidService = Uart("{6E400001-B5A3-F393-E0A9-E50E24DCCA9E}");
const tGattUuid tSimVorla::UuidCommandSend = Uart("{6E400002-B5A3-F393-E0A9-E50E24DCCA9E}");
const tGattUuid tSimVorla::UuidCommandResponse = Uart("{6E400003-B5A3-F393-E0A9-E50E24DCCA9E}");
const tGattUuid tSimVorla::UuidPairingConfirm = Uart("{6E400004-B5A3-F393-E0A9-E50E24DCCA9E}");
const tGattUuid tSimVorla::UuidPairingNumber = Uart("{6E400005-B5A3-F393-E0A9-E50E24DCCA9E}");

struct tSimVorla::tPrivate
{
    tPrivate(const tSimVorlaState &pState, const QByteArray &pAccessCode) : Instrument(pState, pAccessCode) {}

    // Shared with the callers' threads, under Lock.
    mutable std::mutex Lock;
    mutable std::condition_variable Changed;
    tSimVorlaInstrument Instrument;
    // Faults are matched by command prefix in insertion order, and the first match applies.
    QList<tSimVorlaFaults> Faults;
    struct tReplacement
    {
        QByteArray Prefix;
        QByteArray Bytes;
        // Uses remaining. A positive count is decremented and removed at zero; a negative count
        // never runs out.
        int Left;
    };
    QList<tReplacement> Replacements;
    bool SwitchOffDropsLink = true;
    QList<QByteArray> Commands;
    int AnswersSent = 0;
    bool RequireConfirm = true;
    bool Confirmed = false;
    QList<QByteArray> Confirmations;
    quint32 PairingNumber = 123456;
    int RfCommBytes = 1008;
    int GattBytes = 244;
    // Zero means deliveries are not throttled.
    int BytesPerSecond = 0;

    // The air thread's own.
    tSimVorlaCommandFramer Framer;
    std::deque<tOutgoing> Out;
    // Answers of MergeWithNext faults, waiting to be put in front of the next answer that is sent.
    std::optional<QByteArray> Held;
    bool PumpScheduled = false;
    // Counts the links; a pump or framer check of an earlier link finds a newer generation and does nothing.
    quint64 Generation = 0;
};

std::shared_ptr<tSimVorla> tSimVorla::Create(tBluetoothAddress pAddress, const QString &pName,
                                             tBluetoothDeviceType pType, const tSimVorlaState &pState,
                                             const QByteArray &pAccessCode)
{
    return std::make_shared<tSimVorla>(pAddress, pName, pType, pState, pAccessCode);
}

tSimVorla::tSimVorla(tBluetoothAddress pAddress, const QString &pName, tBluetoothDeviceType pType,
                     const tSimVorlaState &pState, const QByteArray &pAccessCode)
    : tVirtualDevice(pAddress, pName, pType), d(std::make_unique<tPrivate>(pState, pAccessCode))
{
    // The pairing number is also handed to the virtual device. Only BLE and mixed devices get the
    // GATT service; other types answer only over RFCOMM.
    SetPairingNumber(d->PairingNumber);
    if (pType == dtBle || pType == dtMixed) {
        tService service;
        service.Uuid = UuidService;
        // Only the pairing-number characteristic starts with a value: the four bytes of the
        // current pairing number.
        service.Characteristics = {
            {UuidCommandSend, false, true, false, {}, 0},
            {UuidCommandResponse, false, false, true, {}, 0},
            {UuidPairingConfirm, false, true, false, {}, 0},
            {UuidPairingNumber, true, false, false, NumberBytes(d->PairingNumber), 0},
        };
        SetGattServices({service});
    }
}

tSimVorla::~tSimVorla() = default;

std::shared_ptr<tSimVorla> tSimVorla::Self()
{
    return std::static_pointer_cast<tSimVorla>(shared_from_this());
}

void tSimVorla::Attach()
{
    // shared_from_this needs an owning shared_ptr, as Create provides, before the device can
    // register with the shared air.
    tVirtualAir::Instance().AddDevice(shared_from_this());
}

void tSimVorla::Detach()
{
    tVirtualAir::Instance().RemoveDevice(shared_from_this());
}

// ---- state, refusals and faults ----------------------------------------------------------------------------------

tSimVorlaState tSimVorla::State() const
{
    std::lock_guard guard(d->Lock);
    return d->Instrument.State();
}

void tSimVorla::UpdateState(const std::function<void(tSimVorlaState &)> &pChange)
{
    std::lock_guard guard(d->Lock);
    // pChange runs while Lock is held. It must not call this device's locking methods, because the
    // mutex is not recursive.
    pChange(d->Instrument.State());
}

bool tSimVorla::ProtectedAccess() const
{
    std::lock_guard guard(d->Lock);
    return d->Instrument.Service().ProtectedAccess();
}

void tSimVorla::Refuse(const QByteArray &pCommandPrefix, int pTimes)
{
    std::lock_guard guard(d->Lock);
    d->Instrument.Refuse(pCommandPrefix, pTimes);
}

void tSimVorla::ClearRefusals()
{
    std::lock_guard guard(d->Lock);
    d->Instrument.ClearRefusals();
}

void tSimVorla::ReplaceAnswer(const QByteArray &pCommandPrefix, const QByteArray &pBytes, int pTimes)
{
    std::lock_guard guard(d->Lock);
    // A count of zero adds nothing. A negative count replaces every matching answer until the
    // entry is removed.
    if (pTimes != 0)
        d->Replacements << tPrivate::tReplacement{pCommandPrefix, pBytes, pTimes};
}

void tSimVorla::SetSwitchOffDropsLink(bool pDrops)
{
    std::lock_guard guard(d->Lock);
    d->SwitchOffDropsLink = pDrops;
}

void tSimVorla::InjectFault(const tSimVorlaFaults &pFault)
{
    std::lock_guard guard(d->Lock);
    d->Faults << pFault;
}

void tSimVorla::ClearFaults()
{
    std::lock_guard guard(d->Lock);
    d->Faults.clear();
}

void tSimVorla::SetGattPairingNumber(quint32 pNumber)
{
    {
        std::lock_guard guard(d->Lock);
        // Lock is released before calling into the virtual device. The characteristic is updated
        // only when a handle for it is found.
        d->PairingNumber = pNumber;
    }
    SetPairingNumber(pNumber);
    if (const quint16 handle = CharacteristicHandle(UuidPairingNumber))
        SetCharacteristicValue(handle, NumberBytes(pNumber));
}

bool tSimVorla::PairingConfirmed() const
{
    std::lock_guard guard(d->Lock);
    return d->Confirmed;
}

QList<QByteArray> tSimVorla::PairingConfirmations() const
{
    std::lock_guard guard(d->Lock);
    return d->Confirmations;
}

void tSimVorla::SetRequirePairingConfirm(bool pRequire)
{
    std::lock_guard guard(d->Lock);
    d->RequireConfirm = pRequire;
}

void tSimVorla::SetDeliverySizes(int pRfCommBytes, int pGattBytes)
{
    std::lock_guard guard(d->Lock);
    // Sizes are kept at one byte or more, so every pump turn sends at least one byte.
    d->RfCommBytes = std::max(1, pRfCommBytes);
    d->GattBytes = std::max(1, pGattBytes);
}

void tSimVorla::SetTransferRate(int pBytesPerSecond)
{
    std::lock_guard guard(d->Lock);
    d->BytesPerSecond = std::max(0, pBytesPerSecond);
}

QList<QByteArray> tSimVorla::ReceivedCommands() const
{
    std::lock_guard guard(d->Lock);
    return d->Commands;
}

void tSimVorla::ClearReceivedCommands()
{
    std::lock_guard guard(d->Lock);
    d->Commands.clear();
}

bool tSimVorla::WaitForCommands(int pCount, int pTimeoutMs) const
{
    std::unique_lock lock(d->Lock);
    // The predicate returns true at once if enough commands are already logged and also covers
    // spurious wakeups. After ClearReceivedCommands, counting starts from zero again.
    return d->Changed.wait_for(lock, std::chrono::milliseconds(pTimeoutMs), [&] { return d->Commands.size() >= pCount; });
}

int tSimVorla::AnswersSent() const
{
    std::lock_guard guard(d->Lock);
    return d->AnswersSent;
}

bool tSimVorla::WaitForAnswers(int pCount, int pTimeoutMs) const
{
    std::unique_lock lock(d->Lock);
    return d->Changed.wait_for(lock, std::chrono::milliseconds(pTimeoutMs), [&] { return d->AnswersSent >= pCount; });
}

// ---- the link, on the air thread ---------------------------------------------------------------------------------

void tSimVorla::RfCommConnected()
{
    // Runs on the air thread, which owns the framer, so no lock is taken.
    d->Framer.Clear();
}

void tSimVorla::GattConnected()
{
    std::lock_guard guard(d->Lock);
    // Each new GATT connection must confirm the pairing number again.
    d->Confirmed = false;
}

void tSimVorla::LinkClosed()
{
    // The generation is bumped first, so already-posted pumps and framer checks find it stale.
    // Air-thread fields are reset without the lock and the instrument is reset under it.
    ++d->Generation;
    d->PumpScheduled = false;
    d->Out.clear();
    d->Held.reset();
    d->Framer.Clear();
    std::lock_guard guard(d->Lock);
    d->Confirmed = false;
    d->Instrument.SessionEnded();
    d->Changed.notify_all();
}

void tSimVorla::RfCommDataReceived(const QByteArray &pData)
{
    // The arrival time goes in with the bytes, and TakeCommands then handles every command the
    // framer has completed.
    d->Framer.Append(pData, MonotonicMs());
    TakeCommands();
}

void tSimVorla::TakeCommands()
{
    while (const auto command = d->Framer.Next(MonotonicMs()))
        Handle(*command, false);
    // If the framer still has a deadline, a check is posted 1 ms after it. For example, deadline
    // 500 at time 200 posts after 301 ms, and a deadline already past posts after 1 ms.
    const qint64 deadline = d->Framer.Deadline();
    if (deadline >= 0)
        ScheduleFramerCheck(std::max<qint64>(0, deadline - MonotonicMs()) + 1);
}

void tSimVorla::ScheduleFramerCheck(qint64 pDelayMs)
{
    tVirtualAir::Instance().Post(
        [weak = weak_from_this(), generation = d->Generation] {
            // The weak pointer lets the device be destroyed while a check is pending. A check from
            // an earlier link meets a newer generation and does nothing.
            if (auto device = std::static_pointer_cast<tSimVorla>(weak.lock()); device && device->d->Generation == generation)
                device->TakeCommands();
        },
        int(pDelayMs));
}

void tSimVorla::CharacteristicWritten(quint16 pHandle, const tGattUuid &pUuid, const QByteArray &pValue)
{
    // The base class sees every write first; only 128-bit UUIDs are handled here.
    tVirtualDevice::CharacteristicWritten(pHandle, pUuid, pValue);
    if (pUuid.IsShortUuid)
        return;
    if (pUuid.LongUuid == UuidPairingConfirm.LongUuid) {
        std::lock_guard guard(d->Lock);
        d->Confirmations << pValue;
        // Confirmed follows the latest write, so a wrong number written after the right one
        // withdraws the confirmation.
        d->Confirmed = pValue == NumberBytes(d->PairingNumber);
        d->Changed.notify_all();
    } else if (pUuid.LongUuid == UuidCommandSend.LongUuid) {
        Handle(pValue, true);
    }
}

void tSimVorla::Handle(const QByteArray &pCommand, bool pFromGatt)
{
    tSimAnswer answer;
    std::optional<tSimVorlaFaults> fault;
    bool switchOff = false;
    {
        std::lock_guard guard(d->Lock);
        // Returning here leaves replacements and faults untouched, so their remaining counts are
        // not used up by unanswered commands.
        if (pFromGatt && d->RequireConfirm && !d->Confirmed) {
            // An unconfirmed connection gets no answers.
            d->Commands << pCommand;
            d->Changed.notify_all();
            return;
        }
        bool replaced = false;
        // The first replacement with a matching prefix wins and bypasses the instrument, whose
        // state therefore does not change. An entry whose Left reaches zero is removed after this
        // use.
        for (qsizetype i = 0; i < d->Replacements.size() && !replaced; ++i) {
            tPrivate::tReplacement &replacement = d->Replacements[i];
            if (pCommand.startsWith(replacement.Prefix)) {
                answer = tSimAnswer::Binary(replacement.Bytes);
                replaced = true;
                if (replacement.Left > 0 && --replacement.Left == 0)
                    d->Replacements.removeAt(i);
            }
        }
        if (!replaced) {
            // A switch-off is detected by the counter changing across Execute, not by parsing the
            // command.
            const int switchOffs = d->Instrument.State().SwitchOffCount;
            answer = d->Instrument.Execute(pCommand, MonotonicMs());
            switchOff = d->SwitchOffDropsLink && d->Instrument.State().SwitchOffCount != switchOffs;
        }
        // Faults apply whether or not the answer was replaced. A non-persistent fault is removed
        // on its first match.
        for (qsizetype i = 0; i < d->Faults.size(); ++i) {
            if (pCommand.startsWith(d->Faults[i].CommandPrefix)) {
                fault = d->Faults[i];
                if (!fault->Persistent)
                    d->Faults.removeAt(i);
                break;
            }
        }
    }

    tOutgoing out;
    out.ToGatt = pFromGatt;
    out.DueMs = MonotonicMs();
    bool send = true;
    if (fault) {
        if (fault->Silent)
            send = false;
        if (fault->OverlongBy > 0) {
            // For a plain text answer ending in CR, zeros go in before the CR, so "OK\r" with 3
            // becomes "OK000\r". Otherwise zero bytes are appended to Tail.
            if (answer.StreamLength == 0 && answer.Tail.isEmpty() && answer.Head.endsWith('\r'))
                answer.Head.insert(answer.Head.size() - 1, QByteArray(fault->OverlongBy, '0'));
            else
                answer.Tail += QByteArray(fault->OverlongBy, '\0');
        }
        // Held bytes from earlier merges are prepended later, so they end up in front of this
        // garbage.
        answer.Head.prepend(fault->Garbage);
        if (send && fault->MergeWithNext) {
            // The flattened answer is held instead of queued, and the other fault settings below
            // are then discarded with out. A silent fault never merges.
            d->Held = d->Held.value_or(QByteArray()) + answer.Read(0, answer.Length());
            send = false;
        }
        out.DueMs = SimDueMs(out.DueMs, fault->DelayMs);
        out.ChunkBytes = std::max(0, fault->ChunkBytes);
        out.ChunkGapMs = std::max(0, fault->ChunkGapMs);
        out.VanishAt = fault->VanishAfterBytes;
        if (fault->TerminatorApartMs > 0 && answer.Length() > 1 && answer.Read(answer.Length() - 1, 1) == "\r")
            out.TerminatorApartMs = fault->TerminatorApartMs;
        // A flood takes the place of the answer: Pump sends FloodBytes and then drops the entry,
        // so the answer itself never goes out and is never counted.
        out.FloodLeft = fault->FloodBytes;
    }
    if (send) {
        if (d->Held) {
            answer.Head.prepend(*d->Held);
            d->Held.reset();
        }
        // The instrument switches itself off once the answer is out.
        if (switchOff && out.VanishAt < 0)
            out.VanishAt = answer.Length();
        out.Answer = std::move(answer);
        d->Out.push_back(std::move(out));
        SchedulePump(0);
    }
    // Logged last, so a test that waits for the command finds its answer already on its way.
    std::lock_guard guard(d->Lock);
    d->Commands << pCommand;
    d->Changed.notify_all();
}

void tSimVorla::SchedulePump(qint64 pDelayMs)
{
    // At most one pump is posted at a time, and the pending one re-examines the whole queue when
    // it runs.
    if (d->PumpScheduled)
        return;
    d->PumpScheduled = true;
    tVirtualAir::Instance().Post(
        [weak = weak_from_this(), generation = d->Generation] {
            if (auto device = std::static_pointer_cast<tSimVorla>(weak.lock()))
                device->Pump(generation);
        },
        int(std::max<qint64>(0, pDelayMs)));
}

void tSimVorla::Pump(quint64 pGeneration)
{
    // A pump from an earlier link stops here; LinkClosed already reset PumpScheduled.
    if (pGeneration != d->Generation)
        return;
    d->PumpScheduled = false;
    int rfcommBytes, gattBytes, bytesPerSecond;
    {
        // Delivery settings are read once per turn under the lock, while the queue itself stays
        // air-thread only.
        std::lock_guard guard(d->Lock);
        rfcommBytes = d->RfCommBytes;
        gattBytes = d->GattBytes;
        bytesPerSecond = d->BytesPerSecond;
    }
    while (!d->Out.empty()) {
        tOutgoing &o = d->Out.front();
        const qint64 now = MonotonicMs();
        // Only the front entry is examined, so later answers wait behind a delayed one and answer
        // order is kept.
        if (o.DueMs > now) {
            SchedulePump(o.DueMs - now);
            return;
        }
        if (o.FloodLeft > 0) {
            // Sends one flood piece of up to 64 KiB per turn. For example, 150000 bytes go out as
            // 65536, 65536 and then 18928.
            const QByteArray piece(std::min(o.FloodLeft, cFloodPieceBytes), 'x');
            if (!(o.ToGatt ? Notify(CharacteristicHandle(UuidCommandResponse), piece) : Send(piece))) {
                d->Out.clear();
                return;
            }
            o.FloodLeft -= piece.size();
            if (o.FloodLeft == 0)
                d->Out.pop_front();
            SchedulePump(0);
            return;
        }
        // This check comes before the completeness check, so a vanish point equal to the length
        // drops the link after the whole answer without counting it in AnswersSent.
        if (o.VanishAt >= 0 && o.Sent >= o.VanishAt) {
            // The bytes sent before the link broke have reached the program.
            d->Out.clear();
            d->Held.reset();
            DropLink();
            return;
        }
        // A fully sent entry is counted and waiters are woken; the loop then goes straight on to
        // the next entry.
        if (o.Sent >= o.Answer.Length()) {
            d->Out.pop_front();
            std::lock_guard guard(d->Lock);
            ++d->AnswersSent;
            d->Changed.notify_all();
            continue;
        }
        qint64 size = o.ChunkBytes > 0 ? o.ChunkBytes : (o.ToGatt ? gattBytes : rfcommBytes);
        if (o.VanishAt >= 0)
            size = std::min(size, o.VanishAt - o.Sent);
        const qint64 lastByte = o.Answer.Length() - 1;
        // With a separate terminator the pieces stop one byte short of the end. A 10-byte answer
        // sends bytes 0 to 8 first, then the final CR alone.
        if (o.TerminatorApartMs > 0 && o.Sent < lastByte)
            size = std::min(size, lastByte - o.Sent);
        const QByteArray piece = o.Answer.Read(o.Sent, size);
        const bool delivered = o.ToGatt ? Notify(CharacteristicHandle(UuidCommandResponse), piece) : Send(piece);
        if (!delivered) {
            // Nobody listens any more: the link is gone.
            d->Out.clear();
            return;
        }
        o.Sent += piece.size();
        // More bytes remain, or a vanish point is pending and is checked on the next turn.
        if (o.Sent < o.Answer.Length() || o.VanishAt >= 0) {
            // One delivery per turn of the air thread, so other instruments and timers get their turn too.
            qint64 gap = o.ChunkBytes > 0 ? o.ChunkGapMs : 0;
            if (gap == 0 && bytesPerSecond > 0)
                gap = piece.size() * 1000 / bytesPerSecond;
            // The terminator gap overrides the other gaps just before the last byte.
            if (o.TerminatorApartMs > 0 && o.Sent == lastByte)
                gap = o.TerminatorApartMs;
            o.DueMs = SimDueMs(now, gap);
            SchedulePump(o.DueMs - now);
            return;
        }
    }
}
