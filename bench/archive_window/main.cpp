// Figures of the archive window: open with 10,000 stored logs to the first painted rows, one filter keystroke, and
// a stored 1,000,000-value log reopened in the logger page's view to its first painted rows.

#include "archive/LogArchive.h"
#include "ui/archive/FrmArchive.h"
#include "tests/support/LogBytes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

QByteArray Record(quint8 pKind, float pValue)
{
    return LogRecordBytes(pKind, pValue);
}

tRawLog Log(int pValues, int pNumber)
{
    const QDate day(2026, 1 + pNumber % 12, 1 + pNumber % 28);
    const QByteArray header =
        LogHeaderBytes(QDateTime(day, QTime(8, 0)), QDateTime(day, QTime(18, 0)), quint32(pValues), 0, 1,
                       QByteArray("Messstelle ") + QByteArray::number(pNumber % 97));
    QByteArray records;
    records.reserve(qsizetype(pValues) * 5);
    for (int i = 0; i < pValues / 2; ++i)
        records += Record(0x40, 6.0f + 0.0001f * float(i % 1000) + float(pNumber)) + Record(0x20, 21.0f);
    return {tDevice::Vorla, header, tLogRecords(records)};
}

void Store(tLogArchive &pArchive, const tRawLog &pLog, int pNumber)
{
    tLogHeaderInfo header;
    tLogValueLists lists;
    pLog.Rebuild(header, lists);
    pArchive.Store(tArchiveEntry::FromDownload({tDevice::Vorla, QStringLiteral("HTM4400"),
                                                QString::number(44000000 + pNumber % 50), QStringLiteral("01.02.003"),
                                                QString()},
                                               1 + pNumber % 100, header, lists, pLog),
                   pLog);
}

// Shows pWidget and waits for its first paint to be done.
void Painted(QWidget *pWidget)
{
    pWidget->show();
    QApplication::processEvents();
    pWidget->repaint();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    tArchiveLocation location;
    location.Kind = tArchiveLocation::SQLite;
    location.Path = folder.filePath(QStringLiteral("archive.sqlite"));
    {
        tLogArchive archive(location);
        for (int i = 0; i < 10000; ++i)
            Store(archive, Log(20, i), i);
        Store(archive, Log(1000000, 10000), 10000);
    }

    QElapsedTimer timer;
    timer.start();
    TfrmArchive window(location);
    Painted(&window);
    std::printf("archive window with %d logs: open to first painted rows %lld ms\n",
                window.Table()->model()->rowCount(), timer.elapsed());

    // Typing a serial number key by key, then deleting it again: each keystroke filters and repaints.
    QList<qint64> keystrokes;
    const QString typed = QStringLiteral("44000017");
    for (int length = 1; length <= typed.size(); ++length) {
        timer.restart();
        window.SearchField()->setText(typed.left(length));
        window.Table()->viewport()->repaint();
        keystrokes << timer.nsecsElapsed() / 1000;
    }
    for (int length = typed.size() - 1; length >= 0; --length) {
        timer.restart();
        window.SearchField()->setText(typed.left(length));
        window.Table()->viewport()->repaint();
        keystrokes << timer.nsecsElapsed() / 1000;
    }
    std::sort(keystrokes.begin(), keystrokes.end());
    std::printf("filter keystroke over %lld keystrokes: median %.1f ms, slowest %.1f ms\n", qint64(keystrokes.size()),
                double(keystrokes.at(keystrokes.size() / 2)) / 1000, double(keystrokes.last()) / 1000);

    // The large log: the newest download is the first row.
    window.Table()->sortByColumn(6, Qt::DescendingOrder);
    window.Table()->selectRow(0);
    QSignalSpy opened(&window, &TfrmArchive::LogOpened);
    timer.restart();
    window.OpenSelected();
    if (opened.isEmpty()) {
        std::printf("the large log did not open\n");
        return 1;
    }
    auto *view = opened.first().at(1).value<QWidget *>();
    Painted(view);
    std::printf("reopen 1,000,000 values to first painted rows: %lld ms\n", timer.elapsed());
    return 0;
}
