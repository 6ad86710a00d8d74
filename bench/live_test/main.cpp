// The processor time of a test program run live at two readings a second, against the time the test takes: every
// reading goes into the run (kept as the recording's lists, the program's evaluation following it as the run paces
// it) and into the archive's copy of the recording (its rows written to the spool file as they come; the archive
// itself is off, so the store at the end is left out). The readings carry their own times, so a test of hours is
// played in seconds and evaluated as often as it would be live. Target: <= 1 % of a core.
//
//   gas installation   trgi-tightness, 250 l: 60 min settling and 30 min test
//   SF6 compartment    sf6-compartment, a hold of 24 h (172,800 readings) of the gas density

#include "analysis/LiveTestRun.h"
#include "analysis/TestProgramLibrary.h"
#include "archive/RecordingArchive.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Pressurised in 2 min to pLevel, then dropping by pDropPerHour, read to the instrument's step.
double Pressure(double pSeconds, double pLevel, double pDropPerHour, double pStep)
{
    const double rise = std::min(1.0, pSeconds / 120.0);
    const double value = pLevel * rise - pDropPerHour * std::max(0.0, pSeconds - 120.0) / 3600.0;
    return std::round(value / pStep) * pStep;
}

void Run(const char *pName, const tTestProgramLibrary &pLibrary, const QString &pProgram,
         const QHash<QString, double> &pInputs, const QHash<QString, QString> &pTexts, const QString &pUnit,
         int pMeasurand, double pLevel, double pDropPerHour, double pStep, double pHours, const QString &pSpool)
{
    tLiveTestRun::tSetup setup;
    setup.Program = pLibrary.Find(pProgram);
    setup.Inputs = pInputs;
    setup.Texts = pTexts;
    setup.Recording.PressureUnit = pUnit;
    setup.Recording.TemperatureUnit = QStringLiteral("°C");
    setup.Recording.IntervalMs = 500;
    setup.Recording.Measurand = pMeasurand;
    setup.Range = pLevel * 10;
    setup.Resolution = pStep;
    tLiveTestRun run(setup);
    if (!run.Refusal().isEmpty()) {
        std::printf("%s: refused: %s\n", pName, qPrintable(run.Refusal()));
        return;
    }
    tRecordingArchive recording(tArchivedInstrument{tDevice::Tesmo, QStringLiteral("HTM4100"), QStringLiteral("1"), {}, {}},
                                500, [] { return nullptr; }, pSpool);
    const tDateTime start = 46000.25;
    const qint64 readings = qint64(pHours * 3600 * 2);
    const bool quick = qEnvironmentVariableIsSet("BENCH_QUICK");
    const double cpuBefore = CpuSeconds();
    qint64 fed = 0;
    for (; fed < (quick ? readings / 20 : readings) && !run.Ended(); ++fed) {
        const double seconds = double(fed) / 2;
        const tLiveSample sample{start + seconds / cSecondsPerDay, Pressure(seconds, pLevel, pDropPerHour, pStep),
                                 20.0 + 0.01 * std::sin(seconds / 600)};
        run.Add(sample);
        recording.Add(sample, pUnit, QStringLiteral("°C"), pMeasurand);
    }
    run.Finish();
    const double cpu = CpuSeconds() - cpuBefore;
    const double testSeconds = double(fed) / 2;
    std::printf("%-18s %8lld readings (%.1f h): %.3f s of processor time, %.3f %% of a core; %lld evaluations "
                "(%.3f s wall), verdict %s (%s)\n",
                pName, static_cast<long long>(fed), testSeconds / 3600, cpu, 100.0 * cpu / testSeconds,
                static_cast<long long>(run.Evaluations()), run.EvaluationSeconds(),
                qPrintable(tTestSection::VerdictWord(run.Evaluation().Verdict)), qPrintable(run.Evaluation().VerdictReason));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir spool;
    const tTestProgramLibrary library = tTestProgramLibrary::Load({});
    Run("gas installation", library, QStringLiteral("trgi-tightness"), {{QStringLiteral("volume"), 250}},
        {{QStringLiteral("section"), QStringLiteral("Keller")}}, QStringLiteral("mbar"), 1, 150.5, 0, 0.1, 2, spool.path());
    Run("SF6 compartment", library, QStringLiteral("sf6-compartment"), {{QStringLiteral("holdHours"), 24}},
        {{QStringLiteral("compartment"), QStringLiteral("Q1")}}, QStringLiteral("kg/m³"), 6, 40, 0.00002, 0.001, 25,
        spool.path());
    return 0;
}
