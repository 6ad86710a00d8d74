// CSV export of a large log, the way the file was written before (every line as text in a list, then the whole
// file as bytes, then written in one piece) against the streamed writer, in the same run:
//  - the number formatter against the library's conversion over a million random values: differing bytes;
//  - time and MB/s of both ways, and a plain write() of a prepared buffer of the same size into the same folder,
//    with and without the flush to the disk that the export's rename waits for;
//  - peak memory of each way above the lists (VmHWM, reset before each through /proc/self/clear_refs);
//  - the memory of the lists and raw records against the same values in the lists of before (one long double or
//    date a value, a 12-byte object a raw record).
//
//   bench_csv_export [values, default 1000000] [folder for the files, default a temporary one]

#include "bench/common/PeakMemory.h"
#include "core/DateTime.h"
#include "export/AnsiCodePage.h"
#include "export/CsvExportSettings.h"
#include "export/CsvWriter.h"
#include "export/FixedFive.h"
#include "export/LogRecords.h"
#include "export/TesmoLogListBuilder.h"
#include "hardware/protocol/TesmoLogDataHeader.h"
#include "hardware/protocol/TesmoLogValue.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <random>
#include <unistd.h>

namespace
{
// Processor time of the whole process (every thread), seconds: unlike the clock, it hardly depends on what else
// the machine runs.
double ProcessCpu()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double MiB(double pBytes) { return pBytes / (1024.0 * 1024.0); }

// A Tesmo log as the simulated instrument stores it: the zero and the starting temperature, then nine pressures
// and a temperature in every ten records.
QByteArray Records(std::uint32_t pCount)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(pCount) * 5);
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0.0f, 0.02f);
    for (std::uint32_t i = 0; i < pCount; ++i) {
        std::uint8_t kind = 0x40;
        float value = 1.0f + 0.3f * float(i % 5000) / 5000.0f + noise(random);
        if (i == 0)
            kind = 0x10, value = 0;
        else if (i == 1 || i % 10 == 9)
            kind = 0x20, value = 21.5f + noise(random) * 50;
        std::uint32_t bits;
        std::memcpy(&bits, &value, 4);
        bytes.append(char(kind));
        for (int b = 0; b < 4; ++b)
            bytes.append(char(bits >> (8 * b)));
    }
    return bytes;
}

// The export as it was: the lines as texts, the file as bytes, written in one piece.
void ExportAsBefore(const QString &pFileName, const tLogValueLists &pLists, const tCsvExportSettings &pSettings,
                    const QLocale &pLocale)
{
    const QStringList lines = tCsvWriter::Lines(pLists, pSettings, pLocale);
    const int codePage = tAnsiCodePage::ForLocale(pLocale);
    QByteArray bytes;
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    bytes.reserve(size);
    for (const QString &line : lines) {
        bytes += tAnsiCodePage::Encode(line, codePage);
        bytes += "\r\n";
    }
    tCsvWriter::WriteFile(pFileName, bytes);
}

// write() of pBytes into a new file; with pSync the flush to the disk and the rename the export does as well.
double PlainWrite(const QString &pFileName, const QByteArray &pBytes, bool pSync)
{
    QElapsedTimer timer;
    timer.start();
    const QByteArray temporary = QFile::encodeName(pFileName + ".tmp");
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return -1;
    qsizetype done = 0;
    while (done < pBytes.size()) {
        const ssize_t n = ::write(fd, pBytes.constData() + done, size_t(pBytes.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    if (pSync)
        ::fsync(fd);
    ::close(fd);
    ::rename(temporary.constData(), QFile::encodeName(pFileName).constData());
    return timer.nsecsElapsed() / 1e9;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const std::uint32_t values = argc > 1 ? std::uint32_t(std::strtoul(argv[1], nullptr, 10)) : 1000000;
    QTemporaryDir temporary;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();

    // 1. The number formatter against the library, a million random values of the kinds a log gives: stored
    //    singles in bar, through the unit factors and the temperature conversion, and arbitrary long doubles.
    {
        std::mt19937_64 random(20);
        std::uniform_real_distribution<double> exponent(-12, 16);
        const long double factors[] = {1.0L, 0.001L, 0.06894757L, 100.0L, 0.0980665L, 1.0L / 3.0L};
        qint64 differing = 0, bytes = 0;
        char fast[FixedFive::cMaxLength], library[FixedFive::cMaxLength];
        for (int i = 0; i < 1000000; ++i) {
            long double value;
            switch (i % 4) {
            case 0: {
                float stored;
                const std::uint32_t bits = std::uint32_t(random());
                std::memcpy(&stored, &bits, 4);
                value = stored;
                break;
            }
            case 1: value = (long double)(float(exponent(random))) / factors[random() % 6]; break;
            case 2: value = (long double)(float(exponent(random) * 10)) * 1.8L + 32.0L; break;
            default: value = std::pow(10.0L, (long double)exponent(random)) * (random() & 1 ? -1 : 1); break;
            }
            const char decimal = i % 2 ? ',' : '.';
            // A stored single goes the way the export writes it: without widening.
            const char *fastEnd = i % 4 == 0 ? FixedFive::Write(fast, float(value), decimal)
                                             : FixedFive::Write(fast, value, decimal);
            const QByteArray old = tCsvWriter::FormatNumber(value, QChar(decimal)).toLatin1();
            (void)library;
            bytes += old.size();
            if (QByteArray(fast, fastEnd - fast) != old)
                ++differing;
        }
        std::printf("number formatter: 1000000 random values (a quarter singles as stored), %lld bytes, %lld values differ "
                    "from the library's\n",
                    (long long)bytes, (long long)differing);
    }

    // 2. The lists of a Tesmo log as the page builds them.
    tTesmoLogDataHeader header;
    header.SetPressureUnit(tTesmoUnit::bar);
    header.SetTemperatureUnit(tTesmoUnit::DegC);
    header.SetInterval(0);
    header.SetSampleRate(tTesmoSampleRate(0));
    const long rssStart = StatusKb("VmRSS");
    const tLogRecords records(Records(values));
    tLogValueLists lists;
    tTesmoLogListBuilder::Build(header, records, lists);
    const long rssLists = StatusKb("VmRSS");
    const double listBytes = double(lists.MemoryBytes()), recordBytes = double(records.MemoryBytes());
    {
        // The same values as the lists before held them.
        QList<tDateTime> times = lists.mMesswertlisteZeit;
        QList<tExtended> pressures = lists.mMesswertlisteDruck, temperatures = lists.mMesswertlisteTemperatur;
        tTesmoLogValueList objects;
        AppendLogValues(records.Bytes(), objects);
        const double oldLists = double(times.capacity()) * sizeof(tDateTime) +
                                double(pressures.capacity() + temperatures.capacity()) * sizeof(tExtended);
        const double oldRecords = double(objects.capacity()) * sizeof(tTesmoLogValue);
        std::printf("log: %u values, %lld rows\n", values, (long long)lists.RowCount());
        std::printf("lists and raw records: before %.1f MiB + %.1f MiB = %.1f MB; now %.1f MiB + %.1f MiB = %.1f MB "
                    "(process +%.1f MiB)\n",
                    MiB(oldLists), MiB(oldRecords), (oldLists + oldRecords) / 1e6, MiB(listBytes), MiB(recordBytes),
                    (listBytes + recordBytes) / 1e6, (rssLists - rssStart) / 1024.0);
    }

    // 3. The export both ways, and the plain write of the same bytes. The streamed export goes first, so that
    //    memory the export of before leaves to the allocator cannot hide its own peak; the streamed export and the
    //    plain writes are repeated (three rounds, alternating), since one round alone says little on a busy machine.
    const QLocale german(QLocale::German, QLocale::Germany);
    const tCsvExportSettings settings = tCsvExportSettings::Defaults(german);
    const QString beforeName = QDir(folder).filePath("before.csv"), nowName = QDir(folder).filePath("now.csv");
    const bool peaks = ResetPeak();
    long base = StatusKb("VmHWM");
    qint64 progressCalls = 0;
    QElapsedTimer timer;
    timer.start();
    tCsvWriter::Export(nowName, lists, settings, german, [&](qsizetype, qsizetype) { ++progressCalls; });
    QList<double> nowTimes{timer.nsecsElapsed() / 1e9};
    const long nowPeak = StatusKb("VmHWM") - base;

    QFile nowFile(nowName);
    nowFile.open(QIODevice::ReadOnly);
    const QByteArray bytes = nowFile.readAll();
    nowFile.close();
    QList<double> plainTimes, syncTimes, nowCpu, plainCpu;
    for (int round = 0; round < 3; ++round) {
        if (round > 0) {
            const double cpu = ProcessCpu();
            timer.restart();
            tCsvWriter::Export(nowName, lists, settings, german);
            nowTimes.append(timer.nsecsElapsed() / 1e9);
            nowCpu.append(ProcessCpu() - cpu);
        }
        const double cpu = ProcessCpu();
        plainTimes.append(PlainWrite(QDir(folder).filePath("plain.csv"), bytes, false));
        plainCpu.append(ProcessCpu() - cpu);
        syncTimes.append(PlainWrite(QDir(folder).filePath("plain-sync.csv"), bytes, true));
    }

    ResetPeak();
    base = StatusKb("VmHWM");
    timer.restart();
    ExportAsBefore(beforeName, lists, settings, german);
    const double beforeS = timer.nsecsElapsed() / 1e9;
    const long beforePeak = StatusKb("VmHWM") - base;
    QFile beforeFile(beforeName);
    beforeFile.open(QIODevice::ReadOnly);
    const bool same = beforeFile.readAll() == bytes;

    for (QList<double> *times : {&nowTimes, &plainTimes, &syncTimes, &nowCpu, &plainCpu})
        std::sort(times->begin(), times->end());
    const double mb = bytes.size() / 1e6;
    std::printf("CSV export, %.1f MB, files %s\n", mb, same ? "byte-identical" : "DIFFER");
    std::printf("  before: %.3f s, %.1f MB/s, peak +%.1f MiB above the lists\n", beforeS, mb / beforeS,
                beforePeak / 1024.0);
    std::printf("  now:    best %.3f s (%.1f MB/s), median %.3f s (%.1f MB/s), peak +%.1f MiB above the lists (%lld "
                "progress calls)%s\n",
                nowTimes[0], mb / nowTimes[0], nowTimes[1], mb / nowTimes[1], nowPeak / 1024.0,
                (long long)progressCalls, peaks ? "" : " [peak not resettable]");
    std::printf("  plain write() of the bytes: best %.3f s (%.1f MB/s), median %.3f s; with the flush to the disk and "
                "rename: best %.3f s, median %.3f s\n",
                plainTimes[0], mb / plainTimes[0], plainTimes[1], syncTimes[0], syncTimes[1]);
    std::printf("  processor time (all threads), median: export %.3f s, plain write %.3f s\n", nowCpu[0],
                plainCpu[0]);
    std::printf("  ratio export / plain write: best to best %.2f, median to median %.2f; to the write with flush: "
                "%.2f, %.2f; before / now (median): %.1f\n",
                nowTimes[0] / plainTimes[0], nowTimes[1] / plainTimes[1], nowTimes[0] / syncTimes[0],
                nowTimes[1] / syncTimes[1], beforeS / nowTimes[1]);
    return same ? 0 : 1;
}
