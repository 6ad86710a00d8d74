#include "ui/logger/LoggerSettingsPanel.h"

#include "core/DateTime.h"
#include "core/Exception.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/PendingEdit.h"
#include "ui/common/SettingTexts.h"
#include "ui/common/WritePause.h"
#include "ui/logger/LoggerPageDevice.h"
#include "ui/logger/LoggerPagePieces.h"
#include "ui_FrmLoggerPage.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <algorithm>

namespace
{
// Detaches the check boxes' handlers while the page sets their states itself, and attaches them again.
class tCheckBoxesDetached
{
public:
    explicit tCheckBoxesDetached(std::function<void(bool)> pConnect) : mConnect(std::move(pConnect)) { mConnect(false); }
    ~tCheckBoxesDetached() { mConnect(true); }
    tCheckBoxesDetached(const tCheckBoxesDetached &) = delete;
    tCheckBoxesDetached &operator=(const tCheckBoxesDetached &) = delete;

private:
    std::function<void(bool)> mConnect;
};
} // namespace

tLoggerSettingsPanel::tLoggerSettingsPanel(QWidget *pPageWidget, Ui::TfrmLoggerPage &pUi, tPage pPage)
    : mPageWidget(pPageWidget), ui(pUi), mPage(std::move(pPage))
{
    ui.btnLogStart->setIcon(QIcon(QStringLiteral(":/images/Recorder_Play_VELKblue")));
    ui.btnLogStop->setIcon(QIcon(QStringLiteral(":/images/Recorder_Stop_VELKblue")));
    ui.btnDeleteLastLog->setIcon(QIcon(QStringLiteral(":/images/Dustbin_Redo_Dustbin")));
    ui.btnDeleteAllLogs->setIcon(QIcon(QStringLiteral(":/images/Dustbin_VELKblue_filled")));

    // The two edits that write to the instrument turn red at the first key press, like every such edit.
    new tPendingEdit(ui.edtLogInterval, [this] { edtLogIntervalExit(); });
    new tPendingEdit(ui.edtLogDuration, [this] { edtLogDurationExit(); });
    ui.edtLogInterval->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,9}")),
                                                                    ui.edtLogInterval));
    ui.dtpLogAutostartTime->installEventFilter(this);
    ShowLabels();
    // The fields keep room for a whole duration ("0001:30:00") however long the labels beside them are in the
    // language shown: the labels take the window's room, not the values.
    QStyleOptionFrame frame;
    frame.initFrom(ui.edtLogDuration);
    const QFontMetrics metrics(ui.edtLogDuration->font());
    const int needed = ui.edtLogDuration->style()
                           ->sizeFromContents(QStyle::CT_LineEdit, &frame,
                                              QSize(metrics.horizontalAdvance(QStringLiteral("0000:00:00")) + 4,
                                                    metrics.height()),
                                              ui.edtLogDuration)
                           .width();
    for (QWidget *field : {static_cast<QWidget *>(ui.edtLogInterval), static_cast<QWidget *>(ui.edtLogDuration),
                           static_cast<QWidget *>(ui.dtpLogAutostartTime)}) {
        const int width = std::max(needed, field->minimumSizeHint().width());
        field->setMinimumWidth(width);
        field->setMaximumWidth(std::max(width, field->maximumWidth()));
    }

    connect(ui.btnLogStart, &QToolButton::clicked, this, &tLoggerSettingsPanel::btnLogStartClick);
    connect(ui.btnLogStop, &QToolButton::clicked, this, &tLoggerSettingsPanel::btnLogStopClick);
    connect(ui.btnDeleteLastLog, &QToolButton::clicked, this, &tLoggerSettingsPanel::btnDeleteLastLogClick);
    connect(ui.btnDeleteAllLogs, &QToolButton::clicked, this, &tLoggerSettingsPanel::btnDeleteAllLogsClick);
    connect(ui.dtpLogAutostartTime, &QTimeEdit::timeChanged, this, [this] { mDateTimeChanged = true; });
    ConnectCheckBoxes(true);
}

void tLoggerSettingsPanel::ConnectCheckBoxes(bool pConnect)
{
    if (pConnect) {
        connect(ui.chkLogDuration, &QCheckBox::clicked, this, &tLoggerSettingsPanel::chkLogDurationClick);
        connect(ui.chkLogAutoStart, &QCheckBox::clicked, this, &tLoggerSettingsPanel::chkLogAutoStartClick);
    } else {
        disconnect(ui.chkLogDuration, &QCheckBox::clicked, this, &tLoggerSettingsPanel::chkLogDurationClick);
        disconnect(ui.chkLogAutoStart, &QCheckBox::clicked, this, &tLoggerSettingsPanel::chkLogAutoStartClick);
    }
}

void tLoggerSettingsPanel::ReadMemoryUsage()
{
    int usage = 0;
    try {
        usage = qBound(0, mPage.Device()->GetLogMemoryUsage(), 100);
    } catch (const std::exception &) {
        usage = 0;
    }
    ShowPercent(ui.pgbLogMemoryUsage, ui.lblLogMemoryUsage, usage);
}

void tLoggerSettingsPanel::ReadSettings(bool pTesmo)
{
    tCheckBoxesDetached detached([this](bool pConnect) { ConnectCheckBoxes(pConnect); });
    bool running = false, durationOn = false, autoStartOn = false;
    int interval = 0, hours = 0, minutes = 0, seconds = 0;
    tDateTime autoStart = 0;
    try {
        mPage.Device()->GetLogSettings(running, interval, durationOn, autoStartOn, hours, minutes, seconds,
                                       autoStart);
        ui.btnLogStart->setEnabled(!running);
        ui.btnLogStop->setEnabled(running);
        ui.chkLogDuration->setChecked(durationOn);
        ui.chkLogAutoStart->setChecked(autoStartOn);
        ui.dtpLogAutostartTime->setTime(TimeOf(autoStart));
        const bool zeroDuration = hours == 0 && minutes == 0 && seconds == 0;
        ui.edtLogInterval->setText(pTesmo && interval == 0 ? QString() : QString::number(interval));
        ui.edtLogDuration->setText(pTesmo && zeroDuration
                                       ? QString()
                                       : QString::asprintf("%.4u:%.2u:%.2u", unsigned(hours), unsigned(minutes),
                                                           unsigned(seconds)));
    } catch (const std::exception &) {
        ui.btnLogStart->setEnabled(true);
        ui.btnLogStop->setEnabled(false);
        ui.chkLogDuration->setChecked(false);
        ui.chkLogAutoStart->setChecked(false);
        ui.dtpLogAutostartTime->setTime(QTime(0, 0));
        if (!pTesmo) {
            ui.edtLogInterval->clear();
            ui.edtLogDuration->clear();
        }
    }
    // The picker was set by the program, not by the user.
    mDateTimeChanged = false;
    tPendingEdit::Of(ui.edtLogInterval)->SetPending(false);
    tPendingEdit::Of(ui.edtLogDuration)->SetPending(false);
}

void tLoggerSettingsPanel::btnLogStartClick()
{
    iLoggerPageDevice *device = mPage.Device();
    if (!device)
        return;
    try {
        device->StartLog();
        ui.btnLogStart->setEnabled(false);
        ui.btnLogStop->setEnabled(true);
    } catch (const std::exception &e) {
        ShowMessage(mPageWidget, tr("Fehler beim Ausführen des Befehls") + u'\n' + ExceptionMessage(e));
    }
}

void tLoggerSettingsPanel::btnLogStopClick()
{
    iLoggerPageDevice *device = mPage.Device();
    if (!device)
        return;
    try {
        device->StopLog();
    } catch (const std::exception &e) {
        ShowMessage(mPageWidget, tr("Fehler beim Ausführen des Befehls") + u'\n' + ExceptionMessage(e));
        return;
    }
    if (device->Family() == tLoggerFamily::Tesmo) {
        // A Tesmo closes its log after the answer; the page is read once it has. The page stays busy meanwhile,
        // but the window is not frozen.
        mPage.SetBusy(true);
        QTimer::singleShot(500, this, [this] {
            mPage.SetBusy(false);
            mPage.Read();
        });
    } else {
        ui.btnLogStop->setEnabled(false);
        ui.btnLogStart->setEnabled(true);
        mPage.Read();
    }
}

void tLoggerSettingsPanel::btnDeleteLastLogClick()
{
    iLoggerPageDevice *device = mPage.Device();
    if (!device || !AskYesNo(mPageWidget, tr("Letzten Log löschen?"), false))
        return;
    const int lastLog = ui.cmbLogSelection->count();
    try {
        device->ClearLastLog();
    } catch (const std::exception &e) {
        ShowMessage(mPageWidget, tr("Fehler beim Ausführen des Befehls") + u'\n' + ExceptionMessage(e));
        return;
    }
    // The shown log was the last one: it is gone, and so is what the page showed of it.
    const int shown = mPage.ShownLogNumber();
    if (shown > 0 && shown >= lastLog)
        mPage.ClearShownLog();
    mPage.Read();
}

void tLoggerSettingsPanel::btnDeleteAllLogsClick()
{
    iLoggerPageDevice *device = mPage.Device();
    if (!device || !AskYesNo(mPageWidget, tr("Alle Logs löschen?"), false))
        return;
    try {
        device->ClearAllLogs();
    } catch (const std::exception &e) {
        ShowMessage(mPageWidget, tr("Fehler beim Ausführen des Befehls") + u'\n' + ExceptionMessage(e));
        return;
    }
    mPage.ClearShownLog();
    mPage.Read();
}

void tLoggerSettingsPanel::ShowLabels()
{
    tSettingTexts::ShowLabels({{ui.edtLogInterval, "log-interval"},
                               {ui.edtLogDuration, "log-duration"},
                               {ui.dtpLogAutostartTime, "log-auto-start"}});
}

QString tLoggerSettingsPanel::DurationValue() const
{
    // The box's duration, kept by the instrument while "Aktiv" is off; an empty box is no duration either way.
    const QString duration = ui.edtLogDuration->text().trimmed();
    return ui.chkLogDuration->isChecked() || duration.isEmpty() ? duration : QStringLiteral("off ") + duration;
}

QString tLoggerSettingsPanel::AutoStartValue() const
{
    // The picker shows hours and minutes: the minute as it shows it, kept by the instrument while "Aktiv" is off.
    const QString time = ui.dtpLogAutostartTime->time().toString(QStringLiteral("HH:mm:00"));
    return ui.chkLogAutoStart->isChecked() ? time : QStringLiteral("off ") + time;
}

void tLoggerSettingsPanel::edtLogIntervalExit()
{
    iLoggerPageDevice *device = mPage.Device();
    if (!device)
        return;
    // What the catalogue refuses, or the instrument, leaves the box red with the reason: it is not in the instrument.
    tPendingEdit::Of(ui.edtLogInterval)->Commit([&] {
        device->SendSetting("log-interval", ui.edtLogInterval->text());
        WaitAfterWrite();
    });
}

void tLoggerSettingsPanel::edtLogDurationExit()
{
    iLoggerPageDevice *device = mPage.Device();
    if (!device)
        return;
    tPendingEdit::Of(ui.edtLogDuration)->Commit([&] {
        device->SendSetting("log-duration", DurationValue());
        WaitAfterWrite();
    });
}

void tLoggerSettingsPanel::chkLogDurationClick()
{
    iLoggerPageDevice *device = mPage.Device();
    if (!device)
        return;
    tCheckBoxesDetached detached([this](bool pConnect) { ConnectCheckBoxes(pConnect); });
    bool written = false;
    try {
        device->SendSetting("log-duration", DurationValue());
        WaitAfterWrite();
        written = true;
    } catch (const std::exception &) {
    }
    if (!written)
        ui.chkLogDuration->setChecked(false);
}

void tLoggerSettingsPanel::chkLogAutoStartClick()
{
    iLoggerPageDevice *device = mPage.Device();
    if (!device)
        return;
    tCheckBoxesDetached detached([this](bool pConnect) { ConnectCheckBoxes(pConnect); });
    try {
        device->SendSetting("log-auto-start", AutoStartValue());
        WaitAfterWrite();
    } catch (const std::exception &) {
        ui.chkLogAutoStart->setChecked(false);
    }
}

void tLoggerSettingsPanel::dtpLogAutostartTimeExit()
{
    iLoggerPageDevice *device = mPage.Device();
    if (!device || !mDateTimeChanged)
        return;
    try {
        device->SendSetting("log-auto-start", AutoStartValue());
        mDateTimeChanged = false;
    } catch (const std::exception &e) {
        ShowMessage(mPageWidget, tr("Fehler beim Ausführen des Befehls") + u'\n' + ExceptionMessage(e));
    }
}

bool tLoggerSettingsPanel::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    // The auto-start picker writes when it is left, by Enter or by the focus going elsewhere.
    if (pWatched == ui.dtpLogAutostartTime) {
        if (pEvent->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(pEvent)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                dtpLogAutostartTimeExit();
                return true;
            }
        } else if (pEvent->type() == QEvent::FocusOut) {
            dtpLogAutostartTimeExit();
        }
    }
    return QObject::eventFilter(pWatched, pEvent);
}
