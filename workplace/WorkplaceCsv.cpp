/*
 * Writes a workplace recording as one CSV file. The constructor opens the output file, writes the
 * head (one line per instrument) and flushes it at once. Add then writes a title line before the
 * first row and again whenever an instrument's units change, and adds the row's line to the buffer
 * in mLines. Flush moves buffered lines to the file, and Add calls it at most once every cFlushMs.
 * Finish flushes and commits, and the destructor calls Finish. After a failed write or commit
 * mFile is dropped: Add then raises "has ended", while Flush and Finish return at once.
 */
#include "workplace/WorkplaceCsv.h"

#include "core/Exception.h"
#include "core/OutputFile.h"
#include "core/TickCounter.h"
#include "export/AnsiCodePage.h"
#include "export/CsvWriter.h"

#include <cmath>

tWorkplaceCsv::tWorkplaceCsv(const QString &pFileName, const tCsvExportSettings &pSettings, const QLocale &pLocale,
                             const QList<tInstrument> &pInstruments)
    : mFileName(pFileName), mSettings(pSettings), mFormat(pSettings.FormatSettings(pLocale)),
      mTime(QStringLiteral("c"), mFormat), mCodePage(tAnsiCodePage::ForLocale(pLocale)), mInstruments(pInstruments)
{
    // One empty unit per instrument, so Title and Add can index by position; an empty unit differs
    // from any real one, so the first values of each instrument always set its units.
    for (qsizetype i = 0; i < mInstruments.size(); ++i) {
        mPressureUnits << QString();
        mTemperatureUnits << QString();
    }
    mFile = std::make_unique<tOutputFile>(pFileName, tOutputFile::tMode::Growing);
    mLines = tCsvLines(mSettings.Utf8Bom, mCodePage);
    const QString &s = mSettings.ColumnSeparator;
    // Every field, the last one too, is followed by the separator, as in every line of the file.
    Append(QStringLiteral("Instrument") + s + QStringLiteral("Model") + s + QStringLiteral("Serial number") + s +
           QStringLiteral("Tag") + s + QStringLiteral("Link") + s);
    for (qsizetype i = 0; i < mInstruments.size(); ++i) {
        const tInstrument &instrument = mInstruments[i];
        // Instruments are numbered from 1, matching the "n " prefixes of their column groups in
        // Title.
        Append(QString::number(i + 1) + s + instrument.Identity.Model + s + instrument.Identity.Serial + s +
               instrument.Identity.Tag + s + instrument.Device.Where() + s);
    }
    // The head goes out at once: a target that takes nothing is told before the first value.
    Flush();
}

tWorkplaceCsv::~tWorkplaceCsv()
{
    try {
        // Finish can raise from its Flush or its Commit; a destructor must not throw, so the error
        // is dropped here, and mFile is released either way.
        Finish();
    } catch (...) {
    }
}

QString tWorkplaceCsv::Time(tDateTime pTime) const
{
    return mSettings.IsoTimes ? mIso.Text(pTime) : mTime.Format(pTime);
}

QString tWorkplaceCsv::Title() const
{
    const QString &s = mSettings.ColumnSeparator;
    QString title = QStringLiteral("Timestamp") + s;
    for (qsizetype i = 0; i < mInstruments.size(); ++i) {
        // Example: the second instrument with mbar gives the header "2 Pressure / mbar".
        const QString n = QString::number(i + 1) + u' ';
        title += n + QStringLiteral("Timestamp") + s + n + QStringLiteral("Pressure / ") + mPressureUnits[i] + s + n +
                 QStringLiteral("Temperature / ") + mTemperatureUnits[i] + s;
    }
    return title + QStringLiteral("Gap") + s;
}

QString tWorkplaceCsv::Line(const tWorkplaceRow &pRow) const
{
    const QString &s = mSettings.ColumnSeparator;
    QString line = Time(pRow.Time) + s;
    QStringList gaps;
    for (qsizetype i = 0; i < mInstruments.size(); ++i) {
        // QList::value gives an empty optional for an index past the row's end, so a short row
        // reads as instruments not asked.
        const std::optional<tWorkplaceReading> reading = pRow.Readings.value(i);
        if (!reading) {
            // Three empty fields keep the columns aligned: arrival time, pressure and temperature.
            line += s + s + s;
            continue;
        }
        if (reading->Sample.IsGap()) {
            line += s + s + s;
            gaps << QStringLiteral("%1 %2: %3")
                        .arg(i + 1)
                        .arg(mInstruments[i].Identity.Name(),
                             reading->Failure.isEmpty() ? QStringLiteral("no answer") : reading->Failure);
            continue;
        }
        line += Time(reading->Sample.Time) + s;
        // A non-finite value (NaN or infinity) leaves its field empty, but its separator is still
        // written.
        for (const double value : {reading->Sample.Pressure, reading->Sample.Temperature}) {
            if (std::isfinite(value))
                line += tCsvWriter::FormatNumber(value, mSettings.DecimalSeparator);
            line += s;
        }
    }
    // The separator is no part of a gap's words.
    QString gapText = gaps.join(QStringLiteral(" | "));
    // Example: with ";" as separator, a failure "COM63: a;b" becomes "COM63: a b", so it stays in
    // the one Gap field.
    if (!s.isEmpty())
        gapText.replace(s, QStringLiteral(" "));
    return line + gapText + s;
}

void tWorkplaceCsv::Add(const tWorkplaceRow &pRow)
{
    if (!mFile)
        throw eException(QStringLiteral("the recording %1 has ended").arg(mFileName));
    // The first row always gets a title line, even when no instrument has given units yet.
    bool retitle = !mTitled;
    for (qsizetype i = 0; i < mInstruments.size(); ++i) {
        const std::optional<tWorkplaceReading> reading = pRow.Readings.value(i);
        // Absent readings and gaps carry no units, so they neither set nor change them.
        if (!reading || reading->Sample.IsGap())
            continue;
        // Example: instrument 1 switches from bar to mbar; both of its units are taken over and
        // the title line is written again before this row.
        if (reading->PressureUnit != mPressureUnits[i] || reading->TemperatureUnit != mTemperatureUnits[i]) {
            mPressureUnits[i] = reading->PressureUnit;
            mTemperatureUnits[i] = reading->TemperatureUnit;
            retitle = true;
        }
    }
    if (retitle) {
        Append(Title());
        mTitled = true;
    }
    Append(Line(pRow));
    ++mRows;
    // Time is measured since the last flush, whether or not that flush wrote anything.
    if (TicksElapsed(mLastFlush, cFlushMs))
        Flush();
}

void tWorkplaceCsv::Append(const QString &pLine)
{
    mLines.Append(pLine);
}

void tWorkplaceCsv::Flush()
{
    // The stamp is set before the early return, so even an empty or ended flush starts the next
    // interval.
    mLastFlush = GetTickCount32();
    if (mLines.IsEmpty() || !mFile)
        return;
    try {
        mLines.WriteTo(*mFile);
    } catch (const eException &) {
        // A failed write drops the file, so every later Add raises and every later Flush or Finish
        // returns at once.
        mFile.reset();
        throw;
    }
}

void tWorkplaceCsv::Finish()
{
    if (!mFile)
        return;
    Flush();
    try {
        mFile->Commit();
    } catch (...) {
        mFile.reset();
        throw;
    }
    // The file is released after a successful commit as well, so a second Finish returns at once.
    mFile.reset();
}
