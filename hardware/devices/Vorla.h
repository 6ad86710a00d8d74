#pragma once

#include "core/DateTime.h"
#include "hardware/devices/InstrumentCommands.h"
#include "hardware/link/CommandLink.h"
#include "hardware/link/LinkPairing.h"
#include "hardware/protocol/VorlaException.h"
#include "hardware/protocol/VorlaLogValue.h"
#include "hardware/protocol/VorlaSettings.h"
#include "hardware/protocol/UserUnits.h"
#include "hardware/protocol/VorlaUnits.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class tVorlaLogDataHeader;


using tVorlaFamily = tInstrumentFamily<eVorlaException, VorlaUnits, VorlaUserUnitCount, VorlaErrorText, tVorlaLanguage,
                                       tVorlaAutoOff, tVorlaLightOff, tVorlaPType, tVorlaSampleRate, tVorlaFilter,
                                       tVorlaSecondDisplay>;

// One Vorla or VorlaSF6 instrument (HTM4400, RXD-700-M) over Bluetooth: classic RFCOMM for a classic device, Low
// Energy GATT for every other kind. Every setting is one command exchange on the thread that connected; a failed
// check raises eVorlaException with the command's error text ("invalid value (xy)" quotes the answer). The text
// queries of the INFO group and the tag name are not checked beyond that an answer came.
//
// The link comes from tLinkFactory::VorlaLink: it paces the commands (at least cCommandGapMs from the end of one
// exchange to the start of the next, because the instrument's Bluetooth module drops a command that follows its
// last answer too closely) and, over GATT, confirms the instrument's pairing number on connect.
//
// The commands both families share are in tInstrumentCommands.
class tVorla : public tInstrumentCommands<tVorlaFamily>
{
public:
    static constexpr char cMessageTerminator = 13;
    static constexpr std::uint32_t cCommandTimeoutMs = 2000;
    static constexpr std::uint32_t cCommandGapMs = 50;
    static constexpr std::uint32_t cLogTimeoutMs = 5000;
    // The slowest a log transfer may come on average: its whole duration is bounded by three silence limits plus its
    // size at this rate (a peer that trickles a record now and then cannot hold a download for ever). Far below
    // what a Bluetooth link carries.
    static constexpr std::uint32_t cMinTransferBytesPerSecond = 1000;
    // Bytes a log transfer may bring beyond its records and terminator before it is cut off as damaged (the answer
    // is then refused as not the log's anyway; the bound only keeps a peer that does not stop from filling memory).
    static constexpr qsizetype cMaxStrayBytes = 64;
    // The longest answer taken but for a log's values: ten times the longest the commands give (a log header is 76
    // bytes, the longest text 98).
    static constexpr qsizetype cMaxAnswerBytes = 1024;
    // The first firmware with the logger and adjustment locks (five write-protection states instead of three).
    static constexpr const char *cExtendedLockFirmware = "01.01.007";
    // A firmware block's answer ("TRUE" or "FALS") may come in pieces, each restarting the time-out; all of it
    // within this.
    static constexpr std::uint32_t cFirmwareAnswerOverallMs = 3 * cCommandTimeoutMs;
    static constexpr int cLogHeaderSize = 76;

    // Takes the link; no radio traffic yet.
    explicit tVorla(std::unique_ptr<iCommandLink> pLink);
    // Frees the link (an open connection closes with it); the frames disconnect first.
    ~tVorla() override;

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
    // Why the last PairDevice failed.
    tPairingFailure LastPairingFailure() const;
    bool UnpairDevice();
    bool IsPaired();

    bool IsLowEnergy() const { return mLink->IsLowEnergy(); }
    // The terminator of every answer (and of a command on the classic link).
    static QByteArray Terminator() { return QByteArray(1, cMessageTerminator); }
    // The error of the last sensor-module tunnel request.
    const QString &SMUError() const { return FSMUError; }

    // INFO (the text queries are unchecked)
    QString GetSerialnumberSMU();
    QString GetHWVersionSMU();
    QString GetFWVersionSMU();
    // The date, and in pFormat how the instrument writes dates.
    tDateTime GetDateOfManufacture(tVorlaDateFormat &pFormat);

    // SET
    tDateTime GetDate(tVorlaDateFormat &pFormat);
    // The date written in pFormat, which the instrument then also uses for its display.
    void SetDate(tVorlaDateFormat pFormat, tDateTime pDate);
    tDateTime GetTime();
    void SetTime(tDateTime pTime);
    // The instrument's clock against the computer's, in seconds (ahead: positive), read from its date and time. The
    // instrument tells whole seconds, so the offset is known to a second.
    double ClockOffsetSeconds();
    QString GetTagName();
    // Sent as ASCII padded with zero bytes to 16; a longer tag is sent whole.
    void SetTagName(const QString &pTagName);
    void SetAdminPINCode(const QString &pOldPIN, const QString &pNewPIN);
    void SetDeviceLock(bool pLocked, const QString &pPIN);
    void SetLoggerLock(bool pLocked, const QString &pPIN);
    void SetAdjustmentLock(bool pLocked, const QString &pPIN);
    void GetLockState(bool &pZeroButtonLocked, bool &pMenuButtonLocked, bool &pDeviceLocked);
    void GetLockState(bool &pZeroButtonLocked, bool &pMenuButtonLocked, bool &pDeviceLocked, bool &pLoggerLocked,
                      bool &pAdjustmentLocked);

    // MEAS
    long double GetAverageValue(tVorlaUnit &pUnit);
    int GetAverageTime();
    void SetAverageTime(std::uint32_t pValue);
    long double GetRateValue(tVorlaUnit &pUnit, tVorlaRateUnit &pRateUnit);
    tVorlaRateUnit GetRateUnit();
    void SetRateUnit(tVorlaRateUnit pValue);

    // SENS
    tDateTime GetDateOfCalibration(tVorlaDateFormat &pFormat);

    // DISP
    int GetDisplayDigits();
    void SetDisplayDigits(std::uint32_t pValue);

    // LOG
    void SetLogAutoStartTime(bool pActive, tDateTime pTime);
    // The header of log pLogNumber (1 to the log count) into pData: complete once 76 bytes have arrived, 5000 ms
    // at most. A short, late or damaged header raises "invalid data (" with the answer.
    void GetLogHeader(int pLogNumber, tVorlaLogDataHeader *pData);
    // The pValueCount values of log pLogNumber into pValues (cleared first). The transfer may take any time as
    // long as data keeps flowing: 5000 ms of silence end it. pStatusEvent sees every chunk. Only complete 5-byte
    // records become values; a trailing terminator or a torn last record adds none. A transfer that ends short of
    // the expected bytes (the link dropped) raises "invalid data" after the values that did arrive.
    void GetLogValues(int pLogNumber, tVorlaLogValueList *pValues, std::uint32_t pValueCount,
                      const tLogValuesStatusEvent &pStatusEvent = {});
    // The same transfer, the records (5 bytes each) left as they came: a large log costs no list of value objects.
    QByteArray GetLogRecords(int pLogNumber, std::uint32_t pValueCount,
                             const tLogValuesStatusEvent &pStatusEvent = {});

protected:
    // pErrorText with the answer quoted where the text asks for it; eNoAnswer<eVorlaException> after no answer.
    [[noreturn]] void RaiseError(const QString &pErrorText, const QString &pAnswer);

    iCommandLink &Link() const { return *mLink; }

    // Query exchange: the answer before the first terminator, empty after the time-out.
    QByteArray QueryExchange(const QByteArray &pCommand);
    // Set exchange: true when the instrument confirms with "TRUE" (any case). A refusal ("FALS") is complete
    // only with its second line.
    bool SetExchange(const QByteArray &pCommand, std::uint32_t pTimeoutMs);
    bool SetExchange(const QByteArray &pCommand) override { return SetExchange(pCommand, cCommandTimeoutMs); }
    // The raw exchange with a completion test. pBinaryAnswer: the test counts bytes, and the terminator that ends
    // the answer is taken along with it (it may follow in a delivery of its own). pMaxBytes and pOverallTimeoutMs
    // bound what the peer can make of it (0: the link's text bound, no overall deadline beyond the time-out).
    QByteArray Exchange(const QByteArray &pCommand, std::uint32_t pTimeoutMs,
                        const tResponseCompleteCallback &pResponseComplete, bool pBinaryAnswer = false,
                        qsizetype pMaxBytes = 0, std::uint32_t pOverallTimeoutMs = 0);

    QString FSMUError;

    // An empty line is an answer; no answer at all is not (not even for the text queries, which have no error
    // text of their own).
    QString Query(tCommand pCommand, tArguments pArguments = {}) override;
    QString InfoText(tCommand pCommand) override { return Query(pCommand); }

private:
    QList<bool> QueryLockState(int pCount);

};
