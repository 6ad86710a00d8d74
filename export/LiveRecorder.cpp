#include "export/LiveRecorder.h"

#include "core/Exception.h"
#include "export/AnsiCodePage.h"
#include "export/CsvWriter.h"
#include "core/OutputFile.h"

#include <QCoreApplication>

#include <utility>

tLiveRecorder::tLiveRecorder(const QString &pFileName, const tCsvExportSettings &pSettings, const QLocale &pLocale,
                             const QString &pPressureUnit, const QString &pTemperatureUnit)
    : mFileName(pFileName), mSettings(pSettings), mFormat(pSettings.FormatSettings(pLocale)),
      // The time stamp as a Vorla export writes it: the date pattern, a blank and the time pattern.
      mTime(QStringLiteral("c"), mFormat), mCodePage(tAnsiCodePage::ForLocale(pLocale)),
      mPressureUnit(pPressureUnit), mTemperatureUnit(pTemperatureUnit)
{
    // The rules of every file the program writes (no link another user placed in a shared folder, no folder, a
    // pipe as a stream that is never waited for while nobody reads it ...), the file written in place as it grows.
    mFile = std::make_unique<tOutputFile>(pFileName, tOutputFile::tMode::Growing);
    mLines = tCsvLines(mSettings.Utf8Bom, mCodePage);
    Begin();
}

tLiveRecorder::tLiveRecorder(tSink pSink, const QString &pName, const tCsvExportSettings &pSettings,
                             const QLocale &pLocale, const QString &pPressureUnit, const QString &pTemperatureUnit)
    : mFileName(pName), mSettings(pSettings), mFormat(pSettings.FormatSettings(pLocale)),
      mTime(QStringLiteral("c"), mFormat), mCodePage(tAnsiCodePage::ForLocale(pLocale)),
      mPressureUnit(pPressureUnit), mTemperatureUnit(pTemperatureUnit), mSink(std::move(pSink))
{
    mLines = tCsvLines(mSettings.Utf8Bom, mCodePage);
    Begin();
}

tLiveRecorder::tLiveRecorder(const QString &pFileName, const tWorkbookSource &pSource, int pIntervalMs,
                             const QString &pPressureUnit, const QString &pTemperatureUnit)
    : mFileName(pFileName), mSettings(tCsvExportSettings::Defaults()), mFormat(mSettings.FormatSettings()),
      mTime(QStringLiteral("c"), mFormat), mPressureUnit(pPressureUnit), mTemperatureUnit(pTemperatureUnit),
      mSource(pSource), mIntervalMs(pIntervalMs)
{
    mSource.Origin = QStringLiteral("recording");
    mBook = std::make_unique<tWorkbookWriter>(pFileName);
    BeginStretch();
}

void tLiveRecorder::BeginStretch()
{
    tWorkbookValues::tColumns columns;
    columns.Milliseconds = true;
    columns.Numbers = {QStringLiteral("Pressure / ") + mPressureUnit, QStringLiteral("Temperature / ") + mTemperatureUnit};
    mValues = mBook->BeginValues(QStringLiteral("Values"), columns);
    mStretchStart = mStretchEnd = 0;
}

void tLiveRecorder::EndStretch()
{
    mValues->Finish();
    tLogHeaderInfo header;
    header.HasStartStop = true;
    header.TimestampStart = mStretchStart;
    header.TimestampStop = mStretchEnd;
    header.PressureUnitName = mPressureUnit;
    header.TemperatureUnitName = mTemperatureUnit;
    header.Serial = mSource.Serial;
    if (mIntervalMs > 0 && mIntervalMs % 1000 == 0)
        header.Interval = mIntervalMs / 1000;
    else if (mIntervalMs > 0)
        header.SampleRateName = QStringLiteral("%1 ms").arg(mIntervalMs);
    mBook->AddInfo(header, mSource, mValues->SheetNames(), mValues->Rows());
    mValues.reset();
}

void tLiveRecorder::Begin()
{
    // The title goes out at once: a target that takes nothing (a full disk) is told before the first value.
    Append(Title(mPressureUnit, mTemperatureUnit));
    Flush();
}

tLiveRecorder::~tLiveRecorder()
{
    try {
        Finish();
    } catch (...) {
        Close();
    }
}

QString tLiveRecorder::Title(const QString &pPressureUnit, const QString &pTemperatureUnit) const
{
    const QString &s = mSettings.ColumnSeparator;
    return QStringLiteral("Timestamp") + s + QStringLiteral("Pressure / ") + pPressureUnit + s +
           QStringLiteral("Temperature / ") + pTemperatureUnit + s;
}

QString tLiveRecorder::Line(const tLiveSample &pSample) const
{
    const QString &s = mSettings.ColumnSeparator;
    QString line = (mSettings.IsoTimes ? mIso.Text(pSample.Time) : mTime.Format(pSample.Time)) + s;
    for (const double value : {pSample.Pressure, pSample.Temperature}) {
        if (std::isfinite(value))
            line += tCsvWriter::FormatNumber(value, mSettings.DecimalSeparator);
        line += s;
    }
    return line;
}

void tLiveRecorder::Append(const QString &pLine)
{
    mLines.Append(pLine);
}

void tLiveRecorder::Add(const tLiveSample &pSample, const QString &pPressureUnit, const QString &pTemperatureUnit)
{
    if (!IsOpen())
        throw eException(QCoreApplication::translate("tLiveRecorder", "Die Aufzeichnung %1 ist beendet.")
                             .arg(mFileName));
    if (pSample.IsGap()) {
        AddGap(pSample.Time);
        return;
    }
    // A unit changed on the instrument: the columns are titled anew, so no value is read in the wrong unit.
    if (pPressureUnit != mPressureUnit || pTemperatureUnit != mTemperatureUnit) {
        mPressureUnit = pPressureUnit;
        mTemperatureUnit = pTemperatureUnit;
        if (mBook) {
            Guarded([this] {
                EndStretch();
                BeginStretch();
            });
        } else {
            Append(Title(mPressureUnit, mTemperatureUnit));
        }
    }
    mInGap = false;
    if (mBook) {
        AddRow(pSample, QString());
        return;
    }
    Append(Line(pSample));
    ++mRows;
    if (TicksElapsed(mLastFlush, cFlushMs))
        Flush();
}

void tLiveRecorder::AddGap(tDateTime pTime)
{
    if (!IsOpen())
        throw eException(QCoreApplication::translate("tLiveRecorder", "Die Aufzeichnung %1 ist beendet.")
                             .arg(mFileName));
    if (mInGap)
        return;
    mInGap = true;
    if (mBook) {
        AddRow(tLiveSample::Gap(pTime), QStringLiteral("no answer"));
        ++mGaps;
        return;
    }
    Append(Line(tLiveSample::Gap(pTime)));
    ++mRows;
    ++mGaps;
    // Nothing follows for a while: what is recorded up to the gap goes to the file now.
    Flush();
}

void tLiveRecorder::Flush()
{
    mLastFlush = GetTickCount32();
    if (mLines.IsEmpty() || !IsOpen())
        return;
    if (mSink) {
        const QByteArray lines = mLines.Take();
        try {
            mSink(lines.constData(), lines.size());
        } catch (...) {
            Close();
            throw;
        }
        return;
    }
    try {
        mLines.WriteTo(*mFile);
    } catch (const eException &) {
        Close();
        throw;
    }
}

void tLiveRecorder::Finish()
{
    if (!IsOpen())
        return;
    Flush();
    if (mBook) {
        Guarded([this] {
            EndStretch();
            mBook->Commit();
        });
    }
    if (mFile) {
        try {
            mFile->Commit();
        } catch (...) {
            Close();
            throw;
        }
    }
    Close();
}

void tLiveRecorder::AddRow(const tLiveSample &pSample, const QString &pNote)
{
    QString note = pNote;
    if (note.isEmpty() && !std::isfinite(pSample.Pressure))
        note = QStringLiteral("not read: Pressure");
    else if (note.isEmpty() && !std::isfinite(pSample.Temperature))
        note = QStringLiteral("not read: Temperature");
    const double values[] = {pSample.Pressure, pSample.Temperature};
    Guarded([&] { mValues->Add(pSample.Time, 0, values, note); });
    if (mStretchStart == 0)
        mStretchStart = pSample.Time;
    mStretchEnd = pSample.Time;
    ++mRows;
}

void tLiveRecorder::Guarded(const std::function<void()> &pStep)
{
    // A workbook that failed is given up whole: what it would have been is nowhere, the old file stays.
    try {
        pStep();
    } catch (...) {
        Close();
        throw;
    }
}

void tLiveRecorder::Close() noexcept
{
    mValues.reset();
    mBook.reset();
    mFile.reset();
    mSink = nullptr;
}
