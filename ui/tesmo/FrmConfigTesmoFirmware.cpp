// The Firmware page of the Tesmo frame: the instrument's firmware against the image the program carries, and the
// upload of that image.

#include "ui/tesmo/FrmConfigTesmo.h"

#include "ui/tesmo/TesmoForm.h"

#include "core/Exception.h"
#include "hardware/devices/Tesmo.h"
#include "ui/common/CommandLock.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/PageReading.h"

#include <QCoreApplication>
#include <QFile>
#include <QTabBar>

#include <optional>

void TfrmConfigTesmo::OfferFirmwareUpdate()
{
    if (mCurrentFirmwareVersion->CompareTo(tVersionNumber(MinimumUpdateVersion)) < 0) {
        // This instrument cannot take the carried image: it is not offered.
        ui->edtLatestFirmwareVersion->clear();
        throw eException(tr("Firmware-Update wird erst ab Version %1 unterstützt. Bitte wenden Sie sich "
                            "hierfür an Ihren Vertriebspartner.")
                             .arg(MinimumUpdateVersion));
    }
    if (mCurrentFirmwareVersion->CompareTo(*mLatestFirmwareVersion) >= 0)
        throw eException(tr("Firmware ist auf dem aktuellen Stand."));
    ui->btnUpdateFirmware->setEnabled(true);
}

QString TfrmConfigTesmo::FirmwareVersion()
{
    return mDevice ? mDevice->GetFWVersionAWE() : QString();
}

bool TfrmConfigTesmo::UploadFirmware()
{
    if (!mDevice || !mCurrentFirmwareVersion || !mLatestFirmwareVersion || mUploading)
        return false;
    ui->btnUpdateFirmware->setEnabled(false);
    ui->btnCancelUpdateFirmware->setEnabled(true);
    // The events that the progress lets through must not start other commands in the middle of the upload: the
    // tabs, "Aktualisieren" and the switch-off button wait, the cancel button stays usable. The window's progress
    // bar makes closing the window ask first; a confirmed close cancels the upload.
    mUploading = true;
    std::optional<tTransferGuard> transfer(std::in_place, mCommandLock);
    mCancelUpdateFirmware = false;
    ShowFirmwareStatus(tr("Upload starten"));
    bool flashed = false;
    try {
        QFile image(mFirmwareResource);
        if (!image.open(QIODevice::ReadOnly))
            throw eException(tr("Update fehlgeschlagen"));
        const QByteArray data = image.readAll();
        const auto oldRelease = static_cast<std::uint16_t>(mCurrentFirmwareVersion->VersionList().value(0));
        const auto newRelease = static_cast<std::uint16_t>(mLatestFirmwareVersion->VersionList().value(0));
        ReportStatus(true, 0);
        mDevice->UploadFirmwareFile(data, oldRelease, newRelease,
                                    [this](int pProgress, bool &pCancel) { pCancel = ReportUploadProgress(pProgress); });
        mDevice->FlashFirmwareFile(flashed);
        if (!flashed)
            throw eException(tr("Update fehlgeschlagen"));
        ReportStatus(false, 0);
        ShowFirmwareStatus(tr("Bitte Gerät nach Update neu starten und verbinden."));
    } catch (const std::exception &error) {
        ReportStatus(false, 0);
        ShowMessage(this, ExceptionMessage(error));
        ShowFirmwareStatus(QString());
    }
    mUploading = false;
    transfer.reset();
    ui->btnUpdateFirmware->setEnabled(true);
    ui->btnCancelUpdateFirmware->setEnabled(false);
    return flashed;
}
