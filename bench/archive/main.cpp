// Figures of the log archive on both engines:
//   store     storing a 1,000,000-value Vorla log (time, memory above what the download itself holds, bytes on disk)
//   reopen    reading it back and rebuilding its value lists (what the logger page shows first)
//   list      listing 10,000 stored logs
//   recording the longest recording of the live values one log holds (2,000,000 readings, 11 days at 2 Hz): the
//             rows waiting on disk while it runs, and storing it when it ends (time, memory at the store)
// PostgreSQL runs as a server of the benchmark's own on 127.0.0.1.

#include "archive/LogArchive.h"
#include "archive/RecordingArchive.h"
#include "bench/common/PeakMemory.h"
#include "core/DateTime.h"
#include "tests/support/LogBytes.h"
#include "export/LogValueLists.h"
#include "tests/support/PostgresServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtEndian>

#include <cstdio>
#include <cstring>

namespace {

QByteArray Record(quint8 pKind, float pValue)
{
    return LogRecordBytes(pKind, pValue);
}

QByteArray Header(std::uint32_t pValueCount, int pMinute)
{
    const QDate day(2026, 12, 1);
    return LogHeaderBytes(QDateTime(day, QTime(8, pMinute % 60)), QDateTime(day, QTime(20, pMinute % 60)), pValueCount,
                          44001234, 1, "BENCH");
}

// A log as an instrument writes it: pressure and temperature rows with the noise of a real sensor.
tRawLog Log(int pValues, int pMinute = 0)
{
    QRandomGenerator random(4711 + pMinute);
    QByteArray records;
    records.reserve(qsizetype(pValues) * 5);
    for (int i = 0; i < pValues / 2; ++i) {
        records += Record(0x40, 6.0f - 0.00001f * float(i) + 0.0005f * float(random.generateDouble()));
        records += Record(0x20, 21.0f + 0.01f * float(random.bounded(20)));
    }
    return {tDevice::Vorla, Header(std::uint32_t(pValues), pMinute), tLogRecords(records)};
}

tArchiveEntry Entry(const tRawLog &pLog, int pLogNumber)
{
    tLogHeaderInfo header;
    tLogValueLists lists;
    pLog.Rebuild(header, lists);
    return tArchiveEntry::FromDownload({tDevice::Vorla, QStringLiteral("HTM4400"), QStringLiteral("44001234"),
                                        QStringLiteral("01.02.003"), QStringLiteral("Bench")},
                                       pLogNumber, header, lists, pLog);
}

void Run(const char *pEngine, const tArchiveLocation &pLocation, const std::function<qint64()> &pBytesOnDisk)
{
    std::printf("--- %s\n", pEngine);
    tLogArchive archive(pLocation);
    // The download's own memory: the records and the lists built from them.
    const tRawLog log = Log(1000000);
    tArchiveEntry entry = Entry(log, 1);
    const qint64 diskBefore = pBytesOnDisk();
    ResetPeak();
    const long before = PeakKiB();
    QElapsedTimer timer;
    timer.start();
    const qint64 id = archive.Store(entry, log).Id;
    const qint64 storeMs = timer.elapsed();
    const long peak = PeakKiB();
    std::printf("store 1,000,000 values: %lld ms, +%.1f MB above the download, %.2f MB on disk (records %.2f MB)\n",
                storeMs, double(peak - before) / 1024.0, double(pBytesOnDisk() - diskBefore) / 1e6,
                double(log.Records.Bytes().size()) / 1e6);

    timer.restart();
    const std::optional<tArchivedLog> stored = archive.Load(id);
    tLogHeaderInfo header;
    tLogValueLists lists;
    stored->Raw.Rebuild(header, lists);
    std::printf("reopen 1,000,000 values to its lists: %lld ms (%lld rows)\n", timer.elapsed(),
                qint64(lists.RowCount()));

    // The longest recording one log holds, its rows waiting in the spool file while it runs.
    {
        QTemporaryDir spool;
        tArchivedInstrument instrument{tDevice::Vorla, QStringLiteral("HTM4400"), QStringLiteral("44001234"), {}, {}};
        tRecordingArchive recording(instrument, 500, [&] { return &archive; }, spool.path());
        const tDateTime start = 46000.0;
        timer.restart();
        for (qint64 i = 0; i < RecordedLog::cMaxRows; ++i)
            recording.Add({start + double(i) * 0.5 / cSecondsPerDay, 10.0 - 1e-6 * double(i % 1000), 21.0 + 1e-3 * double(i % 100)},
                          QStringLiteral("bar"), QStringLiteral("°C"), 1);
        const qint64 spoolMs = timer.elapsed();
        ResetPeak();
        const long beforeStore = PeakKiB();
        timer.restart();
        recording.Finish();
        std::printf("recording of %lld readings: %.1f µs a reading into the spool file, stored in %lld ms, +%.1f MB "
                    "while storing (%lld log)\n",
                    qlonglong(RecordedLog::cMaxRows), 1000.0 * double(spoolMs) / double(RecordedLog::cMaxRows),
                    timer.elapsed(), double(PeakKiB() - beforeStore) / 1024.0, qlonglong(recording.Stored().size()));
        ResetPeak();
        const long beforeOpen = PeakKiB();
        timer.restart();
        const std::optional<tArchivedLog> reopened = archive.Load(recording.Stored().first());
        tLogHeaderInfo recordedHeader;
        tLogValueLists recordedLists;
        reopened->Raw.Rebuild(recordedHeader, recordedLists);
        std::printf("reopen it to its lists: %lld ms, +%.1f MB (%lld rows)\n", timer.elapsed(),
                    double(PeakKiB() - beforeOpen) / 1024.0, qlonglong(recordedLists.RowCount()));
    }

    // 10,000 small logs, then the list the archive window starts with.
    timer.restart();
    for (int i = 0; i < 10000; ++i) {
        const tRawLog small = Log(20, i);
        archive.Store(Entry(small, 2 + i % 900), small);
    }
    std::printf("store 10,000 small logs: %lld ms\n", timer.elapsed());
    timer.restart();
    const QList<tArchiveEntry> entries = archive.List();
    std::printf("list %lld logs: %lld ms\n", qint64(entries.size()), timer.elapsed());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    tArchiveLocation sqlite;
    sqlite.Kind = tArchiveLocation::SQLite;
    sqlite.Path = folder.filePath(QStringLiteral("archive.sqlite"));
    Run("SQLite", sqlite, [&] {
        return QFileInfo(sqlite.Path).size() + QFileInfo(sqlite.Path + QStringLiteral("-wal")).size();
    });

    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    tPostgresServer server;
    const QString error = server.Start(port);
    if (!error.isEmpty()) {
        std::printf("PostgreSQL: %s\n", qPrintable(error));
        return 1;
    }
    tArchiveLocation postgres;
    postgres.Kind = tArchiveLocation::PostgreSQL;
    postgres.Host = QStringLiteral("127.0.0.1");
    postgres.Port = port;
    postgres.Database = tPostgresServer::Database;
    postgres.User = tPostgresServer::User;
    Run("PostgreSQL (loopback)", postgres, [&] {
        qint64 bytes = 0;
        QDirIterator files(server.SocketFolder() + QStringLiteral("/data/base"), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            bytes += QFileInfo(files.next()).size();
        return bytes;
    });
    return 0;
}
