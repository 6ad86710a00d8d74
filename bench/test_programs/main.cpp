// Figures of a test program's evaluation over a log of 1,000,000 values (best of five runs):
//   free-hold         a pressure hold over the whole log, one value a second (11.6 days): settling, hold
//   w400-contraction  the contraction method's four phases with the release found on the curve, the log sampled
//                     100 times a second
// Each log as a download gives it: single-precision values read through the unit's conversion. Target: <= 100 ms.

#include "analysis/TestEvaluation.h"
#include "analysis/TestProgramLibrary.h"
#include "export/LogHeaderInfo.h"
#include "export/LogValueLists.h"
#include "tests/support/ProgramCurves.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>

namespace {

constexpr int cValues = 1000000;

struct tBenchLog
{
    tLogHeaderInfo Header;
    tLogValueLists Lists;
};

// pCurve resampled to cValues values with a sensor's noise of pNoise, stored as an instrument stores them.
tBenchLog Log(const tProgramCurve &pCurve, double pSeconds, double pNoise)
{
    tBenchLog log;
    log.Header.PressureUnitName = pCurve.Unit;
    log.Lists.PressureUnitName = log.Lists.PressureCaption = pCurve.Unit;
    log.Lists.TemperatureUnitName = QStringLiteral("°C");
    log.Lists.Measurand = 1;
    log.Lists.AddCategory(vkPressure);
    tProgramCurve fine = pCurve;
    fine.StepSeconds = pSeconds / (cValues - 1);
    fine.Quantum = 0;
    const QList<std::pair<double, double>> values = fine.Values();
    QRandomGenerator random(4711);
    tLogTimeColumn &times = log.Lists.mMesswertlisteZeit;
    times.SetStep(fine.StepSeconds / cSecondsPerDay);
    times.SetAnchor(46000.25);
    log.Lists.mMesswertlisteDruck.SetConversion({});
    for (int i = 0; i < cValues && i < values.size(); ++i) {
        times.AddRow();
        const double noisy = values[i].second + pNoise * (random.generateDouble() - 0.5);
        const double shown = pCurve.Quantum > 0 ? std::round(noisy / pCurve.Quantum) * pCurve.Quantum : noisy;
        log.Lists.mMesswertlisteDruck.AppendStored(float(shown));
    }
    return log;
}

void Run(const char *pName, const tBenchLog &pLog, const tTestSettings &pSettings)
{
    double best = 1e9;
    tTestEvaluation result;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        result = tTestEvaluator::Evaluate(pLog.Header, pLog.Lists, pSettings);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    QStringList phases;
    for (const tPhaseResult &phase : result.Phases)
        phases << QStringLiteral("%1 %2").arg(phase.Id, tTestSection::VerdictWord(phase.Verdict));
    std::printf("%-17s %lld values: %.1f ms  (valid %d, verdict %s; %s; target <= 100 ms)\n", pName,
                static_cast<long long>(pLog.Lists.RowCount()), best, int(result.Valid),
                qPrintable(tTestSection::VerdictWord(result.Verdict)), qPrintable(phases.join(QStringLiteral(", "))));
    if (!result.Valid)
        std::printf("  %s\n", qPrintable(result.Error));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const tTestProgramLibrary library = tTestProgramLibrary::LoadFolders({});

    // A free hold over the whole log: 60 min settling, then the rest of the 11.6 days.
    {
        tProgramCurve curve;
        curve.Unit = QStringLiteral("bar");
        curve.Quantum = 0.001;
        const double seconds = cValues - 1;
        curve.Stretches = {{120, 6}, {3600, 5.99}, {seconds - 3720, 5.96}};
        tTestSettings settings;
        settings.Program = library.Find(QStringLiteral("free-hold"));
        settings.Inputs = {{QStringLiteral("settleMinutes"), 60},
                           {QStringLiteral("holdMinutes"), (seconds - 3720) / 60 - 1},
                           {QStringLiteral("allowedDrop"), 0.05}};
        Run("free-hold", Log(curve, seconds, 0.0004), settings);
    }
    // The contraction method sampled 100 times a second.
    for (const tProgramCase &programCase : ProgramCases()) {
        if (programCase.Program != u"w400-contraction" || programCase.Extensions != 1 || programCase.Verdict != u"pass")
            continue;
        double seconds = programCase.Curve.TailSeconds;
        for (const tCurveStretch &stretch : programCase.Curve.Stretches)
            seconds += stretch.Seconds;
        tTestSettings settings;
        settings.Program = library.Find(programCase.Program);
        settings.Inputs = programCase.Inputs;
        settings.Texts = programCase.Texts;
        settings.Range = programCase.Range;
        settings.Accuracy = programCase.Accuracy;
        Run("w400-contraction", Log(programCase.Curve, seconds, 0.0004), settings);
    }
    return 0;
}
