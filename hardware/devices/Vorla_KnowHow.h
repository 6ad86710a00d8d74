#pragma once

#include "hardware/devices/Vorla.h"
#include "hardware/protocol/SMUFrame.h"

#include <QByteArray>
#include <QFlags>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

class tIntelHexFile;

// Progress of a firmware update in percent (0 to 100); the callee sets pCancelUpdate to stop after this block.
using tFirmwareUpdateProgressCallback = std::function<void(double pProgress, bool &pCancelUpdate)>;
// Told once every block is in the instrument and flashing is about to begin.
using tStartFirmwareFlashCallback = std::function<void()>;

// The maker's production flags of "PROT.MAST", one bit each, bit 0 for the first.
enum class tVorlaManufacturerStatusFlag : quint8 { msAdjusted = 0x1, msETest = 0x2, msConfig = 0x4, msPassed = 0x8 };
Q_DECLARE_FLAGS(tVorlaManufacturerStatus, tVorlaManufacturerStatusFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(tVorlaManufacturerStatus)

// Minimum and maximum the instrument has seen since its drag indicators were last cleared, with their times.
struct tVorlaDragIndicator
{
    float Minimum = 0;
    tDateTime MinimumTime = 0;
    float Maximum = 0;
    tDateTime MaximumTime = 0;
};

// Measuring range of the sensor module and the unit it is given in.
struct tVorlaSMURange
{
    float Minimum = 0;
    float Maximum = 0;
    quint8 UnitCode = 0;
};

// The service level of the Vorla and VorlaSF6 instruments: protected access, the firmware update from an Intel HEX
// image, the maker's operation-hours counter, production and adjustment commands and the tunnel to the sensor
// module. Binary values travel after the command text; reals as IEEE 754 single precision, least significant byte
// first, unless a command says otherwise.
//
// Failures raise eVorlaException with the command's error text, except the firmware update (eException with a
// text for the user) and the tunnel requests, which return false and leave the reason in SMUError().
class tVorla_KnowHow : public tVorla
{
public:
    static constexpr int cFirmwareBlockSize = 128;
    static constexpr int cFirmwareBlockSizeLowEnergy = 32;
    static constexpr int cFirmwareBlockAttempts = 3;
    static constexpr std::uint32_t cSMUTunnelTimeoutMs = 5000;
    static constexpr std::uint32_t cSMUTunnelModeTimeoutMs = 4000;
    static constexpr std::uint32_t cSelftestSilenceMs = 500;

    // Tunnel request identifiers; the sensor module answers with the identifier plus 80 hex.
    enum tSMURequest : quint8 {
        srMW = 1,
        srWE = 3,
        srInitStringRead = 7,
        srPTMWRead = 8,
        srLinActiveWrite = 25,
        srLinActiveRead = 26,
        srLinTabWrite = 27,
        srLinTabRead = 28,
        srNpSpKorrWrite = 29,
        srNpSpKorrRead = 30,
        srProdRelWrite = 42,
        srProdRelRead = 43,
    };

    using tVorla::tVorla;

    // The two bytes that open the instrument's service level, high byte first; fixed when the program is built.
    static QByteArray ServiceAccessCode();

    // "PROT.WREN;" with the service access code; true when the instrument answers "TRUE".
    bool EnableProtectedAccess();

    // Uploads the image of pHexFile in blocks of 128 bytes (32 over Low Energy), each tried up to three times,
    // then starts flashing with "PROT.FLSH" and returns whether the instrument accepted that. The image must cover
    // every address from 0 to its highest one: an image with a gap is refused before anything is sent, since
    // guessing the missing bytes could leave an instrument with broken firmware. Raises eException for a refused
    // image, refused protected access, a block refused three times or a cancel from pProgressCallback; a failed or
    // cancelled update never sends "PROT.FLSH" and can be started again from the beginning.
    bool UpdateFirmware(const tIntelHexFile &pHexFile, const tFirmwareUpdateProgressCallback &pProgressCallback = {},
                        const tStartFirmwareFlashCallback &pStartFlashCallback = {});

    // The maker's operation-hours counter: read least significant byte first, written most significant first.
    std::uint32_t GetOperationHoursVELK();
    void SetOperationHoursVELK(std::uint32_t pHours);

    // Service commands
    QString GetPINCode();
    void GetPINCode(QString &pUserPIN, QString &pAdminPIN);
    float GetZeroOffset();
    void SetZeroOffset(float pValue);
    void ClearDragIndicators();
    tVorlaDragIndicator GetDragIndicatorPressure();
    tVorlaDragIndicator GetDragIndicatorTemperature();
    tVorlaManufacturerStatus GetManufacturerStatus();
    void SetManufacturerStatus(tVorlaManufacturerStatus pStatus);
    void SetFactoryResetState();
    void SetSerialnumber(const QString &pSerialnumber);
    void SetManufacturer(const QString &pManufacturer);
    void SetDeviceName(const QString &pDeviceName);
    void SetModel(const QString &pModel);
    void SetDateOfManufacture(tDateTime pDate);
    void SetDateOfCalibration(tDateTime pDate);
    void SetAccuracy(float pValue);
    // The lists of reals: pExpectedCount is the number of values the caller knows the instrument holds (the
    // answer must have exactly that many); negative when unknown.
    QList<float> GetCoefficients(int pExpectedCount = -1);
    void SetCoefficients(const QList<float> &pCoefficients);
    void GetThresholdFilter(float &pThreshold, float &pFilterLevel);
    void SetThresholdFilter(float pThreshold, float pFilterLevel);
    QList<float> GetADCCoefficients(int pExpectedCount = -1);
    void SetADCCoefficients(const QList<float> &pCoefficients);
    tVorlaOptions GetOptions();
    void SetOptions(tVorlaOptions pOptions);
    tVorlaSMURange GetSMURange();
    void SetTurnDownRange(float pMinimum, float pMaximum, quint8 pUnitCode);
    tVorlaContrast GetDisplayContrast();
    void SetDisplayContrast(tVorlaContrast pContrast);
    void ActivateSMUTunnelMode();
    void ActivateBluetoothTestMode();
    QList<float> GetSMUModeAdjustmentDiffCoefficients(int pExpectedCount = -1);
    void SetSMUModeAdjustmentDiffCoefficients(const QList<float> &pCoefficients);
    void SetHWVersionAWE(quint8 pMajor, quint8 pMinor, quint8 pPatch);
    void SetSerialnumberAWE(std::uint32_t pSerialnumber);
    float GetBatteryVoltage();
    // Everything the instrument reports until it has been silent for 500 ms.
    QString StartSelftest();
    void SwitchOnBacklight();

    // Sensor-module tunnel. Each returns false on failure with the reason in SMUError(); a table or correction
    // outside what the module takes raises eVorlaException before anything is sent. Payload numbers are least
    // significant byte first.
    bool SMU_PR_ACOM_MW(float &pPressure, float &pTemperature, quint8 &pStatus, quint8 &pCounter);
    bool SMU_PR_ACOM_WE();
    // The module's identification and characteristic data as it sends them.
    bool SMU_PR_ACOM_INIT_STRING_READ(QByteArray &pData);
    // Raw and processed pressure and temperature readings as the module sends them.
    bool SMU_PR_ACOM_PT_MW_READ(QByteArray &pData);
    bool SMU_PR_ACOM_LIN_ACTIVE_WRITE(bool pActive);
    bool SMU_PR_ACOM_LIN_ACTIVE_READ(bool &pActive);
    // 2 to 11 points, sent as their count and then raw and corrected value of each point.
    bool SMU_PR_ACOM_LINTAB_WRITE(const QList<tSMULinearisationPoint> &pTable);
    bool SMU_PR_ACOM_LINTAB_READ(QList<tSMULinearisationPoint> &pTable);
    // Zero correction -0.2 to 0.2, span correction 0.8 to 1.2.
    bool SMU_PR_ACOM_NPSP_KORR_WRITE(float pZero, float pSpan);
    bool SMU_PR_ACOM_NPSP_KORR_READ(float &pZero, float &pSpan);
    bool SMU_PR_ACOM_PRODREL_WRITE(quint16 pFlags);
    bool SMU_PR_ACOM_PRODREL_READ(quint16 &pFlags);

    // One tunnel request: the frame is identifier, payload length, payload and CRC-16/CCITT-FALSE (high byte
    // first), sent after "PROT.SMU;". True with the module's payload in pResponse when the answer is whole.
    bool SendSMURequest(quint8 pRequestId, const QByteArray &pPayload, QByteArray &pResponse);

private:
    // The error of a service command; raised as eNoAnswer<…> when the exchange brought no answer at all.
    [[noreturn]] void Raise(const char *pErrorText, const QByteArray &pAnswer = {});
    // Sends a firmware block or the flash command once; true when the instrument answers "TRUE".
    bool SendFirmwareCommand(const QByteArray &pCommand);
    // A query whose answer is binary: complete only once pMinBytes have arrived and a terminator follows, so a
    // data byte 13 cannot cut the answer short. Empty after the time-out.
    QByteArray BinaryQuery(const QByteArray &pCommand, int pMinBytes);
    // A query answering a list of 4-byte reals and the terminator: with pExpectedCount >= 0 complete once that
    // many reals and one byte more are in, otherwise at a terminator on a value boundary that nothing follows.
    // True with the reals' bytes in pValues when the list ends with the terminator where it should.
    bool RealListQuery(const QByteArray &pCommand, int pExpectedCount, QByteArray &pValues);
    void ServiceSet(const QByteArray &pCommand, const char *pErrorText,
                    std::uint32_t pTimeoutMs = cCommandTimeoutMs);
    tVorlaDragIndicator DragIndicator(const char *pCommand, const char *pErrorText);
    QList<float> RealList(const char *pCommand, const char *pErrorText, int pExpectedCount);
    quint8 QueryByte(const char *pCommand, const char *pErrorText);

    QString mSelfTestResponseBuffer;
};
