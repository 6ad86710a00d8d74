#include "analysis/ChartColumns.h"
#include "analysis/TestEvaluation.h"
#include "analysis/TestFigures.h"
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
    void DurationsShowTheirFractions();
    void LeakRate_data();
    void LeakRate();
    void LeakRateOnlyForSf6();
    void BadInput_data();
    void BadInput();
    void SectionsForEveryReader_data();
    void SectionsForEveryReader();
    void ANewKindIsAStep();
    void ChartColumnsKeepExtremes();
    void ChartLinesBreakAtGapsAndJoinNearEnds();
    void ChartLabelsShowTheirStep_data();
    void TimesOfALogCountedFromItsStart();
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
    QTest::addColumn<QList<double>>("pressures"); // one a minute
    QTest::addColumn<double>("allowed");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<double>("minDuration"); // seconds
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("reasonPart");

    // 10 bar falling by 0.1 bar in 100 minutes, in steps of 1 mbar.
    const QList<double> falling = Linear(101, 10, -0.001);
    QTest::newRow("drop within") << falling << 0.2 << false << 3600.0 << int(tVerdict::Pass) << "0.1000 bar";
    QTest::newRow("drop equal") << falling << 0.1 << false << 0.0 << int(tVerdict::Pass) << QString();
    QTest::newRow("drop too large") << falling << 0.05 << false << 0.0 << int(tVerdict::Fail) << "0.0500 bar";
    QTest::newRow("percent within") << falling << 1.5 << true << 0.0 << int(tVerdict::Pass) << "0.1500 bar";
    QTest::newRow("percent too large") << falling << 0.5 << true << 0.0 << int(tVerdict::Fail) << "0.0500 bar";
    QTest::newRow("too short") << falling << 1.0 << false << 7200.0 << int(tVerdict::Fail) << "1:40:00";
    // A rise of 0.2 bar is no tight volume, however small the allowed drop.
    QTest::newRow("rise") << Linear(101, 10, 0.002) << 0.1 << false << 0.0 << int(tVerdict::Undetermined)
                          << "Der Druck stieg um 0.2000 bar";
    // A rise within the resolution is none: one step up of 1 mbar.
    QTest::newRow("rise of one step") << (QList<double>(50, 10.0) + QList<double>(51, 10.001)) << 0.1 << false << 0.0
                                      << int(tVerdict::Pass) << "-0.0010 bar";
    // Shown to 0.1 bar, a drop of 0.01 bar cannot be told: at least ± 2 · √(2/12) · 0.1 = ± 0.082 bar.
    QTest::newRow("allowed below the resolution")
        << (QList<double>(50, 10.0) + QList<double>{9.9} + QList<double>(50, 10.0)) << 0.01 << false << 0.0
        << int(tVerdict::Undetermined)
        << "größer als der erlaubte Abfall 0.0100 bar";
    // The drop 0.0036042 bar against 0.0036 bar: the reason shows the digits in which they differ.
    QTest::newRow("drop just above") << Linear(101, 5, -0.0036042 / 100) << 0.0036 << false << 0.0
                                     << int(tVerdict::Fail) << "0.003604 bar größer als erlaubt (0.003600 bar)";
}

void TestTestEvaluation::PressureVerdict()
{
    QFETCH(QList<double>, pressures);
    QFETCH(double, allowed);
    QFETCH(bool, percent);
    QFETCH(double, minDuration);
    QFETCH(int, verdict);
    QFETCH(QString, reasonPart);
    QLocale::setDefault(QLocale::c());
    const tSyntheticLog log = MakeLog(pressures);
    tTestSettings settings;
    settings.AllowedDrop = allowed;
    settings.AllowedDropInPercent = percent;
    settings.MinDurationSeconds = minDuration;
    const tTestEvaluation e = tTestEvaluator::Evaluate(log.Header, log.Lists, settings);
    QVERIFY2(e.Valid, qPrintable(e.Error));
    QCOMPARE(int(e.PressureVerdict), verdict);
    QVERIFY2(e.PressureReason.contains(reasonPart), qPrintable(e.PressureReason));
    QCOMPARE(e.DurationSeconds, 6000.0);
    const QJsonObject json = tTestSection::Json(e.Sections).value("pressureTest").toObject();
    QCOMPARE(json.value("verdict").toString(), tTestSection::VerdictWord(tVerdict(verdict)));
    Near(json.value("expandedUncertainty").toDouble(), 2 * json.value("standardUncertainty").toDouble(), 1e-12,
         "expanded uncertainty");
    QCOMPARE(json.value("coverageFactor").toDouble(), 2.0);

    // A single value decides nothing, and still states the allowed drop in the log's unit.
    settings.From = settings.To = At(50);
    const tTestEvaluation one = tTestEvaluator::Evaluate(log.Header, log.Lists, settings);
    QCOMPARE(int(one.PressureVerdict), int(tVerdict::Undetermined));
    Near(one.AllowedDropInUnit, percent ? one.StartValue * allowed / 100 : allowed, 1e-12, "allowed drop in unit");
}

// Durations and periods as a technician reads them: below a minute with their fractions, two durations a reason
// compares told apart, a window of milliseconds with its milliseconds.
void TestTestEvaluation::DurationsShowTheirFractions()
{
    QLocale::setDefault(QLocale::c());
    // 10 ms apart: a window of 20 ms.
    const tSyntheticLog fast = MakeLog(Linear(10, 5, -0.01), 0.01);
    tTestSettings settings;
    settings.From = At(2, 0.01);
    settings.To = At(4, 0.01);
    settings.AllowedDrop = 1;
    settings.MinDurationSeconds = 60;
    tTestEvaluation e = tTestEvaluator::Evaluate(fast.Header, fast.Lists, settings);
    QVERIFY2(e.Valid, qPrintable(e.Error));
    const tTestSection::tShownRows rows = tTestSection::ShownRows(e.Sections);
    QVERIFY(rows.contains({QStringLiteral("Dauer"), QStringLiteral("0.02 s")}));
    // Shown in the language's style (here the C locale's), in the JSON the same in every language.
    QVERIFY(rows.contains({QStringLiteral("Beginn"), WallClockShown(At(2, 0.01), true)}));
    QVERIFY(rows.contains({QStringLiteral("Ende"), WallClockShown(At(4, 0.01), true)}));
    QVERIFY2(WallClockShown(At(2, 0.01), true).endsWith(QStringLiteral("2025 06:00:00.020")),
             qPrintable(WallClockShown(At(2, 0.01), true)));
    const QJsonObject json = tTestSection::Json(e.Sections);
    QCOMPARE(json.value(QStringLiteral("from")).toString(), QStringLiteral("2025-12-09 06:00:00.020"));
    QCOMPARE(json.value(QStringLiteral("to")).toString(), QStringLiteral("2025-12-09 06:00:00.040"));
    QVERIFY2(e.PressureReason.contains(QStringLiteral("Prüfdauer 0.02 s kürzer als verlangt (0:01:00)")),
             qPrintable(e.PressureReason));

    // 59.5 s against a least duration of a minute.
    const tSyntheticLog half = MakeLog(Linear(120, 5, 0), 0.5);
    settings = {};
    settings.AllowedDrop = 1;
    settings.MinDurationSeconds = 60;
    e = tTestEvaluator::Evaluate(half.Header, half.Lists, settings);
    QVERIFY2(e.PressureReason.contains(QStringLiteral("Prüfdauer 59.5 s kürzer als verlangt (0:01:00)")),
             qPrintable(e.PressureReason));
    settings.MinDurationSeconds = 59.75;
    const tSyntheticLog quarter = MakeLog(Linear(242, 5, 0), 0.25);
    e = tTestEvaluator::Evaluate(quarter.Header, quarter.Lists, settings);
    QCOMPARE(int(e.PressureVerdict), int(tVerdict::Pass));
    QCOMPARE(tTestFigures::Durations(3600.5, 3601), std::make_pair(QStringLiteral("1:00:00.5"),
                                                                   QStringLiteral("1:00:01.0")));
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

// Synthetic SF6 logs with known answers. The rate is the slope against the line's start on a quantity
// proportional to the gas, its standard uncertainty the standard error of the slope joined with the resolution
// (√3/2 · step / T) and the accuracy (√(2/3) · a / T), and the verdict two-sided.
void TestTestEvaluation::LeakRate_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("measurand");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("step");     // seconds between values
    QTest::addColumn<double>("accuracy"); // nan: not given
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("rate");     // %/year; nan: not checked
    QTest::addColumn<double>("base");     // the value the rate is relative to
    QTest::addColumn<double>("scatter");  // standard error of the slope in %/year; nan: not checked
    QTest::addColumn<double>("resolution");
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QString>("reasonPart");

    const double nan = std::nan("");
    const double year = 365.25 * cSecondsPerDay;
    // 400 values an hour apart falling by 0.4 %/year from 40 g/l, with noise ±e (+ - - +) that has no share in the
    // slope: u(b) = sqrt(SSR / (n - 2) / Sxx), SSR = n e², Sxx = step² n (n² - 1) / 12.
    const int n = 400;
    const double y0 = 40, e = 0.002, hour = 3600;
    const double pattern[4] = {1, -1, -1, 1};
    auto noisy = [&](double pStart, double pRatePerYear, double pOffset) {
        QList<double> values;
        for (int i = 0; i < n; ++i)
            values << pStart * (1 - pRatePerYear * i * hour / year) - pOffset + e * pattern[i % 4];
        return values;
    };
    const double sxx = hour * hour * n * (double(n) * n - 1) / 12;
    const double scatter = std::sqrt(n * e * e / (n - 2) / sxx) * year / y0 * 100;
    // The smallest change of the noisy line: one hour's fall where the noise repeats itself.
    const double fall = y0 * 0.004 * hour / year;
    QTest::newRow("slow loss") << "g/l SF6" << 6 << noisy(y0, 0.004, 0) << hour << nan << 0.5 << 0.4 << y0 << scatter
                               << fall << int(tVerdict::Pass) << "höchstens 0.4";
    QTest::newRow("slow loss over a low limit") << "g/l SF6" << 6 << noisy(y0, 0.004, 0) << hour << nan << 0.3 << 0.4
                                                << y0 << scatter << fall << int(tVerdict::Fail) << "mindestens 0.3";
    // The accuracy ± 0.05 g/l over 399 h: √(2/3) · 0.05 / T on 40 g/l is ± 2.2 %/year, which hides the limit.
    QTest::newRow("accuracy") << "g/l SF6" << 6 << noisy(y0, 0.004, 0) << hour << 0.05 << 0.5 << 0.4 << y0 << scatter
                              << fall << int(tVerdict::Undetermined) << "mindestens";
    // One hour at 40 g/l losing 50 %/year, shown to 0.01 g/l: the values step once from 40.01 to 40.00, in the
    // middle. The resolution alone gives ± 2 · √3/2 · 0.01 / 1 h = ± 380 %/year: no verdict, and no less than
    // 760 h would tell the limit.
    QList<double> quantised;
    for (int i = 0; i <= 360; ++i)
        quantised << std::round((40.0061 - 40 * 0.5 * i * 10 / year) * 100) / 100;
    QTest::newRow("quantised slow loss") << "g/l SF6" << 6 << quantised << 10.0 << nan << 0.5 << nan << nan << nan
                                         << 0.01 << int(tVerdict::Undetermined) << "braucht es mindestens 32 Tage (759 h)";
    // A rise of 0.2 g/l in an hour (warming): never a pass.
    QTest::newRow("rise") << "g/l SF6" << 6 << Linear(361, 40, 0.2 / 360) << 10.0 << nan << 0.5 << nan << nan << nan
                          << nan << int(tVerdict::Undetermined) << "Die Dichte stieg um 0.2000 g/l SF6";
    // 6 bar gauge losing 0.4 %/year of its gas: on the absolute pressure (7.01325 bar) the rate is 0.4 %/year; on
    // the gauge value it would read 0.4676.
    const double absolute = 6 + 1.01325;
    QTest::newRow("gauge pressure") << "SF6bar rel" << 9 << noisy(absolute, 0.004, 1.01325) << hour << nan << 1.0
                                    << 0.4 << absolute << scatter * y0 / absolute << fall / y0 * absolute
                                    << int(tVerdict::Pass) << "höchstens 0.6";
    QTest::newRow("absolute pressure") << "SF6bar abs" << 8 << noisy(absolute, 0.004, 0) << hour << nan << 1.0 << 0.4
                                       << absolute << scatter * y0 / absolute << fall / y0 * absolute
                                       << int(tVerdict::Pass) << "höchstens 0.6";
}

void TestTestEvaluation::LeakRate()
{
    QFETCH(QString, unit);
    QFETCH(int, measurand);
    QFETCH(QList<double>, values);
    QFETCH(double, step);
    QFETCH(double, accuracy);
    QFETCH(double, limit);
    QFETCH(double, rate);
    QFETCH(double, base);
    QFETCH(double, scatter);
    QFETCH(double, resolution);
    QFETCH(int, verdict);
    QFETCH(QString, reasonPart);
    QLocale::setDefault(QLocale::c());
    const tSyntheticLog log = MakeLog(values, step, {}, {}, unit, measurand);
    tTestSettings settings;
    settings.Sf6LimitPercentPerYear = limit;
    if (!std::isnan(accuracy))
        settings.Accuracy = accuracy;
    const tTestEvaluation e = tTestEvaluator::Evaluate(log.Header, log.Lists, settings);
    QVERIFY2(e.Valid, qPrintable(e.Error));
    QVERIFY(e.Sf6 && e.Sf6Computed);
    if (!std::isnan(rate))
        Near(e.LeakRatePercentPerYear, rate, 1e-6, "leak rate");
    if (!std::isnan(base))
        Near(e.RateBase, base, 1e-9, "base");
    if (!std::isnan(scatter))
        Near(e.ScatterUncertainty, scatter, 1e-9, "scatter");
    if (!std::isnan(resolution))
        Near(e.Resolution, resolution, 1e-9 + 1e-6 * resolution, "resolution");
    const double years = e.DurationSeconds / (365.25 * cSecondsPerDay);
    Near(e.ResolutionUncertainty, std::sqrt(3.0) / 2 * e.Resolution / years / e.RateBase * 100, 1e-9,
         "resolution part");
    Near(e.AccuracyUncertainty, std::isnan(accuracy) ? 0 : std::sqrt(2.0 / 3) * accuracy / years / e.RateBase * 100,
         1e-9, "accuracy part");
    Near(e.LeakRateUncertainty,
         std::sqrt(std::pow(e.ScatterUncertainty, 2) + std::pow(e.ResolutionUncertainty, 2) +
                   std::pow(e.AccuracyUncertainty, 2)),
         1e-12, "standard uncertainty");
    QCOMPARE(int(e.Sf6Verdict), verdict);
    QVERIFY2(e.Sf6Reason.contains(reasonPart), qPrintable(e.Sf6Reason));

    // The JSON names the standard and the expanded uncertainty, and the smallest rate the period can tell.
    const QJsonObject sf6 = tTestSection::Json(e.Sections).value("sf6").toObject();
    QCOMPARE(sf6.value("standardUncertainty").toDouble(), e.LeakRateUncertainty);
    QCOMPARE(sf6.value("expandedUncertainty").toDouble(), 2 * e.LeakRateUncertainty);
    QCOMPARE(sf6.value("coverageFactor").toDouble(), 2.0);
    QCOMPARE(sf6.value("smallestRatePercentPerYear").toDouble(), 2 * e.LeakRateUncertainty);
    QCOMPARE(sf6.value("requiredDurationSeconds").isNull(), 2 * e.LeakRateUncertainty <= limit);
    QCOMPARE(sf6.value("basis").toString(), measurand == 9   ? QStringLiteral("gaugePlusAmbient")
                                            : measurand == 8 ? QStringLiteral("absolutePressure")
                                                             : QStringLiteral("density"));
}

// Which logs get an SF6 leak rate: the measurand decides where the header names one.
void TestTestEvaluation::LeakRateOnlyForSf6()
{
    tSyntheticLog log = MakeLog(Linear(10, 5, -0.01), 60, {}, {}, QStringLiteral("bar"), 1);
    log.Lists.SF6Rows = true;
    QVERIFY(!tTestEvaluator::Evaluate(log.Header, log.Lists, {}).Sf6);
    log.Lists.Measurand = 0;
    QVERIFY(tTestEvaluator::Evaluate(log.Header, log.Lists, {}).Sf6);
    // Two values: no line with a scatter, no rate.
    const tSyntheticLog two = MakeLog({6.5, 6.4}, 60, {}, {}, QStringLiteral("g/l SF6"), 6);
    const tTestEvaluation e = tTestEvaluator::Evaluate(two.Header, two.Lists, {});
    QVERIFY(e.TooShort && !e.Sf6Computed);
    QCOMPARE(int(e.Sf6Verdict), int(tVerdict::Undetermined));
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
    const QStringList figures{QStringLiteral("Prüfzeitraum"), QStringLiteral("Kennwerte"),
                              QStringLiteral("Messunsicherheit")};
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
                    "temperatureStart", "temperatureEnd", "temperatureChange", "uncertainty", "pressureTest"};
    if (verdicts[1] != u"-")
        top << "sf6";
    top.sort();
    QCOMPARE(json.keys(), top);
    QStringList pressure{"verdict", "reason", "allowedDrop", "allowedDropInPercent", "allowedDropInUnit",
                         "minDurationSeconds", "drop", "standardUncertainty", "expandedUncertainty",
                         "coverageFactor", "significantRise", "correctionOffered", "correctionNote", "correctedEnd",
                         "correctedDifference"};
    pressure.sort();
    QCOMPARE(json.value("pressureTest").toObject().keys(), pressure);
    QCOMPARE(json.value("pressureTest").toObject().value("verdict").toString(), verdicts[0]);
    if (verdicts[1] != u"-") {
        QStringList sf6{"verdict", "reason", "basis", "ambientPressureHpa", "leakRatePercentPerYear", "rateBase",
                        "standardUncertainty", "expandedUncertainty", "coverageFactor", "scatterUncertainty",
                        "resolutionUncertainty", "accuracyUncertainty", "smallestRatePercentPerYear",
                        "requiredDurationSeconds", "limitPercentPerYear", "tooShort"};
        sf6.sort();
        QCOMPARE(json.value("sf6").toObject().keys(), sf6);
        QCOMPARE(json.value("sf6").toObject().value("verdict").toString(), verdicts[1]);
    }
    QStringList uncertainty{"verdict", "reason", "resolution", "resolutionFromChanges", "accuracy",
                            "residualStandardDeviation", "differenceStandardUncertainty",
                            "differenceExpandedUncertainty", "coverageFactor"};
    uncertainty.sort();
    QCOMPARE(json.value("uncertainty").toObject().keys(), uncertainty);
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
    // The silence's temperature (kept as an error reading of 0) draws no fall to zero.
    QCOMPARE(marked.Columns[0].TemperatureMin, 20.0f);
    QVERIFY(!std::isfinite(marked.Columns[3].TemperatureMin));
    QCOMPARE(marked.TemperatureLow, 20.0);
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

// A log counted from its start (a Tesmo log) reads in its real times where its header dates it; without a date
// the times are since the start, and the evaluation says so.
void TestTestEvaluation::TimesOfALogCountedFromItsStart()
{
    tSyntheticLog log = MakeLog({2.0, 1.9, 1.8}, 60);
    tLogValueLists &lists = log.Lists;
    lists.mMesswertlisteZeit = tLogTimeColumn();
    for (int i = 0; i < 3; ++i)
        lists.mMesswertlisteZeit << double(i) * 60 / cSecondsPerDay;
    lists.RelativeTime = true;
    const auto timesNote = [&] {
        const tTestEvaluation e = tTestEvaluator::Evaluate(log.Header, lists, tTestSettings());
        for (const tTestSection &section : e.Sections)
            for (const auto &row : section.Rows)
                if (row.Key == QStringLiteral("timesFromStart"))
                    return true;
        return false;
    };
    QVERIFY(!lists.HasDates());
    QCOMPARE(tTestFigures::StampText(lists, lists.mMesswertlisteZeit[2]), QStringLiteral("0:02:00"));
    QVERIFY(timesNote());
    lists.TimeOrigin = cStart;
    QVERIFY(lists.HasDates());
    {
        // Shown as the language writes a date; the JSON's is ISO in every language.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const auto c = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        QCOMPARE(tTestFigures::StampText(lists, lists.mMesswertlisteZeit[2]), QStringLiteral("09.12.2025 06:02:00"));
        QCOMPARE(tTestFigures::StampIso(lists, lists.mMesswertlisteZeit[2]), QStringLiteral("2025-12-09 06:02:00"));
    }
    QVERIFY(std::abs(lists.StampOf(lists.DateTimeOf(lists.mMesswertlisteZeit[2])) - lists.mMesswertlisteZeit[2]) <
            0.001 / cSecondsPerDay);
    QVERIFY(!timesNote());
}

QTEST_GUILESS_MAIN(TestTestEvaluation)
#include "TestTestEvaluation.moc"
