// The workplace window against a simulated Tesmo on a pseudo-terminal and a Low Energy Vorla on the virtual radio:
// each gets its row with its identity, link state and live values, both go into the stacked trend and into one
// recording; and the stacked trend on its own: gaps break a curve, the cursor reads every curve and the difference.

#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "sim/SimTesmo.h"
#include "sim/SimVorla.h"
#include "sim/SimVorlaService.h"
#include "ui/workplace/FrmWorkplace.h"
#include "ui/workplace/StackedTrend.h"
#include "ui/workplace/WorkplaceModel.h"

#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

class TestFrmWorkplace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowsTrendAndRecordingOfTwoInstruments();
    void trendBreaksAtGapsAndReadsEveryCurve();
    void trendShowsEveryReadingsExtremeInItsColumn_data();
    void trendShowsEveryReadingsExtremeInItsColumn();

private:
    QTemporaryDir mData;
};

void TestFrmWorkplace::initTestCase()
{
    QVERIFY(mData.isValid());
    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    QDir().mkpath(mData.filePath(QStringLiteral("runtime")));
    qputenv("XDG_RUNTIME_DIR", mData.filePath(QStringLiteral("runtime")).toUtf8());
    qputenv("VELKQVT_ARCHIVE", "off");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestFrmWorkplace::rowsTrendAndRecordingOfTwoInstruments()
{
    tSimTesmo tesmo;
    QVERIFY(tesmo.Start());
    const int port = tesmo.PublishOnFreePort();
    tSimVorlaState state = tSimVorlaState::Factory(tSimVorlaState::Vorla);
    state.SerialNumber = 44006602;
    const auto vorla = tSimVorla::Create(0x0012A0446602, QStringLiteral("HTM4400 44006602"), dtBle, state,
                                         tSimVorlaService::BuildAccessCode());
    vorla->Attach();

    TfrmWorkplace window;
    window.show();
    tWorkplaceDevice serial;
    serial.Port = port;
    tWorkplaceDevice radio;
    radio.Family = tDevice::Vorla;
    radio.Address = QStringLiteral("00:12:A0:44:66:02");
    window.AddInstrument(serial);
    window.AddInstrument(radio);
    tWorkplaceModel *model = window.Model();
    QCOMPARE(model->rowCount(), 2);
    for (int row = 0; row < 2; ++row)
        QTRY_COMPARE_WITH_TIMEOUT(model->index(row, tWorkplaceModel::cState).data().toString(),
                                  QStringLiteral("verbunden"), 60000);
    QCOMPARE(model->index(1, tWorkplaceModel::cSerial).data().toString(), QStringLiteral("44006602"));
    QCOMPARE(model->index(0, tWorkplaceModel::cLink).data().toString(), QStringLiteral("COM%1").arg(port));
    // The live values with their units, as the locale writes numbers.
    QTRY_VERIFY_WITH_TIMEOUT(model->index(1, tWorkplaceModel::cPressure).data().toString().contains(u','), 10000);
    // A second of the same instrument is not added twice.
    QTimer::singleShot(0, [] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(widget))
                box->accept();
    });
    window.AddInstrument(serial);
    QCOMPARE(model->rowCount(), 2);

    const QString csv = mData.filePath(QStringLiteral("window.csv"));
    QVERIFY(window.StartRecording(csv, tCsvExportSettings::Defaults()));
    // Recorded until two rows of values stand complete after the header's lines, however slow a loaded machine is.
    const auto completeLines = [&csv] {
        QFile growing(csv);
        return growing.open(QIODevice::ReadOnly) ? growing.readAll().count('\n') : 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(completeLines() >= 6, 60000);
    window.StopRecording();
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QVERIFY2(lines.size() >= 7, QByteArray::number(lines.size()));
    QVERIFY(lines[2].startsWith("2;HTM4400;44006602;"));
    QVERIFY(lines[3].startsWith("Timestamp;1 Timestamp;"));
    QCOMPARE(lines[4].count(';'), 8);
    QVERIFY(window.close());
    vorla->Detach();
}

void TestFrmWorkplace::trendBreaksAtGapsAndReadsEveryCurve()
{
    tStackedTrend trend;
    trend.resize(400, 300);
    trend.SetName(0, QStringLiteral("1 low"));
    trend.SetName(1, QStringLiteral("2 high"));
    for (int i = 0; i < 100; ++i) {
        // The first instrument away from 40 s to 60 s.
        const bool gap = i >= 40 && i < 60;
        trend.Add(0, i * 1000.0, gap ? NAN : 1.0f, 20.0f, QStringLiteral("bar"), QStringLiteral("°C"));
        trend.Add(1, i * 1000.0 + 10, 1.5f, 21.0f, QStringLiteral("bar"), QStringLiteral("°C"));
    }
    trend.SetDifference(1, 0);
    trend.SetSpan(0, 99000);
    trend.SetCursor(20000);
    const QStringList at20 = trend.CursorReadings();
    QCOMPARE(at20.size(), 4);
    QCOMPARE(at20[1], QStringLiteral("1 low: 1,0000 bar, 20,0000 °C"));
    QCOMPARE(at20[3], QStringLiteral("2 - 1: 0,5000 bar"));
    trend.SetCursor(50000);
    QCOMPARE(trend.CursorReadings()[1], QStringLiteral("1 low: -, 20,0000 °C"));
    QCOMPARE(trend.CursorReadings()[3], QStringLiteral("2 - 1: -"));

    trend.SetCursor(std::nullopt);
    // Painted: the first instrument's pressure curve (its colour) has no pixel in the middle of its gap, the second's
    // runs through.
    QImage image(trend.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    trend.PaintCharts(painter, image.size());
    painter.end();
    const auto column = [&](double pTimeMs) { return 64 + int(pTimeMs / 99000.0 * (400 - 128)); };
    const auto hasColour = [&](int pX, QColor pColour) {
        for (int y = 0; y < image.height() / 3; ++y)
            if (image.pixelColor(pX, y) == pColour)
                return true;
        return false;
    };
    QVERIFY(hasColour(column(20000), QColor(22, 72, 154)));
    QVERIFY(!hasColour(column(50000), QColor(22, 72, 154)));
    QVERIFY(hasColour(column(50000), QColor(200, 60, 40)));
}

// Many readings per pixel column, folded in blocks that straddle the columns' borders: a single reading's peak (in
// the middle of a block, at a block's first or last reading) is the curve's highest pixel, in the column of its time,
// at every span.
void TestFrmWorkplace::trendShowsEveryReadingsExtremeInItsColumn_data()
{
    QTest::addColumn<int>("peak");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    // 16384 readings, 10 ms apart: about 60 a column when all are in view.
    QTest::newRow("in a block, all readings") << 1000 << 0.0 << 163830.0;
    QTest::newRow("a block's first, all readings") << 2048 << 0.0 << 163830.0;
    QTest::newRow("a block's last, all readings") << 1007 << 0.0 << 163830.0;
    QTest::newRow("a block's last, zoomed") << 1007 << 5000.0 << 55000.0;
    QTest::newRow("in a block, a few readings per column") << 1009 << 9000.0 << 11000.0;
}

void TestFrmWorkplace::trendShowsEveryReadingsExtremeInItsColumn()
{
    QFETCH(int, peak);
    QFETCH(double, from);
    QFETCH(double, to);
    tStackedTrend trend;
    trend.resize(400, 300);
    trend.SetName(0, QStringLiteral("1"));
    for (int i = 0; i < 16384; ++i)
        trend.Add(0, i * 10.0, i == peak ? 2.0f : i % 3 == 0 && i > 3000 && i < 3100 ? NAN : 1.0f, 20.0f,
                  QStringLiteral("bar"), QStringLiteral("°C"));
    trend.SetSpan(from, to);
    QImage image(trend.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    trend.PaintCharts(painter, image.size());
    painter.end();
    // The pressure chart: the upper half, its plot below the title.
    constexpr int cWidth = 400 - 128;
    int topY = image.height(), topX = -1;
    for (int y = 18; y < 150 - 18 && topX < 0; ++y)
        for (int x = 64; x < 64 + cWidth; ++x)
            if (image.pixelColor(x, y) == QColor(22, 72, 154)) {
                topY = y;
                topX = x;
                break;
            }
    QVERIFY(topY < 150 / 2);
    QCOMPARE(topX, 64 + int(std::floor((peak * 10.0 - from) * cWidth / (to - from))));
}

QTEST_MAIN(TestFrmWorkplace)
#include "TestFrmWorkplace.moc"
