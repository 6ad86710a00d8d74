#include "ui/workplace/FrmWorkplace.h"

#include "archive/ProgramArchive.h"
#include "hardware/bluetooth/DiscoveredDeviceInfo.h"
#include "hardware/bluetooth/stack/BluetoothTypes.h"
#include "ui/bluetooth/BluetoothMonitor.h"
#include "ui/bluetooth/PairingPrompt.h"
#include "ui/common/MessageBoxes.h"
#include "ui/controls/QnComboCOM.h"
#include "ui/logger/LogCsvExport.h"
#include "ui/workplace/WorkplaceModel.h"

#include "ui_FrmWorkplace.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QEventLoop>

#include "core/TickCounter.h"

namespace {
TfrmWorkplace::tOpenConfiguration gOpenConfiguration;
QPointer<TfrmWorkplace> gWindow;
// How often the window takes what the instruments delivered: often enough for a live value, rare enough to keep the
// window's share of a core small.
constexpr int cPumpMs = 250;
} // namespace

void TfrmWorkplace::SetOpenConfiguration(tOpenConfiguration pOpen)
{
    gOpenConfiguration = std::move(pOpen);
}

void ShowWorkplaceWindow(QWidget *pParent)
{
    if (!gWindow) {
        gWindow = new TfrmWorkplace(pParent);
        gWindow->setAttribute(Qt::WA_DeleteOnClose);
        gWindow->setWindowFlag(Qt::Window);
    }
    gWindow->show();
    gWindow->raise();
    gWindow->activateWindow();
}

TfrmWorkplace::TfrmWorkplace(QWidget *pParent)
    : QWidget(pParent), ui(std::make_unique<Ui::TfrmWorkplace>()), mModel(new tWorkplaceModel(this)),
      mWorkplace(std::make_unique<tWorkplace>())
{
    ui->setupUi(this);
    ui->tblInstruments->setModel(mModel);
    // Every column as wide as its texts (a lost instrument's state, a Bluetooth address), the last one the rest.
    ui->tblInstruments->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->tblInstruments->horizontalHeader()->setStretchLastSection(true);
    // The instruments' names come after the window is shown, a language's texts with it: the trend's choices grow
    // with them (see FillChoices).
    for (QComboBox *box : {ui->cmbStacking, ui->cmbMinuend, ui->cmbSubtrahend, ui->cmbSpan})
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ui->tblInstruments->verticalHeader()->hide();
    ui->splMain->setStretchFactor(1, 3);
    mLeastSize = minimumSize();
    // The table as high as its rows until the user moves the splitter himself: the rest is the trend's.
    connect(ui->splMain, &QSplitter::splitterMoved, this, [this] { mSplitterMoved = true; });
    FillChoices();
    connect(ui->btnAddTesmo, &QPushButton::clicked, this, &TfrmWorkplace::AddTesmoClick);
    connect(ui->btnAddBluetooth, &QPushButton::clicked, this, &TfrmWorkplace::AddBluetoothClick);
    connect(ui->btnRemove, &QPushButton::clicked, this, &TfrmWorkplace::RemoveClick);
    connect(ui->btnConfigure, &QPushButton::clicked, this, &TfrmWorkplace::ConfigureClick);
    connect(ui->tblInstruments, &QTableView::doubleClicked, this, &TfrmWorkplace::ConfigureClick);
    connect(ui->btnStopRetry, &QPushButton::clicked, this, &TfrmWorkplace::StopRetryClick);
    connect(ui->btnSetClocks, &QPushButton::clicked, this, &TfrmWorkplace::SetClocksClick);
    connect(ui->btnRecord, &QPushButton::clicked, this, &TfrmWorkplace::RecordClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->cmbInterval, &QComboBox::currentIndexChanged, this, &TfrmWorkplace::IntervalChanged);
    connect(ui->cmbStacking, &QComboBox::currentIndexChanged, this, [this] {
        ui->trend->SetStacking(ui->cmbStacking->currentIndex() == 1 ? tStackedTrend::tStacking::PerInstrument
                                                                     : tStackedTrend::tStacking::PerMeasurand);
        FitTable();
    });
    connect(ui->cmbMinuend, &QComboBox::currentIndexChanged, this, &TfrmWorkplace::DifferenceChanged);
    connect(ui->cmbSubtrahend, &QComboBox::currentIndexChanged, this, &TfrmWorkplace::DifferenceChanged);
    connect(ui->cmbSpan, &QComboBox::currentIndexChanged, this,
            [this] { ui->trend->FollowNewest(ui->cmbSpan->currentData().toDouble()); });
    connect(ui->trend, &tStackedTrend::CursorMoved, this, [this] { ui->lblCursor->setText(ui->trend->CursorText()); });
    ui->lblCursor->setText(ui->trend->CursorText());
    connect(ui->tblInstruments->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmWorkplace::UpdateButtons);
    connect(&mPump, &QTimer::timeout, this, &TfrmWorkplace::Pump);
    mWorkplace->Start(IntervalMs());
    mTrendOrigin = mWorkplace->StartTime();
    ui->trend->SetOrigin(mTrendOrigin);
    ui->trend->FollowNewest(ui->cmbSpan->currentData().toDouble());
    mPump.start(cPumpMs);
    UpdateButtons();
    UpdateStatus();
    FitLeastSize();
}

void TfrmWorkplace::FitLeastSize()
{
    // As wide as the buttons' texts of the language need, never narrower than the window's own least size.
    setMinimumSize(mLeastSize.expandedTo(layout()->totalMinimumSize()));
}

void TfrmWorkplace::FitTable()
{
    if (mSplitterMoved)
        return;
    QTableView *table = ui->tblInstruments;
    const int rows = std::clamp(mModel->rowCount(), 2, 6);
    const int rowHeight = mModel->rowCount() > 0 ? table->rowHeight(0) : table->verticalHeader()->defaultSectionSize();
    int frame = table->horizontalHeader()->height() + 2 * table->frameWidth();
    if (table->horizontalHeader()->length() > table->viewport()->width())
        frame += table->horizontalScrollBar()->sizeHint().height();
    int height = frame + rows * rowHeight;
    const QList<int> sizes = ui->splMain->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    // The charts keep the room to be read (the table then scrolls, showing two instruments at the least).
    const int beside = sizes.value(1) - ui->trend->height();
    height = std::max(frame + 2 * rowHeight, std::min(height, total - beside - ui->trend->ReadableHeight()));
    if (total > height)
        ui->splMain->setSizes({height, total - height});
}

void TfrmWorkplace::resizeEvent(QResizeEvent *pEvent)
{
    QWidget::resizeEvent(pEvent);
    FitTable();
}

TfrmWorkplace::~TfrmWorkplace()
{
    StopRecording();
    // Every instrument's waits end within a slice; the threads end side by side.
    mWorkplace->Stop();
}

void TfrmWorkplace::FillChoices()
{
    const QSignalBlocker blockInterval(ui->cmbInterval), blockStacking(ui->cmbStacking), blockSpan(ui->cmbSpan);
    // The choices keep their index through a new language; the first fill takes the defaults.
    const int interval = ui->cmbInterval->currentIndex() < 0 ? 1 : ui->cmbInterval->currentIndex();
    ui->cmbInterval->clear();
    for (const int ms : {500, 1000, 2000, 5000, 10000, 60000})
        ui->cmbInterval->addItem(ms < 1000 ? tr("%1 s").arg(QLocale().toString(ms / 1000.0, 'f', 1))
                                           : tr("%1 s").arg(ms / 1000),
                                 ms);
    ui->cmbInterval->setCurrentIndex(interval);
    const int stacking = std::max(ui->cmbStacking->currentIndex(), 0);
    ui->cmbStacking->clear();
    ui->cmbStacking->addItems({tr("je Messgröße"), tr("je Gerät")});
    ui->cmbStacking->setCurrentIndex(stacking);
    const int span = ui->cmbSpan->currentIndex() < 0 ? 1 : ui->cmbSpan->currentIndex();
    ui->cmbSpan->clear();
    ui->cmbSpan->addItem(tr("1 Minute"), 60e3);
    ui->cmbSpan->addItem(tr("10 Minuten"), 600e3);
    ui->cmbSpan->addItem(tr("1 Stunde"), 3600e3);
    ui->cmbSpan->addItem(tr("1 Tag"), 24 * 3600e3);
    ui->cmbSpan->setCurrentIndex(span);
    for (QComboBox *box : {ui->cmbMinuend, ui->cmbSubtrahend}) {
        const QSignalBlocker block(box);
        const int chosen = box->currentData().isValid() ? box->currentData().toInt() : -1;
        box->clear();
        box->addItem(tr("keine"), -1);
        for (const int place : mWorkplace->Places())
            box->addItem(PlaceName(place), place);
        box->setCurrentIndex(std::max(box->findData(chosen), 0));
    }
    // Never narrower than their texts: the instruments' names in the choices may widen the window's least size.
    for (QComboBox *box : {ui->cmbStacking, ui->cmbMinuend, ui->cmbSubtrahend, ui->cmbSpan})
        box->setMinimumWidth(box->sizeHint().width());
    if (layout())
        FitLeastSize();
}

int TfrmWorkplace::IntervalMs() const
{
    return ui->cmbInterval->currentData().isValid() ? ui->cmbInterval->currentData().toInt() : 1000;
}

QString TfrmWorkplace::PlaceName(int pPlace) const
{
    const tWorkplaceInstrument *instrument = mWorkplace->Instrument(pPlace);
    if (!instrument)
        return {};
    const tWorkplaceInstrument::tStatus status = instrument->Status();
    return QStringLiteral("%1 %2").arg(pPlace + 1).arg(status.Identified ? status.Identity.Name()
                                                                         : instrument->Device().Where());
}

int TfrmWorkplace::AddInstrument(const tWorkplaceDevice &pDevice)
{
    for (const int place : mWorkplace->Places())
        if (mWorkplace->Instrument(place)->Device().Where() == pDevice.Where()) {
            ShowMessage(this, tr("%1 gehört schon zum Messplatz.").arg(pDevice.Where()));
            return place;
        }
    const int place = mWorkplace->Add(pDevice);
    mModel->SetRow(place, pDevice, mWorkplace->Instrument(place)->Status());
    mNames[place] = PlaceName(place);
    ui->trend->SetName(place, mNames[place]);
    FillChoices();
    UpdateButtons();
    FitTable();
    return place;
}

void TfrmWorkplace::RemoveInstrument(int pPlace)
{
    if (mRecording && mRecording->Places().contains(pPlace)) {
        ShowMessage(this, tr("Ein Gerät der laufenden Aufzeichnung kann erst nach ihrem Ende entfernt werden."));
        return;
    }
    mWorkplace->Remove(pPlace);
    mModel->RemoveRow(pPlace);
    mNames.remove(pPlace);
    ui->trend->Remove(pPlace);
    FillChoices();
    UpdateButtons();
    FitTable();
}

void TfrmWorkplace::AddTesmoClick()
{
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Tesmo hinzufügen"));
    auto *layout = new QFormLayout(&dialog);
    auto *ports = new tQnComboCOM(&dialog);
    ports->SetShowFriendlyName(true);
    layout->addRow(tr("Anschluss:"), ports);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted || ports->PortNumber() <= 0)
        return;
    tWorkplaceDevice device;
    device.Port = ports->PortNumber();
    AddInstrument(device);
}

void TfrmWorkplace::AddBluetoothClick()
{
    TBluetoothMonitor monitor(DeviceBluetoothNames[tDevice::Vorla]);
    if (!monitor.Execute())
        return;
    const tDiscoveredDeviceInfo &chosen = monitor.SelectedDiscoveredDevice();
    // A classic instrument not paired yet is paired here, as the wireless monitor pairs it; a Low Energy one pairs as
    // it connects.
    if (!PairClassicDevice(this, chosen, TBluetoothMonitor::cPairingClientTimeoutMs))
        return;
    tWorkplaceDevice device;
    device.Family = chosen.DeviceName.contains(DeviceBluetoothNames[tDevice::VorlaSF6], Qt::CaseInsensitive)
                        ? tDevice::VorlaSF6
                        : tDevice::Vorla;
    device.Address = TBluetoothMonitor::AddressText(chosen.DeviceAddress);
    AddInstrument(device);
}

int TfrmWorkplace::SelectedPlace() const
{
    const QModelIndexList rows = ui->tblInstruments->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : mModel->PlaceOfRow(rows.first().row());
}

void TfrmWorkplace::RemoveClick()
{
    const int place = SelectedPlace();
    if (place >= 0)
        RemoveInstrument(place);
}

void TfrmWorkplace::ConfigureClick()
{
    const int place = SelectedPlace();
    tWorkplaceInstrument *instrument = mWorkplace->Instrument(place);
    if (!instrument || !gOpenConfiguration)
        return;
    // The instrument's link goes to its configuration window meanwhile; its turns are gaps until it comes back.
    instrument->SetPaused(true);
    const std::int64_t until = MonotonicMs() + 10000;
    // (A silent instrument gives it back after its time-out; the window goes on meanwhile.)
    while (instrument->Status().State != tWorkplaceInstrument::tState::Paused &&
           instrument->Status().State != tWorkplaceInstrument::tState::Stopped && MonotonicMs() < until) {
        QEventLoop wait;
        QTimer::singleShot(cPumpMs, &wait, &QEventLoop::quit);
        wait.exec();
    }
    gOpenConfiguration(this, instrument->Device());
    if (mWorkplace->Instrument(place) == instrument)
        instrument->SetPaused(false);
}

void TfrmWorkplace::StopRetryClick()
{
    if (tWorkplaceInstrument *instrument = mWorkplace->Instrument(SelectedPlace())) {
        if (instrument->Status().State == tWorkplaceInstrument::tState::Stopped)
            instrument->Start(mWorkplace->StartMs(), mWorkplace->IntervalMs());
        else
            instrument->StopRetrying();
    }
    UpdateButtons();
}

void TfrmWorkplace::SetClocksClick()
{
    QStringList names;
    for (const int place : mWorkplace->Places()) {
        const tWorkplaceInstrument::tStatus status = mWorkplace->Instrument(place)->Status();
        if (status.ClockOffsetSeconds)
            names << QStringLiteral("%1 (%2 s)").arg(PlaceName(place)).arg(*status.ClockOffsetSeconds, 0, 'f', 0);
    }
    if (names.isEmpty()) {
        ShowMessage(this, tr("Kein verbundenes Gerät hat eine Uhr, die sich stellen lässt."));
        return;
    }
    if (!AskYesNo(this, tr("Die Uhren dieser Geräte auf die Zeit des Computers stellen?\n%1")
                            .arg(names.join(u'\n')),
                  false))
        return;
    for (const int place : mWorkplace->Places())
        if (mWorkplace->Instrument(place)->Status().ClockOffsetSeconds)
            mWorkplace->Instrument(place)->SetClock();
}

bool TfrmWorkplace::StartRecording(const QString &pCsvFile, const tCsvExportSettings &pSettings, bool pWorkbook)
{
    if (mRecording || mWorkplace->Places().isEmpty())
        return false;
    mRecordingMessage.clear();
    try {
        mRecording = std::make_unique<tWorkplaceRecording>(
            *mWorkplace, pCsvFile, pSettings, QLocale(),
            [] { return ProgramArchive::Open(tArchiveAccess::Write); },
            [this](const QString &pMessage) { mRecordingMessage = pMessage; }, QString(), pWorkbook);
    } catch (const eException &error) {
        ShowErrorBox(this, error.Message());
        return false;
    }
    UpdateButtons();
    UpdateStatus();
    return true;
}

void TfrmWorkplace::StopRecording()
{
    if (!mRecording)
        return;
    for (const tWorkplaceReading &reading : mWorkplace->Take())
        mRecording->Add(reading);
    mRecording->Finish();
    const QList<qint64> stored = mRecording->Stored();
    mRecordingMessage = stored.isEmpty() ? tr("Aufzeichnung beendet: %1").arg(mRecording->CsvFile())
                                         : tr("Aufzeichnung beendet: %1; im Log-Archiv als Satz „%2“ (%3 Aufzeichnungen)")
                                               .arg(mRecording->CsvFile(), mRecording->SetName())
                                               .arg(stored.size());
    mRecording.reset();
    UpdateButtons();
    UpdateStatus();
}

void TfrmWorkplace::RecordClick()
{
    if (mRecording) {
        StopRecording();
        return;
    }
    const std::optional<tLogCsvExport::tTarget> target = tLogCsvExport::AskTarget(
        this, false, tr("Messplatz %1").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm"))));
    if (!target)
        return;
    StartRecording(target->FileName, target->Settings, target->Workbook);
}

void TfrmWorkplace::IntervalChanged()
{
    if (mRecording) {
        ShowMessage(this, tr("Das Intervall ändert sich erst nach dem Ende der Aufzeichnung."));
        return;
    }
    mWorkplace->Start(IntervalMs());
}

void TfrmWorkplace::DifferenceChanged()
{
    ui->trend->SetDifference(ui->cmbMinuend->currentData().toInt(), ui->cmbSubtrahend->currentData().toInt());
    FitTable();
}

void TfrmWorkplace::Pump()
{
    const QList<tWorkplaceReading> readings = mWorkplace->Take();
    const double originMs = mTrendOrigin * cMSecsPerDay;
    for (const tWorkplaceReading &reading : readings) {
        ui->trend->Add(reading.Place, reading.Sample.Time * cMSecsPerDay - originMs, float(reading.Sample.Pressure),
                       float(reading.Sample.Temperature), reading.PressureUnit, reading.TemperatureUnit);
        if (mRecording)
            mRecording->Add(reading);
    }
    if (mRecording)
        mRecording->Rows();
    bool changed = false, renamed = false;
    for (const int place : mWorkplace->TakeChanged()) {
        if (tWorkplaceInstrument *instrument = mWorkplace->Instrument(place)) {
            mModel->SetRow(place, instrument->Device(), instrument->Status());
            changed = true;
            // Named anew once it is identified: the trend and the choices of the difference then (an open choice is
            // not emptied at every reading).
            if (const QString name = PlaceName(place); name != mNames.value(place)) {
                mNames[place] = name;
                ui->trend->SetName(place, name);
                renamed = true;
            }
        }
    }
    if (renamed)
        FillChoices();
    if (changed)
        FitTable();
    if (!readings.isEmpty() || changed)
        UpdateStatus();
}

void TfrmWorkplace::UpdateButtons()
{
    const int place = SelectedPlace();
    const tWorkplaceInstrument *instrument = mWorkplace->Instrument(place);
    ui->btnRemove->setEnabled(instrument != nullptr);
    ui->btnConfigure->setEnabled(instrument != nullptr && gOpenConfiguration != nullptr);
    ui->btnStopRetry->setEnabled(instrument != nullptr);
    ui->btnStopRetry->setText(instrument && instrument->Status().State == tWorkplaceInstrument::tState::Stopped
                                  ? tr("Wieder verbinden")
                                  : tr("Wiederverbinden anhalten"));
    ui->btnRecord->setText(mRecording ? tr("Aufzeichnung beenden") : tr("Aufzeichnen …"));
    ui->btnRecord->setEnabled(mRecording || !mWorkplace->Places().isEmpty());
    ui->cmbInterval->setEnabled(!mRecording);
}

void TfrmWorkplace::UpdateStatus()
{
    QStringList parts;
    if (mRecording)
        parts << tr("● Aufzeichnung läuft: %1").arg(QFileInfo(mRecording->CsvFile()).fileName());
    // Who fails is named.
    for (const int place : mWorkplace->Places()) {
        const tWorkplaceInstrument::tStatus *status = mModel->Status(place);
        if (status && (status->State == tWorkplaceInstrument::tState::Silent ||
                       status->State == tWorkplaceInstrument::tState::Reconnecting))
            parts << QStringLiteral("%1: %2").arg(PlaceName(place), tWorkplaceModel::StateText(*status));
    }
    if (!mRecordingMessage.isEmpty())
        parts << mRecordingMessage;
    ui->lblStatus->setText(parts.join(QStringLiteral(" · ")));
}

void TfrmWorkplace::closeEvent(QCloseEvent *pEvent)
{
    if (mRecording && !AskYesNo(this, tr("Die Aufzeichnung beenden und den Messplatz schließen?"), false)) {
        pEvent->ignore();
        return;
    }
    StopRecording();
    mPump.stop();
    mWorkplace->Stop();
    pEvent->accept();
}

void TfrmWorkplace::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(pEvent);
}

void TfrmWorkplace::Retranslate()
{
    ui->retranslateUi(this);
    ui->lblCursor->setText(ui->trend->CursorText());
    FillChoices();
    mModel->Retranslate();
    UpdateButtons();
    UpdateStatus();
    FitLeastSize();
}
