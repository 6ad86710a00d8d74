// The logger operations of tTesmo: settings, start, stop, delete and the download of a stored log.
#include "hardware/devices/Tesmo.h"

#include "hardware/protocol/AnswerChecks.h"
#include "hardware/protocol/AnswerParsing.h"
#include "hardware/protocol/AsciiText.h"
#include "hardware/protocol/LogDataHeaderReader.h"
#include "hardware/protocol/LogNumber.h"
#include "hardware/protocol/LogTransferCut.h"
#include "hardware/protocol/LoggerSettings.h"
#include "hardware/protocol/TesmoException.h"
#include "hardware/protocol/TesmoLogDataHeader.h"
#include "hardware/protocol/ValueEncoding.h"

#include <algorithm>
#include <limits>

using enum tCommand;

void tTesmo::SetLogAutoStartTime(bool pActive, tDateTime pTime)
{
    // The locale's short time with ":" and 24-hour hours: the instrument's clock knows no AM/PM.
    Set(LogAutoStartTime, {EncodeBoolean(pActive), EncodeShortTime(pTime)});
}

void tTesmo::GetLogHeader(int pLogNumber, tTesmoLogDataHeader *pData)
{
    if (!pData)
        Refuse(LogHeader);
    const QByteArray command = BuildCommand(LogHeader, {CheckedLogNumber<eTesmoException>(pLogNumber)});
    const QByteArray answer = CountedExchange(command, tLogDataHeaderReader::cHeaderSize);
    try
    {
        pData->Decode(answer);
    }
    catch (const std::exception &)
    {
        Fail(LogHeader, FromAscii(answer));
    }
}

void tTesmo::GetLogValues(int pLogNumber, std::uint32_t pValueCount, std::uint32_t pNotifyProgressAfterEachReceivedBytes,
                          tTesmoLogValueList *pValues)
{
    if (!pValues)
        Refuse(LogValues);
    pValues->clear();
    const QByteArray records = GetLogRecords(pLogNumber, pValueCount, pNotifyProgressAfterEachReceivedBytes);
    try
    {
        AppendLogValues(records, *pValues);
    }
    catch (const std::exception &)
    {
        Fail(LogValues);
    }
}

QByteArray tTesmo::GetLogRecords(int pLogNumber, std::uint32_t pValueCount,
                                 std::uint32_t pNotifyProgressAfterEachReceivedBytes)
{
    // A count from a damaged or hostile header is refused before the transfer is asked for: the answer would be
    // gathered in memory.
    const std::uint64_t expected = std::uint64_t(pValueCount) * tLogValue::cRecordSize;
    const QByteArray command = BuildCommand(LogValues, {CheckedLogNumber<eTesmoException>(pLogNumber)});
    if (pValueCount > tLogValue::cMaxLogValueCount)
    {
        // No exchange belongs to this operation: the message names the transfer that was not sent.
        FBytesSent.clear();
        FBytesReceived.clear();
        throw eException(tLogValue::TooManyValuesMessage(pValueCount, command));
    }
    // An empty log has nothing to transfer: asking for it would only wait out the time-out.
    if (pValueCount == 0)
        return {};

    struct tDownloadState
    {
        tTesmo &Tesmo;
        ~tDownloadState()
        {
            Tesmo.mExpectedLogdataLength = 0;
            Tesmo.mLogdataStatusEvent = nullptr;
        }
    } state{*this};
    mExpectedLogdataLength = std::uint32_t(expected);

    LinkExchange(command, mTimeoutMs,
                 tCompletion::Counted(mExpectedLogdataLength, true, FOnProgress, pNotifyProgressAfterEachReceivedBytes));
    if (FBytesReceived.size() < qsizetype(mExpectedLogdataLength))
    {
        // Cut short: the link went away or the instrument fell silent. The link tells how far it got.
        const std::uint32_t received = std::min(mLink->LastReceivedBytes(), mExpectedLogdataLength);
        throw eLogTransferCut<eException>(WrongDataLengthMessage(mExpectedLogdataLength, FBytesReceived.size()),
                              received / tLogValue::cRecordSize, pValueCount,
                              mLink->LastLostLink());
    }
    CheckAnswerLength(FBytesReceived.size(), mExpectedLogdataLength);
    // The buffer grew while the bytes came; what it kept in reserve goes back (in place, no copy).
    FBytesReceived.squeeze();
    return FBytesReceived;
}
