#pragma once

#include "core/DateTime.h"
#include "core/Exception.h"
#include "hardware/link/CommandLink.h"
#include "hardware/protocol/AnswerChecks.h"
#include "hardware/protocol/CommandTable.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

// Bytes of a log download received so far and expected in all.
using tLogValuesStatusEvent = std::function<void(std::uint32_t pDone, std::uint32_t pDataLength)>;

// One instrument family as the shared command patterns see it: its exception, its unit table, how many user units
// it has, its column of error texts in the command table, and the types of its enumerated settings.
template <class tException_, const auto &tUnits, int tUserUnitCount, QString (*tErrorText)(tCommand), class tLanguage_,
          class tAutoOff_, class tLightOff_, class tPType_, class tSampleRate_, class tFilter_, class tSecondDisplay_>
struct tInstrumentFamily
{
    using tException = tException_;
    using tUnit = typename std::remove_cvref_t<decltype(tUnits)>::tValue;
    using tLanguage = tLanguage_;
    using tAutoOff = tAutoOff_;
    using tLightOff = tLightOff_;
    using tPType = tPType_;
    using tSampleRate = tSampleRate_;
    using tFilter = tFilter_;
    using tSecondDisplay = tSecondDisplay_;

    static constexpr const auto &Units = tUnits;
    static constexpr int UserUnitCount = tUserUnitCount;
    static QString ErrorText(tCommand pCommand) { return tErrorText(pCommand); }
};

// The command patterns both instrument families share over their command link, and the operations they have in
// common (the INFO, SET, UNIT, MEAS, SENS, DISP and logger settings commands of the command table): a query parsed by its rule, a set
// the instrument confirms, an echo of the number sent, an answer that must equal a text, a refusal before anything
// is sent, a value with its unit. A failure raises the family's exception with the command's error text, marked
// eNoAnswer<...> when the exchange brought no answer at all.
//
// What differs by family is left to the device class: how a text answer is taken (the Tesmo holds it against the
// command's answer bound, the Vorla fails at once when nothing came), how a set is confirmed, what the INFO text
// queries check, and what is logged.
template <class tFamily>
class tInstrumentCommands
{
public:
    using tException = typename tFamily::tException;
    using tUnit = typename tFamily::tUnit;

    virtual ~tInstrumentCommands() = default;

    tInstrumentCommands(const tInstrumentCommands &) = delete;
    tInstrumentCommands &operator=(const tInstrumentCommands &) = delete;

    // The command and the raw answer of the last exchange (empty answer after a time-out), for error messages that
    // name what failed.
    void GetDataSentReceived(QByteArray &pSent, QByteArray &pReceived) const;
    // True when the last exchange brought no answer at all (time-out, or the link went away). A failure that comes
    // from such an exchange is raised as eNoAnswer<...> with its usual message (core/Exception.h), so a caller can
    // stop there instead of waiting out the next time-out; a text query then fails too instead of returning an
    // empty text.
    bool NoAnswer() const;
    // The link's facts of the last exchange (why it failed, how many bytes came), for messages that say what
    // happened.
    const iCommandLink &LastExchangeLink() const { return *mLink; }

    // INFO
    QString GetSerialnumber() { return InfoText(tCommand::InfoSerialNumber); }
    QString GetManufacturer() { return InfoText(tCommand::InfoManufacturer); }
    QString GetDeviceName() { return InfoText(tCommand::InfoDeviceName); }
    QString GetModel() { return InfoText(tCommand::InfoModel); }
    QString GetHWVersionAWE() { return InfoText(tCommand::InfoHWVersionAWE); }
    QString GetFWVersionAWE() { return InfoText(tCommand::InfoFWVersionAWE); }
    QString GetSerialnumberAWE() { return InfoText(tCommand::InfoSerialNumberAWE); }
    std::uint32_t GetOperationHours();
    void SetOperationHours(std::uint32_t pHours);
    int GetBatteryState();
    // Appends the instrument's error bytes to pErrorCodes; nothing is sent without a list. An item that is not
    // hexadecimal raises eConvertError.
    void GetErrorCode(QList<std::uint8_t> *pErrorCodes);

    // SET
    QString IDN();
    void Reset();
    void SwitchOff();
    typename tFamily::tLanguage GetLanguage();
    void SetLanguage(typename tFamily::tLanguage pValue);
    typename tFamily::tAutoOff GetAutoOffTime();
    void SetAutoOffTime(typename tFamily::tAutoOff pValue);
    typename tFamily::tLightOff GetLightOffTime();
    void SetLightOffTime(typename tFamily::tLightOff pValue);
    // The instrument echoes the new PIN.
    void SetPINCode(const QString &pOldPIN, const QString &pNewPIN);
    void SetButtonLockZero(bool pLocked, const QString &pPIN);
    void SetButtonLockMenu(bool pLocked, const QString &pPIN);

    // UNIT
    tUnit GetUnitMain();
    void SetUnitMain(tUnit pUnit);
    tUnit GetUnitDens();
    void SetUnitDens(tUnit pUnit);
    tUnit GetUnitTemp();
    void SetUnitTemp(tUnit pUnit);
    // User unit 1 to the family's count: its name, and its factor from bar in pFactor.
    QString GetUserUnit(int pIndex, long double &pFactor);
    void SetUserUnit(int pIndex, long double pFactor, const QString &pName);

    // MEAS: values with the unit they are given in
    long double GetPressure(tUnit &pUnit);
    long double GetTemperature(tUnit &pUnit);
    long double GetDensity(tUnit &pUnit);
    void SetDensity(long double pValue, tUnit pUnit);
    long double GetPeakLow(tUnit &pUnit);
    long double GetPeakHigh(tUnit &pUnit);
    void ClearPeakValues();
    long double GetAlarmLow(tUnit &pUnit);
    void SetAlarmLow(long double pValue, tUnit pUnit);
    long double GetAlarmHigh(tUnit &pUnit);
    void SetAlarmHigh(long double pValue, tUnit pUnit);
    // Whether tare is active, and the tare value in pValue.
    bool GetTare(long double &pValue);
    void SetTare(bool pActive, long double pValue);

    // SENS
    typename tFamily::tPType GetMode();
    long double GetRangeLow(tUnit &pUnit);
    long double GetRangeHigh(tUnit &pUnit);
    long double GetOffset(tUnit &pUnit);
    void SetOffset(long double pValue, tUnit pUnit);
    void Zero(long double pValue, tUnit pUnit);
    long double GetSpan();
    void SetSpan(long double pValue);
    typename tFamily::tSampleRate GetSampleRate();
    void SetSampleRate(typename tFamily::tSampleRate pValue);
    long double GetAccuracy();

    // DISP
    typename tFamily::tFilter GetDisplayFilter();
    void SetDisplayFilter(typename tFamily::tFilter pValue);
    typename tFamily::tSecondDisplay GetSecondDisplay();
    void SetSecondDisplay(typename tFamily::tSecondDisplay pValue);

    // LOG (the download of a stored log is the family's)
    int GetLogCount();
    int GetLogMemoryUsage();
    void GetLogSettings(bool &pIsRunning, int &pInterval, bool &pDurationOn, bool &pAutoStartOn, int &pDurationHours,
                        int &pDurationMinutes, int &pDurationSeconds, tDateTime &pAutoStartTime);
    void StartLog();
    void StopLog();
    void SetLogInterval(std::uint32_t pValue);
    void SetLogDuration(bool pActive, std::uint32_t pHours, std::uint32_t pMinutes, std::uint32_t pSeconds);
    void ClearLastLog();
    void ClearAllLogs();

protected:
    using tArguments = std::initializer_list<tCommandArgument>;

    explicit tInstrumentCommands(std::shared_ptr<iCommandLink> pLink) : mLink(std::move(pLink)) {}

    // What the family decides. The text answer of a query command, as the family takes it.
    virtual QString Query(tCommand pCommand, tArguments pArguments = {}) = 0;
    // A text query of the INFO group.
    virtual QString InfoText(tCommand pCommand) = 0;
    // A set exchange: true when the instrument confirms.
    virtual bool SetExchange(const QByteArray &pCommand) = 0;
    // What the error text of a set the instrument did not confirm quotes.
    virtual QString SetFailureAnswer() const { return {}; }
    // A user unit's name as the family sends it.
    virtual QString UserUnitName(const QString &pName) const { return pName; }
    // Told of every failure before it is raised, and of every command refused before it is sent.
    virtual void NoteFailure(const QString &) const {}
    virtual void NoteRefusal(tCommand) const {}

    // One exchange on the link; the command and the answer are kept for GetDataSentReceived and NoAnswer.
    QByteArray LinkExchange(const QByteArray &pCommand, std::uint32_t pTimeoutMs, const tCompletion &pCompletion);
    // A query whose answer is parsed by pParse; an unreadable answer raises the row's error text.
    template <class tParse>
    auto Parsed(tCommand pCommand, tParse &&pParse, tArguments pArguments = {});
    void Set(tCommand pCommand, tArguments pArguments = {});
    void SetWithBytes(tCommand pCommand, const QByteArray &pCommandBytes);
    void Echo(tCommand pCommand, std::uint32_t pSent);
    void Equality(tCommand pCommand, tArguments pArguments, const QString &pExpected, Qt::CaseSensitivity pCase);
    [[noreturn]] void Fail(tCommand pCommand, const QString &pAnswer = {});
    [[noreturn]] void Refuse(tCommand pCommand);
    // Throws pMessage as tRaised, marked eNoAnswer<tRaised> when nothing came back.
    template <class tRaised = tException>
    [[noreturn]] void Raise(const QString &pMessage);
    long double QueryValueWithUnit(tCommand pCommand, tUnit pDefaultUnit, tUnit &pUnit);
    tUnit QueryUnit(tCommand pCommand, tUnit pDefaultUnit);

    QByteArray FBytesSent;
    QByteArray FBytesReceived;
    std::shared_ptr<iCommandLink> mLink;
    // The running log download: the bytes it expects, and who is told as they come.
    std::uint32_t mExpectedLogdataLength = 0;
    tLogValuesStatusEvent mLogdataStatusEvent;
};

template <class tFamily>
template <class tParse>
auto tInstrumentCommands<tFamily>::Parsed(tCommand pCommand, tParse &&pParse, tArguments pArguments)
{
    const QString answer = Query(pCommand, pArguments);
    try {
        return ParseAnswer<tException>(tFamily::ErrorText(pCommand), answer, std::forward<tParse>(pParse));
    } catch (const tException &error) {
        Raise(error.Message());
    }
}

template <class tFamily>
template <class tRaised>
void tInstrumentCommands<tFamily>::Raise(const QString &pMessage)
{
    NoteFailure(pMessage);
    if (NoAnswer())
        throw eNoAnswer<tRaised>(pMessage);
    throw tRaised(pMessage);
}
