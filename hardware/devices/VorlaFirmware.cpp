// Firmware update of tVorla_KnowHow: the image of an Intel HEX file in blocks, then the flash command.
#include "hardware/devices/Vorla_KnowHow.h"

#include "core/Exception.h"
#include "core/LoggingCategories.h"
#include "hardware/devices/IntelHexFile.h"
#include "hardware/protocol/BinaryEncoding.h"

#include <QCoreApplication>

namespace
{

constexpr const char *cFirmwareBlock = "PROT.HEX;";
constexpr const char *cFirmwareFlash = "PROT.FLSH";

// The instrument writes every address from 0 upwards; an image with a hole would need the missing bytes guessed,
// and a wrong guess can leave the instrument without working firmware. Such an image is refused before the
// instrument is touched.
void CheckImage(const tIntelHexFile &pHexFile)
{
    const auto &data = pHexFile.Data();
    if (data.isEmpty())
        throw eException(QCoreApplication::translate("tVorla_KnowHow", "Die Firmwaredatei enthält keine Daten"));
    std::int32_t expected = 0;
    for (auto it = data.keyBegin(); it != data.keyEnd(); ++it, ++expected)
        if (*it != expected)
            break;
    if (expected <= pHexFile.MaxAddress())
        throw eException(QCoreApplication::translate("tVorla_KnowHow", "Die Firmwaredatei ist unvollständig: Adresse %1 fehlt")
                             .arg(QStringLiteral("%1").arg(expected, 8, 16, QLatin1Char('0')).toUpper()));
}

QByteArray BlockCommand(const tIntelHexFile &pHexFile, std::int32_t pStart, int pLength)
{
    QByteArray command(cFirmwareBlock);
    AppendBigEndian32(command, quint32(pStart));
    command.append(char(quint8(pLength)));
    const auto &data = pHexFile.Data();
    for (std::int32_t address = pStart; address < pStart + pLength; ++address)
        command.append(char(data.value(address)));
    return command;
}
} // namespace

bool tVorla_KnowHow::SendFirmwareCommand(const QByteArray &pCommand)
{
    const QByteArray terminator = Terminator();
    // The answer is "TRUE" or "FALS" with the terminator; the instrument's Bluetooth module may put a stray byte in
    // front of the word. The time-out starts anew with every chunk. Only the end of the answer counts: an earlier
    // "TRUE" among the bytes (the late answer to an earlier block or attempt) accepts nothing.
    const auto endsWithWord = [&terminator](const QByteArray &pReceived, const char *pWord) {
        return pReceived.endsWith(QByteArray(pWord) + terminator);
    };
    const QByteArray answer =
        Exchange(
            pCommand, cCommandTimeoutMs,
            [&](const QByteArray &pReceived, quint32 &pNewTimeoutMs) {
                pNewTimeoutMs = cCommandTimeoutMs;
                return endsWithWord(pReceived, "TRUE") || endsWithWord(pReceived, "FALS");
            },
            false, 0, cFirmwareAnswerOverallMs);
    return endsWithWord(answer, "TRUE");
}

bool tVorla_KnowHow::UpdateFirmware(const tIntelHexFile &pHexFile,
                                    const tFirmwareUpdateProgressCallback &pProgressCallback,
                                    const tStartFirmwareFlashCallback &pStartFlashCallback)
{
    CheckImage(pHexFile);
    const int blockSize = IsLowEnergy() ? cFirmwareBlockSizeLowEnergy : cFirmwareBlockSize;
    const std::int32_t maxAddress = pHexFile.MaxAddress();

    if (!EnableProtectedAccess())
        throw eException(QCoreApplication::translate("tVorla_KnowHow", "Fehler beim Initialisieren des Updates"));

    std::int32_t start = 0;
    for (;;) {
        const int length = int(std::min<std::int64_t>(blockSize, std::int64_t(maxAddress) - start + 1));
        const std::int32_t end = start + length - 1;
        const QByteArray command = BlockCommand(pHexFile, start, length);

        bool accepted = false;
        for (int attempt = 1; attempt <= cFirmwareBlockAttempts && !accepted; ++attempt) {
            accepted = SendFirmwareCommand(command);
            if (!accepted)
                qCDebug(lcDevices, "firmware block at %08X refused (attempt %d)", unsigned(start), attempt);
        }
        if (!accepted)
            throw eException(QCoreApplication::translate("tVorla_KnowHow", "Fehler beim Hochladen der Firmwaredatei"));

        if (pProgressCallback) {
            const double progress = maxAddress > 0 ? double(end) / double(maxAddress) * 100.0 : 100.0;
            bool cancel = false;
            pProgressCallback(progress, cancel);
            if (cancel)
                throw eException(QCoreApplication::translate("tVorla_KnowHow", "Firmwareupdate abgebrochen"));
        }
        if (end >= maxAddress)
            break;
        start = end + 1;
    }

    if (pStartFlashCallback)
        pStartFlashCallback();
    const bool flashing = SendFirmwareCommand(QByteArray(cFirmwareFlash));
    qCDebug(lcDevices, "flash command %s", flashing ? "accepted" : "refused");
    return flashing;
}
