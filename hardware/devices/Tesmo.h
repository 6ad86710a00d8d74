#pragma once

#include "core/DateTime.h"
#include "hardware/link/CommandLink.h"
#include "hardware/protocol/AnswerChecks.h"
#include "hardware/protocol/CommandTable.h"
#include "hardware/protocol/TesmoException.h"
#include "hardware/protocol/TesmoLogValue.h"
#include "hardware/protocol/TesmoSettings.h"
#include "hardware/protocol/TesmoUnits.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>

class tIntelHexFile;
class tTesmoLogDataHeader;

// Progress of a firmware upload in whole percent; the callee sets pCancelFirmwareUpload to stop the upload.
using tOnProgressFirmwareUpload = std::function<void(int pProgress, bool &pCancelFirmwareUpload)>;
// Bytes of a log download done and expected.
using tTesmoLogValuesStatusEvent = std::function<void(std::uint32_t pDone, std::uint32_t pDataLength)>;

// One Tesmo instrument (HTM4100) on its USB virtual COM port. Every operation is one or more command exchanges
// with a time-out of 5000 ms; nothing is retried, and the object stays usable after any error.
//
// Failures raise:
//  - eTesmoException with the command's error text: a refusal, an unreadable answer, a wrong echo; for texts
//    ending in "(" the answer follows in brackets ("invalid value (xy)");
//  - eException "Wrong data length (expected = n, received = m)": a text answer longer than the command allows,
//    a set answer that is not the 4 bytes "TRUE"/"FALS" (a time-out gives received = 0), a binary answer of the
//    wrong length;
//  - eConvertError: an error item of "INFO.ERR?" that is not hexadecimal.
// The port opens with the first command and stays open until the last reference to the link goes away.
class tTesmo
{
public:
    static constexpr std::uint32_t cTimeoutMs = 5000;
    static constexpr int cFirmwareBlockSize = 128;

    // Shares the link (tLinkFactory::SerialLink): the device object holds one reference, and the link (with its
    // port) goes away with the last one.
    explicit tTesmo(std::shared_ptr<iCommandLink> pLink);
    ~tTesmo();

    tTesmo(const tTesmo &) = delete;
    tTesmo &operator=(const tTesmo &) = delete;

    // The command and the raw answer of the last exchange (empty answer after a time-out).
    void GetDataSentReceived(QByteArray &pSent, QByteArray &pReceived) const;

    // The time-out of one command (cTimeoutMs unless changed; tests of waiting behaviour shorten it).
    std::uint32_t CommandTimeout() const { return mTimeoutMs; }
    void SetCommandTimeout(std::uint32_t pTimeoutMs) { mTimeoutMs = pTimeoutMs; }
    // True when the last exchange brought no answer at all (time-out, or the link went away). A failure that comes
    // from such an exchange is raised as eNoAnswer<...> with its usual message (core/Exception.h), so a caller can
    // stop there instead of waiting out the next time-out; an information query then fails too instead of
    // returning an empty text.
    bool NoAnswer() const { return !mLinkFailure.isEmpty(); }

    const tOnProgress &OnProgress() const { return FOnProgress; }
    void SetOnProgress(const tOnProgress &pValue) { FOnProgress = pValue; }

    // INFO
    QString GetSerialnumber();
    QString GetManufacturer();
    QString GetDeviceName();
    QString GetModel();
    QString GetHWVersionAWE();
    QString GetFWVersionAWE();
    QString GetSerialnumberAWE();
    QString GetSerialnumberSensor();
    tDateTime GetDateOfManufacture();
    std::uint32_t GetOperationHours();
    void SetOperationHours(std::uint32_t pHours);
    int GetBatteryState();
    // Appends the instrument's error bytes to pErrorCodes; nothing is sent without a list.
    void GetErrorCode(QList<std::uint8_t> *pErrorCodes);

    // SET
    QString IDN();
    void Reset();
    void SwitchOff();
    tTesmoLanguage GetLanguage();
    void SetLanguage(tTesmoLanguage pValue);
    tTesmoAutoOff GetAutoOffTime();
    void SetAutoOffTime(tTesmoAutoOff pValue);
    tTesmoLightOff GetLightOffTime();
    void SetLightOffTime(tTesmoLightOff pValue);
    // The instrument echoes the new PIN, and a Tesmo answers at most 4 characters: longer PINs cannot be set.
    void SetPINCode(const QString &pOldPIN, const QString &pNewPIN);
    void SetButtonLockZero(bool pLocked, const QString &pPIN);
    void SetButtonLockMenu(bool pLocked, const QString &pPIN);
    void GetLockState(bool &pZeroButtonLocked, bool &pMenuButtonLocked);
    bool GetBLE();
    void SetBLE(bool pOn);

    // UNIT
    tTesmoUnit GetUnitMain();
    void SetUnitMain(tTesmoUnit pUnit);
    tTesmoUnit GetUnitDens();
    void SetUnitDens(tTesmoUnit pUnit);
    tTesmoUnit GetUnitTemp();
    void SetUnitTemp(tTesmoUnit pUnit);
    // User unit 1 or 2: its name, and its factor from bar in pFactor.
    QString GetUserUnit(int pIndex, long double &pFactor);
    void SetUserUnit(int pIndex, long double pFactor, const QString &pName);

    // MEAS: values with the unit they are given in
    long double GetPressure(tTesmoUnit &pUnit);
    long double GetTemperature(tTesmoUnit &pUnit);
    long double GetDensity(tTesmoUnit &pUnit);
    void SetDensity(long double pValue, tTesmoUnit pUnit);
    long double GetPeakLow(tTesmoUnit &pUnit);
    long double GetPeakHigh(tTesmoUnit &pUnit);
    void ClearPeakValues();
    long double GetAlarmLow(tTesmoUnit &pUnit);
    void SetAlarmLow(long double pValue, tTesmoUnit pUnit);
    long double GetAlarmHigh(tTesmoUnit &pUnit);
    void SetAlarmHigh(long double pValue, tTesmoUnit pUnit);
    // Whether tare is active, and the tare value in pValue.
    bool GetTare(long double &pValue);
    void SetTare(bool pActive, long double pValue);

    // SENS
    tTesmoPType GetMode();
    long double GetRangeLow(tTesmoUnit &pUnit);
    long double GetRangeHigh(tTesmoUnit &pUnit);
    long double GetOffset(tTesmoUnit &pUnit);
    void SetOffset(long double pValue, tTesmoUnit pUnit);
    void Zero(long double pValue, tTesmoUnit pUnit);
    long double GetSpan();
    void SetSpan(long double pValue);
    tTesmoSampleRate GetSampleRate();
    void SetSampleRate(tTesmoSampleRate pValue);
    long double GetAccuracy();
    tDateTime GetDateOfCalibration();

    // DISP
    tTesmoFilter GetDisplayFilter();
    void SetDisplayFilter(tTesmoFilter pValue);
    tTesmoSecondDisplay GetSecondDisplay();
    void SetSecondDisplay(tTesmoSecondDisplay pValue);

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
    // The 76-byte header of log pLogNumber (1 to the log count) decoded into pData.
    void GetLogHeader(int pLogNumber, tTesmoLogDataHeader *pData);
    // The pValueCount values of log pLogNumber into pValues (cleared first); progress through OnProgress after
    // every pNotifyProgressAfterEachReceivedBytes bytes. The transfer may take any time as long as data keeps
    // flowing: the time-out bounds the silence between chunks.
    void GetLogValues(int pLogNumber, std::uint32_t pValueCount, std::uint32_t pNotifyProgressAfterEachReceivedBytes,
                      tTesmoLogValueList *pValues);
    // The same transfer, the records (5 bytes each) left as they came: a large log costs no list of value objects.
    QByteArray GetLogRecords(int pLogNumber, std::uint32_t pValueCount,
                             std::uint32_t pNotifyProgressAfterEachReceivedBytes);

    // Firmware. An image is accepted only when its major release is not above the instrument's; it is sent in
    // blocks of 128 bytes ("SET.HEX;" offset, length, bytes) exactly as it stands, then FlashFirmwareFile makes the
    // instrument take it over. Any failure stops the upload at once; the next upload starts again at offset 0.
    void UploadFirmwareFile(const QByteArray &pFwBinFile, std::uint16_t pOldMajorRelease,
                            std::uint16_t pNewMajorRelease,
                            const tOnProgressFirmwareUpload &pProgressFirmwareUploadEvent);
    // The image of a HEX file: addresses 0 to MaxAddress, gaps sent as zero bytes.
    void UploadFirmwareFile(const tIntelHexFile &pFwHexFile, std::uint16_t pOldMajorRelease,
                            std::uint16_t pNewMajorRelease,
                            const tOnProgressFirmwareUpload &pProgressFirmwareUploadEvent);
    // pStatus: whether the instrument accepted; a refusal does not raise.
    void FlashFirmwareFile(bool &pStatus);

    // Largest image the HEX form builds (addresses 0 to MaxAddress); a Tesmo image is about 150 KB.
    static constexpr std::int32_t cMaxHexImageSize = 16 * 1024 * 1024;

private:
    using tArguments = std::initializer_list<tCommandArgument>;

    QByteArray Exchange(const QByteArray &pCommand);
    QByteArray CountedExchange(const QByteArray &pCommand, std::uint32_t pExpectedBytes);
    bool SetExchange(const QByteArray &pCommand);
    // The row's command with its arguments; the answer held against the row's bound.
    QString Query(tCommand pCommand, tArguments pArguments = {});
    // Query whose answer is parsed by pParse; an unreadable answer raises the row's error text.
    template <class tParse>
    auto Parsed(tCommand pCommand, tParse &&pParse, tArguments pArguments = {});
    QString InfoQuery(tCommand pCommand);
    void Set(tCommand pCommand, tArguments pArguments = {});
    void Echo(tCommand pCommand, std::uint32_t pSent);
    [[noreturn]] void Fail(tCommand pCommand, const QString &pAnswer = {});
    // Logs the failed command with its reason and throws pMessage as tException, marked when nothing came back.
    template <class tException>
    [[noreturn]] void Raise(const QString &pMessage);
    void CheckLength(qsizetype pReceived, qsizetype pExpected);
    void NoteOutcome();
    [[noreturn]] void Refuse(tCommand pCommand);
    long double QueryValueWithUnit(tCommand pCommand, tTesmoUnit pDefaultUnit, tTesmoUnit &pUnit);
    tTesmoUnit QueryUnit(tCommand pCommand, tTesmoUnit pDefaultUnit);

    void UploadFirmwareData(const QByteArray &pImage);

    tOnProgress FOnProgress;
    QByteArray FBytesSent;
    QByteArray FBytesReceived;
    std::uint32_t mExpectedLogdataLength = 0;
    tTesmoLogValuesStatusEvent mLogdataStatusEvent;
    tOnProgressFirmwareUpload mOnProgressFirmwareUpload;
    std::shared_ptr<iCommandLink> mLink;
    std::uint32_t mTimeoutMs = cTimeoutMs;
    QString mLinkFailure;
};

template <class tParse>
auto tTesmo::Parsed(tCommand pCommand, tParse &&pParse, tArguments pArguments)
{
    const QString answer = Query(pCommand, pArguments);
    try {
        return ParseAnswer<eTesmoException>(TesmoErrorText(pCommand), answer, std::forward<tParse>(pParse));
    } catch (const eTesmoException &error) {
        Raise<eTesmoException>(error.Message());
    }
}
