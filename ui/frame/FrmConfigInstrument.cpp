#include "ui/frame/FrmConfigInstrument.h"

#include "core/Exception.h"
#include "core/RangeDecimals.h"
#include "ui/common/ChoiceList.h"
#include "ui/common/DmImages.h"
#include "ui/common/FrameActions.h"
#include "ui/common/LocaleNumber.h"
#include "ui/frame/LoggerHost.h"
#include "ui/frame/CalibrationDialog.h"
#include "ui/frame/ProfileDialogs.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/PageReading.h"
#include "ui/common/PendingEdit.h"
#include "ui/common/SettingTexts.h"
#include "ui/common/WaitCursor.h"
#include "ui/logger/LoggerPageDevice.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <cmath>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>

#include <algorithm>

TfrmConfigInstrument::TfrmConfigInstrument(QWidget *pParent) : TfrmConfigBase(pParent)
{
    // The settings catalogue's refusals write their numbers as the pages do.
    tSettingTexts::UseLocaleNumbers();
}

TfrmConfigInstrument::~TfrmConfigInstrument() = default;

void TfrmConfigInstrument::SetUpSkeleton(const tSkeleton &pSkeleton)
{
    mSkeleton = pSkeleton;
    mLoggerPage = pSkeleton.Logger;
    mSkeleton.SwitchOff->raise();
    // Values that only inform are disabled, yet must stay readable.
    setStyleSheet(QStringLiteral("QLineEdit:disabled, QDateEdit:disabled { color: rgb(64, 64, 64); }"));
    SetIcons({{mSkeleton.SwitchOff, "OnOff_VELKblue"},
              {mSkeleton.UpdateFirmware, "FirmwareUpdate_VELKblue"},
              {mSkeleton.CancelUpdateFirmware, "Cancel_VELKblue"}});
    mLoggerPage->setAutoFillBackground(true);

    tmrMessung = new QTimer(this);
    tmrMessung->setInterval(500);
    connect(tmrMessung, &QTimer::timeout, this, &TfrmConfigInstrument::tmrMessungTimer);
    // After a time-out the live values wait twice the time-out before they are tried again.
    mResumeLiveValues = new QTimer(this);
    mResumeLiveValues->setSingleShot(true);
    connect(mResumeLiveValues, &QTimer::timeout, this, &TfrmConfigInstrument::ResumeLiveValues);

    QTabWidget *tabs = mSkeleton.Tabs;
    pmActions = new QMenu(this);
    pmActions->addAction(mSkeleton.Refresh);
    // The profiles: from the context menu and from a button over the tab row.
    auto *saveProfile = mSaveProfile = new QAction(this);
    saveProfile->setObjectName(QStringLiteral("miSaveProfile"));
    auto *applyProfile = mApplyProfile = new QAction(this);
    applyProfile->setObjectName(QStringLiteral("miApplyProfile"));
    connect(saveProfile, &QAction::triggered, this, &TfrmConfigInstrument::SaveProfile);
    connect(applyProfile, &QAction::triggered, this, &TfrmConfigInstrument::ApplyProfile);
    pmActions->addSeparator();
    pmActions->addAction(saveProfile);
    pmActions->addAction(applyProfile);
    mProfileButton = new QToolButton(this);
    mProfileButton->setObjectName(QStringLiteral("btnProfile"));
    mProfileButton->setPopupMode(QToolButton::InstantPopup);
    mProfileButton->addAction(saveProfile);
    mProfileButton->addAction(applyProfile);
    ShowProfileTexts();
    mCommandLock.AddWidget(mProfileButton);
    mCommandLock.AddAction(saveProfile);
    mCommandLock.AddAction(applyProfile);
    auto *checkCalibration = mCheckCalibration = new QAction(this);
    checkCalibration->setObjectName(QStringLiteral("miCheckCalibration"));
    connect(checkCalibration, &QAction::triggered, this, &TfrmConfigInstrument::CheckCalibration);
    pmActions->addAction(checkCalibration);
    mCalibrationButton = new QToolButton(this);
    mCalibrationButton->setObjectName(QStringLiteral("btnCheckCalibration"));
    mCalibrationButton->setDefaultAction(checkCalibration);
    mCommandLock.AddWidget(mCalibrationButton);
    mCommandLock.AddAction(checkCalibration);
    ShowProfileTexts();
    connect(mSkeleton.Refresh, &QAction::triggered, this, &TfrmConfigInstrument::Refresh);
    connect(tabs, &QWidget::customContextMenuRequested, this,
            [this, tabs](const QPoint &pPos) { pmActions->exec(tabs->mapToGlobal(pPos)); });
    connect(tabs, &QTabWidget::currentChanged, this, &TfrmConfigInstrument::PageChanged);

    // The percentage sits inside the battery bar.
    lblBatterylevel = new QLabel(mSkeleton.Battery);
    lblBatterylevel->setObjectName(QStringLiteral("lblBatterylevel"));
    lblBatterylevel->setAlignment(Qt::AlignCenter);
    auto *batteryLayout = new QVBoxLayout(mSkeleton.Battery);
    batteryLayout->setContentsMargins(0, 0, 0, 0);
    batteryLayout->addWidget(lblBatterylevel);

    mLogger = std::make_unique<tLoggerHost>(mLoggerPage);
    PlaceTrend();
    PlaceLiveTestButton();

    // What sends commands on its own is locked while a transfer runs (the cancel button of the upload stays).
    mCommandLock.AddWidget(mSkeleton.SwitchOff);
    mCommandLock.AddWidget(tabs->tabBar());
    mCommandLock.AddAction(mSkeleton.Refresh);
    mCommandLock.SetAround([this] { tmrMessung->stop(); }, [this] { StartMeasuring(); });
    connect(mSkeleton.SwitchOff, &QToolButton::clicked, this, &TfrmConfigInstrument::btnSwitchOffClick);

    new tPendingEdit(mSkeleton.TareValue, [this] {
        SensorEditExit(
            mSkeleton.TareValue,
            [this] {
                // Declined, the typed value stays in the red box, not sent.
                if (!SendTare())
                    throw eSettingValueError(tr("Die neue Tara wurde nicht bestätigt; nichts geschrieben."));
            },
            [this] { ShowTare(); });
    });
    connect(mSkeleton.Tare, &QCheckBox::clicked, this, &TfrmConfigInstrument::chkTareClick);

    connect(mSkeleton.UpdateFirmware, &QToolButton::clicked, this, &TfrmConfigInstrument::btnUpdateFirmwareClick);
    connect(mSkeleton.CancelUpdateFirmware, &QToolButton::clicked, this, [this] { mCancelUpdateFirmware = true; });
}

void TfrmConfigInstrument::SetIcons(std::initializer_list<std::pair<QToolButton *, const char *>> pIcons)
{
    for (const auto &[button, name] : pIcons)
        button->setIcon(TdmImages::Icon(QString::fromLatin1(name)));
}

void TfrmConfigInstrument::PlaceTrend()
{
    // The page's last control in the focus chain: the trend's controls follow it, not the window's last one.
    QWidget *last = nullptr;
    for (QWidget *widget = mSkeleton.Sensor->nextInFocusChain();
         widget != mSkeleton.Sensor && mSkeleton.Sensor->isAncestorOf(widget); widget = widget->nextInFocusChain())
        last = widget;
    mTrend = new tLiveTrend(mSkeleton.Sensor);
    // A recording is stored in the log archive under the instrument the logger page reads.
    mTrend->SetArchiving(
        [this] {
            tArchivedInstrument instrument = mLogger->Identity();
            instrument.Tag = MeasuringPointTag();
            return instrument;
        },
        tmrMessung->interval());
    if (last)
        mTrend->PlaceInTabOrderAfter(last);
    // Below the groups of the Sensor page, in the room the page's spacer kept free.
    auto *grid = qobject_cast<QGridLayout *>(mSkeleton.Sensor->layout());
    if (!grid) {
        mSkeleton.Sensor->layout()->addWidget(mTrend);
        return;
    }
    int row = grid->rowCount();
    for (int i = grid->count() - 1; i >= 0; --i) {
        if (grid->itemAt(i)->spacerItem() == nullptr)
            continue;
        int itemRow = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &itemRow, &column, &rowSpan, &columnSpan);
        delete grid->takeAt(i);
        row = std::min(row, itemRow);
    }
    grid->addWidget(mTrend, row, 0, 1, std::max(1, grid->columnCount()));
    grid->setRowStretch(row, 1);
}

void TfrmConfigInstrument::PlaceLiveTestButton()
{
    btnLiveTest = new QPushButton(mSkeleton.Sensor);
    btnLiveTest->setObjectName(QStringLiteral("btnLiveTest"));
    ShowLiveTestTexts();
    connect(btnLiveTest, &QPushButton::clicked, this, &TfrmConfigInstrument::OpenLiveTest);
    auto *grid = qobject_cast<QGridLayout *>(mSkeleton.Sensor->layout());
    const int index = grid && mTrend ? grid->indexOf(mTrend) : -1;
    if (index < 0) {
        mSkeleton.Sensor->layout()->addWidget(btnLiveTest);
        return;
    }
    // Right above the trend, at its right end.
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    grid->removeWidget(mTrend);
    grid->setRowStretch(row, 0);
    grid->addWidget(btnLiveTest, row, 0, 1, std::max(1, columnSpan), Qt::AlignRight);
    grid->addWidget(mTrend, row + 1, 0, 1, std::max(1, columnSpan));
    grid->setRowStretch(row + 1, 1);
    // In the focus chain after the page's controls, before the trend's.
    QWidget::setTabOrder(btnLiveTest, mTrend);
}

void TfrmConfigInstrument::ShowLiveTestTexts()
{
    btnLiveTest->setText(tr("Prüfung durchführen…"));
    btnLiveTest->setToolTip(tr("Eine Druck- oder Dichtheitsprüfung nach einem Prüfprogramm mit den Messwerten dieser "
                               "Seite durchführen: geführt, mit Protokoll"));
}

void TfrmConfigInstrument::OpenLiveTest()
{
    if (mLiveTest) {
        mLiveTest->raise();
        mLiveTest->activateWindow();
        return;
    }
    mLiveTest = new TfrmLiveTest(
        [this] {
            tArchivedInstrument instrument = mLogger->Identity();
            instrument.Tag = MeasuringPointTag();
            return instrument;
        },
        tmrMessung->interval(), this);
    mLiveTest->setAttribute(Qt::WA_DeleteOnClose);
    // While the window is open the frame stays on the Sensor page, whose readings the test takes, and takes no input
    // at all: no zero, tare, unit or setting written from any page disturbs the test, no page reading interleaves
    // with the readings, and the configuration window does not close under it. The window's own close is the way out.
    mLiveTest->setWindowModality(Qt::WindowModal);
    ShowLiveTestFigures();
    mLiveTest->show();
}

void TfrmConfigInstrument::ShowLiveTestFigures()
{
    if (!mLiveTest)
        return;
    std::optional<double> range, accuracy, resolution;
    QString unit;
    if (mSensorRange && mSensorRange->High > mSensorRange->Low) {
        unit = mSensorRange->Unit;
        range = double(mSensorRange->High);
        resolution = std::pow(10.0, -DecimalsForRange(mSensorRange->Low, mSensorRange->High));
        // The accuracy class is the limit of error in percent of the span.
        if (mAccuracyClass && *mAccuracyClass > 0)
            accuracy = double(*mAccuracyClass / 100 * (mSensorRange->High - mSensorRange->Low));
    }
    mLiveTest->SetInstrumentFigures(unit, range, accuracy, resolution);
    mLiveTest->SetCalibrationDate(mCalibrationDate);
}

void TfrmConfigInstrument::MarkTrend(tLiveTrend::tMarkKind pKind)
{
    if (mTrend)
        mTrend->AddMark(pKind, Now());
}

void TfrmConfigInstrument::TearDown()
{
    // The recording complete before the instrument goes.
    if (mTrend)
        mTrend->StopRecording();
    tmrMessung->stop();
    mResumeLiveValues->stop();
    for (tPendingEdit *edit : findChildren<tPendingEdit *>())
        delete edit;
    mLogger.reset();
}

void TfrmConfigInstrument::DoParentFormShow(QWidget *Sender)
{
    if (!Connected())
        RequestClose(Sender);
    else
        PostPrivateMessage(WM_FIRST_READING);
    PlaceSwitchOffButton();
    // Why a box did not take its value goes to the status bar too, for every page's boxes.
    for (tPendingEdit *edit : findChildren<tPendingEdit *>())
        connect(edit, &tPendingEdit::RefusalChanged, this, &TfrmConfigInstrument::ShowRefusal, Qt::UniqueConnection);
}

void TfrmConfigInstrument::ShowRefusal(const QString &pRefusal)
{
    if (!pRefusal.isEmpty()) {
        mRefusalShown = true;
        ReportStatusText(pRefusal);
    } else if (mRefusalShown) {
        mRefusalShown = false;
        ReportStatusText(QString());
    }
}

namespace {

// Runs a call once the window is on screen and painted (or after cWaitMs at most: a window that stays hidden,
// minimised for instance, does not hold the frame back for ever).
class tOnExposed : public QObject
{
public:
    static constexpr int cWaitMs = 1000;

    tOnExposed(QWindow *pWindow, std::function<void()> pCall) : QObject(pWindow), mCall(std::move(pCall))
    {
        pWindow->installEventFilter(this);
        QTimer::singleShot(cWaitMs, this, [this] { Fire(); });
    }

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        if (pEvent->type() == QEvent::Expose && static_cast<QWindow *>(pWatched)->isExposed())
            QMetaObject::invokeMethod(this, [this] { Fire(); }, Qt::QueuedConnection);
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    void Fire()
    {
        if (!mCall)
            return;
        const std::function<void()> call = std::move(mCall);
        mCall = nullptr;
        deleteLater();
        call();
    }

    std::function<void()> mCall;
};

}  // namespace

void TfrmConfigInstrument::PrivateMessage(int pMessage)
{
    if (pMessage != WM_FIRST_READING)
        return;
    // The window is painted before the first reading starts: each of its commands is answered before the
    // keep-alive's first turn, so a window not yet painted would stay an empty black frame for the whole reading.
    QWindow *shown = window()->windowHandle();
    if (shown && !shown->isExposed() && !mFirstReadingWaited) {
        mFirstReadingWaited = true;
        const QPointer<TfrmConfigInstrument> self(this);
        new tOnExposed(shown, [self] {
            if (self)
                self->PostPrivateMessage(WM_FIRST_READING);
        });
        return;
    }
    StartUp();
}

QStringList TfrmConfigInstrument::UnsavedWork() const
{
    QStringList unsaved;
    const QList<tPendingEdit *> edits = findChildren<tPendingEdit *>();
    if (std::any_of(edits.begin(), edits.end(), [](const tPendingEdit *pEdit) { return pEdit->IsPending(); }))
        unsaved << tr("Rot markierte Änderungen sind noch nicht ins Gerät geschrieben.");
    if (mLogger && mLogger->Page() && mLogger->Page()->HasUnsavedLog())
        unsaved << tr("Log %1 wurde heruntergeladen, aber nicht exportiert.").arg(mLogger->Page()->ShownLogNumber());
    return unsaved;
}

bool TfrmConfigInstrument::HasLoggerPage() const
{
    return mLoggerPage && mSkeleton.Tabs->indexOf(mLoggerPage) >= 0;
}

void TfrmConfigInstrument::AttachLogger(std::unique_ptr<iLoggerPageDevice> pDevice)
{
    mLogger->Attach(
        std::move(pDevice),
        [this](bool pBusy) {
            // A reading or a download of the page: nothing else may send meanwhile. The page locks its own controls
            // and keeps the cancel button of a download usable; the frame locks the way to the other pages and its
            // own commands.
            if (pBusy) {
                mCommandLock.Lock();
            } else {
                mCommandLock.Unlock();
                NoteAnswered(!mLogger->NoAnswer());
            }
        },
        [this](bool pShow, int pStatus) { ReportStatus(pShow, pStatus); });
}

void TfrmConfigInstrument::RemoveLoggerPage()
{
    const QSignalBlocker block(mSkeleton.Tabs);
    mLogger.reset();
    if (!mLoggerPage)
        return;
    mSkeleton.Tabs->removeTab(mSkeleton.Tabs->indexOf(mLoggerPage));
    delete mLoggerPage;
}

void TfrmConfigInstrument::EnablePages(bool pEnabled)
{
    mSkeleton.Tabs->setEnabled(pEnabled);
    if (QWidget *page = mSkeleton.Tabs->currentWidget())
        page->setEnabled(pEnabled);
}

std::unique_ptr<tPageReading> TfrmConfigInstrument::BeginReading(int pSteps)
{
    return std::make_unique<tPageReading>([this](bool pEnabled) { EnablePages(pEnabled); },
                                          [this](bool pShow, int pStatus) { ReportStatus(pShow, pStatus); }, pSteps);
}

bool TfrmConfigInstrument::NoteAnswered(bool pAnswered)
{
    if (mNoAnswerShown != !pAnswered) {
        mNoAnswerShown = !pAnswered;
        ReportStatusText(pAnswered ? QString() : tr("Das Gerät antwortet nicht."));
    }
    return pAnswered;
}

void TfrmConfigInstrument::ShowBattery(int pPercent)
{
    mSkeleton.Battery->setValue(pPercent);
    lblBatterylevel->setText(QStringLiteral("%1%").arg(mSkeleton.Battery->value()));
}

void TfrmConfigInstrument::ReadChoices(tPageReading &pReading, std::initializer_list<tChoiceList *> pLists)
{
    for (tChoiceList *list : pLists) {
        list->ReadBack();
        pReading.Step();
    }
}

void TfrmConfigInstrument::ShowUserUnitRow(const std::array<QLineEdit *, 2> &pRow, const QString &pName,
                                           long double pFactor)
{
    const auto [name, factor] = pRow;
    name->setText(pName);
    factor->setText(tLocaleNumber::Shortest(pFactor));
    tPendingEdit::Of(name)->SetPending(false);
    tPendingEdit::Of(factor)->SetPending(false);
}

void TfrmConfigInstrument::ClearUserUnitRow(const std::array<QLineEdit *, 2> &pRow)
{
    for (QLineEdit *edit : pRow) {
        edit->clear();
        tPendingEdit::Of(edit)->SetPending(false);
    }
}

void TfrmConfigInstrument::PageChanged(int)
{
    // The values stop while another page is shown: a gap in the trend, and the recording closes complete.
    if (mTrend && mSkeleton.Tabs->currentWidget() != mSkeleton.Sensor) {
        mTrend->StopRecording();
        mTrend->AddGap(Now());
    }
    EnablePages(false);
    {
        const tWaitCursor wait;
        StopMeasuring();
        try {
            ReadCurrentPage(true);
        } catch (const std::exception &) {
        }
    }
    EnablePages(true);
}

void TfrmConfigInstrument::Refresh()
{
    // Not while a transfer runs: the page would be read in the middle of it.
    if (mCommandLock.IsLocked())
        return;
    ReadCurrentPage(false);
}

void TfrmConfigInstrument::ReadCurrentPage(bool pWithMeasuredValues)
{
    if (!Connected())
        return;
    QWidget *page = mSkeleton.Tabs->currentWidget();
    // Live values are shown on the Sensor page only, and a pause ends with the page.
    if (page != mSkeleton.Sensor)
        EndLiveValuePause();
    if (page == mSkeleton.General) {
        ReadGeneralPage();
    } else if (page == mSkeleton.Units) {
        ReadUnitsPage();
    } else if (page == mSkeleton.Sensor) {
        // Entering the page or "Aktualisieren" ends a pause of the live values at once. Without
        // pWithMeasuredValues the values follow with the next tick. A family whose values come first shows them
        // with the decimals of the range read before; the next tick has the new ones.
        StopMeasuring();
        EndLiveValuePause();
        const bool valuesFirst = pWithMeasuredValues && MeasuredValuesFirst();
        if (valuesFirst && !ReadMeasuredValues())
            return;
        if (!ReadSensorPage()) {
            PauseLiveValues();
            return;
        }
        if (pWithMeasuredValues && !valuesFirst && !ReadMeasuredValues())
            return;
        StartMeasuring();
    } else if (page != nullptr && page == mLoggerPage) {
        ReadLoggerPage();
    } else if (page == mSkeleton.Firmware) {
        ReadFirmwarePage();
    }
}

void TfrmConfigInstrument::ReadLoggerPage()
{
    if (mLogger)
        mLogger->Read();
}

void TfrmConfigInstrument::btnSwitchOffClick()
{
    // Never in the middle of a transfer.
    if (!Connected() || mCommandLock.IsLocked())
        return;
    if (!AskYesNo(this, tr("Soll das Gerät ausgeschaltet werden?\nDie Verbindung wird dabei beendet."), false))
        return;
    try {
        StopMeasuring();
        SwitchInstrumentOff();
    } catch (const std::exception &) {
        ShowMessage(this, tr("Fehler beim Ausschalten."));
        StartMeasuring();
        return;
    }
    RequestClose(window());
}

void TfrmConfigInstrument::ShowProfileTexts()
{
    mSaveProfile->setText(tr("Profil &speichern…"));
    mApplyProfile->setText(tr("Profil &anwenden…"));
    mProfileButton->setText(tr("&Profil"));
    mProfileButton->setToolTip(tr("Einstellungen als Profil speichern oder ein Profil auf das Gerät anwenden"));
    mProfileButton->adjustSize();
    if (mCheckCalibration) {
        mCheckCalibration->setText(tr("&Kalibrierung prüfen…"));
        mCheckCalibration->setToolTip(
            tr("Das Gerät gegen eine Referenz prüfen, justieren und einen Kalibrierschein ausstellen"));
        mCalibrationButton->adjustSize();
    }
}

void TfrmConfigInstrument::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange && mProfileButton) {
        ShowProfileTexts();
        PlaceSwitchOffButton();
    }
    if (pEvent->type() == QEvent::LanguageChange && btnLiveTest)
        ShowLiveTestTexts();
    TfrmConfigBase::changeEvent(pEvent);
}

void TfrmConfigInstrument::PlaceSwitchOffButton()
{
    PlaceOverTabRow(mSkeleton.SwitchOff, mSkeleton.Tabs);
    if (mProfileButton != nullptr) {
        const QPoint switchOff = mSkeleton.SwitchOff->pos();
        mProfileButton->resize(mProfileButton->sizeHint());
        mProfileButton->move(switchOff.x() - mProfileButton->width() - 8,
                             switchOff.y() + (mSkeleton.SwitchOff->height() - mProfileButton->height()) / 2);
        mProfileButton->raise();
        if (mCalibrationButton != nullptr) {
            mCalibrationButton->resize(mCalibrationButton->sizeHint());
            mCalibrationButton->move(mProfileButton->x() - mCalibrationButton->width() - 8,
                                     switchOff.y() + (mSkeleton.SwitchOff->height() - mCalibrationButton->height()) / 2);
            mCalibrationButton->raise();
        }
    }
}

void TfrmConfigInstrument::CheckCalibration()
{
    if (!Connected() || mCommandLock.IsLocked())
        return;
    // The window reads the instrument itself; the Sensor page's polling waits meanwhile.
    const bool measuring = IsMeasuring();
    StopMeasuring();
    {
        TdlgCalibration dialog(CalibrationDevice(), this);
        dialog.exec();
    }
    if (measuring)
        StartMeasuring();
    Refresh();
}

namespace {
// The instrument is busy with a profile: commands locked, the wait cursor shown.
class tProfileWork
{
public:
    explicit tProfileWork(tCommandLock &pLock) : mLock(pLock)
    {
        mLock.Lock();
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~tProfileWork()
    {
        QApplication::restoreOverrideCursor();
        mLock.Unlock();
    }

private:
    tCommandLock &mLock;
};
}

void TfrmConfigInstrument::SaveProfile()
{
    if (!Connected() || mCommandLock.IsLocked())
        return;
    const std::unique_ptr<iProfileDevice> device = ProfileDevice();
    tProfile profile;
    try {
        const tProfileWork work(mCommandLock);
        profile = device->Read();
    } catch (const std::exception &error) {
        ShowMessage(this, tr("Das Profil konnte nicht gelesen werden.") + u'\n' + QString::fromUtf8(error.what()));
        return;
    }
    TdlgProfileSave dialog(profile, this);
    dialog.exec();
}

void TfrmConfigInstrument::ApplyProfile()
{
    if (!Connected() || mCommandLock.IsLocked())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Profil anwenden"), QString(),
                                                      tr("Profile (*.json);;Alle Dateien (*)"));
    if (path.isEmpty())
        return;
    const std::unique_ptr<iProfileDevice> device = ProfileDevice();
    tProfile profile;
    QList<tProfileItem> items;
    try {
        profile = tProfile::Load(path);
        const tProfileWork work(mCommandLock);
        // The whole profile is checked against the instrument before anything is written.
        const tSettingTarget target = device->Target();
        CheckProfileFits(profile, target);
        items = CheckProfile(profile, target);
        device->Compare(items);
    } catch (const std::exception &error) {
        ShowMessage(this, tr("Das Profil kann auf dieses Gerät nicht angewendet werden.") + u'\n' +
                              QString::fromUtf8(error.what()));
        return;
    }
    TdlgProfileApply dialog(QFileInfo(path).fileName(), profile, items,
                            [&](QList<tProfileItem> &pItems, const std::function<bool(const tProfileItem &)> &pTicked) {
                                const tProfileWork work(mCommandLock);
                                device->Apply(pItems, pTicked);
                            },
                            this);
    dialog.exec();
    // The page shows what the instrument holds now; the others are read when they are opened.
    if (dialog.Written())
        Refresh();
}

void TfrmConfigInstrument::resizeEvent(QResizeEvent *pEvent)
{
    TfrmConfigBase::resizeEvent(pEvent);
    PlaceSwitchOffButton();
}
