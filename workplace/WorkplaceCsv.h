#pragma once

#include "core/DateTimeFormat.h"
#include "core/IsoTimeStamp.h"
#include "export/CsvExportSettings.h"
#include "export/CsvLines.h"
#include "workplace/WorkplaceDevice.h"
#include "workplace/WorkplaceReading.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class tOutputFile;

// One row of a workplace recording: the turn and what each instrument gave for it (nothing: it was not asked at
// that turn, or its answer is still to come in a row of its own).
struct tWorkplaceRow
{
    std::int64_t Slot = 0;
    tDateTime Time = 0; // the turn on the program's clock
    QList<std::optional<tWorkplaceReading>> Readings; // in the order of the recording's instruments
};

// The recording of all instruments of a workplace as one CSV file in the export's conventions (the locale's ANSI
// code page or UTF-8 with its mark, CR LF, the separator after every field, numbers as "%.5f" with the chosen
// decimal separator, the date and time patterns or ISO 8601). The head names every instrument, then a column group
// per instrument with the time its answer arrived and its values:
//
//   Instrument;Model;Serial number;Tag;Link;
//   1;HTM4100;41001234;;COM63;
//   2;HTM4400;44001234;Kammer 1;00:12:A0:44:00:01;
//   Timestamp;1 Timestamp;1 Pressure / bar;1 Temperature / °C;2 Timestamp;2 Pressure / mbar;2 Temperature / °C;Gap;
//   14.12.2026 10:00:00.000;14.12.2026 10:00:00.012;1,01325;22,50000;14.12.2026 10:00:00.094;1013,25000;22,10000;;
//   14.12.2026 10:00:00.500;14.12.2026 10:00:00.511;1,01325;22,50000;;;;2 HTM4400 44001234: no answer ...;
//
// A reading without values leaves its group empty and names the instrument and why in the last column: the gap is
// in the file, no value is invented. A change of an instrument's units writes the title line anew. Lines are
// written out at least once a second; a write that fails raises with its reason and cuts the file back to its last
// complete line.
class tWorkplaceCsv
{
public:
    struct tInstrument
    {
        tWorkplaceDevice Device;
        tWorkplaceIdentity Identity;
    };
    static constexpr std::uint32_t cFlushMs = 1000;

    // Creates pFileName (replacing a file of that name) and writes the head. Raises eException with the reason.
    tWorkplaceCsv(const QString &pFileName, const tCsvExportSettings &pSettings, const QLocale &pLocale,
                  const QList<tInstrument> &pInstruments);
    ~tWorkplaceCsv();
    tWorkplaceCsv(const tWorkplaceCsv &) = delete;
    tWorkplaceCsv &operator=(const tWorkplaceCsv &) = delete;

    void Add(const tWorkplaceRow &pRow);
    void Flush();
    void Finish();

    const QString &FileName() const { return mFileName; }
    qint64 Rows() const { return mRows; }

    // The lines as they go into the file (without their line ends).
    QString Title() const;
    QString Line(const tWorkplaceRow &pRow) const;

private:
    QString Time(tDateTime pTime) const;
    void Append(const QString &pLine);

    QString mFileName;
    tCsvExportSettings mSettings;
    tFormatSettings mFormat;
    tDateTimeFormatter mTime;
    tIsoTimeStamp mIso;
    int mCodePage = 1252;
    QList<tInstrument> mInstruments;
    QList<QString> mPressureUnits;
    QList<QString> mTemperatureUnits;
    bool mTitled = false;
    std::unique_ptr<tOutputFile> mFile;
    tCsvLines mLines;
    std::uint32_t mLastFlush = 0;
    qint64 mRows = 0;
};
