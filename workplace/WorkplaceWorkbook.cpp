/*
 * Writes workplace rows into a workbook, where each row becomes one line of a values stretch whose
 * columns are every instrument's pressure and temperature, titled with their current units. Add
 * begins the first stretch on the first row, and a new one (End, then Begin) whenever a present,
 * non-gap reading shows different units. End collects the closed stretch's sheet names and adds
 * its row count. Finish closes the last stretch, adds one info entry per instrument with the first
 * and last row times, then commits.
 */
#include "workplace/WorkplaceWorkbook.h"

#include "export/WorkbookValues.h"
#include "export/WorkbookWriter.h"

tWorkplaceWorkbook::tWorkplaceWorkbook(const QString &pFileName, const QList<tWorkplaceCsv::tInstrument> &pInstruments,
                                       int pIntervalMs)
    : mFileName(pFileName), mInstruments(pInstruments), mIntervalMs(pIntervalMs),
      mBook(std::make_unique<tWorkbookWriter>(pFileName)), mPressureUnits(pInstruments.size()),
      mTemperatureUnits(pInstruments.size())
{
}

tWorkplaceWorkbook::~tWorkplaceWorkbook() = default;

void tWorkplaceWorkbook::Begin()
{
    tWorkbookValues::tColumns columns;
    columns.Milliseconds = true;
    // There are two columns per instrument, numbered from 1: two instruments give "1 Pressure /
    // bar", "1 Temperature / …", "2 Pressure / …" and "2 Temperature / …".
    for (qsizetype i = 0; i < mInstruments.size(); ++i)
        columns.Numbers << QStringLiteral("%1 Pressure / %2").arg(i + 1).arg(mPressureUnits[i])
                        << QStringLiteral("%1 Temperature / %2").arg(i + 1).arg(mTemperatureUnits[i]);
    // mStretch counts the stretches: the first sheet is "Values", later ones "Values 2", "Values
    // 3" and so on.
    ++mStretch;
    mValues = mBook->BeginValues(mStretch == 1 ? QStringLiteral("Values") : QStringLiteral("Values %1").arg(mStretch),
                                 columns);
}

void tWorkplaceWorkbook::End()
{
    // End before any Begin does nothing.
    if (!mValues)
        return;
    mValues->Finish();
    mSheets += mValues->SheetNames();
    mRows += mValues->Rows();
    mValues.reset();
}

void tWorkplaceWorkbook::Add(const tWorkplaceRow &pRow)
{
    // The first row always begins a stretch. The units start empty, so the first present, non-gap
    // reading also counts as a change.
    bool changed = !mValues;
    for (qsizetype i = 0; i < mInstruments.size(); ++i) {
        const std::optional<tWorkplaceReading> reading = pRow.Readings.value(i);
        // A missing reading or a gap carries no units and never starts a new stretch.
        if (!reading || reading->Sample.IsGap())
            continue;
        if (reading->PressureUnit != mPressureUnits[i] || reading->TemperatureUnit != mTemperatureUnits[i]) {
            changed = true;
            mPressureUnits[i] = reading->PressureUnit;
            mTemperatureUnits[i] = reading->TemperatureUnit;
        }
    }
    if (changed) {
        End();
        Begin();
    }
    QList<double> values;
    QStringList gaps;
    for (qsizetype i = 0; i < mInstruments.size(); ++i) {
        const std::optional<tWorkplaceReading> reading = pRow.Readings.value(i);
        // A missing reading fills both of its columns with tLiveSample::cNone.
        values << (reading ? reading->Sample.Pressure : tLiveSample::cNone)
               << (reading ? reading->Sample.Temperature : tLiveSample::cNone);
        // Each gap is named in the row's note as "number name: reason", joined by " | ", with "no
        // answer" when no failure text came.
        if (reading && reading->Sample.IsGap())
            gaps << QStringLiteral("%1 %2: %3")
                        .arg(i + 1)
                        .arg(mInstruments[i].Identity.Name(),
                             reading->Failure.isEmpty() ? QStringLiteral("no answer") : reading->Failure);
    }
    mValues->Add(pRow.Time, 0, values.constData(), gaps.join(QStringLiteral(" | ")));
    // Zero means unset, so mStart takes the first row's time.
    if (mStart == 0)
        mStart = pRow.Time;
    mStop = pRow.Time;
}

void tWorkplaceWorkbook::Finish()
{
    // After Commit mBook is null, so a repeated Finish returns here.
    if (!mBook)
        return;
    End();
    for (qsizetype i = 0; i < mInstruments.size(); ++i) {
        const tWorkplaceCsv::tInstrument &instrument = mInstruments[i];
        tLogHeaderInfo header;
        header.HasStartStop = true;
        header.TimestampStart = mStart;
        header.TimestampStop = mStop;
        header.PressureUnitName = mPressureUnits[i];
        header.TemperatureUnitName = mTemperatureUnits[i];
        header.Serial = instrument.Identity.Serial;
        // Whole seconds go into Interval: 2000 ms gives 2, while 500 ms gives the rate name "500
        // ms". Zero or less sets neither.
        if (mIntervalMs > 0 && mIntervalMs % 1000 == 0)
            header.Interval = mIntervalMs / 1000;
        else if (mIntervalMs > 0)
            header.SampleRateName = QStringLiteral("%1 ms").arg(mIntervalMs);
        const tWorkbookSource source{instrument.Device.Family, instrument.Identity.Model, instrument.Identity.Serial,
                                     instrument.Identity.Firmware, instrument.Identity.Tag, 0,
                                     QStringLiteral("recording"), {}};
        // Every instrument's entry refers to the same sheets and the same total row count.
        mBook->AddInfo(header, source, mSheets, mRows);
    }
    // mBook is moved out first, so it is null afterwards even if Commit raises.
    std::unique_ptr<tWorkbookWriter> book = std::move(mBook);
    book->Commit();
}
