#include "analysis/ChartColumns.h"
#include "analysis/TestEvaluation.h"
#include "analysis/TestRun.h"
#include "core/DateTime.h"
#include "export/LogHeaderInfo.h"
#include "export/LogValueLists.h"

#include <QJsonArray>
#include <QTest>

#include <cmath>

namespace
{
constexpr double cStart = 46000.25; // a day in 2025, 06:00

struct tSyntheticLog
{
    tLogHeaderInfo Header;
    tLogValueLists Lists;
};

// A log of the given pressures pStep seconds apart; error readings at pErrors (stored as 0), temperatures when given.
tSyntheticLog MakeLog(const QList<double> &pPressures, double pStep = 60, const QList<double> &pTemperatures = {},
                      const QList<int> &pErrors = {}, const QString &pUnit = QStringLiteral("bar"), int pMeasurand = 1)
{
    tSyntheticLog log;
    log.Header.PressureUnitName = pUnit;
    log.Header.TemperatureUnitName = QStringLiteral("°C");
    tLogValueLists &lists = log.Lists;
    lists.PressureUnitName = lists.PressureCaption = pUnit;
    lists.TemperatureUnitName = QStringLiteral("°C");
    lists.Measurand = pMeasurand;
    lists.SF6Rows = pMeasurand == 6 || pMeasurand == 8 || pMeasurand == 9;
    lists.AddCategory(lists.SF6Rows ? vkSF6 : vkPressure);
    if (!pTemperatures.isEmpty())
        lists.AddCategory(vkTemp);
    for (qsizetype i = 0; i < pPressures.size(); ++i) {
        lists.mMesswertlisteZeit << cStart + double(i) * pStep / cSecondsPerDay;
        const bool error = pErrors.contains(int(i));
        lists.mMesswertlisteDruck << (error ? 0.0 : pPressures[i]);
        if (error)
            lists.mMesswertlisteDruck.MarkLastError();
        lists.mMesswertlisteTemperatur << pTemperatures.value(i, 20.0);
    }
    return log;
}

QList<double> Linear(int pCount, double pFirst, double pStepValue)
{
    QList<double> values;
    for (int i = 0; i < pCount; ++i)
        values << pFirst + pStepValue * i;
    return values;
}

double At(int pRow, double pStep = 60)
{
    return cStart + pRow * pStep / cSecondsPerDay;
}

void Near(double pActual, double pExpected, double pTolerance, const char *pWhat)
{
    if (std::abs(pActual - pExpected) > pTolerance)
        QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3").arg(QLatin1String(pWhat)).arg(pActual, 0, 'g', 12)
                             .arg(pExpected, 0, 'g', 12)));
}
} // namespace

class TestTestEvaluation : public QObject
{
    Q_OBJECT

private slots:
    void Figures_data();
    void Figures();
    void PressureVerdict_data();
    void PressureVerdict();
    void TemperatureCorrection_data();
    void TemperatureCorrection();
    void LeakRate();
    void BadInput_data();
    void BadInput();
    void SectionsForEveryReader_data();
    void SectionsForEveryReader();
    void ANewKindIsAStep();
    void ChartColumnsKeepExtremes();
    void ChartLinesBreakAtGapsAndJoinNearEnds();
    void ChartLabelsShowTheirStep_data();
    void ChartLabelsShowTheirStep();
};

// Each figure of the period against its value in closed form.
void TestTestEvaluation::Figures_data()
{
    QTest::addColumn<QList<double>>("pressures");
    QTest::addColumn<QList<int>>("errors");
    QTest::addColumn<double>("from"); // row, -1: whole log
    QTest::addColumn<double>("to");
    QTest::addColumn<QList<double>>("expected"); // start, end, difference, rate/h (nan: none), min, max, mean, sd
    QTest::addColumn<int>("values");
    QTest::addColumn<int>("errorCount");

    const double nan = std::nan("");
    QTest::newRow("constant") << QList<double>(61, 5.0) << QList<int>{} << -1.0 << -1.0
                              << QList<double>{5, 5, 0, 0, 5, 5, 5, 0} << 61 << 0;
    // 101 values from 10 bar down by 1 mbar a minute: 0.1 bar in 100 minutes; the standard deviation of 0..100
    // steps is sqrt(101 · 102 / 12) steps.
    QTest::newRow("linear drop") << Linear(101, 10, -0.001) << QList<int>{} << -1.0 << -1.0
                                 << QList<double>{10, 9.9, -0.1, -0.06, 9.9, 10, 9.95, 0.001 * std::sqrt(858.5)}
                                 << 101 << 0;
    QTest::newRow("step") << (QList<double>(5, 5.0) + QList<double>(5, 4.0)) << QList<int>{} << -1.0 << -1.0
                          << QList<double>{5, 4, -1, -1 / 0.15, 4, 5, 4.5, std::sqrt(2.5 / 9)} << 10 << 0;
    // Rows 3 and 7 are error readings (stored as 0): left out of every figure, also the minimum, and counted.
    QTest::newRow("error readings inside") << Linear(11, 2, 0.1) << QList<int>{0, 3, 7} << -1.0 << -1.0
                                           << QList<double>{2.1, 3, 0.9, 6, 2.1, 3, 2.5625, std::sqrt(0.73875 / 7)}
                                           << 11 << 3;
    QTest::newRow("part of the log") << Linear(60, 0, 1) << QList<int>{} << 10.0 << 19.0
                                     << QList<double>{10, 19, 9, 60, 10, 19, 14.5, std::sqrt(82.5 / 9)} << 10 << 0;
    QTest::newRow("one value") << Linear(10, 1, 1) << QList<int>{} << 4.0 << 4.0
                               << QList<double>{5, 5, 0, nan, 5, 5, 5, 0} << 1 << 0;
}

void TestTestEvaluation::Figures()
{
    QFETCH(QList<double>, pressures);
    QFETCH(QList<int>, errors);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(QList<double>, expected);
    QFETCH(int, values);
    QFETCH(int, errorCount);
    const tSyntheticLog log = MakeLog(pressures, 60, {}, errors);
    tTestSettings settings;
    if (from >= 0) {
        settings.From = At(int(from));
        settings.To = At(int(to));
    }
    const tTestEvaluation e = tTestEvaluator::Evaluate(log.Header, log.Lists, settings);
    QVERIFY2(e.Valid, qPrintable(e.Error));
    QCOMPARE(int(e.Values), values);
    QCOMPARE(int(e.ErrorRows.size()), errorCount);
    QCOMPARE(int(e.ValidValues), values - errorCount);
    for (int row : errors)
        QVERIFY(std::find(e.ErrorRows.begin(), e.ErrorRows.end(), row) != e.ErrorRows.end());
    Near(e.StartValue, expected[0], 1e-9, "start");
    Near(e.EndValue, expected[1], 1e-9, "end");
    Near(e.Difference, expected[2], 1e-9, "difference");
    if (std::isnan(expected[3]))
        QVERIFY(!e.RatePerHour);
    else
        Near(e.RatePerHour.value_or(std::nan("")), expected[3], 1e-9, "rate per hour");
    Near(e.Minimum, expected[4], 1e-9, "minimum");
    Near(e.Maximum, expected[5], 1e-9, "maximum");
    Near(e.Mean, expected[6], 1e-9, "mean");
    if (!std::isnan(expected[7]))
        Near(e.StandardDeviation, expected[7], 1e-9, "standard deviation");
    QVERIFY(!e.Sf6);
}

void TestTestEvaluation::PressureVerdict_data()
{
    QTest::addColumn<double>("allowed");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<double>("minDuration"); // seconds
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("reasonPart");

    // The log: 10 bar falling by 0.1 bar in 100 minutes.
    QTest::newRow("drop within") << 0.2 << false << 3600.0 << int(tVerdict::Pass) << QStringLiteral("0.1000 bar");
    QTest::newRow("drop equal") << 0.1 << false << 0.0 << int(tVerdict::Pass) << QString();
    QTest::newRow("drop too large") << 0.05 << false << 0.0 << int(tVerdict::Fail) << QStringLiteral("0.0500 bar");
    QTest::newRow("percent within") << 1.5 << true << 0.0 << int(tVerdict::Pass) << QStringLiteral("0.1500 bar");
    QTest::newRow("percent too large") << 0.5 << true << 0.0 << int(tVerdict::Fail) << QStringLiteral("0.0500 bar");
    QTest::newRow("too short") << 1.0 << false << 7200.0 << int(tVerdict::Fail) << QStringLiteral("1:40:00");
}

void TestTestEvaluation::PressureVerdict()
{
    QFETCH(double, allowed);
    QFETCH(bool, percent);
    QFETCH(double, minDuration);
    QFETCH(int, verdict);
    QFETCH(QString, reasonPart);
    QLocale::setDefault(QLocale::c());
    const tSyntheticLog log = MakeLog(Linear(101, 10, -0.001));
    tTestSettings settings;
    settings.AllowedDrop = allowed;
    settings.AllowedDropInPercent = percent;
    settings.MinDurationSeconds = minDuration;
    const tTestEvaluation e = tTestEvaluator::Evaluate(log.Header, log.Lists, settings);
    QVERIFY2(e.Valid, qPrintable(e.Error));
    QCOMPARE(int(e.PressureVerdict), verdict);
    QVERIFY2(e.PressureReason.contains(reasonPart), qPrintable(e.PressureReason));
    QCOMPARE(e.DurationSeconds, 6000.0);

    // A single value decides nothing.
    settings.From = settings.To = At(50);
    QCOMPARE(int(tTestEvaluator::Evaluate(log.Header, log.Lists, settings).PressureVerdict),
             int(tVerdict::Undetermined));
}

// A closed volume of gas warming from 20 °C to 30 °C: its absolute pressure rises by the ratio of the kelvin
// temperatures, and the correction takes the end pressure back to the start pressure exactly.
void TestTestEvaluation::TemperatureCorrection_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("measurand");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("notePart");

    QTest::newRow("absolute") << QStringLiteral("SF6bar abs") << 8 << true << QString();
    QTest::newRow("gauge") << QStringLiteral("SF6bar rel") << 9 << false << QStringLiteral("Relativdruck");
    QTest::newRow("not recorded") << QStringLiteral("bar") << 1 << false << QStringLiteral("absolut oder relativ");
    QTest::newRow("user unit") << QStringLiteral("User unit 1") << 7 << false << QStringLiteral("benutzerdefiniert");
}

void TestTestEvaluation::TemperatureCorrection()
{
    QFETCH(QString, unit);
    QFETCH(int, measurand);
    QFETCH(bool, offered);
    QFETCH(QString, notePart);
    const int n = 11;
    QList<double> temperatures = Linear(n, 20, 1);
    QList<double> pressures;
    for (double t : temperatures)
        pressures << 6.0 * (t + 273.15) / 293.15;
    const tSyntheticLog log = MakeLog(pressures, 60, temperatures, {}, unit, measurand);
    tTestSettings settings;
    // Without the correction the raw figures alone, whatever the unit.
    tTestEvaluation e = tTestEvaluator::Evaluate(log.Header, log.Lists, settings);
    QVERIFY2(e.Valid, qPrintable(e.Error));
    QVERIFY(!e.Corrected);
    QCOMPARE(e.CorrectionOffered, offered);
    Near(e.TemperatureChange, 10, 1e-9, "temperature change");
    Near(e.Difference, 6.0 * 10 / 293.15, 1e-9, "raw difference");

    settings.TemperatureCorrection = true;
    e = tTestEvaluator::Evaluate(log.Header, log.Lists, settings);
    QCOMPARE(e.Corrected, offered);
    QVERIFY2(e.CorrectionNote.contains(notePart), qPrintable(e.CorrectionNote));
    // The raw figures stay beside the corrected ones.
    Near(e.EndValue, 6.0 * 303.15 / 293.15, 1e-9, "raw end");
    if (offered) {
        Near(e.CorrectedEndValue, 6.0, 1e-9, "corrected end");
        Near(e.CorrectedDifference, 0, 1e-9, "corrected difference");
    }
}

// A line falling by a known slope with noise of ±e that has no share in the slope (the pattern + - - + over
// evenly spaced times): the fit returns the slope exactly and the scatter gives its standard error in closed form.
void TestTestEvaluation::LeakRate()
{
    const double step = 3600;  // one value an hour
    const int n = 400;
    const double y0 = 40, noise = 0.002;
    const double slope = y0 * 0.004 / (365.25 * cSecondsPerDay); // 0.4 % a year
    QList<double> values;
    const double pattern[4] = {1, -1, -1, 1};
    for (int i = 0; i < n; ++i)
        values << y0 - slope * i * step + noise * pattern[i % 4];
    tSyntheticLog log = MakeLog(values, step, {}, {}, QStringLiteral("g/l SF6"), 6);
    tTestSettings settings;
    tTestEvaluation e = tTestEvaluator::Evaluate(log.Header, log.Lists, settings);
    QVERIFY2(e.Valid, qPrintable(e.Error));
    QVERIFY(e.Sf6 && e.Sf6Computed);
    Near(e.LeakRatePercentPerYear, 0.4, 1e-6, "leak rate");
    // u(b) = sqrt(SSR / (n - 2) / Sxx), SSR = n e², Sxx = step² n (n² - 1) / 12.
    const double sxx = step * step * n * (double(n) * n - 1) / 12;
    const double expectedU = std::sqrt(n * noise * noise / (n - 2) / sxx) * 365.25 * cSecondsPerDay / y0 * 100;
    Near(e.LeakRateUncertainty, expectedU, 1e-9, "uncertainty");
    QCOMPARE(e.Sf6Limit, 0.5);
    QCOMPARE(int(e.Sf6Verdict), int(tVerdict::Pass));
    QVERIFY(!e.TooShort);

    settings.Sf6LimitPercentPerYear = 0.3;
    QCOMPARE(int(tTestEvaluator::Evaluate(log.Header, log.Lists, settings).Sf6Verdict), int(tVerdict::Fail));

    // The first day alone: the scatter hides a rate of this size.
    settings.Sf6LimitPercentPerYear = 0.5;
    settings.To = At(24, step);
    e = tTestEvaluator::Evaluate(log.Header, log.Lists, settings);
    QVERIFY(e.TooShort);
    QCOMPARE(int(e.Sf6Verdict), int(tVerdict::Undetermined));
    QVERIFY2(e.Sf6Reason.contains(QStringLiteral("zu kurz")), qPrintable(e.Sf6Reason));

    // Two values: no line with a scatter.
    settings.To = At(1, step);
    e = tTestEvaluator::Evaluate(log.Header, log.Lists, settings);
    QVERIFY(e.TooShort && !e.Sf6Computed);
}

void TestTestEvaluation::BadInput_data()
{
    QTest::addColumn<double>("from"); // rows; nan: unset
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("allowed"); // nan: unset
    QTest::addColumn<double>("sf6Limit");
    QTest::addColumn<double>("minDuration");
    QTest::addColumn<QString>("errorPart");

    const double nan = std::nan("");
    QTest::newRow("after the log") << 200.0 << 300.0 << nan << 0.5 << 0.0 << QStringLiteral("außerhalb");
    QTest::newRow("before the log") << -300.0 << -200.0 << nan << 0.5 << 0.0 << QStringLiteral("außerhalb");
    QTest::newRow("end before start") << 8.0 << 2.0 << nan << 0.5 << 0.0 << QStringLiteral("vor seinem Beginn");
    QTest::newRow("between two rows") << 2.25 << 2.75 << nan << 0.5 << 0.0 << QStringLiteral("kein Wert");
    QTest::newRow("only error readings") << 4.0 << 6.0 << nan << 0.5 << 0.0 << QStringLiteral("kein gültiger");
    QTest::newRow("allowed drop zero") << nan << nan << 0.0 << 0.5 << 0.0 << QStringLiteral("größer als null");
    QTest::newRow("allowed drop negative") << nan << nan << -1.0 << 0.5 << 0.0 << QStringLiteral("größer als null");
    QTest::newRow("sf6 limit zero") << nan << nan << nan << 0.0 << 0.0 << QStringLiteral("SF6");
    QTest::newRow("sf6 limit negative") << nan << nan << nan << -0.5 << 0.0 << QStringLiteral("SF6");
    QTest::newRow("negative duration") << nan << nan << nan << 0.5 << -1.0 << QStringLiteral("negativ");
}

void TestTestEvaluation::BadInput()
{
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, allowed);
    QFETCH(double, sf6Limit);
    QFETCH(double, minDuration);
    QFETCH(QString, errorPart);
    const tSyntheticLog log = MakeLog(Linear(10, 1, 1), 60, {}, {4, 5, 6});
    tTestSettings settings;
    if (!std::isnan(from)) {
        settings.From = cStart + from * 60 / cSecondsPerDay;
        settings.To = cStart + to * 60 / cSecondsPerDay;
    }
    if (!std::isnan(allowed))
        settings.AllowedDrop = allowed;
    settings.Sf6LimitPercentPerYear = sf6Limit;
    settings.MinDurationSeconds = minDuration;
    const tTestEvaluation e = tTestEvaluator::Evaluate(log.Header, log.Lists, settings);
    QVERIFY(!e.Valid);
    QVERIFY2(e.Error.contains(errorPart), qPrintable(e.Error));

    // An empty log is refused too.
    QVERIFY(!tTestEvaluator::Evaluate(tLogHeaderInfo(), tLogValueLists(), tTestSettings()).Valid);
}

// The sections are what the test tab, the PDF and the command line show, and their values are the JSON scripts
// read: the titles shown, each test's verdict as its figures have it, and every key of the report.
void TestTestEvaluation::SectionsForEveryReader_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("measurand");
    QTest::addColumn<double>("allowed"); // nan: no pressure test
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("verdicts"); // JSON: pressureTest's, then sf6's ("-": none there)

    const double nan = std::nan("");
    const QStringList figures{QStringLiteral("Prüfzeitraum"), QStringLiteral("Kennwerte")};
    QTest::newRow("figures only") << QStringLiteral("bar") << 1 << nan << figures << QStringList{"none", "-"};
    QTest::newRow("pressure test") << QStringLiteral("bar") << 1 << 0.2
                                   << figures + QStringList{QStringLiteral("Druckprüfung")}
                                   << QStringList{"pass", "-"};
    QTest::newRow("SF6 leak rate") << QStringLiteral("g/l SF6") << 6 << nan
                                   << figures + QStringList{QStringLiteral("SF6-Leckrate")}
                                   << QStringList{"none", "fail"};
}

void TestTestEvaluation::SectionsForEveryReader()
{
    QFETCH(QString, unit);
    QFETCH(int, measurand);
    QFETCH(double, allowed);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, verdicts);
    // 10 bar falling by 1 mbar a minute, row 3 an error reading.
    const tSyntheticLog log = MakeLog(Linear(101, 10, -0.001), 60, Linear(101, 20, 0.01), {3}, unit, measurand);
    tTestSettings settings;
    if (!std::isnan(allowed))
        settings.AllowedDrop = allowed;
    const tTestEvaluation e = tTestEvaluator::Evaluate(log.Header, log.Lists, settings);
    QVERIFY2(e.Valid, qPrintable(e.Error));

    QStringList titles;
    for (const tTestSection &section : e.Sections)
        if (section.Shown())
            titles << section.Title;
    QCOMPARE(titles, shown);
    for (const tTestSection &section : e.Sections) {
        const tVerdict expected = section.Key == u"pressureTest" ? e.PressureVerdict
                                  : section.Key == u"sf6"        ? e.Sf6Verdict
                                                                 : tVerdict::None;
        QCOMPARE(int(section.Verdict.Kind), int(expected));
        // A decided section shows its verdict and reason among its lines.
        const tTestSection::tShownRows rows = section.ShownRows();
        QCOMPARE(rows.contains({QStringLiteral("Ergebnis"), tTestSection::VerdictText(expected)}),
                 expected != tVerdict::None);
    }

    const QJsonObject json = tTestSection::Json(e.Sections);
    QStringList top{"from", "to", "clipped", "durationSeconds", "values", "validValues", "errorReadings", "start",
                    "end", "difference", "ratePerHour", "minimum", "maximum", "mean", "standardDeviation",
                    "temperatureStart", "temperatureEnd", "temperatureChange", "pressureTest"};
    if (verdicts[1] != u"-")
        top << "sf6";
    top.sort();
    QCOMPARE(json.keys(), top);
    QStringList pressure{"verdict", "reason", "allowedDrop", "allowedDropInPercent", "allowedDropInUnit",
                         "minDurationSeconds", "drop", "correctionOffered", "correctionNote", "correctedEnd",
                         "correctedDifference"};
    pressure.sort();
    QCOMPARE(json.value("pressureTest").toObject().keys(), pressure);
    QCOMPARE(json.value("pressureTest").toObject().value("verdict").toString(), verdicts[0]);
    if (verdicts[1] != u"-") {
        QStringList sf6{"verdict", "reason", "leakRatePercentPerYear", "uncertaintyPercentPerYear",
                        "limitPercentPerYear", "tooShort"};
        sf6.sort();
        QCOMPARE(json.value("sf6").toObject().keys(), sf6);
        QCOMPARE(json.value("sf6").toObject().value("verdict").toString(), verdicts[1]);
    }
    QCOMPARE(json.value("values").toInt(), 101);
    QCOMPARE(json.value("validValues").toInt(), 100);
    QCOMPARE(json.value("errorReadings").toArray(),
             QJsonArray({QJsonObject{{"number", 4}, {"time", QStringLiteral("2025-12-09 06:03:00")}}}));
    QCOMPARE(json.value("difference").toDouble(), e.Difference);
}

// A kind of test of its own: a step added to the list, its section shown and written like every other, and its
// settings checked before the period is read.
void TestTestEvaluation::ANewKindIsAStep()
{
    const tSyntheticLog log = MakeLog(Linear(11, 5, -0.01));
    QList<tTestStep> steps = tTestEvaluator::Steps();
    steps << tTestStep{nullptr, [](tTestRun &pRun) {
        tTestSection section;
        section.Title = QStringLiteral("Haltephase");
        section.Key = QStringLiteral("hold");
        section.Verdict = {pRun.Result.Difference < 0 ? tVerdict::Fail : tVerdict::Pass, QStringLiteral("gefallen")};
        section.Add(QStringLiteral("Verlust"), QStringLiteral("0,1 bar"), QStringLiteral("loss"),
                    -pRun.Result.Difference)
            .AddVerdictRows();
        pRun.Result.Sections.append(section);
        return QString();
    }};
    tTestEvaluation e = tTestEvaluator::Evaluate(log.Header, log.Lists, tTestSettings(), steps);
    QVERIFY2(e.Valid, qPrintable(e.Error));
    QCOMPARE(e.Sections.last().Title, QStringLiteral("Haltephase"));
    QVERIFY(tTestSection::ShownRows(e.Sections).contains({QStringLiteral("Begründung"), QStringLiteral("gefallen")}));
    const QJsonObject hold = tTestSection::Json(e.Sections).value("hold").toObject();
    QCOMPARE(hold.value("verdict").toString(), QStringLiteral("fail"));
    Near(hold.value("loss").toDouble(), 0.1, 1e-9, "loss");

    steps << tTestStep{[](const tTestSettings &) { return QStringLiteral("Keine Haltezeit."); }, nullptr};
    e = tTestEvaluator::Evaluate(log.Header, log.Lists, tTestSettings(), steps);
    QVERIFY(!e.Valid);
    QCOMPARE(e.Error, QStringLiteral("Keine Haltezeit."));
    QVERIFY(e.Sections.isEmpty());
}

// The reduction keeps each column's extremes, so a single spike among a million values still shows, and an error
// reading leaves a gap rather than a fall to zero.
void TestTestEvaluation::ChartColumnsKeepExtremes()
{
    QList<double> values(1000, 2.0);
    values[517] = 9.0;
    const tSyntheticLog log = MakeLog(values, 1, {}, {100});
    const tChartColumns reduced = tChartColumns::Reduce(log.Lists, 1000, 0, 1000, 10, false, false);
    QCOMPARE(reduced.Columns.size(), 10);
    QCOMPARE(reduced.Columns[5].PressureMax, 9.0f);
    QCOMPARE(reduced.Columns[1].PressureMin, 2.0f);
    QCOMPARE(reduced.PressureLow, 2.0);
    QCOMPARE(reduced.PressureHigh, 9.0);
    // Fewer rows than columns: one column per row.
    const tSyntheticLog small = MakeLog({1.0, 0.0, 3.0}, 1, {}, {1});
    const tChartColumns perRow = tChartColumns::Reduce(small.Lists, 3, 0, 3, 10, false, false);
    QCOMPARE(perRow.Columns.size(), 3);
    QVERIFY(!std::isfinite(perRow.Columns[1].PressureMin));
    // An error reading with its temperature is no silence; a row with neither value is.
    const tSyntheticLog errors = MakeLog({1.0, 0.0, 3.0, 0.0}, 1, {}, {1, 3});
    tLogValueLists silent = errors.Lists;
    silent.mMesswertlisteTemperatur = tLogValueColumn{20.0, 20.0, 20.0};
    silent.mMesswertlisteTemperatur << 0.0;
    silent.mMesswertlisteTemperatur.MarkLastError();
    const tChartColumns marked = tChartColumns::Reduce(silent, 4, 0, 4, 10, true, false);
    QVERIFY(!marked.Columns[0].Silent);
    QVERIFY(!marked.Columns[1].Silent);
    QVERIFY(marked.Columns[3].Silent);
}

// The curve through the columns: a column without a value ends a line, and each column is entered at the end
// nearer to the previous point, so the curve does not jump to the far end of a column and back.
void TestTestEvaluation::ChartLinesBreakAtGapsAndJoinNearEnds()
{
    const float none = std::numeric_limits<float>::quiet_NaN();
    const QVector<tChartColumn> columns{{1, 3, 0, 0, 0, 0}, {4, 6, 0, 0, 0, 0}, {2, 5, 0, 0, 0, 0},
                                        {none, none, 0, 0, 0, 0}, {7, 7, 0, 0, 0, 0}};
    const auto lines = tChartColumns::Lines(columns, false, [](int pColumn) { return double(pColumn); },
                                            [](float pValue) { return double(pValue); });
    QCOMPARE(lines.size(), 2);
    // Column 0 from its high end (the first point), column 1 entered at 4 (nearer 1 than 6), column 2 at 5.
    QCOMPARE(lines[0], QList<QPointF>({{0, 3}, {0, 1}, {1, 4}, {1, 6}, {2, 5}, {2, 2}}));
    // A flat column is one point.
    QCOMPARE(lines[1], QList<QPointF>({{4, 7}}));

    // A column per row: a single error reading between two values is bridged (a log with every other reading an
    // error stays a curve); two in a row and a gap at an end are not.
    const QVector<tChartColumn> perRow{{1, 1, 0, 0, 0, 0}, {none, none, 0, 0, 0, 0}, {2, 2, 0, 0, 0, 0},
                                       {none, none, 0, 0, 0, 0}, {none, none, 0, 0, 0, 0}, {3, 3, 0, 0, 0, 0},
                                       {none, none, 0, 0, 0, 0}};
    const auto joined = tChartColumns::Lines(perRow, false, [](int pColumn) { return double(pColumn); },
                                             [](float pValue) { return double(pValue); }, true);
    QCOMPARE(joined, (QList<QList<QPointF>>{{{0, 1}, {2, 2}}, {{5, 3}}}));
    // A silence of the instrument stays a gap however short.
    QVector<tChartColumn> silence = perRow;
    silence[1].Silent = true;
    QCOMPARE(tChartColumns::Lines(silence, false, [](int pColumn) { return double(pColumn); },
                                  [](float pValue) { return double(pValue); }, true)
                 .size(),
             3);
}

void TestTestEvaluation::ChartLabelsShowTheirStep_data()
{
    QTest::addColumn<QVector<double>>("ticks");
    QTest::addColumn<int>("decimals");
    QTest::newRow("quarters") << QVector<double>{2.0, 2.25, 2.5} << 2;
    QTest::newRow("halves") << QVector<double>{1.5, 2.0} << 1;
    QTest::newRow("tenths") << QVector<double>{0.1, 0.2} << 1;
    QTest::newRow("two and a half thousandths") << QVector<double>{0.0025, 0.005} << 4;
    QTest::newRow("fifties") << QVector<double>{50.0, 100.0} << 0;
    QTest::newRow("one tick") << QVector<double>{1.0} << 2;
}

void TestTestEvaluation::ChartLabelsShowTheirStep()
{
    QFETCH(QVector<double>, ticks);
    QFETCH(int, decimals);
    QCOMPARE(tChartColumns::Decimals(ticks), decimals);
    // Every label of a pad-and-tick axis reads as its own grid line.
    const QVector<double> axis = tChartColumns::Ticks(2.0, 3.0, 4);
    const int d = tChartColumns::Decimals(axis);
    for (double tick : axis)
        QCOMPARE(QString::number(tick, 'f', d).toDouble(), tick);
}

QTEST_GUILESS_MAIN(TestTestEvaluation)
#include "TestTestEvaluation.moc"
