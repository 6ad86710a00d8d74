// Firmware upload of tTesmo: the image in blocks of 128 bytes, then the flash command.
#include "hardware/devices/Tesmo.h"

#include "core/LoggingCategories.h"

#include "hardware/devices/IntelHexFile.h"
#include "hardware/protocol/AnswerChecks.h"
#include "hardware/protocol/BinaryEncoding.h"
#include "hardware/protocol/TesmoException.h"

#include <QCoreApplication>

namespace
{

// Equal or lower major releases pass: old 3 with new 3 or new 2 goes on, while old 3 with new 4
// raises before anything is sent.
void CheckRelease(std::uint16_t pOldMajorRelease, std::uint16_t pNewMajorRelease)
{
    // An image of a newer major release than the instrument runs would not fit its boot loader.
    if (pNewMajorRelease > pOldMajorRelease)
        throw eException(QStringLiteral("major release is invalid"));
}

// Logs the failure and raises a general exception with the same message, so the caller sees the first error.
[[noreturn]] void Rethrow(const char *pWhere, const std::exception &pError)
{
    const QString message = ExceptionMessage(pError);
    qCDebug(lcDevices, "Error %s: %s", pWhere, qUtf8Printable(message));
    throw eException(message);
}
} // namespace

// Sends pImage in consecutive blocks, each at its own offset, and stops at the first block not
// answered "TRUE". A 300-byte image goes out as 128, 128 and 44 bytes at offsets 0, 128 and 256,
// reporting 42, 85 and 100 percent.
void tTesmo::UploadFirmwareData(const QByteArray &pImage)
{
    try
    {
        const qsizetype length = pImage.size();
        qsizetype sent = 0;
        while (sent < length)
        {
            const qsizetype blockLength = std::min<qsizetype>(cFirmwareBlockSize, length - sent);
            const QByteArray command =
                BuildCommand(tCommand::SetUploadFirmware) +
                EncodeTesmoFirmwareBlock(quint32(sent), QByteArray::fromRawData(pImage.constData() + sent, blockLength));
            if (!SetExchange(command))
                Fail(tCommand::SetUploadFirmware);
            sent += blockLength;
            if (mOnProgressFirmwareUpload)
            {
                bool cancel = false;
                // The offset is widened before it is multiplied by 100, so a large offset cannot
                // overflow the product.
                mOnProgressFirmwareUpload(int(std::int64_t(sent) * 100 / length), cancel);
                if (cancel)
                    throw eException(QCoreApplication::translate("tTesmo", "Firmware-Upload abgebrochen"));
            }
        }
    }
    catch (const std::exception &error)
    {
        // Every failure, a cancel included, leaves as eException with the same message. The
        // callers catch it once more and pass it on unchanged.
        Rethrow("UploadFirmwareData", error);
    }
}

void tTesmo::UploadFirmwareFile(const QByteArray &pFwBinFile, std::uint16_t pOldMajorRelease,
                                std::uint16_t pNewMajorRelease,
                                const tOnProgressFirmwareUpload &pProgressFirmwareUploadEvent)
{
    try
    {
        CheckRelease(pOldMajorRelease, pNewMajorRelease);
        // The callback is stored before the image is checked and kept after the upload, so
        // UploadFirmwareData reports to the callback of the latest call.
        mOnProgressFirmwareUpload = pProgressFirmwareUploadEvent;
        if (pFwBinFile.isEmpty())
            throw eException(QStringLiteral("firmware image is empty"));
        UploadFirmwareData(pFwBinFile);
    }
    catch (const std::exception &error)
    {
        Rethrow("UploadFwFile", error);
    }
}

void tTesmo::UploadFirmwareFile(const tIntelHexFile &pFwHexFile, std::uint16_t pOldMajorRelease,
                                std::uint16_t pNewMajorRelease,
                                const tOnProgressFirmwareUpload &pProgressFirmwareUploadEvent)
{
    try
    {
        CheckRelease(pOldMajorRelease, pNewMajorRelease);
        mOnProgressFirmwareUpload = pProgressFirmwareUploadEvent;
        const auto &data = pFwHexFile.Data();
        if (data.isEmpty())
            throw eException(QStringLiteral("firmware image is empty"));
        // The image starts at address 0; an address beyond what a Tesmo can hold means a wrong file.
        if (data.firstKey() < 0 || pFwHexFile.MaxAddress() >= cMaxHexImageSize)
            throw eException(QStringLiteral("firmware image address out of range"));
        // The image is zero-filled up to and including MaxAddress, then each stored byte is put at
        // its address. Bytes at 0 to 9 and at 20 give a 21-byte image whose bytes 10 to 19 are
        // zero.
        QByteArray image(qsizetype(pFwHexFile.MaxAddress()) + 1, '\0');
        for (auto it = data.cbegin(); it != data.cend(); ++it)
            image[it.key()] = char(it.value());
        UploadFirmwareData(image);
    }
    catch (const std::exception &error)
    {
        Rethrow("UploadFirmwareFile", error);
    }
}

void tTesmo::FlashFirmwareFile(bool &pStatus)
{
    // A "FALS" answer only sets pStatus to false; a length error from SetExchange still raises.
    pStatus = SetExchange(BuildCommand(tCommand::SetFlashFirmware));
}
