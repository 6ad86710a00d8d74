#include "export/RecordedLog.h"

#include "core/ConvertError.h"
#include "core/DateTime.h"
#include "core/Exception.h"
#include "export/LogHeaderInfo.h"
#include "export/LogValueLists.h"
#include "export/ScratchFile.h"
#include "hardware/protocol/Measurands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtEndian>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the header says it is, so that no other document is taken for a recording: live values, or values imported
// from a file.
constexpr char cRecordingContent[] = "live values";
constexpr char cImportContent[] = "imported values";
constexpr int cRecordingFormat = 1;

double ReadDouble(const char *pBytes)
{
    return std::bit_cast<double>(qFromLittleEndian<quint64>(pBytes));
}

void WriteDouble(char *pBytes, double pValue)
{
    qToLittleEndian(std::bit_cast<quint64>(pValue), pBytes);
}

void WriteRow(char *pRow, const tLiveSample &pSample)
{
    WriteDouble(pRow, pSample.Time);
    WriteDouble(pRow + 8, pSample.Pressure);
    WriteDouble(pRow + 16, pSample.Temperature);
}

} // namespace

// One reading as a row of the lists; a value that could not be read is an error reading there.
void RecordedLog::AppendToLists(tLogValueLists &pLists, const tLiveSample &pSample)
{
    pLists.mMesswertlisteZeit.append(pSample.Time);
    // A value that was not read is an error reading, as an instrument's log has them: the list, the chart and the
    // evaluation leave it out, and the export writes it as an instrument's error reading.
    const auto append = [](tLogValueColumn &pColumn, double pValue) {
        pColumn.append(std::isfinite(pValue) ? tExtended(pValue) : 0);
        if (!std::isfinite(pValue))
            pColumn.MarkLastError();
    };
    append(pLists.mMesswertlisteDruck, pSample.Pressure);
    append(pLists.mMesswertlisteTemperatur, pSample.Temperature);
    if (std::isfinite(pSample.Pressure))
        pLists.AddCategory(vkPressure);
    if (std::isfinite(pSample.Temperature))
        pLists.AddCategory(vkTemp);
}

int RecordedLog::MeasurandOf(tUnitCategory pCategory, const QString &pUnitName)
{
    switch (pCategory) {
    case tUnitCategory::Height: return 2;
    case tUnitCategory::Density: return 5;
    case tUnitCategory::SF6Density: return 6;
    case tUnitCategory::SF6Pressure: return pUnitName.contains(QLatin1String(" rel")) ? 9 : 8;
    case tUnitCategory::User: return 7;
    case tUnitCategory::Pressure:
    case tUnitCategory::Temperature: break;
    }
    return 1;
}

QByteArray RecordedLog::Header(const tRecordingInfo &pInfo)
{
    const bool imported = !pInfo.SourceFile.isEmpty();
    QJsonObject header{{QStringLiteral("content"), QString::fromLatin1(imported ? cImportContent : cRecordingContent)},
                       {QStringLiteral("format"), cRecordingFormat},
                       {QStringLiteral("pressureUnit"), pInfo.PressureUnit},
                       {QStringLiteral("temperatureUnit"), pInfo.TemperatureUnit},
                       {QStringLiteral("measurand"), pInfo.Measurand},
                       {QStringLiteral("intervalMs"), pInfo.IntervalMs},
                       {QStringLiteral("serial"), pInfo.Serial}};
    if (pInfo.CalibrationDate.isValid())
        header.insert(QStringLiteral("calibrationDate"), pInfo.CalibrationDate.toString(Qt::ISODate));
    if (imported) {
        header.insert(QStringLiteral("sourceFile"), pInfo.SourceFile);
        header.insert(QStringLiteral("sourceSha256"), QString::fromLatin1(pInfo.SourceSha256));
        header.insert(QStringLiteral("relative"), pInfo.Relative);
    }
    if (!pInfo.Test.isEmpty())
        header.insert(QStringLiteral("test"), pInfo.Test);
    return QJsonDocument(header).toJson(QJsonDocument::Compact);
}

tRecordingInfo RecordedLog::ReadHeader(const QByteArray &pHeader)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(pHeader, &error);
    const QJsonObject header = document.object();
    const QString content = header.value(QStringLiteral("content")).toString();
    const bool imported = content == QLatin1String(cImportContent);
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || (content != QLatin1String(cRecordingContent) && !imported))
        throw eConvertError(QCoreApplication::translate("tRecordedLog", "Der Kopf ist nicht der einer Aufzeichnung."));
    const int format = header.value(QStringLiteral("format")).toInt(0);
    if (format < 1 || format > cRecordingFormat)
        throw eConvertError(QCoreApplication::translate("tRecordedLog", "Die Aufzeichnung hat das Format %1; dieses Programm liest bis %2.")
                                .arg(format)
                                .arg(cRecordingFormat));
    tRecordingInfo info;
    info.PressureUnit = header.value(QStringLiteral("pressureUnit")).toString();
    info.TemperatureUnit = header.value(QStringLiteral("temperatureUnit")).toString();
    info.Measurand = header.value(QStringLiteral("measurand")).toInt(1);
    info.IntervalMs = std::max(0, header.value(QStringLiteral("intervalMs")).toInt(0));
    info.Serial = header.value(QStringLiteral("serial")).toString();
    info.Test = header.value(QStringLiteral("test")).toObject();
    info.CalibrationDate = QDate::fromString(header.value(QStringLiteral("calibrationDate")).toString(), Qt::ISODate);
    if (imported) {
        info.SourceFile = header.value(QStringLiteral("sourceFile")).toString();
        info.SourceSha256 = header.value(QStringLiteral("sourceSha256")).toString().toLatin1();
        info.Relative = header.value(QStringLiteral("relative")).toBool();
    }
    return info;
}

void RecordedLog::AppendRow(QByteArray &pRows, const tLiveSample &pSample)
{
    const qsizetype at = pRows.size();
    pRows.resize(at + cRowBytes);
    WriteRow(pRows.data() + at, pSample);
}

tDateTime RecordedLog::RowTime(const QByteArray &pRows, qsizetype pIndex)
{
    return ReadDouble(pRows.constData() + pIndex * cRowBytes);
}

void RecordedLog::Rebuild(const QByteArray &pHeader, const QByteArray &pRows, tLogHeaderInfo &pHeaderInfo,
                          tLogValueLists &pLists)
{
    const tRecordingInfo info = ReadHeader(pHeader);
    if (pRows.size() % cRowBytes != 0 || pRows.size() / cRowBytes > cMaxRows)
        throw eException(QCoreApplication::translate("tRecordedLog", "Die Werte der Aufzeichnung sind beschädigt (%1 Bytes).").arg(pRows.size()));
    const qsizetype rows = pRows.size() / cRowBytes;

    pLists.Clear();
    // An imported file of seconds counts from its start and has no date.
    pLists.RelativeTime = info.Relative;
    pLists.TimeOrigin = 0;
    pLists.TemperatureAlways = false;
    pLists.PressureUnitName = pLists.PressureCaption = info.PressureUnit;
    pLists.TemperatureUnitName = info.TemperatureUnit;
    pLists.Measurand = info.Measurand;
    pLists.SF6Rows = false;
    pLists.mMesswertlisteDruck.reserve(rows);
    pLists.mMesswertlisteTemperatur.reserve(rows);
    tDateTime previous = -std::numeric_limits<double>::infinity();
    for (qsizetype i = 0; i < rows; ++i) {
        const char *row = pRows.constData() + i * cRowBytes;
        const tLiveSample sample{ReadDouble(row), ReadDouble(row + 8), ReadDouble(row + 16)};
        // Time runs forward in a recording; a row out of order or without a time is damage, not a value.
        if (!std::isfinite(sample.Time) || sample.Time < previous)
            throw eException(QCoreApplication::translate("tRecordedLog", "Die Werte der Aufzeichnung sind beschädigt (Zeile %1).").arg(i + 1));
        previous = sample.Time;
        AppendToLists(pLists, sample);
    }

    pHeaderInfo = tLogHeaderInfo();
    pHeaderInfo.HasStartStop = true;
    pHeaderInfo.SourceFile = info.SourceFile;
    pHeaderInfo.SourceSha256 = info.SourceSha256;
    if (rows > 0 && !info.Relative) {
        pHeaderInfo.TimestampStart = pLists.mMesswertlisteZeit.first();
        pHeaderInfo.TimestampStop = pLists.mMesswertlisteZeit.last();
    }
    pHeaderInfo.ValueCount = std::uint32_t(rows);
    pHeaderInfo.Serial = info.Serial;
    if (const QDate calibrated = info.CalibrationDate; calibrated.isValid())
        TryEncodeDate(calibrated.year(), calibrated.month(), calibrated.day(), pHeaderInfo.CalDate);
    if (info.IntervalMs > 0 && info.IntervalMs % 1000 == 0)
        pHeaderInfo.Interval = info.IntervalMs / 1000;
    else if (info.IntervalMs > 0)
        pHeaderInfo.SampleRateName = QStringLiteral("%1 ms").arg(info.IntervalMs);
    pHeaderInfo.PressureUnitName = info.PressureUnit;
    pHeaderInfo.TemperatureUnitName = info.TemperatureUnit;
    pHeaderInfo.MeasurandName = MeasurandName(info.Measurand);
}

tRecordingSpool::tRecordingSpool(const tRecordingInfo &pInfo, const QString &pFolder, qint64 pMaxRows)
    : mInfo(pInfo), mMaxRows(pMaxRows)
{
    // A file without a name: nobody else can open it, and it goes when it is closed.
    mHandle = ScratchFile::Open(pFolder);
}

tRecordingSpool::~tRecordingSpool()
{
    if (mHandle >= 0)
        ::close(mHandle);
}

void tRecordingSpool::Add(const tLiveSample &pSample)
{
    if (pSample.IsGap()) {
        if (mInGap)
            return;
        mInGap = true;
    } else {
        mInGap = false;
    }
    char row[RecordedLog::cRowBytes];
    WriteRow(row, pSample);
    const off_t at = off_t(mRows * RecordedLog::cRowBytes);
    qsizetype done = 0;
    while (done < RecordedLog::cRowBytes) {
        const ssize_t written = ::pwrite(mHandle, row + done, std::size_t(RecordedLog::cRowBytes - done), at + done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            throw eException(QCoreApplication::translate("tRecordedLog", "Die Aufzeichnung für das Archiv kann nicht weitergeschrieben werden: %1")
                                 .arg(QString::fromLocal8Bit(std::strerror(error))));
        }
        done += written;
    }
    ++mRows;
}

tRawLog tRecordingSpool::Log(tDevice pFamily) const
{
    QByteArray rows;
    rows.resize(mRows * RecordedLog::cRowBytes);
    qsizetype done = 0;
    while (done < rows.size()) {
        const ssize_t read = ::pread(mHandle, rows.data() + done, std::size_t(rows.size() - done), off_t(done));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0) {
            const int error = read < 0 ? errno : EIO;
            throw eException(QCoreApplication::translate("tRecordedLog", "Die Aufzeichnung für das Archiv kann nicht gelesen werden: %1")
                                 .arg(QString::fromLocal8Bit(std::strerror(error))));
        }
        done += read;
    }
    tRawLog log;
    log.Family = pFamily;
    log.Origin = tLogOrigin::Recording;
    log.Header = RecordedLog::Header(mInfo);
    log.Records = tLogRecords(rows);
    return log;
}
