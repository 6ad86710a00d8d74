// Figures of the test evaluation and the protocol:
//   evaluate   the figures of a 1,000,000-value period: a pressure log with a pressure test and the temperature
//              correction, and an SF6 density log with its leak rate (best of five runs)
//   pdf        the protocol of a 1,000,000-value log with the chart of the whole log: time and file size
// Targets: evaluation <= 50 ms, PDF <= 2 s and <= 2 MB.

#include "analysis/TestEvaluation.h"
#include "export/LogValueLists.h"
#include "report/TestProtocol.h"
#include "tests/support/LogBytes.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int cValues = 1000000;

// A log of one value a second with the noise of a real sensor and a temperature record every minute; pKind 0x40
// pressure, 0x01 SF6. The header's unit byte sits at offset 42 and the measurand at 44.
tRawLog Log(tDevice pFamily, quint8 pKind, quint8 pUnitCode, quint8 pMeasurand)
{
    QRandomGenerator random(4711);
    QByteArray records;
    records.reserve(qsizetype(cValues) * 5 + cValues / 60 * 5 + 5);
    for (int i = 0; i < cValues; ++i) {
        if (i % 60 == 0)
            records += LogRecordBytes(0x20, 21.0f + 0.01f * float(random.bounded(20)));
        records += LogRecordBytes(pKind, 6.0f - 0.0000001f * float(i) + 0.0005f * float(random.generateDouble()));
    }
    const QDateTime start(QDate(2026, 12, 1), QTime(8, 0));
    QByteArray header = LogHeaderBytes(start, start.addSecs(cValues), std::uint32_t(records.size() / 5), 44001234, 1,
                                       "BENCH");
    header[42] = char(pUnitCode);
    header[44] = char(pMeasurand);
    return {pFamily, header, tLogRecords(records)};
}

double BestOfFive(const tLogHeaderInfo &pHeader, const tLogValueLists &pLists, const tTestSettings &pSettings,
                  tTestEvaluation &pResult)
{
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        pResult = tTestEvaluator::Evaluate(pHeader, pLists, pSettings);
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);

    // Pressure in SF6bar abs (code 105), measurand 8: pressure test with the correction and the leak rate.
    const tRawLog pressureLog = Log(tDevice::VorlaSF6, 0x01, 105, 8);
    tLogHeaderInfo header;
    tLogValueLists lists;
    pressureLog.Rebuild(header, lists);
    tTestSettings settings;
    settings.AllowedDrop = 0.5;
    settings.MinDurationSeconds = 3600;
    settings.TemperatureCorrection = true;
    tTestEvaluation evaluation;
    const double evaluateMs = BestOfFive(header, lists, settings, evaluation);
    std::printf("evaluate  %lld rows (SF6 pressure abs, pressure test, correction, leak rate): %.1f ms  "
                "(valid %d, rate %.3f %%/year ± %.3f, target <= 50 ms)\n",
                static_cast<long long>(evaluation.Values), evaluateMs, int(evaluation.Valid),
                evaluation.LeakRatePercentPerYear, 2 * evaluation.LeakRateUncertainty);

    // Plain pressure in bar (code 7), measurand 1: statistics and the pressure test only.
    const tRawLog barLog = Log(tDevice::Vorla, 0x40, 7, 1);
    tLogHeaderInfo barHeader;
    tLogValueLists barLists;
    barLog.Rebuild(barHeader, barLists);
    tTestSettings barSettings;
    barSettings.AllowedDrop = 0.5;
    tTestEvaluation barEvaluation;
    const double barMs = BestOfFive(barHeader, barLists, barSettings, barEvaluation);
    std::printf("evaluate  %lld rows (bar, pressure test): %.1f ms (target <= 50 ms)\n",
                static_cast<long long>(barEvaluation.Values), barMs);

    QTemporaryDir dir;
    const tProtocolOrigin origin{{tDevice::VorlaSF6, QStringLiteral("RXD-700-M"), QStringLiteral("44001234"),
                                  QStringLiteral("1.1.7"), QStringLiteral("BENCH")},
                                 1, pressureLog.Digest()};
    tProtocolData data = tTestProtocol::Data({}, origin, header, lists, evaluation);
    const QString file = dir.filePath(QStringLiteral("protocol.pdf"));
    QElapsedTimer timer;
    timer.start();
    tTestProtocol::WritePdf(file, data);
    const double pdfMs = timer.nsecsElapsed() / 1e6;
    std::printf("pdf       %lld rows with the chart: %.0f ms, %.1f KB (targets <= 2000 ms, <= 2048 KB)\n",
                static_cast<long long>(lists.RowCount()), pdfMs, QFileInfo(file).size() / 1024.0);
    return 0;
}
