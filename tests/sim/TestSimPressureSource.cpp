// The shared pressure source of the simulated instruments: a scripted curve, its file, the sensor error of each
// instrument, and two instruments of both families reading one line.

#include "sim/SimPressureSource.h"
#include "sim/SimTesmoInstrument.h"
#include "sim/SimVorlaInstrument.h"
#include "sim/SimVorlaService.h"

#include <QTemporaryDir>
#include <QTest>

// Registers the point list as a metatype so it can be a column of CurveFile_data.
Q_DECLARE_METATYPE(QList<tSimCurvePoint>)

namespace {

// The pressure a simulated instrument answers to "MEAS.PRES?" (bar, the factory unit).
double ReadBar(const tSimAnswer &pAnswer)
{
    const QByteArray text = pAnswer.Read(0, pAnswer.Length());
    return text.left(text.indexOf(';')).toDouble();
}

} // namespace

class TestSimPressureSource : public QObject
{
    Q_OBJECT

private slots:
    void Curve_data();
    void Curve();
    void CurveFile_data();
    void CurveFile();
    void SensorError_data();
    void SensorError();
    void InstrumentsShareOneLine();
};

void TestSimPressureSource::Curve_data()
{
    QTest::addColumn<qint64>("afterMs");
    QTest::addColumn<double>("bar");
    QTest::addColumn<double>("slope");
    // 0 s 1 bar, 10 s 2 bar, 20 s 2 bar, 30 s 0.5 bar
    QTest::newRow("before the start") << qint64(-5000) << 1.0 << 0.0;
    // Slopes are in bar per second: from 1 to 2 bar over 10 s gives 0.1.
    QTest::newRow("at the first point") << qint64(0) << 1.0 << 0.1;
    // 2500 ms after the start: 1 + 0.1 × 2.5 = 1.25 bar.
    QTest::newRow("rising") << qint64(2500) << 1.25 << 0.1;
    QTest::newRow("held between two equal points") << qint64(15000) << 2.0 << 0.0;
    // From 2 to 0.5 bar over 10 s gives -0.15; at 25 s the value is 2 - 0.15 × 5 = 1.25 bar.
    QTest::newRow("falling") << qint64(25000) << 1.25 << -0.15;
    QTest::newRow("at the last point") << qint64(30000) << 0.5 << 0.0;
    QTest::newRow("after the last point it holds") << qint64(3600000) << 0.5 << 0.0;
}

void TestSimPressureSource::Curve()
{
    QFETCH(qint64, afterMs);
    QFETCH(double, bar);
    QFETCH(double, slope);
    // The source starts at a constant 7 bar, which holds until a curve is set.
    const auto source = tSimPressureSource::Create(7.0);
    const qint64 start = 1000000;
    QCOMPARE(source->PressureBar(start + afterMs), 7.0);
    // Point times are seconds from start, while start and the read times are milliseconds.
    source->SetCurve({{0, 1.0}, {10, 2.0}, {20, 2.0}, {30, 0.5}}, start);
    QCOMPARE(source->PressureBar(start + afterMs), bar);
    QCOMPARE(source->SlopeBarPerSecond(start + afterMs) + 1.0, slope + 1.0);
    // CurveSeconds is the time of the last point.
    QCOMPARE(source->CurveSeconds(), 30.0);
    // A constant pressure replaces the curve at every time.
    source->SetPressure(3.0);
    QCOMPARE(source->PressureBar(start + afterMs), 3.0);
}

void TestSimPressureSource::CurveFile_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<tSimCurvePoint>>("curve");
    QTest::addColumn<QString>("error");
    // The row's name lists what the parser accepts; "0,150" with a decimal comma gives 0.15.
    QTest::newRow("blanks, tabs, semicolons, decimal commas, comments")
        << QByteArray("# pressurise, then hold\n0 0\n\n60\t0,150\r\n 600 ; 0.1495 \n")
        << QList<tSimCurvePoint> {{0, 0}, {60, 0.15}, {600, 0.1495}} << QString();
    // The time 10 appears twice, so the third line is rejected: times must rise strictly.
    QTest::newRow("times that do not rise") << QByteArray("0 1\n10 1\n10 2\n") << QList<tSimCurvePoint>()
                                            << QStringLiteral("line 3: the times must rise");
    QTest::newRow("a third field") << QByteArray("0 1 2\n") << QList<tSimCurvePoint>() << QStringLiteral("line 1: expected");
    QTest::newRow("not a number") << QByteArray("0 1\nten 2\n") << QList<tSimCurvePoint>()
                                  << QStringLiteral("line 2: the time must be");
    QTest::newRow("a negative time") << QByteArray("-1 1\n") << QList<tSimCurvePoint>() << QStringLiteral("line 1: the time");
    QTest::newRow("a pressure out of range") << QByteArray("0 1e9\n") << QList<tSimCurvePoint>()
                                             << QStringLiteral("line 1: the pressure");
    QTest::newRow("infinity") << QByteArray("0 inf\n") << QList<tSimCurvePoint>() << QStringLiteral("line 1: the pressure");
    QTest::newRow("no points") << QByteArray("# nothing\n\n") << QList<tSimCurvePoint>() << QStringLiteral("no points");
}

void TestSimPressureSource::CurveFile()
{
    QFETCH(QByteArray, text);
    QFETCH(QList<tSimCurvePoint>, curve);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("curve.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    QString reason;
    // An empty result means the file was rejected, and reason then holds the explanation.
    const auto loaded = tSimPressureSource::LoadCurve(file.fileName(), reason);
    if (error.isEmpty()) {
        QVERIFY2(loaded, qPrintable(reason));
        QCOMPARE(*loaded, curve);
    } else {
        QVERIFY(!loaded);
        // The reason must contain the expected text and also the file's path.
        QVERIFY2(reason.contains(error) && reason.contains(file.fileName()), qPrintable(reason));
    }
}

void TestSimPressureSource::SensorError_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("gain");
    QTest::addColumn<double>("play");
    QTest::addColumn<QList<double>>("pressures");
    QTest::addColumn<QList<double>>("readings");
    QTest::newRow("exact") << 0.0 << 1.0 << 0.0 << QList<double> {0, 5, 2} << QList<double> {0, 5, 2};
    // A reading is gain × pressure + offset: 1.01 × 10 + 0.1 = 10.2.
    QTest::newRow("offset and gain") << 0.1 << 1.01 << 0.0 << QList<double> {0, 10} << QList<double> {0.1, 10.2};
    // A rise reads half the play low, a fall half the play high; a turn within the play does not move the reading.
    QTest::newRow("play") << 0.0 << 1.0 << 0.2 << QList<double> {1, 5, 4.95, 4.85, 4, 4.05, 6}
                          << QList<double> {0.9, 4.9, 4.9, 4.9, 4.1, 4.1, 5.9};
}

void TestSimPressureSource::SensorError()
{
    QFETCH(double, offset);
    QFETCH(double, gain);
    QFETCH(double, play);
    QFETCH(QList<double>, pressures);
    QFETCH(QList<double>, readings);
    tSimSensorError sensor;
    sensor.OffsetBar = offset;
    sensor.Gain = gain;
    sensor.HysteresisBar = play;
    for (qsizetype i = 0; i < pressures.size(); ++i) {
        // Each reading depends on the readings before it, so the values are fed in order to one
        // sensor.
        const double read = sensor.Read(pressures[i]);
        // The tolerance allows for rounding in the offset, gain and play arithmetic.
        QVERIFY2(std::abs(read - readings[i]) < 1e-9, qPrintable(QStringLiteral("at %1 bar: %2").arg(pressures[i]).arg(read)));
    }
}

void TestSimPressureSource::InstrumentsShareOneLine()
{
    const auto line = tSimPressureSource::Create(2.0);
    tSimTesmoState tesmoState;
    // Both states hold the same source, so a change to line reaches both instruments.
    tesmoState.PressureSource = line;
    tesmoState.SensorError.OffsetBar = 0.01;
    tSimVorlaState vorlaState = tSimVorlaState::Factory(tSimVorlaState::Vorla);
    vorlaState.PressureSource = line;
    vorlaState.SensorError.Gain = 1.005;
    tSimTesmoInstrument tesmo(tesmoState);
    tSimVorlaInstrument vorla(vorlaState, tSimVorlaService::BuildAccessCode());

    // 2 bar plus an offset of 0.01 gives 2.01, and 2 × 1.005 gives 2.01 too; Execute's second
    // argument is the time in milliseconds.
    QCOMPARE(ReadBar(tesmo.Execute("MEAS.PRES?", 0)), 2.01);
    QCOMPARE(ReadBar(vorla.Execute("MEAS.PRES?", 0)), 2.01);
    // The line follows a curve: both see it move at the same moment, each through its own error.
    line->SetCurve({{0, 2.0}, {100, 12.0}}, 1000);
    // 50 s into the curve the line is at 7 bar: 7.01 for the offset, 7 × 1.005 = 7.035 for the
    // gain.
    QCOMPARE(ReadBar(tesmo.Execute("MEAS.PRES?", 51000)), 7.01);
    QCOMPARE(ReadBar(vorla.Execute("MEAS.PRES?", 51000)), 7.035);
    // At 100 s the curve reaches its last point, 12 bar, plus the 0.01 offset.
    QCOMPARE(ReadBar(tesmo.Execute("MEAS.PRES?", 101000)), 12.01);
}

QTEST_GUILESS_MAIN(TestSimPressureSource)
#include "TestSimPressureSource.moc"
