// The Firmware page of the Vorla frames: the instrument's firmware against the image the program carries, and the
// upload of that image.

#include "ui/vorla/FrmConfigVorla.h"

#include "ui/vorla/VorlaForm.h"

#include "core/Exception.h"
#include "hardware/devices/IntelHexFile.h"
#include "hardware/devices/Vorla_KnowHow.h"
#include "ui/common/CommandLock.h"
#include "ui/common/MessageBoxes.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>

#include <cmath>
#include <optional>

namespace {

// The battery charge an update needs at least, in percent.
constexpr int cMinimumBattery = 50;

}  // namespace

void TfrmConfigVorla::OfferFirmwareUpdate()
{
    std::optional<int> toLatest;
    int toMinimum = 0;
    try {
        toMinimum = mCurrentFirmwareVersion->CompareTo(tVersionNumber(MinimumUpdateVersion));
        toLatest = mCurrentFirmwareVersion->CompareTo(*mLatestFirmwareVersion);
    } catch (const std::exception &) {
        // Another numbering than ours: nothing to compare, nothing to offer.
        ShowFirmwareStatus(tr("Die Firmware-Versionen können nicht verglichen werden."));
    }
    if (!toLatest)
        return;
    if (toMinimum < 0) {
        // This instrument cannot take the carried image: it is not offered.
        ui->edtLatestFirmwareVersion->clear();
        throw eException(tr("Firmware-Update wird erst ab Version %1 unterstützt. Bitte wenden Sie sich "
                            "hierfür an Ihren Vertriebspartner.")
                             .arg(MinimumUpdateVersion));
    }
    if (*toLatest >= 0)
        throw eException(tr("Firmware ist auf dem aktuellen Stand."));
    // A flashed instrument restarts with the new firmware: it is updated again once reconnected.
    ui->btnUpdateFirmware->setEnabled(!mFlashed);
    if (mFlashed)
        ShowFirmwareStatus(tr("Bitte Gerät nach Update neu starten und verbinden."));
}

QString TfrmConfigVorla::FirmwareVersion()
{
    return mDevice ? mDevice->GetFWVersionAWE() : QString();
}

bool TfrmConfigVorla::UploadFirmware()
{
    if (!mDevice || mUploading || mFlashed)
        return false;
    ui->btnUpdateFirmware->setEnabled(false);
    ui->btnCancelUpdateFirmware->setEnabled(true);
    // The events that the progress lets through must not start other commands between the firmware blocks: the
    // tabs, "Aktualisieren", the switch-off button and the live values wait, the cancel button stays usable. The
    // window's progress bar makes closing the window ask first; a confirmed close cancels the upload.
    mUploading = true;
    const QPointer<TfrmConfigVorla> self(this);
    std::optional<tTransferGuard> transfer(std::in_place, mCommandLock);
    try {
        if (mDevice->GetBatteryState() < cMinimumBattery)
            throw eException(
                tr("Batterieladung zu niedrig, muss mindestens %1 % betragen.").arg(cMinimumBattery));
        mCancelUpdateFirmware = false;
        ShowFirmwareStatus(tr("Upload starten"));
        QFile file(mFirmwareResource);
        if (mFirmwareResource.isEmpty() || !file.open(QIODevice::ReadOnly))
            throw eException(tr("Update fehlgeschlagen"));
        tIntelHexFile image;
        image.Load(file);
        ReportStatus(true, 0);
        const bool flashed = mDevice->UpdateFirmware(
            image,
            [this](double pProgress, bool &pCancel) {
                pCancel = ReportUploadProgress(static_cast<int>(std::trunc(pProgress)));
            },
            [this] {
                ShowFirmwareStatus(tr("Upload abgeschlossen"));
                QCoreApplication::processEvents();
            });
        if (!flashed)
            throw eException(tr("Update fehlgeschlagen"));
        mFlashed = true;
        ReportStatus(false, 0);
        ShowFirmwareStatus(tr("Bitte Gerät nach Update neu starten und verbinden."));
    } catch (const std::exception &error) {
        ReportStatus(false, 0);
        // A window that was closed during the upload does not speak any more.
        if (OnStatus())
            ShowMessage(this, ExceptionMessage(error));
        ShowFirmwareStatus(QString());
    }
    mUploading = false;
    transfer.reset();
    ui->btnUpdateFirmware->setEnabled(!mFlashed);
    ui->btnCancelUpdateFirmware->setEnabled(false);
    return mFlashed;
}
