#pragma once

#include "hardware/devices/Customization.h"
#include "services/UpdateConnection.h"

#include <QMainWindow>
#include <QMap>
#include <QPixmap>

#include <memory>

namespace Ui {
class TfrmStart;
}
class QLabel;
class QToolButton;
class TfrmInfo;
class tDataDownload;

// The start window: one large button per device family, the menu (exit, language, info) and a status bar that
// announces a newer program version. A family button runs that family's flow: connection dialog, then the
// configuration window with the family's frame. Everything of a flow lives only for the click.
class TfrmStart : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmStart(QWidget *pParent = nullptr);
    ~TfrmStart() override;

    // The info window shown by "Info" (created once by the main program); without one the window makes its own.
    void SetInfoWindow(TfrmInfo *pInfo) { mInfo = pInfo; }

    // The software update's result: whether the program is up to date and the version the server announces.
    // The update check calls this before ShowUpdateInfo(true).
    void SetUpdateState(bool pVersionUpToDate, const QString &pServerVersion);
    // Shows or clears the update notice: "Neue Version %s verfügbar" with the download icon when a newer version
    // exists; nothing when the program is up to date; pShow false clears both.
    void ShowUpdateInfo(bool pShow);
    QString UpdateNoticeText() const;
    bool UpdateIconVisible() const;
    // How the update check reaches the server (tests point it at their own); the built-in server by default.
    // Set before the window is first shown.
    void SetUpdateConnection(const tUpdateConnection &pConnection) { mUpdateConnection = pConnection; }
    // The update check, created when the window is first shown; nullptr before.
    tDataDownload *DataDownload() const { return mDataDownload; }
    // Click on the download icon: downloads, unpacks and opens the new version.
    void imgDownloadClick();

    // The port the connection dialog chooses in advance for the Tesmo (the simulated Tesmo of --simulate); 0: none.
    void SetPreferredTesmoPort(int pPortNumber) { mPreferredTesmoPort = pPortNumber; }

    // A second start asked for this window: out of the minimised state and to the front.
    void RestoreFromSecondStart();

    // The family buttons and menu commands.
    void btnVorlaClick();
    void btnTesmoClick();
    void btnVorlaSF6Click();
    void miBeendenClick();
    void miSpracheClick();
    // The folder a team shares its test programs in, chosen (or cleared) and remembered.
    void miPruefprogrammOrdnerClick();
    void miInfoClick();

    QToolButton *FamilyButton(tDevice pDevice) const;

signals:
    // The download icon of the update notice was clicked (the software update downloads the new version).
    void DownloadRequested();

protected:
    void showEvent(QShowEvent *pEvent) override;
    void closeEvent(QCloseEvent *pEvent) override;
    void changeEvent(QEvent *pEvent) override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void FormShow();
    void SetSubtitle();
    void SetupFamilyButtons();
    void CheckVersion();
    void VersionChecked(bool pVersionUpToDate, const QString &pServerVersion);
    void RunTesmoFlow();
    // Vorla and VorlaSF6: the wireless monitor with the family's name filter, then the configuration window.
    void RunVorlaFlow(tDevice pDevice);
    // Runs a flow; an error that escapes it shows the application's error box, and the window stays usable.
    template <typename F>
    void RunFlow(F pFlow);

    std::unique_ptr<Ui::TfrmStart> ui;
    QLabel *imgDownload = nullptr;
    QLabel *mUpdateText = nullptr;
    TfrmInfo *mInfo = nullptr;
    std::unique_ptr<TfrmInfo> mOwnInfo;
    QMap<QString, QPixmap> mImageCollectionEnabled;
    QMap<QString, QPixmap> mImageCollectionHot;
    bool mShown = false;
    int mPreferredTesmoPort = 0;
    bool mVersionUpToDate = true;
    QString mServerVersion;
    tUpdateConnection mUpdateConnection;
    tDataDownload *mDataDownload = nullptr;
    bool mDownloading = false;
};
