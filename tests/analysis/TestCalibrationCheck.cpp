// The calibration check's arithmetic: the sequences as data (shipped, a user's own, a file refused with its line and
// column), the order of the readings, and the errors, hysteresis, repeatability, budget, verdict and least-squares
// adjustment of readings made from an instrument with a known error.

#include "analysis/CalibrationCheck.h"
#include "analysis/CalibrationRun.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace
{
using tDirection = tCalibrationSequence::tDirection;

const QByteArray cOwnSequence = R"({
  "format": "velk-qvt-calibration-sequence",
  "formatVersion": 1,
  "id": "mine",
  "name": {"de": "Meiner", "en": "Mine"},
  "method": "Hausverfahren",
  "points": [0, 50, 100],
  "series": ["up", "down"],
  "holdSeconds": 5
})";

// An instrument that shows gain·p + offset, hysteresis/2 below going up and above going down, with a spread of
// ±scatter between the series of one direction.
struct tSimulatedError
{
    double Gain = 1;
    double Offset = 0;
    double Hysteresis = 0;
    double Scatter = 0;
};

QList<tCalibrationReading> Readings(const tCalibrationSequence &pSequence, const QList<double> &pNominal,
                                    const tSimulatedError &pError)
{
    QList<tCalibrationReading> readings;
    for (const tCalibrationSequence::tStep &step : pSequence.Steps()) {
        tCalibrationReading reading;
        reading.Point = step.Point;
        reading.Direction = step.Direction;
        reading.Series = step.Series;
        reading.Reference = pNominal.at(step.Point);
        const double hysteresis = (step.Direction == tDirection::Up ? -0.5 : 0.5) * pError.Hysteresis;
        const double scatter = (step.Series >= 2 || step.Series < 0 ? 0.5 : -0.5) * pError.Scatter;
        reading.Instrument = pError.Gain * reading.Reference + pError.Offset + hysteresis + scatter;
        readings.append(reading);
    }
    return readings;
}

tCalibrationReading Reading(int pPoint, tDirection pDirection, double pReference, double pInstrument)
{
    tCalibrationReading reading;
    reading.Point = pPoint;
    reading.Direction = pDirection;
    reading.Reference = pReference;
    reading.Instrument = pInstrument;
    return reading;
}

const tCalibrationSequences &Shipped()
{
    static const tCalibrationSequences sequences = tCalibrationSequences::LoadFolder(QString());
    return sequences;
}
} // namespace

class TestCalibrationCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // The shipped sequences as the rule books have them: points, preloads, series, readings in all.
    void shippedSequences_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("preloads");
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("readings");
        QTest::newRow("A") << "A" << 9 << 3 << 4 << 36;
        QTest::newRow("B") << "b" << 9 << 2 << 3 << 27;
        QTest::newRow("C") << "C" << 5 << 1 << 2 << 10;
        QTest::newRow("cg-17") << "basic" << 6 << 1 << 2 << 12 + 6;
    }

    void shippedSequences()
    {
        QFETCH(QString, name);
        QVERIFY2(Shipped().Errors().isEmpty(), qPrintable(Shipped().Errors().join(u'\n')));
        const auto sequence = Shipped().Find(name);
        QVERIFY(sequence);
        QTEST(int(sequence->Points.size()), "points");
        QTEST(sequence->Preloads, "preloads");
        QTEST(int(sequence->Series.size()), "series");
        const QList<tCalibrationSequence::tStep> steps = sequence->Steps();
        QTEST(int(steps.size()), "readings");
        QVERIFY(!sequence->Name.German.isEmpty() && !sequence->Name.English.isEmpty());
        QCOMPARE(sequence->HoldSeconds, 30.0);
        QCOMPARE(sequence->TopHoldSeconds, 120.0);
        // Up from zero, then down from the top after the top's hold.
        QCOMPARE(steps.first().Point, 0);
        QCOMPARE(steps.at(sequence->Points.size()).Point, sequence->Points.size() - 1);
        QVERIFY(steps.at(sequence->Points.size()).Top);
        QCOMPARE(steps.at(sequence->Points.size()).Direction, tDirection::Down);
    }

    // The points over an instrument's range: from zero to its top, from its low end where that is above zero.
    void pointsOverTheRange()
    {
        const auto c = Shipped().Find(QStringLiteral("C"));
        QCOMPARE(c->Pressures(-1, 25), (QList<double>{0, 6.25, 12.5, 18.75, 25}));
        QCOMPARE(c->Pressures(2, 10), (QList<double>{2, 4, 6, 8, 10}));
    }

    void refusedWithLineAndColumn_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        auto with = [](const char *pFrom, const char *pTo) { return QByteArray(cOwnSequence).replace(pFrom, pTo); };
        QTest::newRow("no JSON") << with("\"id\": \"mine\",", "\"id\" \"mine\",") << "s.json, Zeile 4, Spalte 9: kein JSON";
        QTest::newRow("a later version") << with("\"formatVersion\": 1", "\"formatVersion\": 2")
                                         << "s.json, Zeile 3, Spalte 20: Formatversion 2 ist unbekannt";
        QTest::newRow("a test program") << with("calibration-sequence", "test-program")
                                        << "s.json, Zeile 2, Spalte 13: kein Prüfablauf";
        QTest::newRow("a key misspelt") << with("\"holdSeconds\"", "\"holdSecs\"")
                                        << "s.json, Zeile 9, Spalte 15: unbekannter Schlüssel „holdSecs“";
        QTest::newRow("points not rising") << with("[0, 50, 100]", "[0, 50, 50, 100]")
                                           << "s.json, Zeile 7, Spalte 21: die Prüfpunkte steigen";
        QTest::newRow("no zero") << with("[0, 50, 100]", "[10, 50, 100]")
                                 << "s.json, Zeile 7, Spalte 13: die Prüfpunkte reichen von 0 bis 100";
        QTest::newRow("beyond the range") << with("[0, 50, 100]", "[0, 50, 120]")
                                          << "s.json, Zeile 7, Spalte 21: ein Prüfpunkt liegt zwischen 0 und 100";
        QTest::newRow("two series up") << with("[\"up\", \"down\"]", "[\"up\", \"up\"]")
                                       << "s.json, Zeile 8, Spalte 20: auf eine Reihe aufwärts folgt";
        QTest::newRow("a repetition off the points") << with("\"holdSeconds\": 5", "\"repeatPoints\": [40], \"repeatCount\": 3")
                                                     << "s.json, Zeile 9, Spalte 20: ein Prüfpunkt über 0";
        QTest::newRow("a negative hold") << with("\"holdSeconds\": 5", "\"holdSeconds\": -5")
                                         << "s.json, Zeile 9, Spalte 18: „holdSeconds“: 0 bis";
    }

    void refusedWithLineAndColumn()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        try {
            tCalibrationSequence::Read(json, QStringLiteral("s.json"));
            QFAIL("read");
        } catch (const eTestProgramError &error) {
            QVERIFY2(error.Message().startsWith(expected), qPrintable(error.Message()));
        }
    }

    // A user's own sequence beside the shipped ones; one with a shipped id replaces it; a broken file is told.
    void userFolder()
    {
        QTemporaryDir folder;
        auto write = [&](const QString &pName, const QByteArray &pBytes) {
            QFile file(folder.filePath(pName));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(pBytes);
        };
        write(QStringLiteral("mine.json"), cOwnSequence);
        write(QStringLiteral("c.json"), QByteArray(cOwnSequence).replace("\"mine\"", "\"dkd-r-6-1-c\""));
        write(QStringLiteral("broken.json"), "{\"format\": ");
        const tCalibrationSequences sequences = tCalibrationSequences::LoadFolder(folder.path());
        QCOMPARE(sequences.Sequences().size(), Shipped().Sequences().size() + 1);
        QCOMPARE(sequences.Find(QStringLiteral("mine"))->Steps().size(), 6);
        QCOMPARE(sequences.Find(QStringLiteral("C"))->Name.German, QStringLiteral("Meiner"));
        QCOMPARE(sequences.Errors().size(), 1);
        QVERIFY(sequences.Errors().first().startsWith(folder.filePath(QStringLiteral("broken.json")) + ", Zeile 1"));
    }

    // Readings of an instrument with a known error, judged against a tolerance of 0.1 bar over 0 … 10 bar.
    void evaluation_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<double>("gain");
        QTest::addColumn<double>("offset");
        QTest::addColumn<double>("hysteresis");
        QTest::addColumn<double>("scatter");
        QTest::addColumn<int>("rule");
        QTest::addColumn<double>("largestError");
        QTest::addColumn<double>("repeatability");
        QTest::addColumn<int>("verdict");

        constexpr int simple = int(tDecisionRule::SimpleAcceptance), guard = int(tDecisionRule::GuardBand);
        constexpr int pass = int(tCalibrationVerdict::Pass), fail = int(tCalibrationVerdict::Fail),
                      none = int(tCalibrationVerdict::Undetermined);
        QTest::newRow("exact") << "C" << 1.0 << 0.0 << 0.0 << 0.0 << simple << 0.0 << 0.0 << pass;
        QTest::newRow("offset within") << "C" << 1.0 << 0.05 << 0.0 << 0.0 << simple << 0.05 << 0.0 << pass;
        // 1.005 × 10 bar: 0.05 at the top, less below.
        QTest::newRow("gain within") << "B" << 1.005 << 0.0 << 0.0 << 0.0 << simple << 0.05 << 0.0 << pass;
        QTest::newRow("offset beyond") << "C" << 1.0 << -0.12 << 0.0 << 0.0 << simple << -0.12 << 0.0 << fail;
        // 0.04 and 0.08 bar are within 0.1, but 0.08 is beyond 0.1 − U (U ≈ 0.025 with a hysteresis of 0.04).
        QTest::newRow("guard band") << "C" << 1.0 << 0.06 << 0.04 << 0.0 << guard << 0.08 << 0.0 << none;
        QTest::newRow("guard band, simple acceptance") << "C" << 1.0 << 0.06 << 0.04 << 0.0 << simple << 0.08 << 0.0
                                                       << pass;
        // ±0.06 each way is within the tolerance, but the hysteresis of 0.12 is not, and no adjustment takes it out.
        QTest::newRow("hysteresis beyond the tolerance") << "C" << 1.0 << 0.0 << 0.12 << 0.0 << simple << 0.06 << 0.0
                                                         << fail;
        // Series 3 and 4 (and the repetitions) 0.02 above series 1 and 2.
        QTest::newRow("repeatability A") << "A" << 1.0 << 0.0 << 0.0 << 0.02 << simple << 0.0 << 0.02 << pass;
        QTest::newRow("repeatability cg-17") << "basic" << 1.0 << 0.0 << 0.0 << 0.02 << simple << -0.01 << 0.02 << pass;
    }

    void evaluation()
    {
        QFETCH(QString, sequence);
        QFETCH(double, gain);
        QFETCH(double, offset);
        QFETCH(double, hysteresis);
        QFETCH(double, scatter);
        QFETCH(int, rule);
        QFETCH(double, largestError);
        QFETCH(double, repeatability);
        QFETCH(int, verdict);
        const auto chosen = Shipped().Find(sequence);
        QVERIFY(chosen);
        const QList<double> nominal = chosen->Pressures(0, 10);
        const tCalibrationFigures figures{QStringLiteral("bar"), 0, 10, 0.1, 0.001, 0.01, tDecisionRule(rule)};
        const tCalibrationResult result =
            tCalibrationCheck::Evaluate(nominal, Readings(*chosen, nominal, {gain, offset, hysteresis, scatter}), figures);
        QCOMPARE(result.Points.size(), nominal.size());
        QVERIFY2(std::abs(std::abs(result.LargestError) - std::abs(largestError)) < 1e-9,
                 qPrintable(QString::number(result.LargestError)));
        QVERIFY2(std::abs(result.LargestHysteresis - hysteresis) < 1e-9, qPrintable(QString::number(result.LargestHysteresis)));
        double spread = 0;
        for (const tCalibrationPoint &point : result.Points) {
            spread = std::max(spread, point.Repeatability);
            QCOMPARE(point.Readings > 0, true);
            QVERIFY(std::abs(point.ErrorPercentSpan - point.LargestError / 10 * 100) < 1e-9);
            // The budget: each contribution as stated, expanded with k = 2.
            QCOMPARE(point.UReference, 0.005);
            QVERIFY(std::abs(point.UResolution - 0.001 / (2 * std::sqrt(3.0))) < 1e-12);
            const double u = std::sqrt(std::pow(point.UReference, 2) + std::pow(point.UResolution, 2) +
                                       std::pow(point.Repeatability / (2 * std::sqrt(3.0)), 2) +
                                       std::pow(point.Hysteresis / (2 * std::sqrt(3.0)), 2));
            QVERIFY(std::abs(point.Expanded - 2 * u) < 1e-12);
        }
        QVERIFY2(std::abs(spread - repeatability) < 1e-9, qPrintable(QString::number(spread)));
        QCOMPARE(int(result.Verdict), verdict);
        QVERIFY(!result.Reason.isEmpty());
        // The fit finds the simulated line, and what it leaves is the hysteresis' and the scatter's half.
        QVERIFY(result.Adjustment.Valid);
        // (Repetitions at two points tilt the line a little: they weigh those points more.)
        QVERIFY2(std::abs(result.Adjustment.Gain - gain) < (scatter > 0 ? 1e-3 : 1e-9),
                 qPrintable(QString::number(result.Adjustment.Gain)));
        if (hysteresis == 0 && scatter == 0) {
            QVERIFY(std::abs(result.Adjustment.Offset - offset) < 1e-9);
            QVERIFY(std::abs(result.Adjustment.LargestResidual) < 1e-9);
        }
        QVERIFY(std::abs(result.Adjustment.LargestResidual) <= hysteresis / 2 + scatter + 1e-9);
    }

    // The adjustment the fit asks for, applied as the instrument applies offset and span (raw·span + offset), makes
    // the instrument show the reference.
    void adjustmentTakesTheErrorOut()
    {
        const double span = 1.02, offset = 0.03; // the instrument's adjustment now
        const double rawGain = 0.99, rawOffset = -0.04;
        auto shown = [&](double pPressure, double pSpan, double pOffset) {
            return (rawGain * pPressure + rawOffset) * pSpan + pOffset;
        };
        const auto c = Shipped().Find(QStringLiteral("C"));
        const QList<double> nominal = c->Pressures(0, 16);
        QList<tCalibrationReading> readings;
        for (const auto &step : c->Steps())
            readings.append({step.Point, step.Direction, step.Series, nominal.at(step.Point),
                             shown(nominal.at(step.Point), span, offset), 20, QDateTime()});
        const tCalibrationAdjustment fit = tCalibrationCheck::Fit(nominal, readings);
        QVERIFY(fit.Valid);
        for (const double pressure : nominal)
            QVERIFY(std::abs(shown(pressure, fit.NewSpan(span), fit.NewOffset(offset)) - pressure) < 1e-9);
    }

    // The run with an operator who sets each pressure asked for 2 s later: every step read once, after the values
    // were stable for the rule's window and held for the sequence's time, the top of a down series longer; a
    // repeated point left between its readings; the reference typed in where it is not connected.
    void runFollowsTheOperator_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<bool>("manual");
        QTest::newRow("C, reference connected") << "C" << false;
        QTest::newRow("C, reference typed in") << "C" << true;
        QTest::newRow("cg-17 with repetitions") << "basic" << false;
    }

    void runFollowsTheOperator()
    {
        QFETCH(QString, sequence);
        QFETCH(bool, manual);
        const auto chosen = Shipped().Find(sequence);
        const QList<double> nominal = chosen->Pressures(0, 10);
        const tCalibrationFigures figures{QStringLiteral("bar"), 0, 10, 0.1, 0.001, 0.01, tDecisionRule::SimpleAcceptance};
        const tStabilityRule rule = tStabilityRule::For(figures, manual, 5);
        QCOMPARE(rule.Band, 0.02);
        QCOMPARE(rule.NearTarget, manual ? 1.0 : 0.5);
        tCalibrationRun run(*chosen, nominal, rule, manual);
        QCOMPARE(run.Phase(), tCalibrationRun::tPhase::Preload);
        QCOMPARE(run.Target(), 10.0);
        double pressure = 0, asked = 0;
        qint64 askedAt = 0, leftAt = -1;
        int revision = -1, leaves = 0;
        QList<qint64> readAt;
        qint64 ms = 0;
        // Read about twice a second at a timer's uneven pace: a value exactly the window's length old is rare.
        for (int tick = 0; ms < 24 * 3600 * 1000 && !run.Done(); ms += 500 + (tick++ % 3) * 7 - 4) {
            if (run.Revision() != revision) {
                revision = run.Revision();
                QVERIFY(!run.Instruction(QStringLiteral("bar")).isEmpty());
            }
            // The operator: a new pressure asked for is set 2 s later; a point to leave is left for 5 s.
            const double target = run.Phase() == tCalibrationRun::tPhase::Leave ? 0 : run.Target();
            if (run.Phase() == tCalibrationRun::tPhase::Leave && leftAt < 0)
                leftAt = ms, ++leaves;
            if (run.Phase() != tCalibrationRun::tPhase::Leave)
                leftAt = -1;
            if (target != asked)
                asked = target, askedAt = ms;
            if (ms - askedAt >= 2000)
                pressure = asked;
            if (run.Phase() == tCalibrationRun::tPhase::Reference) {
                run.EnterReference(pressure);
                readAt << ms;
                continue;
            }
            const qsizetype before = run.Readings().size();
            run.Feed({ms, pressure + 0.01, manual ? std::nan("") : pressure, 21.5, QDateTime()});
            if (run.Readings().size() > before)
                readAt << ms;
        }
        QVERIFY(run.Done());
        QCOMPARE(run.Readings().size(), chosen->Steps().size());
        QCOMPARE(readAt.size(), run.Readings().size());
        QCOMPARE(leaves, chosen->RepeatCount > 0 ? int(chosen->RepeatPoints.size()) * (chosen->RepeatCount - 1) + 0 : 0);
        for (qsizetype i = 0; i < run.Readings().size(); ++i) {
            const tCalibrationReading &reading = run.Readings().at(i);
            QCOMPARE(reading.Point, chosen->Steps().at(i).Point);
            QCOMPARE(reading.Reference, nominal.at(reading.Point));
            QVERIFY(std::abs(reading.Error() - 0.01) < 1e-9);
            QCOMPARE(reading.Temperature, 21.5);
        }
        // Each reading waited for the window and the hold after its pressure was set; the top longer.
        for (qsizetype i = 1; i < readAt.size(); ++i) {
            const double least = 5 + (chosen->Steps().at(i).Top ? chosen->TopHoldSeconds : chosen->HoldSeconds);
            QVERIFY2((readAt.at(i) - readAt.at(i - 1)) / 1000.0 >= least, qPrintable(QString::number(i)));
        }
        const tCalibrationResult result = tCalibrationCheck::Evaluate(nominal, run.Readings(), figures);
        QCOMPARE(result.Verdict, tCalibrationVerdict::Pass);
        QVERIFY(std::abs(result.LargestError - 0.01) < 1e-9);
    }

    // Readings that make no line, or a point never read: no adjustment, no verdict but "undetermined".
    void incompleteReadings()
    {
        const QList<double> nominal{0, 5, 10};
        const tCalibrationFigures figures{QStringLiteral("bar"), 0, 10, 0.1, 0.001, 0.01, tDecisionRule::SimpleAcceptance};
        const QList<tCalibrationReading> one{Reading(0, tDirection::Up, 0, 0), Reading(0, tDirection::Down, 0, 0.01)};
        const tCalibrationResult result = tCalibrationCheck::Evaluate(nominal, one, figures);
        QVERIFY(!result.Adjustment.Valid);
        QCOMPARE(result.Verdict, tCalibrationVerdict::Undetermined);
        QVERIFY(std::isnan(result.Points.at(1).Reference));
        // A reading that names no point of the sequence is left out, not a crash.
        QList<tCalibrationReading> stray = one;
        stray.append(Reading(7, tDirection::Up, 3, 3));
        QCOMPARE(tCalibrationCheck::Evaluate(nominal, stray, figures).Points.size(), 3);
        // A wrong reference (another unit) is no gain to adjust by.
        const QList<tCalibrationReading> wrongUnit{Reading(0, tDirection::Up, 0, 0), Reading(2, tDirection::Up, 10, 1000)};
        QVERIFY(!tCalibrationCheck::Fit(nominal, wrongUnit).Valid);
    }
};

QTEST_GUILESS_MAIN(TestCalibrationCheck)
#include "TestCalibrationCheck.moc"
