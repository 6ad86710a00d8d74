/*
 * Carries out the Tesmo's side of the shared instrument commands. tInstrumentCommands drives each
 * operation and calls back into Query, InfoText, SetExchange and the note methods here, which
 * shape one exchange each. Text answers end at a line and are cut to the command's answer bound,
 * counted answers must arrive at exactly the expected length, and set answers must be four bytes
 * and count as true for "TRUE". Every exchange uses mTimeoutMs, so SetCommandTimeout applies to
 * the next one. The failure log reads the bytes of the last exchange from FBytesSent and
 * FBytesReceived.
 */
#include "hardware/devices/Tesmo.h"

#include "hardware/protocol/AnswerParsing.h"
#include "hardware/protocol/AsciiText.h"
#include "hardware/protocol/DateTimeParsing.h"
#include "hardware/protocol/ValueEncoding.h"

#include "core/LoggingCategories.h"

using enum tCommand;

tTesmo::tTesmo(std::shared_ptr<iCommandLink> pLink) : tInstrumentCommands(std::move(pLink)) {}

tTesmo::~tTesmo() = default;

// --- exchanges -------------------------------------------------------------------------------------------------

QByteArray tTesmo::Exchange(const QByteArray &pCommand)
{
    return LinkExchange(pCommand, mTimeoutMs, tCompletion::Line());
}

QByteArray tTesmo::CountedExchange(const QByteArray &pCommand, std::uint32_t pExpectedBytes)
{
    // The exchange is complete once pExpectedBytes have come. A short answer, a time-out included,
    // then fails the length check: a 76-byte header of which 40 bytes arrived raises with expected
    // = 76 and received = 40.
    const QByteArray answer = LinkExchange(pCommand, std::uint16_t(mTimeoutMs), tCompletion::Counted(pExpectedBytes));
    CheckLength(answer.size(), pExpectedBytes);
    return answer;
}

bool tTesmo::SetExchange(const QByteArray &pCommand)
{
    const QByteArray answer = Exchange(pCommand);
    // Any length other than SetAnswerLength raises before the content is looked at. An empty
    // answer after a time-out therefore reports received = 0 rather than a refusal.
    CheckLength(answer.size(), SetAnswerLength);
    return IsTrueAnswer(answer);
}

QString tTesmo::SetFailureAnswer() const { return FromAscii(FBytesReceived); }

QString tTesmo::UserUnitName(const QString &pName) const { return PadTesmoUserUnitName(pName); }

void tTesmo::CheckLength(qsizetype pReceived, qsizetype pExpected)
{
    try {
        CheckAnswerLength(pReceived, pExpected);
    } catch (const eException &error) {
        Raise<eException>(error.Message());
    }
}

void tTesmo::NoteFailure(const QString &pMessage) const
{
    // The reason as a support request needs it: silence, a refusal ("FALS", an error marker) or an answer that
    // could not be read.
    const QByteArray command = FBytesSent.left(40).trimmed();
    // The link's own failure text is asked for only when nothing came back. If that text is empty
    // as well, the received bytes decide between "refused" and "malformed answer".
    QString reason = FBytesReceived.isEmpty() ? mLink->LastFailure() : QString();
    if (reason.isEmpty())
        reason = IsRefusal(FBytesReceived) || ContainsErrorMarker(FromAscii(FBytesReceived))
                     ? QStringLiteral("refused")
                     : QStringLiteral("malformed answer");
    qCWarning(lcDevices).noquote() << "Tesmo:" << QString::fromLatin1(command) << "failed:" << reason << "-"
                                   << pMessage;
}

void tTesmo::NoteRefusal(tCommand pCommand) const
{
    qCWarning(lcDevices).noquote() << "Tesmo:" << CommandRow(pCommand).TesmoOperation << "not sent:" << RefusalText(pCommand);
}

QString tTesmo::Query(tCommand pCommand, tArguments pArguments)
{
    return BoundedAnswer(Exchange(BuildCommand(pCommand, pArguments)), CommandRow(pCommand).TesmoAnswerBound);
}

QString tTesmo::InfoText(tCommand pCommand)
{
    // Fails on an error marker anywhere in the text, or on an empty text when NoAnswer reports
    // that nothing came at all.
    const QString answer = Query(pCommand);
    // An empty text is an answer; no answer at all is not.
    if (ContainsErrorMarker(answer) || (answer.isEmpty() && NoAnswer()))
        Fail(pCommand, answer);
    return answer;
}

// --- INFO ------------------------------------------------------------------------------------------------------

QString tTesmo::GetSerialnumberSensor() { return InfoText(InfoSerialNumberSensor); }

tDateTime tTesmo::GetDateOfManufacture() { return Parsed(InfoDateOfManufacture, ParseDotDate); }

// --- SET -------------------------------------------------------------------------------------------------------

void tTesmo::GetLockState(bool &pZeroButtonLocked, bool &pMenuButtonLocked)
{
    const QList<bool> states =
        Parsed(SetGetLockState, [](const QString &pAnswer) { return ParseBooleans(pAnswer, 2); });
    pZeroButtonLocked = states.at(0);
    pMenuButtonLocked = states.at(1);
}

bool tTesmo::GetBLE() { return SetExchange(BuildCommand(SetGetBLE)); }

void tTesmo::SetBLE(bool pOn) { Set(SetSetBLE, {EncodeBoolean(pOn)}); }

// --- SENS ------------------------------------------------------------------------------------------------------

tDateTime tTesmo::GetDateOfCalibration() { return Parsed(SensDateOfCalibration, ParseDotDate); }
