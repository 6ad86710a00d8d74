#pragma once

#include "core/DateTimeFormat.h"
#include "core/IsoTimeStamp.h"
#include "core/TickCounter.h"
#include "export/CsvExportSettings.h"
#include "export/CsvLines.h"
#include "export/LiveValueRing.h"
#include "export/WorkbookWriter.h"

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class tOutputFile;
class tWorkbookValues;

// A recording of the live values as a CSV file in the export's conventions: the locale's ANSI code page, CR LF
// after every line, the column separator after every field, numbers as "%.5f" with the chosen decimal separator,
// time stamps as the date pattern, a blank and the time pattern:
//
//   Timestamp;Pressure / bar;Temperature / °C;
//   13.12.2026 21:50:06.500;1,01325;22,50000;
//   13.12.2026 21:50:07.000;;;                     <- the instrument did not answer: the gap, noted once
//
// The lines go to the file as they come, written out at least once a second, so a recording that is cut off (a
// crash, the power) loses a second at most. A value that could not be read is an empty field. When a unit changes
// the title line is written again before the next value. A write that fails (disk full, file size limit) raises at
// once with its reason, and the file is cut back to its last complete line: the file never ends in half a line.
// UTF-8 with its mark and ISO 8601 time stamps where the settings ask for them, as the export writes them.
//
// Or a recording as a workbook (.xlsx, tWorkbookWriter): the rows go into the workbook's sheet as they come (to the
// disk, in constant memory), a gap as a row with the time and the note "no answer", a value not read as an empty
// cell with a note; a change of unit begins new sheets ("Values (2)") titled with the new units. The workbook takes
// its name when the recording is finished; a recording cut off before (a crash, the power) leaves no workbook, which
// the log archive's copy of the recording, where the archive is on, makes good.
class tLiveRecorder
{
public:
    // How long lines may wait before they are written out.
    static constexpr std::uint32_t cFlushMs = 1000;

    // Takes the bytes of complete lines; raises when it cannot (the recording is then over).
    using tSink = std::function<void(const char *pData, qsizetype pSize)>;

    // Creates pFileName (replacing a file of that name) and writes the title line.
    // Raises eException with the reason when the file cannot be created or written.
    tLiveRecorder(const QString &pFileName, const tCsvExportSettings &pSettings, const QLocale &pLocale,
                  const QString &pPressureUnit, const QString &pTemperatureUnit);
    // The recording into pSink instead of a file (the command line's standard output, which has an owner of its
    // own); pName names it in messages. What pSink raises passes through as it is.
    tLiveRecorder(tSink pSink, const QString &pName, const tCsvExportSettings &pSettings, const QLocale &pLocale,
                  const QString &pPressureUnit, const QString &pTemperatureUnit);
    // The recording as the workbook pFileName, of the instrument pSource names, read every pIntervalMs (0: not known).
    tLiveRecorder(const QString &pFileName, const tWorkbookSource &pSource, int pIntervalMs,
                  const QString &pPressureUnit, const QString &pTemperatureUnit);
    // Writes out what is left and closes the file; a failure then is lost (call Finish to learn of it).
    ~tLiveRecorder();
    tLiveRecorder(const tLiveRecorder &) = delete;
    tLiveRecorder &operator=(const tLiveRecorder &) = delete;

    // One reading with the units its values were read in. A gap (neither value) is noted once until values come
    // again, and written out at once. Raises eException when a write fails; the recording is then over.
    void Add(const tLiveSample &pSample, const QString &pPressureUnit, const QString &pTemperatureUnit);
    void AddGap(tDateTime pTime);
    // Writes out the lines that wait. Raises eException when the write fails.
    void Flush();
    // Writes out the rest and closes the file. Raises eException when the last write fails.
    void Finish();

    const QString &FileName() const { return mFileName; }
    bool IsOpen() const { return mFile || mSink || mBook; }
    bool IsWorkbook() const { return mBook != nullptr; }
    // Lines of values written (gaps included), the title lines not.
    qint64 Rows() const { return mRows; }
    qint64 Gaps() const { return mGaps; }
    // Bytes in the file.
    qint64 Bytes() const { return mLines.Written(); }

    // The title line for the units, as the export writes it.
    QString Title(const QString &pPressureUnit, const QString &pTemperatureUnit) const;
    // A reading as a line of the file (without its line end).
    QString Line(const tLiveSample &pSample) const;

private:
    void Begin();
    void Append(const QString &pLine);
    void Close() noexcept;
    // The workbook's sheets for the present units, and the end of them with their column in the "Log" sheet.
    void BeginStretch();
    void EndStretch();
    void AddRow(const tLiveSample &pSample, const QString &pNote);
    // pStep of the workbook; what it raises ends the recording.
    void Guarded(const std::function<void()> &pStep);

    QString mFileName;
    tCsvExportSettings mSettings;
    tFormatSettings mFormat;
    tDateTimeFormatter mTime;
    tIsoTimeStamp mIso;
    int mCodePage = 1252;
    QString mPressureUnit;
    QString mTemperatureUnit;
    std::unique_ptr<tOutputFile> mFile; // written in place as it grows
    tSink mSink;
    std::unique_ptr<tWorkbookWriter> mBook;
    std::unique_ptr<tWorkbookValues> mValues;
    tWorkbookSource mSource;
    int mIntervalMs = 0;
    tDateTime mStretchStart = 0;
    tDateTime mStretchEnd = 0;
    tCsvLines mLines;           // complete lines, written and waiting
    std::uint32_t mLastFlush = 0;
    bool mInGap = false;
    qint64 mRows = 0;
    qint64 mGaps = 0;
};
