#include "ui/frame/FrmDeviceConfig.h"

#include "ui/frame/FrmConfigBase.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/WheelGuard.h"
#include "ui/common/WindowPlacement.h"
#include "ui_FrmDeviceConfig.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QProgressBar>

#include <algorithm>

namespace {
// The status bar lies below the frame.
constexpr int cStatusBarHeight = 20;
// The window opens this large where the screen has room: the pages are designed for their least size, but a log's
// list, chart and test figures gain from every pixel.
constexpr QSize cOpeningSize(1200, 860);
}

TfrmDeviceConfig::TfrmDeviceConfig(const QString &pDeviceName, QWidget *pParent)
    : QDialog(pParent), ui(std::make_unique<Ui::TfrmDeviceConfig>())
{
    ui->setupUi(this);
    setWindowTitle(pDeviceName);
    // A wheel turn over a field scrolls the page; it writes nothing to the instrument unless the field has the
    // keyboard focus, however the window was opened.
    InstallWheelGuard();
    // The frame's designed size is the least the window needs; a technician may enlarge it (a log's chart and
    // list gain from every pixel) or maximise it.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    ui->pbStatus->setRange(0, 1000);
    ui->pbStatus->hide();
    ui->StatusBar->setFixedHeight(cStatusBarHeight);
    setMinimumSize(size());
}

TfrmDeviceConfig::~TfrmDeviceConfig()
{
    // The frame may still report while it is torn down; nothing is left to show it.
    if (FConfigFrame)
        FConfigFrame->SetOnStatus(nullptr);
}

void TfrmDeviceConfig::SetConfigFrame(TfrmConfigBase *pFrame)
{
    FConfigFrame = pFrame;
    if (!pFrame)
        return;
    pFrame->setParent(ui->pnFrame);
    pFrame->installEventFilter(this);
    pFrame->move(0, 0);
    pFrame->SetOnStatus([this](TfrmConfigBase *Sender, bool pShowStatus, int pStatus) {
        FrameStatus(Sender, pShowStatus, pStatus);
    });
    connect(pFrame, &TfrmConfigBase::StatusTextChanged, ui->StatusBar, [this](const QString &pText) {
        if (pText.isEmpty())
            ui->StatusBar->clearMessage();
        else
            ui->StatusBar->showMessage(pText);
    });
    pFrame->show();
}

void TfrmDeviceConfig::FrameStatus(TfrmConfigBase *, bool pShowStatus, int pStatus)
{
    ui->pbStatus->setVisible(pShowStatus);
    ui->pbStatus->setMaximum(1000);
    ui->pbStatus->setValue(qBound(0, pStatus, 1000));
}

bool TfrmDeviceConfig::TransferRunning() const
{
    return !ui->pbStatus->isHidden();
}

QString TfrmDeviceConfig::StatusText() const
{
    return ui->StatusBar->currentMessage();
}

QProgressBar *TfrmDeviceConfig::ProgressBar() const
{
    return ui->pbStatus;
}

void TfrmDeviceConfig::FormShow()
{
    ui->pbStatus->hide();
    if (FConfigFrame) {
        mDesignedFrameSize = FConfigFrame->size();
        FitLeastSize(false);
        resize(minimumSize());
    }
    PlaceWindow(this, cOpeningSize, parentWidget());
    LayoutStatusBar();
    if (FConfigFrame)
        FConfigFrame->DoParentFormShow(this);
}

void TfrmDeviceConfig::FitLeastSize(bool pFollow)
{
    // The frame's designed size, wider where the language's texts need more room (French and Russian run longer
    // than German) and taller where a page's rows need it (a Vorla's sensor settings): no page cuts a text or
    // squeezes a field at the window's least size.
    const QSize frame = FConfigFrame->minimumSizeHint();
    const QSize least(std::max(mDesignedFrameSize.width(), frame.width()),
                      std::max(mDesignedFrameSize.height(), frame.height()) + cStatusBarHeight);
    if (least == minimumSize())
        return;
    const bool atLeast = size() == minimumSize();
    setMinimumSize(least);
    // A window kept at its least size stays there, also when the least size shrinks again.
    if (pFollow && atLeast)
        resize(least);
}

bool TfrmDeviceConfig::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // A page's texts changed their size (another language, a page filled on first showing): once the frame's layout
    // has taken it in, the least size follows.
    if (pWatched == FConfigFrame && pEvent->type() == QEvent::LayoutRequest && mShown && !mFitPending) {
        mFitPending = true;
        QMetaObject::invokeMethod(this, [this] {
            mFitPending = false;
            if (FConfigFrame)
                FitLeastSize(true);
        }, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

void TfrmDeviceConfig::LayoutStatusBar()
{
    const int frameHeight = height() - cStatusBarHeight;
    ui->pnFrame->setGeometry(0, 0, width(), frameHeight);
    ui->StatusBar->setGeometry(0, frameHeight, width(), cStatusBarHeight);
    // The frame fills the window above the status bar once it has been shown at its designed size.
    if (FConfigFrame && mShown)
        FConfigFrame->setGeometry(0, 0, width(), frameHeight);
    // Panel 0 takes the width but a small margin; the progress bar sits in it with 2 pixels around.
    ui->pbStatus->setGeometry(2, 2, std::max(0, width() - 15 - 4), cStatusBarHeight - 4);
}

void TfrmDeviceConfig::showEvent(QShowEvent *pEvent)
{
    QDialog::showEvent(pEvent);
    if (!mShown) {
        mShown = true;
        FormShow();
    }
}

void TfrmDeviceConfig::resizeEvent(QResizeEvent *pEvent)
{
    QDialog::resizeEvent(pEvent);
    LayoutStatusBar();
}

bool TfrmDeviceConfig::FormCloseQuery()
{
    if (mCloseConfirmed)
        return true;
    if (!TransferRunning()) {
        const QStringList unsaved = FConfigFrame ? FConfigFrame->UnsavedWork() : QStringList();
        if (unsaved.isEmpty())
            return true;
        const QString question = unsaved.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + tr("Trotzdem schließen?");
        if (!AskYesNo(this, question, false))
            return false;
        mCloseConfirmed = true;
        return true;
    }
    if (!AskYesNo(this, tr("Soll der laufende Transfer wirklich abgebrochen werden?"), false))
        return false;
    // From here on the frame's progress reports go nowhere.
    if (FConfigFrame)
        FConfigFrame->SetOnStatus(nullptr);
    mCloseConfirmed = true;
    return true;
}

void TfrmDeviceConfig::closeEvent(QCloseEvent *pEvent)
{
    if (!FormCloseQuery()) {
        pEvent->ignore();
        return;
    }
    QDialog::closeEvent(pEvent);
}

void TfrmDeviceConfig::keyPressEvent(QKeyEvent *pEvent)
{
    // Escape is pressed to leave a field or a popup; it never ends the connection and drops what the window holds.
    if (pEvent->key() == Qt::Key_Escape) {
        pEvent->accept();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

void TfrmDeviceConfig::reject()
{
    // The close box ends here too.
    if (FormCloseQuery())
        QDialog::reject();
}

void TfrmDeviceConfig::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        const QString caption = windowTitle();
        ui->retranslateUi(this);
        setWindowTitle(caption);  // the model name is no translatable text
    }
    QDialog::changeEvent(pEvent);
}
