// Workbook export (.xlsx) of a large log against the CSV export of the same log, in the same run:
//  - time (clock and processor) and the file's size of each, three rounds each, alternating;
//  - peak memory of each above the lists (VmHWM, reset before each through /proc/self/clear_refs).
// The log is a Vorla-like one with dates: the time a date-time cell, pressure and temperature, a few error readings.
// The targets: a million values in at most 5 s and at most 32 MB above the lists.
//
//   bench_xlsx_export [values, default 1000000] [folder for the files, default a temporary one]

#include "bench/common/PeakMemory.h"
#include "core/DateTime.h"
#include "export/CsvExportSettings.h"
#include "export/CsvWriter.h"
#include "export/WorkbookWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <sys/resource.h>
#include <thread>

namespace
{
// The machine's load as the kernel averages it over 1, 5 and 15 minutes, and its processors: figures of a loaded
// machine read differently.
QString Load()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    const QByteArray load = file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray("unknown");
    return QStringLiteral("load %1 on %2 processors").arg(QString::fromLatin1(load.left(load.lastIndexOf(' '))))
        .arg(std::thread::hardware_concurrency());
}

double ProcessCpu()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qsizetype values = argc > 1 ? qsizetype(std::strtoll(argv[1], nullptr, 10)) : 1000000;
    QTemporaryDir temporary;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
    // The rows' scratch files go to the cache folder; the benchmark keeps its own beside the files.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(QDir(folder).filePath(QStringLiteral("cache"))));

    // A log of values half a second apart, in bar with the temperature, every 10,000th value an error reading.
    const long rssStart = StatusKb("VmRSS");
    tLogValueLists lists;
    lists.PressureUnitName = QStringLiteral("bar");
    lists.TemperatureUnitName = QStringLiteral("°C");
    lists.AddCategory(vkTemp);
    lists.mMesswertlisteZeit.SetStep(0.5 / cSecondsPerDay);
    lists.mMesswertlisteZeit.SetAnchor(EncodeDate(2026, 3, 3) + EncodeTime(8, 0, 0, 0));
    lists.mMesswertlisteDruck.reserve(values);
    lists.mMesswertlisteTemperatur.reserve(values);
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 0.02f);
    for (qsizetype i = 0; i < values; ++i) {
        lists.mMesswertlisteZeit.AddRow();
        lists.mMesswertlisteDruck.AppendStored(1.0f + 0.3f * float(i % 5000) / 5000.0f + noise(random));
        if (i % 10000 == 9999)
            lists.mMesswertlisteDruck.MarkLastError();
        lists.mMesswertlisteTemperatur.AppendStored(21.5f + noise(random) * 50);
    }
    tLogHeaderInfo header;
    header.HasStartStop = true;
    header.TimestampStart = lists.mMesswertlisteZeit.first();
    header.TimestampStop = lists.mMesswertlisteZeit.last();
    header.ValueCount = std::uint32_t(values);
    header.PressureUnitName = lists.PressureUnitName;
    header.TemperatureUnitName = lists.TemperatureUnitName;
    header.Serial = QStringLiteral("12345678");
    tWorkbookSource source;
    source.Family = tDevice::Vorla;
    source.Model = QStringLiteral("HTM4400");
    source.LogNumber = 1;
    source.Origin = QStringLiteral("download");
    source.Digest = QByteArray(64, 'a');
    const long rssLists = StatusKb("VmRSS");
    std::printf("log: %lld values with dates, pressure and temperature; lists %.1f MB (process +%.1f MiB)\n",
                (long long)values, double(lists.MemoryBytes()) / 1e6, (rssLists - rssStart) / 1024.0);

    std::printf("before: %s\n", qPrintable(Load()));
    const QLocale german(QLocale::German, QLocale::Germany);
    const tCsvExportSettings settings = tCsvExportSettings::Defaults(german);
    const QString xlsx = QDir(folder).filePath("log.xlsx"), csv = QDir(folder).filePath("log.csv");
    const bool peaks = ResetPeak();
    for (int round = 1; round <= 3; ++round) {
        for (const bool workbook : {true, false}) {
            ResetPeak();
            const long base = StatusKb("VmHWM");
            const double cpu = ProcessCpu();
            QElapsedTimer timer;
            timer.start();
            if (workbook)
                tWorkbookWriter::Export(xlsx, header, lists, source);
            else
                tCsvWriter::Export(csv, lists, settings, german);
            const double seconds = timer.nsecsElapsed() / 1e9;
            const double processor = ProcessCpu() - cpu;
            const long peak = StatusKb("VmHWM");
            std::printf("round %d %s: %.2f s (processor %.2f s), %.1f MB file, peak %s\n", round,
                        workbook ? "workbook" : "CSV     ", seconds, processor,
                        double(QFileInfo(workbook ? xlsx : csv).size()) / 1e6,
                        peaks ? qPrintable(QStringLiteral("+%1 MB above the lists").arg((peak - base) / 1024.0, 0, 'f', 1))
                              : "not measurable here");
        }
    }
    std::printf("after: %s\n", qPrintable(Load()));
    return 0;
}
