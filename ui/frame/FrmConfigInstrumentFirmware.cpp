// The Firmware page of the configuration frames' skeleton: the carried image, the versions, the question before an
// update and its progress.
#include "ui/frame/FrmConfigInstrument.h"

#include "core/Exception.h"
#include "ui/common/FirmwareImage.h"
#include "ui/common/MessageBoxes.h"
#include "ui/frame/LoggerHost.h"
#include "ui/logger/FrmLoggerPage.h"
#include "ui/logger/LoggerPageDevice.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

void TfrmConfigInstrument::FindFirmwareImage(const QString &pDeviceCode)
{
    mFirmwareResource = tFirmwareImage::Find(pDeviceCode);
    if (mFirmwareResource.isEmpty())
        return;
    try {
        mLatestFirmwareVersion = std::make_unique<tVersionNumber>(tFirmwareImage::VersionOf(mFirmwareResource));
    } catch (const std::exception &) {
        mLatestFirmwareVersion.reset();
    }
}

void TfrmConfigInstrument::ShowFirmwareStatus(const QString &pText)
{
    mSkeleton.FirmwareStatus->showMessage(pText);
}

void TfrmConfigInstrument::ReadFirmwarePage()
{
    EnablePages(false);
    mSkeleton.UpdateFirmware->setEnabled(false);
    try {
        ShowFirmwareStatus(QString());
        mSkeleton.CurrentFirmware->setText(mCurrentFirmwareVersion ? mCurrentFirmwareVersion->Version() : QString());
        mSkeleton.LatestFirmware->setText(mLatestFirmwareVersion ? mLatestFirmwareVersion->Version() : QString());
        // Without an instrument's version or a carried image there is nothing to compare and nothing to offer.
        if (mCurrentFirmwareVersion && mLatestFirmwareVersion)
            OfferFirmwareUpdate();
    } catch (const std::exception &error) {
        // Why no update is offered belongs to the page: a box on every visit of the page would only be in the way.
        ShowFirmwareStatus(ExceptionMessage(error));
    }
    EnablePages(true);
}

void TfrmConfigInstrument::btnUpdateFirmwareClick()
{
    if (!Connected() || !mCurrentFirmwareVersion || !mLatestFirmwareVersion || mUploading)
        return;
    // An update may clear the logger's memory: the logs can be downloaded first, which is the answer taken when
    // the question is just confirmed.
    if (HasLoggerPage() && mLogger && mLogger->Page() && mLogger->Page()->Device()) {
        int logs = -1;
        try {
            logs = mLogger->Page()->Device()->GetLogCount();
        } catch (const std::exception &) {
            // Unknown: asked as if there were logs.
        }
        const QString stored = logs > 0 ? tr("Gespeicherte Logs im Gerät: %1.").arg(logs)
                                        : tr("Im Gerät können Logs gespeichert sein.");
        if (logs != 0 &&
            AskYesNo(this,
                     stored + QLatin1Char('\n') +
                         tr("Sie können beim Firmware-Update verloren gehen. Sollen sie vorher auf der Seite "
                            "Logger heruntergeladen werden?"),
                     true)) {
            mSkeleton.Tabs->setCurrentWidget(mLoggerPage);
            return;
        }
    }
    if (!AskYesNo(this,
                  tr("Soll die Firmware des Geräts von Version %1 auf Version %2 aktualisiert werden?\nDie im Gerät "
                     "gespeicherten Logs können dabei verloren gehen.")
                      .arg(mCurrentFirmwareVersion->Version(), mLatestFirmwareVersion->Version()),
                  false))
        return;
    if (!UploadFirmware())
        return;
    // A flashed instrument is not offered the image again, and the page shows the version it reports now, as the
    // General page does.
    mSkeleton.UpdateFirmware->setEnabled(false);
    if (ReadFirmwareVersion())
        mSkeleton.CurrentFirmware->setText(mCurrentFirmwareVersion->Version());
}

bool TfrmConfigInstrument::ReadFirmwareVersion()
{
    try {
        const QString version = FirmwareVersion();
        if (version.isEmpty())
            return false;
        mCurrentFirmwareVersion = std::make_unique<tVersionNumber>(version);
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

bool TfrmConfigInstrument::ReportUploadProgress(int pPercent)
{
    ShowFirmwareStatus(tr("Upload ... %1 %").arg(pPercent));
    // A window that went away cancels the upload.
    if (OnStatus())
        ReportStatus(true, pPercent * 10);
    else
        mCancelUpdateFirmware = true;
    QCoreApplication::processEvents();
    return mCancelUpdateFirmware || !OnStatus();
}
