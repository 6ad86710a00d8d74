#pragma once

#include "core/DateTime.h"
#include "hardware/devices/InstrumentCommands.h"
#include "hardware/link/CommandLink.h"
#include "hardware/protocol/TesmoException.h"
#include "hardware/protocol/TesmoLogValue.h"
#include "hardware/protocol/TesmoSettings.h"
#include "hardware/protocol/TesmoUnits.h"
#include "hardware/protocol/UserUnits.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class tIntelHexFile;
class tTesmoLogDataHeader;

// Progress of a firmware upload in whole percent; the callee sets pCancelFirmwareUpload to stop the upload.
using tOnProgressFirmwareUpload = std::function<void(int pProgress, bool &pCancelFirmwareUpload)>;

using tTesmoFamily = tInstrumentFamily<eTesmoException, TesmoUnits, TesmoUserUnitCount, TesmoErrorText, tTesmoLanguage,
                                       tTesmoAutoOff, tTesmoLightOff, tTesmoPType, tTesmoSampleRate, tTesmoFilter,
                                       tTesmoSecondDisplay>;

// One Tesmo instrument (HTM4100) on its USB virtual COM port. Every operation is one or more command exchanges
// with a time-out of 5000 ms; nothing is retried, and the object stays usable after any error.
//
// Failures raise:
//  - eTesmoException with the command's error text: a refusal, an unreadable answer, a wrong echo; for texts
//    ending in "(" the answer follows in brackets ("invalid value (xy)");
//  - eException "Falsche Datenlänge (erwartet = n, empfangen = m)": a text answer longer than the command allows,
//    a set answer that is not the 4 bytes "TRUE"/"FALS" (a time-out gives received = 0), a binary answer of the
//    wrong length;
//  - eConvertError: an error item of "INFO.ERR?" that is not hexadecimal.
// The port opens with the first command and stays open until the last reference to the link goes away. Failed
// commands are logged with their reason. The commands both families share are in tInstrumentCommands.
class tTesmo : public tInstrumentCommands<tTesmoFamily>
{
public:
    static constexpr std::uint32_t cTimeoutMs = 5000;
    static constexpr int cFirmwareBlockSize = 128;
    // The serial line's speed, the same for every Tesmo.
    static constexpr std::int32_t cBaudrate = 115200;

    // Shares the link (tLinkFactory::SerialLink): the device object holds one reference, and the link (with its
    // port) goes away with the last one.
    explicit tTesmo(std::shared_ptr<iCommandLink> pLink);
    ~tTesmo() override;

    // The time-out of one command (cTimeoutMs unless changed; tests of waiting behaviour shorten it).
    std::uint32_t CommandTimeout() const { return mTimeoutMs; }
    void SetCommandTimeout(std::uint32_t pTimeoutMs) { mTimeoutMs = pTimeoutMs; }

    const tOnProgress &OnProgress() const { return FOnProgress; }
    void SetOnProgress(const tOnProgress &pValue) { FOnProgress = pValue; }

    // INFO (an answer holding "ERROR" fails the text queries)
    QString GetSerialnumberSensor();
    tDateTime GetDateOfManufacture();

    // SET (a Tesmo answers at most 4 characters: longer PINs cannot be set)
    void GetLockState(bool &pZeroButtonLocked, bool &pMenuButtonLocked);
    bool GetBLE();
    void SetBLE(bool pOn);

    // SENS
    tDateTime GetDateOfCalibration();

    // LOG
    void SetLogAutoStartTime(bool pActive, tDateTime pTime);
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

protected:
    QString Query(tCommand pCommand, tArguments pArguments = {}) override;
    QString InfoText(tCommand pCommand) override;
    // A set answer is the 4 bytes "TRUE" or "FALS"; true for "TRUE".
    bool SetExchange(const QByteArray &pCommand) override;
    QString SetFailureAnswer() const override;
    QString UserUnitName(const QString &pName) const override;
    // Logs the failed command with its reason: silence, a refusal or an answer that could not be read.
    void NoteFailure(const QString &pMessage) const override;
    void NoteRefusal(tCommand pCommand) const override;

private:
    QByteArray Exchange(const QByteArray &pCommand);
    QByteArray CountedExchange(const QByteArray &pCommand, std::uint32_t pExpectedBytes);
    void CheckLength(qsizetype pReceived, qsizetype pExpected);

    void UploadFirmwareData(const QByteArray &pImage);

    tOnProgress FOnProgress;
    tOnProgressFirmwareUpload mOnProgressFirmwareUpload;
    std::uint32_t mTimeoutMs = cTimeoutMs;
};
