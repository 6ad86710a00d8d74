// The logger operations of tVorla: settings, start, stop, delete and the download of a stored log.
#include "hardware/devices/Vorla.h"

#include "hardware/protocol/AnswerChecks.h"
#include "hardware/protocol/AnswerParsing.h"
#include "hardware/protocol/AsciiText.h"
#include "hardware/protocol/LogNumber.h"
#include "hardware/protocol/LogTransferCut.h"
#include "hardware/protocol/LoggerSettings.h"
#include "hardware/protocol/ValueEncoding.h"
#include "hardware/protocol/VorlaException.h"
#include "hardware/protocol/VorlaLogDataHeader.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>

using enum tCommand;

namespace
{
// A refusal is told by its first four bytes ("FALS").
constexpr qsizetype cRefusalWordBytes = 4;
} // namespace

void tVorla::SetLogAutoStartTime(bool pActive, tDateTime pTime)
{
    Set(LogAutoStartTime, {EncodeBoolean(pActive), EncodeTime(pTime)});
}

void tVorla::GetLogHeader(int pLogNumber, tVorlaLogDataHeader *pData)
{
    if (!pData)
        Refuse(LogHeader);
    const QByteArray command = BuildCommand(LogHeader, {CheckedLogNumber<eVorlaException>(pLogNumber)});
    const QByteArray answer = Exchange(
        command, cLogTimeoutMs, [](const QByteArray &pReceived, quint32 &) { return pReceived.size() >= cLogHeaderSize; },
        true);
    try {
        pData->Decode(answer);
    } catch (const std::exception &) {
        Fail(LogHeader, FromAscii(answer));
    }
}

void tVorla::GetLogValues(int pLogNumber, tVorlaLogValueList *pValues, std::uint32_t pValueCount,
                          const tLogValuesStatusEvent &pStatusEvent)
{
    if (!pValues)
        Refuse(LogValues);
    pValues->clear();
    AppendLogValues(GetLogRecords(pLogNumber, pValueCount, pStatusEvent), *pValues);
}

QByteArray tVorla::GetLogRecords(int pLogNumber, std::uint32_t pValueCount,
                                 const tLogValuesStatusEvent &pStatusEvent)
{
    // A count from a damaged or hostile header is refused before the transfer is asked for: the answer would be
    // gathered in memory.
    const std::uint64_t expected = std::uint64_t(pValueCount) * tLogValue::cRecordSize;
    const QByteArray command = BuildCommand(LogValues, {CheckedLogNumber<eVorlaException>(pLogNumber)});
    if (pValueCount > tLogValue::cMaxLogValueCount)
        throw eVorlaException(tLogValue::TooManyValuesMessage(pValueCount, command));
    // An empty log has nothing to transfer: asking for it would only wait out the silence limit and fail.
    if (pValueCount == 0)
        return {};

    struct tDownloadState
    {
        tVorla &Vorla;
        ~tDownloadState()
        {
            Vorla.mExpectedLogdataLength = 0;
            Vorla.mLogdataStatusEvent = nullptr;
        }
    } state{*this};
    mExpectedLogdataLength = std::uint32_t(expected);
    mLogdataStatusEvent = pStatusEvent;

    // A cancel raised from the status event leaves the transfer: the link drops the rest of it before the next
    // command, and the cancel is raised once the exchange is over.
    std::exception_ptr left;
    const qsizetype restAfter = qsizetype(expected) + Terminator().size();
    // Whether the transfer starts with a refusal: told by its first bytes, looked at once they are there.
    std::optional<bool> refused;
    QByteArray answer =
        Exchange(command, cLogTimeoutMs, [this, &left, &refused, restAfter](const QByteArray &pReceived,
                                                                           quint32 &pNewTimeoutMs) {
            if (!refused && pReceived.size() >= cRefusalWordBytes)
                refused = IsRefusal(pReceived);
            // The limit is the silence between chunks, not the length of the whole transfer.
            pNewTimeoutMs = cLogTimeoutMs;
            if (mLogdataStatusEvent) {
                try {
                    mLogdataStatusEvent(std::uint32_t(pReceived.size()), mExpectedLogdataLength);
                } catch (...) {
                    left = std::current_exception();
                    Link().AbandonTransfer(std::uint32_t(std::max<qsizetype>(restAfter - pReceived.size(), 0)));
                    return false;
                }
            }
            return std::uint64_t(pReceived.size()) >= mExpectedLogdataLength;
        },
        true, restAfter + cMaxStrayBytes,
        std::uint32_t(std::min<std::uint64_t>(3 * cLogTimeoutMs + expected * 1000 / cMinTransferBytesPerSecond,
                                               std::numeric_limits<std::int32_t>::max())));
    if (left)
        std::rethrow_exception(left);
    if (answer.isEmpty() && NoAnswer()) {
        // A refusal is no transfer cut after a record: its word is no record.
        if (refused.value_or(false))
            RaiseCommandError<eVorlaException>(VorlaErrorText(LogValues));
        // Cut short: the link went away or the instrument fell silent. The link tells how far it got.
        const qsizetype received = std::min<qsizetype>(Link().LastReceivedBytes(), qsizetype(expected));
        throw eLogTransferCut<eVorlaException>(ErrorMessage(VorlaErrorText(LogValues), {}),
                              std::uint32_t(received / tLogValue::cRecordSize), pValueCount, Link().LastLostLink());
    }
    // Exactly the records asked for, a line end after them allowed. Bytes in front would shift every record and
    // surplus ones would become records of their own: either way the values are not the log's. A link that drops
    // in the middle ends the exchange with what had arrived: a log cut short is no log either.
    const QByteArray terminator = Terminator();
    const qsizetype surplus = answer.size() - qsizetype(expected);
    if (answer.isEmpty() || surplus < 0 ||
        (surplus > 0 && (surplus != terminator.size() || !answer.endsWith(terminator))))
        Fail(LogValues);
    // The records alone, without the line end, and without the reserve the buffer grew (in place, not copied).
    answer.truncate(qsizetype(expected));
    answer.squeeze();
    return answer;
}
