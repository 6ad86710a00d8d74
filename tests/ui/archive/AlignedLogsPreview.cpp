// aligned_logs_preview [de|en] [prefix]: the archive window with three logs of instruments whose clocks differ (one
// an hour ahead, one 40 s behind, one whose offset is not known) and the three on one time axis.

#include "../../support/PreviewApp.h"
#include "archive/LogArchive.h"
#include "tests/support/LogBytes.h"
#include "ui/archive/FrmArchive.h"

#include <QTableView>
#include <QTest>

#include <cmath>
#include <cstdio>

// Builds a temporary SQLite archive with three pressure logs of one pressure drop, each stamped by
// an instrument clock with a different offset. It then opens the archive window and the aligned
// view of all three logs, saves a picture of each and prints every saved path. The archive is
// filled and closed in its own scope before the window opens the same file. The aligned view is
// pictured twice, once at a set size and once at its least size.
int main(int argc, char **argv)
{
    tPreviewApp app(argc, argv, QStringLiteral("aligned"));
    QTemporaryDir folder;
    tArchiveLocation location;
    location.Kind = tArchiveLocation::SQLite;
    location.Path = folder.filePath(QStringLiteral("archive.sqlite"));
    {
        tLogArchive archive(location);
        const QDate day(2026, 12, 10);
        // Three gauges on one line, each its own clock: the pressure falls at the computer's 08:30 everywhere.
        const auto store = [&](quint32 pSerial, double pOffsetSeconds, bool pKnown, float pBase) {
            const QDateTime start(day, QTime(8, 0));
            // The header is stamped on the instrument's clock: an offset of 3600 makes it start at
            // 09:00, which is the computer's 08:00.
            const QDateTime shown = start.addSecs(qint64(pOffsetSeconds));
            QByteArray records;
            for (int i = 0; i < 360; ++i) {
                // There is no drop for the first 180 record pairs, which is halfway through the
                // one-hour header. After that the drop rises toward 0.4; at i = 200 it is
                // 0.4·(1−e⁻¹) ≈ 0.25.
                const float drop = i >= 180 ? 0.4f * float(1.0 - std::exp(-(i - 180) / 20.0)) : 0.0f;
                records += LogRecordBytes(0x40, pBase - drop + 0.002f * float(i % 7));
                records += LogRecordBytes(0x20, 18.0f + 0.01f * float(i % 30));
            }
            const tRawLog raw{tDevice::Vorla,
                              LogHeaderBytes(shown, shown.addSecs(3600), 720, pSerial, 10, QByteArray("LEITUNG")),
                              tLogRecords(records)};
            tLogHeaderInfo info;
            tLogValueLists lists;
            raw.Rebuild(info, lists);
            tArchiveEntry entry = tArchiveEntry::FromDownload(
                {raw.Family, QStringLiteral("HTM4400"), QString::number(pSerial), QStringLiteral("01.02.003"), {}}, 1,
                info, lists, raw);
            // With pKnown false the offset stays unset.
            if (pKnown)
                entry.ClockOffsetSeconds = pOffsetSeconds;
            archive.Store(entry, raw);
        };
        store(44000011, 3600, true, 6.0f);
        store(44000012, -40, true, 5.5f);
        store(44000013, 0, false, 5.0f);
    }
    TfrmArchive window(location);
    window.resize(1024, 600);
    window.show();
    // The wait gives the window time to load and paint before it is saved.
    QTest::qWait(1500);
    std::printf("%s\n", qPrintable(app.Save(window, QStringLiteral("archive"))));
    window.Table()->selectAll();
    QWidget *aligned = window.OpenSelectedAligned();
    if (!aligned)
        return 1;
    aligned->resize(1024, 740);
    QTest::qWait(1000);
    std::printf("%s\n", qPrintable(app.Save(*aligned, QStringLiteral("aligned"))));
    aligned->resize(aligned->minimumSizeHint());
    QTest::qWait(500);
    std::printf("%s\n", qPrintable(app.Save(*aligned, QStringLiteral("aligned_least"))));
    return 0;
}
