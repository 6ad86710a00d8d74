#include "ui/trend/LiveTrend.h"

#include "archive/ProgramArchive.h"
#include "archive/RecordingSession.h"
#include "core/DateTime.h"
#include "export/LiveRecorder.h"
#include "hardware/protocol/LogValueKind.h"
#include "ui/common/MessageBoxes.h"
#include "ui/logger/LogCsvExport.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Rows beyond the ring's that the chart's lists may hold before they are built anew from it: the work of a
// rebuild is spread over this many readings.
qsizetype Slack(qsizetype pCapacity)
{
    return std::max<qsizetype>(pCapacity / 10, 1);
}
} // namespace

tLiveTrend::tLiveTrend(QWidget *pParent, qsizetype pCapacity) : QWidget(pParent), mRing(pCapacity)
{
    setObjectName(QStringLiteral("LiveTrend"));
    mLists.RelativeTime = false;
    mLists.AddCategory(vkTemp);

    cmbWindow = new QComboBox(this);
    cmbWindow->setObjectName(QStringLiteral("cmbTrendWindow"));
    // A turn of the wheel over the box does not change the window while the user scrolls the page.
    cmbWindow->setFocusPolicy(Qt::StrongFocus);
    for (const int seconds : cWindows)
        cmbWindow->addItem(QString(), seconds);
    cmbWindow->setCurrentIndex(1);
    connect(cmbWindow, &QComboBox::currentIndexChanged, this,
            [this](int pIndex) { SetWindow(cmbWindow->itemData(pIndex).toInt()); });

    btnPause = new QToolButton(this);
    btnPause->setObjectName(QStringLiteral("btnTrendPause"));
    btnPause->setCheckable(true);
    connect(btnPause, &QToolButton::toggled, this, &tLiveTrend::SetPaused);

    btnRecord = new QToolButton(this);
    btnRecord->setObjectName(QStringLiteral("btnRecord"));
    btnRecord->setCheckable(true);
    connect(btnRecord, &QToolButton::clicked, this, [this](bool pChecked) {
        if (pChecked) {
            AskRecording();
        } else {
            StopRecording();
            // Said once the archive has answered: the store runs on the archive's thread.
            mTellStored = true;
            TellStored();
        }
        btnRecord->setChecked(IsRecording());
    });

    // The labels change with every reading: plain text (no text document behind them) and a height that does not
    // change, so that a new reading relays nothing out and repaints only what changed.
    lblRecording = new QLabel(this);
    lblRecording->setObjectName(QStringLiteral("lblRecording"));
    lblRecording->setTextFormat(Qt::PlainText);
    lblRecording->setMinimumWidth(0);
    lblRecording->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    mChart = new tTrendChart(this);
    mChart->setObjectName(QStringLiteral("TrendChart"));
    // Small enough for the least window of the family with the most live values.
    mChart->setMinimumSize(240, 110);
    connect(mChart, &tTrendChart::Navigating, this, [this] { SetPaused(true); });

    lblStatistics = new QLabel(this);
    lblStatistics->setObjectName(QStringLiteral("lblTrendStatistics"));
    lblStatistics->setTextFormat(Qt::PlainText);
    lblStatistics->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    lblStatistics->setFixedHeight(2 * lblStatistics->fontMetrics().lineSpacing() + 2);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(cmbWindow);
    bar->addWidget(btnPause);
    bar->addWidget(btnRecord);
    bar->addWidget(lblRecording, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addLayout(bar);
    layout->addWidget(mChart, 1);
    layout->addWidget(lblStatistics);

    Retranslate();
    Rebuild();
}

tLiveTrend::~tLiveTrend()
{
    // The file complete, whatever closes the page; the archive's copy is stored on the archive's thread after the
    // page has gone (the program's end waits for it), a failure then written to the program's log.
    if (mRecording)
        mRecording->Finish();
}

void tLiveTrend::SetArchiving(std::function<tArchivedInstrument()> pInstrument, int pIntervalMs)
{
    mInstrument = std::move(pInstrument);
    mIntervalMs = pIntervalMs;
}

bool tLiveTrend::IsRecording() const
{
    return mRecording && mRecording->IsRunning();
}

QString tLiveTrend::RecordingFailure() const
{
    return mRecording ? mRecording->CsvFailure() : QString();
}

QList<qint64> tLiveTrend::ArchivedRecording() const
{
    return mRecording && !mRecording->IsRunning() && !mRecording->IsStoring() ? mRecording->Stored() : QList<qint64>();
}

QString tLiveTrend::ArchiveFailure() const
{
    return mRecording ? mRecording->ArchiveFailure() : QString();
}

bool tLiveTrend::IsStoring() const
{
    return mRecording && mRecording->IsStoring();
}

void tLiveTrend::ArchiveAnswered()
{
    // A copy that failed while the file had failed already ends the recording.
    if (btnRecord->isChecked() && !IsRecording())
        RecordingEnded();
    else
        Retranslate();
    TellStored();
}

void tLiveTrend::TellStored()
{
    if (!mTellStored || IsStoring() || IsRecording())
        return;
    mTellStored = false;
    if (!ArchiveFailure().isEmpty() && RecordingFailure().isEmpty())
        ShowMessage(this, tr("Die Aufzeichnung wurde nicht im Log-Archiv abgelegt; die Datei %1 ist "
                             "vollständig.\n\n%2")
                              .arg(QDir::toNativeSeparators(mRecordingFile), ArchiveFailure()));
    else if (!ArchiveFailure().isEmpty())
        ShowMessage(this, tr("Die Aufzeichnung wurde weder vollständig in die Datei %1 geschrieben noch im "
                             "Log-Archiv abgelegt.\n\n%2\n\n%3")
                              .arg(QDir::toNativeSeparators(mRecordingFile), RecordingFailure(), ArchiveFailure()));
}

void tLiveTrend::PlaceInTabOrderAfter(QWidget *pBefore)
{
    QWidget *previous = pBefore;
    for (QWidget *control : {static_cast<QWidget *>(cmbWindow), static_cast<QWidget *>(btnPause),
                             static_cast<QWidget *>(btnRecord)}) {
        QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void tLiveTrend::Retranslate()
{
    const QStringList windows{tr("1 min"), tr("5 min"), tr("15 min"), tr("60 min"), tr("Alles")};
    for (int i = 0; i < cmbWindow->count() && i < windows.size(); ++i)
        cmbWindow->setItemText(i, windows[i]);
    cmbWindow->setToolTip(tr("Gezeigter Zeitraum"));
    btnPause->setText(mPaused ? tr("Weiter") : tr("Anhalten"));
    btnPause->setToolTip(mPaused ? tr("Der Verlauf folgt wieder den neuesten Werten")
                                 : tr("Den Verlauf anhalten, um ältere Werte anzusehen (die Werte werden weiter gesammelt)"));
    btnRecord->setText(IsRecording() ? tr("Aufzeichnung beenden") : tr("Aufzeichnen"));
    // A new recording waits until the last one is put away in the archive.
    btnRecord->setEnabled(!IsStoring());
    btnRecord->setToolTip(IsStoring() ? tr("Die letzte Aufzeichnung wird noch im Log-Archiv abgelegt.")
                                      : tr("Jeden Messwert in eine CSV-Datei schreiben"));
    mChart->SetCaptions(PressureCaption(), TemperatureCaption());
    mChart->SetMarks(Marks());
    UpdateTexts();
}

QString tLiveTrend::TemperatureCaption() const
{
    return mTemperatureUnit.isEmpty() ? tr("Temperatur") : tr("Temperatur") + QStringLiteral(" / ") + mTemperatureUnit;
}

QVector<tTrendChart::tMark> tLiveTrend::Marks() const
{
    QVector<tTrendChart::tMark> marks;
    marks.reserve(mMarks.size());
    for (const auto &[time, kind] : mMarks) {
        switch (kind) {
        case tMarkKind::Zero: marks.append({time, tr("Null")}); break;
        case tMarkKind::Tare: marks.append({time, tr("Tara")}); break;
        case tMarkKind::ClearPeaks: marks.append({time, tr("Spitzen gelöscht")}); break;
        }
    }
    return marks;
}

QString tLiveTrend::PressureCaption() const
{
    const QString caption = mCaption.isEmpty() ? tr("Druck") : mCaption;
    return mPressureUnit.isEmpty() ? caption : caption + QStringLiteral(" / ") + mPressureUnit;
}

void tLiveTrend::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange)
        Retranslate();
    if (pEvent->type() == QEvent::FontChange)
        lblStatistics->setFixedHeight(2 * lblStatistics->fontMetrics().lineSpacing() + 2);
    QWidget::changeEvent(pEvent);
}

void tLiveTrend::AppendToLists(const tLiveSample &pSample)
{
    mLists.mMesswertlisteZeit.append(pSample.Time);
    // A gap is a row without values: the chart breaks its curves there.
    mLists.mMesswertlisteDruck.AppendStored(float(pSample.Pressure));
    if (!std::isfinite(pSample.Pressure))
        mLists.mMesswertlisteDruck.MarkLastError();
    mLists.mMesswertlisteTemperatur.AppendStored(float(pSample.Temperature));
}

void tLiveTrend::Rebuild()
{
    const qsizetype dropped = mLists.RowCount() - mRing.Size();
    mLists.mMesswertlisteZeit.clear();
    mLists.mMesswertlisteDruck.clear();
    mLists.mMesswertlisteTemperatur.clear();
    mLists.mMesswertlisteDruck.reserve(mRing.Size() + Slack(mRing.Capacity()));
    mLists.mMesswertlisteTemperatur.reserve(mRing.Size() + Slack(mRing.Capacity()));
    for (qsizetype i = 0; i < mRing.Size(); ++i)
        AppendToLists(mRing.At(i));
    // Marks older than every kept value leave with them.
    const tDateTime oldest = mRing.IsEmpty() ? 0 : mRing.At(0).Time;
    mMarks.erase(std::remove_if(mMarks.begin(), mMarks.end(), [&](const auto &pMark) { return pMark.first < oldest; }),
                 mMarks.end());
    mLists.PressureUnitName = mLists.PressureCaption = mPressureUnit;
    mLists.TemperatureUnitName = mTemperatureUnit;
    const double first = mChart->ViewFirst() - double(std::max<qsizetype>(dropped, 0));
    const double last = mChart->ViewLast() - double(std::max<qsizetype>(dropped, 0));
    mShownRows = 0;
    mChart->ShowLists(&mLists, PressureCaption(), TemperatureCaption());
    mChart->SetMarks(Marks());
    UpdateTexts();
    // A paused view stays on the values it showed.
    if (mPaused)
        mChart->ZoomTo(first, last);
}

void tLiveTrend::AddSample(const tLiveSample &pSample, const QString &pPressureUnit, const QString &pTemperatureUnit,
                           const QString &pCaption, int pMeasurand)
{
    if (pSample.IsGap()) {
        AddGap(pSample.Time);
        return;
    }
    Record([&](tRecordingSession &pRecording) { pRecording.Add(pSample, pPressureUnit, pTemperatureUnit, pMeasurand); });
    const bool newUnits = pPressureUnit != mPressureUnit || pTemperatureUnit != mTemperatureUnit ||
                          (!pCaption.isEmpty() && pCaption != mCaption);
    if (newUnits) {
        // Values of another unit do not share the axis: the trend starts anew.
        if (pPressureUnit != mPressureUnit || pTemperatureUnit != mTemperatureUnit) {
            mRing.Clear();
            mMarks.clear();
        }
        mPressureUnit = pPressureUnit;
        mTemperatureUnit = pTemperatureUnit;
        if (!pCaption.isEmpty())
            mCaption = pCaption;
        mRing.Append(pSample);
        Rebuild();
    } else {
        mRing.Append(pSample);
        AppendToLists(pSample);
        if (mLists.RowCount() > mRing.Size() + Slack(mRing.Capacity()))
            Rebuild();
    }
    UpdateView();
    UpdateTexts();
}

void tLiveTrend::AddGap(tDateTime pTime)
{
    Record([&](tRecordingSession &pRecording) { pRecording.AddGap(pTime); });
    if (mRing.IsEmpty() || mRing.Newest().IsGap())
        return;
    mRing.AppendGap(pTime);
    AppendToLists(mRing.Newest());
    UpdateView();
    UpdateTexts();
}

void tLiveTrend::AddMark(tMarkKind pKind, tDateTime pTime)
{
    mMarks.append({pTime, pKind});
    mChart->SetMarks(Marks());
}

void tLiveTrend::SetWindow(int pSeconds)
{
    mWindow = pSeconds;
    const int index = cmbWindow->findData(pSeconds);
    if (index >= 0 && index != cmbWindow->currentIndex())
        cmbWindow->setCurrentIndex(index);
    // Choosing a window means looking at the newest values again.
    mShownRows = 0;
    SetPaused(false);
    UpdateView();
}

void tLiveTrend::SetPaused(bool pPaused)
{
    mPaused = pPaused;
    if (btnPause->isChecked() != pPaused)
        btnPause->setChecked(pPaused);
    Retranslate();
    // The newest values again: the chart takes the rows that came meanwhile.
    mShownRows = 0;
    UpdateView();
}

void tLiveTrend::UpdateView()
{
    if (mPaused)
        return;
    // The chart counts the rows it shows when it is given the lists.
    const qsizetype rows = mLists.RowCount();
    if (rows == 0)
        return;
    qsizetype first = 0;
    if (mWindow > 0) {
        const tDateTime from = mLists.mMesswertlisteZeit[rows - 1] - mWindow / cSecondsPerDay;
        first = mRing.FirstAtOrAfter(from) + (rows - mRing.Size());
    }
    // Where many readings share a pixel column (a day shown at once), readings that do not fill a column yet wait
    // for the next ones: the curve would not change, and its columns are computed anew over every shown reading.
    const int width = mChart->PlotRect().width();
    if (mShownRows > 0 && mShownRows <= rows && width > 0 && (rows - mShownRows) * width < rows - first)
        return;
    mShownRows = rows;
    mChart->ShowLists(&mLists, PressureCaption(), TemperatureCaption());
    if (mWindow > 0)
        mChart->ZoomTo(double(first), double(rows));
}

QString tLiveTrend::StatisticsText() const
{
    const auto part = [](const QString &pName, const tLiveStatistics &pStatistics, int pDecimals,
                         const QString &pUnit) {
        if (pStatistics.Count == 0)
            return QString();
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        return tr("%1: Min. %2 · Max. %3 · Mittel %4 %5")
            .arg(pName, locale.toString(pStatistics.Minimum, 'f', pDecimals),
                 locale.toString(pStatistics.Maximum, 'f', pDecimals), locale.toString(pStatistics.Mean(), 'f', pDecimals),
                 pUnit);
    };
    const QString pressure = part(mCaption.isEmpty() ? tr("Druck") : mCaption, mRing.PressureStatistics(), 4, mPressureUnit);
    const QString temperature = part(tr("Temperatur"), mRing.TemperatureStatistics(), 2, mTemperatureUnit);
    if (pressure.isEmpty() && temperature.isEmpty())
        return tr("Seit Beginn: noch keine Werte");
    return tr("Seit Beginn (%1 Werte): %2\n%3").arg(mRing.PressureStatistics().Count).arg(pressure, temperature);
}

QString tLiveTrend::RecordingText() const
{
    QStringList parts;
    const tLiveRecorder *csv = mRecording ? mRecording->Csv() : nullptr;
    if (csv)
        parts << tr("● Aufzeichnung läuft: %1 (%2 Zeilen)").arg(QFileInfo(csv->FileName()).fileName()).arg(csv->Rows());
    else if (IsRecording())
        parts << tr("● Aufzeichnung läuft nur noch für das Log-Archiv; die Datei ist abgebrochen: %1")
                     .arg(RecordingFailure());
    else if (!RecordingFailure().isEmpty())
        parts << tr("Aufzeichnung abgebrochen: %1").arg(RecordingFailure());
    if (!mRecording)
        return parts.join(QStringLiteral(" · "));
    // Whether the archive takes the recording is told as soon as it is known, also while it runs.
    QStringList ids;
    for (const qint64 id : ArchivedRecording())
        ids << QString::number(id);
    const QString &archiveFailure = mRecording->ArchiveFailure();
    if (!archiveFailure.isEmpty() && !ids.isEmpty())
        parts << tr("nur bis zum Fehler im Log-Archiv abgelegt (ID %1): %2")
                     .arg(QLocale().createSeparatedList(ids), archiveFailure);
    else if (!archiveFailure.isEmpty())
        parts << tr("nicht im Log-Archiv abgelegt: %1").arg(archiveFailure);
    else if (IsStoring())
        parts << tr("Aufzeichnung wird im Log-Archiv abgelegt …");
    else if (!ids.isEmpty())
        parts << tr("Aufzeichnung im Log-Archiv abgelegt (ID %1)").arg(QLocale().createSeparatedList(ids));
    return parts.join(QStringLiteral(" · "));
}

void tLiveTrend::UpdateTexts()
{
    lblStatistics->setText(StatisticsText());
    lblRecording->setText(RecordingText());
    const tLiveRecorder *csv = mRecording ? mRecording->Csv() : nullptr;
    QString tip = csv ? QDir::toNativeSeparators(csv->FileName()) : RecordingFailure();
    if (csv && csv->IsWorkbook())
        tip += QStringLiteral("\n") + tr("Die Arbeitsmappe wird geschrieben, wenn die Aufzeichnung endet.");
    if (!ArchiveFailure().isEmpty())
        tip += QStringLiteral("\n") + tr("nicht im Log-Archiv abgelegt: %1").arg(ArchiveFailure());
    else if (mRecording && mRecording->IsArchiving())
        tip += QStringLiteral("\n") + tr("Die Aufzeichnung wird beim Beenden auch im Log-Archiv abgelegt.");
    lblRecording->setToolTip(tip);
    // Set only when it changes: a style sheet set anew polishes the label again.
    const bool failed = !RecordingFailure().isEmpty() || !ArchiveFailure().isEmpty();
    const QString style = failed          ? QStringLiteral("color: rgb(180, 0, 0); font-weight: bold;")
                          : IsRecording() ? QStringLiteral("color: rgb(180, 0, 0);")
                                          : QString();
    if (lblRecording->styleSheet() != style)
        lblRecording->setStyleSheet(style);
}

void tLiveTrend::Record(const std::function<void(tRecordingSession &)> &pStep)
{
    if (!IsRecording())
        return;
    const QString csvFailure = mRecording->CsvFailure(), archiveFailure = mRecording->ArchiveFailure();
    pStep(*mRecording);
    // A failure is told at once beside the button; the live values go on.
    if (!IsRecording())
        RecordingEnded();
    else if (mRecording->CsvFailure() != csvFailure || mRecording->ArchiveFailure() != archiveFailure)
        UpdateTexts();
}

void tLiveTrend::RecordingEnded()
{
    btnRecord->setChecked(false);
    Retranslate();
    emit RecordingChanged(false);
}

bool tLiveTrend::StartRecording(const QString &pFileName, const tCsvExportSettings &pSettings, bool pWorkbook)
{
    StopRecording();
    if (IsStoring())
        return false;
    mRecordingFile = pFileName;
    mTellStored = false;
    mRecording = std::make_unique<tRecordingSession>();
    const QString pressureUnit = mPressureUnit.isEmpty() ? QStringLiteral("?") : mPressureUnit;
    const QString temperatureUnit = mTemperatureUnit.isEmpty() ? QStringLiteral("?") : mTemperatureUnit;
    const bool recording = mRecording->RecordCsv([&] {
        if (pWorkbook) {
            // Who the values come from, for the workbook's "Log" sheet; an instrument that does not say is left out.
            tWorkbookSource source;
            try {
                if (mInstrument) {
                    const tArchivedInstrument instrument = mInstrument();
                    source = {instrument.Family, instrument.Model, instrument.Serial, instrument.Firmware,
                              instrument.Tag, 0, QString(), {}};
                }
            } catch (const std::exception &) {
            }
            return std::make_unique<tLiveRecorder>(pFileName, source, mIntervalMs, pressureUnit, temperatureUnit);
        }
        return std::make_unique<tLiveRecorder>(pFileName, pSettings, QLocale(), pressureUnit, temperatureUnit);
    });
    // The archive's copy, when the archive is switched on; its failure leaves the CSV file alone. Opened now (on
    // the archive's thread, as it is stored there), so that an archive that cannot be is told before the values
    // are recorded, not at the end.
    std::function<std::unique_ptr<tLogArchive>()> open;
    try {
        const tArchiveLocation location = ProgramArchive::Location();
        if (location.Kind != tArchiveLocation::Off)
            open = [location] { return ProgramArchive::Open(location, tArchiveAccess::Write); };
    } catch (const eArchiveLocationError &error) {
        open = [message = error.Message()]() -> std::unique_ptr<tLogArchive> { throw eArchiveLocationError(message); };
    }
    if (recording && mInstrument && open) {
        mRecording->RunArchiveOn(ProgramArchive::Worker(), [this] { ArchiveAnswered(); });
        mRecording->KeepInArchive(open, mInstrument, mIntervalMs);
    }
    btnRecord->setChecked(IsRecording());
    Retranslate();
    if (recording)
        emit RecordingChanged(true);
    return recording;
}

void tLiveTrend::StopRecording()
{
    if (!IsRecording())
        return;
    mRecording->Finish();
    RecordingEnded();
}

void tLiveTrend::AskRecording()
{
    const std::optional<tLogCsvExport::tTarget> target = tLogCsvExport::AskTarget(
        this, false, tr("Aufzeichnung %1").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm"))));
    if (!target)
        return;
    // (The button waits while the last recording is stored: nothing to say then.)
    if (!StartRecording(target->FileName, target->Settings, target->Workbook) && !IsStoring())
        ShowMessage(this, RecordingFailure());
}
