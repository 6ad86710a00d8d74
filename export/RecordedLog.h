#pragma once

#include "export/LiveValueRing.h"
#include "export/RawLog.h"
#include "hardware/protocol/UnitTable.h"

#include <QByteArray>
#include <QDate>
#include <QJsonObject>
#include <QString>

// What a recording of the live values was, besides its values: what the family's raw log keeps in its header
// bytes when a recording is stored in the log archive.
struct tRecordingInfo
{
    QString PressureUnit;       // as the live values named it ("bar", the instrument's name of a user unit)
    QString TemperatureUnit;
    int Measurand = 1;          // a log header's measurand code: 1 pressure, 6 SF6 density, 8 and 9 SF6 pressure
    int IntervalMs = 0;         // how often the values were asked for (0: not known)
    QString Serial;             // the instrument's serial number
    QDate CalibrationDate{};    // the instrument's last calibration as it tells it (invalid: it tells none)
    // A log imported from a file: the file's name and the SHA-256 of its bytes (hex), and whether its times count from
    // its start (a file of seconds or h:mm:ss) rather than being dates.
    QString SourceFile{};
    QByteArray SourceSha256{};
    bool Relative = false;
    // A recording made for a test program run live: the program, its inputs, the phases as they were timed and
    // judged, the stretches the link was lost and the outcome (passed, failed, undetermined, cancelled). Empty for
    // any other recording.
    QJsonObject Test{};

    bool operator==(const tRecordingInfo &) const = default;
};

// A recording of the live values kept as a log of its own: the header bytes are a small JSON document (the
// recording's units, measurand, interval and the instrument's serial number; for a log imported from a file also
// the file's name and SHA-256), the records rows of 24 bytes, three
// little-endian doubles each: the time stamp (days, as every time stamp of a log), the pressure and the
// temperature. A value that could not be read is NaN; a row with neither is a silence of the instrument.
// A stored recording rebuilds into the same header and lists a downloaded log gives, so the value list, the chart,
// the test evaluation and the CSV export take it as they take a download.
namespace RecordedLog {

constexpr qsizetype cRowBytes = 24;
// The rows of one stored recording at most: 11 days at two readings a second, 48 MB, well inside what the archive
// takes of one log. A longer recording goes into the archive as several logs.
constexpr qint64 cMaxRows = 2000000;

// The measurand code of live values read in a unit of pCategory named pUnitName (an SF6 pressure unit says
// whether it is absolute or gauge).
int MeasurandOf(tUnitCategory pCategory, const QString &pUnitName);

QByteArray Header(const tRecordingInfo &pInfo);
// Raises eConvertError when pHeader is no recording's header (or one of a later format).
tRecordingInfo ReadHeader(const QByteArray &pHeader);

void AppendRow(QByteArray &pRows, const tLiveSample &pSample);
// One reading as a row of pLists, as Rebuild makes it: a value that could not be read is an error reading there.
void AppendToLists(tLogValueLists &pLists, const tLiveSample &pSample);
// The time stamp of row pIndex (from 0) of pRows.
tDateTime RowTime(const QByteArray &pRows, qsizetype pIndex);

// The header and lists of a stored recording; raises eConvertError for a header, eException for rows that are
// no recording's.
void Rebuild(const QByteArray &pHeader, const QByteArray &pRows, tLogHeaderInfo &pHeaderInfo, tLogValueLists &pLists);

} // namespace RecordedLog

// The rows of a recording on their way to the archive: written as they come into a file without a name in the
// user's own cache folder, so a long recording stays on disk and not in memory, and nothing is left behind when the
// program ends, however it ends. A silence is kept once, as the CSV file notes it.
class tRecordingSpool
{
public:
    // Raises eException when the file cannot be created; pFolder empty: the user's cache folder.
    explicit tRecordingSpool(const tRecordingInfo &pInfo, const QString &pFolder = QString(),
                             qint64 pMaxRows = RecordedLog::cMaxRows);
    ~tRecordingSpool();
    tRecordingSpool(const tRecordingSpool &) = delete;
    tRecordingSpool &operator=(const tRecordingSpool &) = delete;

    // Raises eException when the row cannot be written (a full disk); the rows before it stay.
    void Add(const tLiveSample &pSample);
    qint64 Rows() const { return mRows; }
    // Whether it holds as many rows as one stored recording may.
    bool IsFull() const { return mRows >= mMaxRows; }
    const tRecordingInfo &Info() const { return mInfo; }
    // The test program run the recording was made for (tRecordingInfo::Test), as it stands now.
    void SetTest(const QJsonObject &pTest) { mInfo.Test = pTest; }

    // The recording so far as a raw log of pFamily. Raises eException when the file cannot be read back.
    tRawLog Log(tDevice pFamily) const;

private:
    tRecordingInfo mInfo;
    qint64 mMaxRows;
    int mHandle = -1;
    qint64 mRows = 0;
    bool mInGap = false;
};
