#pragma once

#include "core/DateTime.h"
#include "hardware/bluetooth/ComparableGattUuid.h"
#include "hardware/link/CommandLink.h"
#include "hardware/protocol/AnswerChecks.h"
#include "hardware/protocol/CommandTable.h"
#include "hardware/protocol/VorlaException.h"
#include "hardware/protocol/VorlaLogValue.h"
#include "hardware/protocol/VorlaSettings.h"
#include "hardware/protocol/VorlaUnits.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

class tVorlaLogDataHeader;

// Bytes of a log download received so far and expected in all.
using tVorlaLogValuesStatusEvent = std::function<void(std::uint32_t pDone, std::uint32_t pDataLength)>;

// One Vorla or VorlaSF6 instrument (HTM4400, RXD-700-M) over Bluetooth: classic RFCOMM for a classic device, Low
// Energy GATT for every other kind. Every setting is one command exchange on the thread that connected; a failed
// check raises eVorlaException with the command's error text ("invalid value (xy)" quotes the answer). The text
// queries of the INFO group and the tag name are not checked beyond that an answer came.
//
// The link comes from tLinkFactory::VorlaLink: it paces the commands (at least cCommandGapMs from the end of one
// exchange to the start of the next, because the instrument's Bluetooth module drops a command that follows its
// last answer too closely) and, over GATT, confirms the instrument's pairing number on connect.
class tVorla
{
public:
    static constexpr char cMessageTerminator = 13;
    static constexpr std::uint32_t cCommandTimeoutMs = 2000;
    static constexpr std::uint32_t cCommandGapMs = 50;
    static constexpr std::uint32_t cLogTimeoutMs = 5000;
    static constexpr int cLogHeaderSize = 76;

    // The instrument's UART-over-GATT characteristics.
    static const tComparableGattUuid GattUuidCommandSend;
    static const tComparableGattUuid GattUuidCommandResponse;
    static const tComparableGattUuid GattUuidPairingNumber;
    static const tComparableGattUuid GattUuidPairingConfirm;

    // Takes the link; no radio traffic yet.
    explicit tVorla(std::unique_ptr<iCommandLink> pLink);
    // Frees the link (an open connection closes with it); the frames disconnect first.
    virtual ~tVorla();

    tVorla(const tVorla &) = delete;
    tVorla &operator=(const tVorla &) = delete;

    // Connects; over GATT the instrument's pairing number is then offered to pPairingCallback (without one it
    // counts as accepted) and, when accepted, written back unchanged to confirm it (the link does that). Every
    // failure gives false.
    bool Connect(std::uint32_t pTimeoutMilliseconds,
                 const tPairingNumberComparisonNotification &pPairingCallback = {});
    void Disconnect();
    bool IsConnected();
    // Pairing is a matter of the classic link; a Low Energy instrument is confirmed on every connection instead,
    // so these answer at once for it (true, true, false) without radio traffic.
    bool PairDevice(const tPairingNumberComparisonNotification &pPairingCallback);
    bool UnpairDevice();
    bool IsPaired();

    bool IsLowEnergy() const { return mLink->IsLowEnergy(); }
    // The terminator of every answer (and of a command on the classic link).
    static QByteArray Terminator() { return QByteArray(1, cMessageTerminator); }
    // The bytes of the last exchange: the command as sent (without terminator) and every byte the instrument
    // answered to it (empty after a time-out), for error messages that name what failed.
    void GetDataSentReceived(QByteArray &pSent, QByteArray &pReceived) const;
    // True when the last exchange brought no answer at all (time-out, or the link went away). A failure that comes
    // from such an exchange is raised as eNoAnswer<eVorlaException> with its usual message (core/Exception.h), so a
    // caller can stop there instead of waiting out the next time-out; a text query then fails too instead of
    // returning an empty text.
    bool NoAnswer() const;
    // The error of the last sensor-module tunnel request.
    const QString &SMUError() const { return FSMUError; }

    // INFO (the text queries are unchecked)
    QString GetSerialnumber();
    QString GetManufacturer();
    QString GetDeviceName();
    QString GetModel();
    QString GetHWVersionAWE();
    QString GetFWVersionAWE();
    QString GetSerialnumberAWE();
    QString GetSerialnumberSMU();
    QString GetHWVersionSMU();
    QString GetFWVersionSMU();
    // The date, and in pFormat how the instrument writes dates.
    tDateTime GetDateOfManufacture(tVorlaDateFormat &pFormat);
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
    tVorlaLanguage GetLanguage();
    void SetLanguage(tVorlaLanguage pValue);
    tVorlaAutoOff GetAutoOffTime();
    void SetAutoOffTime(tVorlaAutoOff pValue);
    tVorlaLightOff GetLightOffTime();
    void SetLightOffTime(tVorlaLightOff pValue);
    tDateTime GetDate(tVorlaDateFormat &pFormat);
    // The date written in pFormat, which the instrument then also uses for its display.
    void SetDate(tVorlaDateFormat pFormat, tDateTime pDate);
    tDateTime GetTime();
    void SetTime(tDateTime pTime);
    QString GetTagName();
    // Sent as ASCII padded with zero bytes to 16; a longer tag is sent whole.
    void SetTagName(const QString &pTagName);
    void SetPINCode(const QString &pOldPIN, const QString &pNewPIN);
    void SetAdminPINCode(const QString &pOldPIN, const QString &pNewPIN);
    void SetButtonLockZero(bool pLocked, const QString &pPIN);
    void SetButtonLockMenu(bool pLocked, const QString &pPIN);
    void SetDeviceLock(bool pLocked, const QString &pPIN);
    void SetLoggerLock(bool pLocked, const QString &pPIN);
    void SetAdjustmentLock(bool pLocked, const QString &pPIN);
    void GetLockState(bool &pZeroButtonLocked, bool &pMenuButtonLocked, bool &pDeviceLocked);
    void GetLockState(bool &pZeroButtonLocked, bool &pMenuButtonLocked, bool &pDeviceLocked, bool &pLoggerLocked,
                      bool &pAdjustmentLocked);

    // UNIT
    tVorlaUnit GetUnitMain();
    void SetUnitMain(tVorlaUnit pUnit);
    tVorlaUnit GetUnitDens();
    void SetUnitDens(tVorlaUnit pUnit);
    tVorlaUnit GetUnitTemp();
    void SetUnitTemp(tVorlaUnit pUnit);
    // User unit 1 to 3: its name, and its factor from bar in pFactor.
    QString GetUserUnit(int pIndex, long double &pFactor);
    void SetUserUnit(int pIndex, long double pFactor, const QString &pName);

    // MEAS: values with the unit they are given in
    long double GetPressure(tVorlaUnit &pUnit);
    long double GetTemperature(tVorlaUnit &pUnit);
    long double GetDensity(tVorlaUnit &pUnit);
    void SetDensity(long double pValue, tVorlaUnit pUnit);
    long double GetPeakLow(tVorlaUnit &pUnit);
    long double GetPeakHigh(tVorlaUnit &pUnit);
    void ClearPeakValues();
    long double GetAlarmLow(tVorlaUnit &pUnit);
    void SetAlarmLow(long double pValue, tVorlaUnit pUnit);
    long double GetAlarmHigh(tVorlaUnit &pUnit);
    void SetAlarmHigh(long double pValue, tVorlaUnit pUnit);
    // Whether tare is active, and the tare value in pValue.
    bool GetTare(long double &pValue);
    void SetTare(bool pActive, long double pValue);
    long double GetAverageValue(tVorlaUnit &pUnit);
    int GetAverageTime();
    void SetAverageTime(std::uint32_t pValue);
    long double GetRateValue(tVorlaUnit &pUnit, tVorlaRateUnit &pRateUnit);
    tVorlaRateUnit GetRateUnit();
    void SetRateUnit(tVorlaRateUnit pValue);

    // SENS
    tVorlaPType GetMode();
    long double GetRangeLow(tVorlaUnit &pUnit);
    long double GetRangeHigh(tVorlaUnit &pUnit);
    long double GetOffset(tVorlaUnit &pUnit);
    void SetOffset(long double pValue, tVorlaUnit pUnit);
    void Zero(long double pValue, tVorlaUnit pUnit);
    long double GetSpan();
    void SetSpan(long double pValue);
    tVorlaSampleRate GetSampleRate();
    void SetSampleRate(tVorlaSampleRate pValue);
    long double GetAccuracy();
    tDateTime GetDateOfCalibration(tVorlaDateFormat &pFormat);

    // DISP
    int GetDisplayDigits();
    void SetDisplayDigits(std::uint32_t pValue);
    tVorlaFilter GetDisplayFilter();
    void SetDisplayFilter(tVorlaFilter pValue);
    tVorlaSecondDisplay GetSecondDisplay();
    void SetSecondDisplay(tVorlaSecondDisplay pValue);

    // LOG
    int GetLogCount();
    int GetLogMemoryUsage();
    void GetLogSettings(bool &pIsRunning, int &pInterval, bool &pDurationOn, bool &pAutoStartOn, int &pDurationHours,
                        int &pDurationMinutes, int &pDurationSeconds, tDateTime &pAutoStartTime);
    void StartLog();
    void StopLog();
    void SetLogInterval(std::uint32_t pValue);
    void SetLogDuration(bool pActive, std::uint32_t pHours, std::uint32_t pMinutes, std::uint32_t pSeconds);
    void SetLogAutoStartTime(bool pActive, tDateTime pTime);
    void ClearLastLog();
    void ClearAllLogs();
    // The header of log pLogNumber (1 to the log count) into pData: complete once 76 bytes have arrived, 5000 ms
    // at most. A short, late or damaged header raises "invalid data (" with the answer.
    void GetLogHeader(int pLogNumber, tVorlaLogDataHeader *pData);
    // The pValueCount values of log pLogNumber into pValues (cleared first). The transfer may take any time as
    // long as data keeps flowing: 5000 ms of silence end it. pStatusEvent sees every chunk. Only complete 5-byte
    // records become values; a trailing terminator or a torn last record adds none. A transfer that ends short of
    // the expected bytes (the link dropped) raises "invalid data" after the values that did arrive.
    void GetLogValues(int pLogNumber, tVorlaLogValueList *pValues, std::uint32_t pValueCount,
                      const tVorlaLogValuesStatusEvent &pStatusEvent = {});
    // The same transfer, the records (5 bytes each) left as they came: a large log costs no list of value objects.
    QByteArray GetLogRecords(int pLogNumber, std::uint32_t pValueCount,
                             const tVorlaLogValuesStatusEvent &pStatusEvent = {});

protected:
    // pErrorText with the answer quoted where the text asks for it; eNoAnswer<eVorlaException> after no answer.
    [[noreturn]] void RaiseError(const QString &pErrorText, const QString &pAnswer);
    using tArguments = std::initializer_list<tCommandArgument>;

    iCommandLink &Link() const { return *mLink; }

    // Query exchange: the answer before the first terminator, empty after the time-out.
    QByteArray QueryExchange(const QByteArray &pCommand);
    // Set exchange: true when the instrument confirms with "TRUE" (any case). A refusal ("FALS") is complete
    // only with its second line.
    bool SetExchange(const QByteArray &pCommand, std::uint32_t pTimeoutMs = cCommandTimeoutMs);
    // The raw exchange with a completion test. pBinaryAnswer: the test counts bytes, and the terminator that ends
    // the answer is taken along with it (it may follow in a delivery of its own).
    QByteArray Exchange(const QByteArray &pCommand, std::uint32_t pTimeoutMs,
                        const tResponseCompleteCallback &pResponseComplete, bool pBinaryAnswer = false);

    QString FSMUError;

private:
    QString Query(tCommand pCommand, tArguments pArguments = {});
    template <class tParse>
    auto Parsed(tCommand pCommand, tParse &&pParse, tArguments pArguments = {});
    void Set(tCommand pCommand, tArguments pArguments = {});
    void SetWithBytes(tCommand pCommand, const QByteArray &pCommandBytes);
    void Echo(tCommand pCommand, std::uint32_t pSent);
    void Equality(tCommand pCommand, tArguments pArguments, const QString &pExpected, Qt::CaseSensitivity pCase);
    [[noreturn]] void Fail(tCommand pCommand, const QString &pAnswer = {});
    [[noreturn]] void Refuse(tCommand pCommand);
    long double QueryValueWithUnit(tCommand pCommand, tVorlaUnit pDefaultUnit, tVorlaUnit &pUnit);
    tVorlaUnit QueryUnit(tCommand pCommand, tVorlaUnit pDefaultUnit);
    QList<bool> QueryLockState(int pCount);

    std::uint32_t mExpectedLogdataLength = 0;
    QByteArray FBytesSent;
    QByteArray FBytesReceived;
    tVorlaLogValuesStatusEvent mLogdataStatusEvent;
    std::unique_ptr<iCommandLink> mLink;
};

template <class tParse>
auto tVorla::Parsed(tCommand pCommand, tParse &&pParse, tArguments pArguments)
{
    return ParseAnswer<eVorlaException>(VorlaErrorText(pCommand), Query(pCommand, pArguments),
                                        std::forward<tParse>(pParse));
}
