// calibrate end to end: two simulated Tesmos on one pressure line, the one checked with a sensor error of its own,
// the other the reference. The test is the person at the pressure source: it sets each pressure the program asks
// for on standard error. The errors as found are the simulated ones, the adjustment the program computes and writes
// after its question leaves them within a tenth of the tolerance, as left confirms it; a hysteresis larger than the
// tolerance fails. The check is kept in the archive, its certificate written and read back with pdftotext.

#include "CliRunner.h"
#include "archive/LogArchive.h"
#include "report/KeptCalibrations.h"
#include "sim/SimPressureSource.h"
#include "sim/SimTesmo.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/KeptCheck.h"
#include "tests/support/QuickCalibrationSequence.h"
#include "tests/support/SimTesmoOnPort.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>

namespace
{
constexpr int cInstrumentPort = 161;
constexpr int cReferencePort = 162;
// 0.25 % of 0 … 16 bar.
constexpr double cTolerance = 0.04;

tSimSensorError SensorError(double pOffsetBar, double pGain, double pHysteresisBar)
{
    tSimSensorError error;
    error.OffsetBar = pOffsetBar;
    error.Gain = pGain;
    error.HysteresisBar = pHysteresisBar;
    return error;
}

struct tOutcome
{
    int ExitCode = -1;
    QJsonObject Result;
    QByteArray Err;
    int Instructions = 0;
};
} // namespace

class TestCliCalibrate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(mRuntime.isValid() && mFiles.isValid());
        qputenv("XDG_RUNTIME_DIR", mRuntime.path().toUtf8());
        mRunner = std::make_unique<tCliRunner>(mRuntime.path());
        QVERIFY(WriteQuickCalibrationSequence(mFiles.filePath(QStringLiteral("quick.json"))));
    }

    void asFoundAdjustAsLeft()
    {
        const tSimSensorError error = SensorError(0.03, 1.002, 0.002);
        Start(error);
        const QString certificate = mFiles.filePath(QStringLiteral("certificate.pdf"));
        const tOutcome outcome = Calibrate({"--adjust", "--certificate", certificate, "--customer", "Stadtwerke Nord",
                                            "--language", "de"},
                                           "y\n");
        QVERIFY2(outcome.ExitCode == 0, outcome.Err.right(1500).constData());

        const QJsonObject asFound = outcome.Result.value("asFound").toObject();
        QCOMPARE(asFound.value("verdict").toString(), QStringLiteral("fail"));
        // As found: the simulated errors, read low by half the play where the pressure rose to the point and high
        // where it fell to it. Zero is approached from the preload's top, and the top's down reading follows its up
        // reading unmoved: only the point between shows the play.
        const QJsonArray points = asFound.value("points").toArray();
        QCOMPARE(points.size(), 3);
        const double half = error.Gain * error.HysteresisBar / 2;
        const QList<std::pair<double, double>> sides{{half, half}, {-half, half}, {-half, -half}};
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QJsonObject point = points.at(i).toObject();
            const double pressure = point.value("nominal").toDouble();
            const double expected = (error.Gain - 1) * pressure + error.OffsetBar;
            QVERIFY2(std::abs(point.value("errorUp").toDouble() - (expected + sides[i].first)) < 2e-5,
                     qPrintable(QString::number(point.value("errorUp").toDouble())));
            QVERIFY2(std::abs(point.value("errorDown").toDouble() - (expected + sides[i].second)) < 2e-5,
                     qPrintable(QString::number(point.value("errorDown").toDouble())));
            QVERIFY(point.value("uncertainty").toDouble() > 0);
        }
        QVERIFY(std::abs(points.at(1).toObject().value("hysteresis").toDouble() - 2 * half) < 2e-5);
        // The adjustment: asked, written, and what it leaves within a tenth of the tolerance.
        // In the language --language names (the certificate's), the command line's questions too.
        QVERIFY(outcome.Err.contains("Justage in HTM4100"));
        const QJsonObject adjustment = outcome.Result.value("adjustment").toObject();
        QVERIFY(adjustment.value("written").toBool());
        QCOMPARE(adjustment.value("oldOffset").toDouble(), 0.0);
        QCOMPARE(adjustment.value("oldSpan").toDouble(), 1.0);
        // (The play read high at zero and low at the top tilts the line by about play / range.)
        QVERIFY(std::abs(adjustment.value("newSpan").toDouble() - 1 / error.Gain) < 2 * error.HysteresisBar / 16);
        QVERIFY(std::abs(asFound.value("fit").toObject().value("largestResidual").toDouble()) <= cTolerance / 10);
        // What the instrument holds now is what was written.
        mInstrument->UpdateState([&](tSimTesmoState &pState) {
            QVERIFY(std::abs(pState.Span - adjustment.value("newSpan").toDouble()) < 1e-6);
            QVERIFY(std::abs(pState.OffsetBar - adjustment.value("newOffset").toDouble()) < 1e-6);
        });
        // As left confirms it.
        const QJsonObject asLeft = outcome.Result.value("asLeft").toObject();
        QCOMPARE(asLeft.value("verdict").toString(), QStringLiteral("pass"));
        QVERIFY2(std::abs(asLeft.value("largestError").toDouble()) <= cTolerance / 10,
                 qPrintable(QString::number(asLeft.value("largestError").toDouble())));
        QCOMPARE(outcome.Result.value("verdict").toString(), QStringLiteral("pass"));
        QCOMPARE(outcome.Result.value("readingsSha256").toString().size(), 64);

        // The certificate: its number on every page, the parties, both tables, the rule and the digest.
        const QString pdf = PdfText(certificate);
        const QRegularExpressionMatch number =
            QRegularExpression(QStringLiteral("Kalibrierschein Nr\\. (\\S+)")).match(pdf);
        QVERIFY2(number.hasMatch(), qPrintable(pdf));
        const int pages = int(pdf.count(QLatin1Char('\f')));
        QVERIFY(pages >= 1);
        QCOMPARE(int(pdf.count(QStringLiteral("Kalibrierschein Nr. ") + number.captured(1))), pages);
        for (const char *expected : {"Stadtwerke Nord", "Ergebnis bei Eingang", "Ergebnis nach Justage",
                                     "Einfache Annahme", "nicht bestanden", "Nächste Kalibrierung fällig"})
            QVERIFY2(pdf.contains(QString::fromUtf8(expected), Qt::CaseInsensitive), expected);
        QVERIFY(pdf.contains(outcome.Result.value("readingsSha256").toString()));
        QVERIFY2(outcome.Err.contains("im Log-Archiv abgelegt als Kalibrierung"), outcome.Err.constData());

        // The history: the check with its largest error as found, adjusted, the next due in a year.
        const QStringList archive{QStringLiteral("VELKQVT_ARCHIVE=") + mFiles.filePath(QStringLiteral("archive.sqlite"))};
        const tCliRun history = mRunner->Run({"calibrations", "history", "41001234", "--json"}, archive);
        QVERIFY2(history.ExitCode == 0, history.Err.constData());
        const QJsonArray checks = QJsonDocument::fromJson(history.Out).array();
        QCOMPARE(checks.size(), 1);
        const QJsonObject check = checks.at(0).toObject();
        QCOMPARE(check.value("number").toString(), number.captured(1));
        QVERIFY(check.value("adjusted").toBool());
        QCOMPARE(check.value("unit").toString(), QStringLiteral("bar"));
        QCOMPARE(check.value("verdict").toString(), QStringLiteral("pass"));
        QCOMPARE(check.value("nextDue").toString(), QDateTime::currentDateTimeUtc().date().addDays(365).toString(Qt::ISODate));
        QVERIFY(std::abs(check.value("asFoundLargestError").toDouble() - asFound.value("largestError").toDouble()) < 1e-12);
        // The kept certificate is the file written.
        const QString kept = mFiles.filePath(QStringLiteral("kept.pdf"));
        QCOMPARE(mRunner->Run({"calibrations", "certificate", QString::number(check.value("id").toInteger()), kept}, archive)
                     .ExitCode,
                 0);
        QFile written(certificate), fromArchive(kept);
        QVERIFY(written.open(QIODevice::ReadOnly) && fromArchive.open(QIODevice::ReadOnly));
        QCOMPARE(fromArchive.readAll(), written.readAll());

        // Undone after its question: the instrument has its old adjustment again.
        const auto undo = mRunner->Begin({"calibrations", "undo", QString::number(check.value("id").toInteger()), "--port",
                                          QString::number(cInstrumentPort)},
                                         archive);
        QVERIFY(undo->waitForStarted(30000));
        undo->write("y\n");
        const tCliRun undone = tCliRunner::Finish(*undo);
        QVERIFY2(undone.ExitCode == 0, undone.Err.constData());
        QVERIFY(undone.Err.contains("Write back the adjustment of HTM4100 41001234"));
        mInstrument->UpdateState([&](tSimTesmoState &pState) {
            QVERIFY(std::abs(pState.Span - 1.0) < 1e-9);
            QVERIFY(std::abs(pState.OffsetBar) < 1e-9);
        });
    }

    // A play larger than the tolerance: each reading within it, but no adjustment takes the hysteresis out.
    void hysteresisBeyondTheTolerance()
    {
        Start(SensorError(0.0, 1.0, 0.05));
        const QString certificate = mFiles.filePath(QStringLiteral("failed.pdf"));
        const tOutcome outcome = Calibrate({"--certificate", certificate, "--language", "en"}, {});
        QVERIFY2(outcome.ExitCode == 3, outcome.Err.right(1500).constData());
        const QJsonObject asFound = outcome.Result.value("asFound").toObject();
        QCOMPARE(asFound.value("verdict").toString(), QStringLiteral("fail"));
        QVERIFY2(asFound.value("reason").toString().contains(QStringLiteral("hysteresis")),
                 qPrintable(asFound.value("reason").toString()));
        QVERIFY(std::abs(asFound.value("largestHysteresis").toDouble() - 0.05) < 1e-4);
        QVERIFY(!outcome.Result.contains("asLeft"));
        // The certificate in English.
        const QString pdf = PdfText(certificate);
        for (const char *expected : {"Calibration certificate no. 41001234-", "Result as found", "Overall verdict: failed",
                                     "hysteresis 0.05"})
            QVERIFY2(pdf.contains(QString::fromUtf8(expected)), qPrintable(pdf));
    }

    // A tare switched on (on the instrument or the reference) is taken off what it shows: the check is refused before
    // any pressure is asked for, with the reason; a tare switched on during the run keeps the adjustment unwritten.
    void tareRefused_data()
    {
        QTest::addColumn<bool>("onInstrument");
        QTest::addColumn<QString>("expected");
        QTest::newRow("instrument") << true << "HTM4100 41001234: The tare is switched on (0";
        QTest::newRow("reference") << false << "the reference HTM4100 44009999: The tare is switched on (0";
    }

    void tareRefused()
    {
        QFETCH(bool, onInstrument);
        QFETCH(QString, expected);
        Start(tSimSensorError());
        (onInstrument ? *mInstrument : *mReference).UpdateState([](tSimTesmoState &pState) {
            pState.TareActive = true;
            pState.TareBar = 0.5;
        });
        const tOutcome outcome = Calibrate({"--adjust"}, "y\n");
        QVERIFY2(outcome.ExitCode == 1, outcome.Err.constData());
        QVERIFY2(outcome.Err.contains(expected.toUtf8()), outcome.Err.constData());
        QCOMPARE(outcome.Instructions, 0);
    }

    void tareSwitchedOnDuringTheRun()
    {
        Start(SensorError(0.03, 1.0, 0.0));
        // The tare goes on as the program asks for the top of the sequence: before the adjustment is computed.
        mOnInstruction = [this](double pBar) {
            if (pBar > 15)
                mInstrument->UpdateState([](tSimTesmoState &pState) {
                    pState.TareActive = true;
                    pState.TareBar = 0.25;
                });
        };
        const tOutcome outcome = Calibrate({"--adjust"}, "y\n");
        mOnInstruction = nullptr;
        QVERIFY2(outcome.Err.contains("the adjustment was not written: The tare is switched on"), outcome.Err.constData());
        QVERIFY(!outcome.Err.contains("Write the adjustment"));
        const QJsonObject adjustment = outcome.Result.value("adjustment").toObject();
        QVERIFY(!adjustment.value("written").toBool());
        QVERIFY2(adjustment.value("refused").toString().contains(QStringLiteral("tare")),
                 qPrintable(QJsonDocument(adjustment).toJson()));
        mInstrument->UpdateState([](tSimTesmoState &pState) {
            QCOMPARE(pState.OffsetBar, 0.0);
            QCOMPARE(pState.Span, 1.0);
        });
    }

    // Wrong usage is told before anything is sent (exit status 2): the reference missing or given twice, a
    // sequence file that is none (with its line and column), a typed-in reference not described.
    // An instrument's history and every instrument's latest check: each error in its check's unit, the drift across
    // the change of unit in the later one's, and only the latest check of an instrument overdue (a check past its day
    // that a later one replaced is not).
    void historyAndLatest()
    {
        const QString path = mFiles.filePath(QStringLiteral("seeded.sqlite"));
        {
            tArchiveLocation location;
            location.Kind = tArchiveLocation::SQLite;
            location.Path = path;
            tLogArchive archive(location);
            auto pdf = [](const QString &) { return QByteArray("%PDF-1.4\n%%EOF\n"); };
            const QString model = QStringLiteral("HTM4100");
            tKeptCalibrations::Keep(archive, MadeUpCheck(model, QStringLiteral("41001234"), QStringLiteral("bar"), 16, 0.004, 400, 365), pdf);
            tKeptCalibrations::Keep(archive, MadeUpCheck(model, QStringLiteral("41001234"), QStringLiteral("mbar"), 16000, 12, 30, 365), pdf);
            tKeptCalibrations::Keep(archive, MadeUpCheck(model, QStringLiteral("41009999"), QStringLiteral("bar"), 16, 0.01, 200, 180), pdf);
        }
        const QStringList environment{QStringLiteral("VELKQVT_ARCHIVE=") + path};
        const tCliRun history = mRunner->Run({"calibrations", "history", "41001234"}, environment);
        QVERIFY2(history.ExitCode == 0, history.Err.constData());
        const QList<QByteArray> lines = history.Out.trimmed().split('\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].contains("\tas found 0.004 bar\t") && !lines[0].contains("overdue") && !lines[0].contains("drift"),
                 lines[0].constData());
        QVERIFY2(lines[1].contains("\tas found 12 mbar\t") && lines[1].endsWith("\tdrift 8 mbar"), lines[1].constData());
        const tCliRun json = mRunner->Run({"calibrations", "history", "41001234", "--json"}, environment);
        const QJsonArray checks = QJsonDocument::fromJson(json.Out).array();
        QCOMPARE(checks.size(), 2);
        QCOMPARE(checks[0].toObject().value("unit").toString(), QStringLiteral("bar"));
        QCOMPARE(checks[1].toObject().value("unit").toString(), QStringLiteral("mbar"));
        QVERIFY(!checks[0].toObject().value("overdue").toBool() && !checks[1].toObject().value("overdue").toBool());

        const tCliRun latest = mRunner->Run({"calibrations", "list"}, environment);
        QVERIFY2(latest.ExitCode == 0, latest.Err.constData());
        const QList<QByteArray> rows = latest.Out.trimmed().split('\n');
        QCOMPARE(rows.size(), 2);
        QVERIFY2(rows[0].contains("41009999") && rows[0].endsWith("(overdue)"), rows[0].constData());
        QVERIFY2(rows[1].contains("41001234") && !rows[1].contains("overdue"), rows[1].constData());
    }

    void wrongUsage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        const QString port = QString::number(cInstrumentPort);
        QTest::newRow("no reference") << QStringList{"calibrate", "--port", port, "--sequence", "C"} << "--reference DEVICE or --manual";
        QTest::newRow("two references") << QStringList{"calibrate", "--port", port, "--sequence", "C", "--manual", "--reference", "5"}
                                        << "--reference DEVICE or --manual";
        QTest::newRow("no sequence") << QStringList{"calibrate", "--port", port, "--manual"} << "--sequence";
        QTest::newRow("unknown sequence") << QStringList{"calibrate", "--port", port, "--manual", "--sequence", "D"}
                                          << "neither a sequence";
        QTest::newRow("broken sequence file") << QStringList{"calibrate", "--port", port, "--manual", "--sequence", "BROKEN"}
                                              << "broken.json, line 1, column 12";
        QTest::newRow("reference not described") << QStringList{"calibrate", "--port", port, "--manual", "--sequence", "C"}
                                                 << "--reference-type";
    }

    void wrongUsage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        Start(tSimSensorError());
        const QString broken = mFiles.filePath(QStringLiteral("broken.json"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": ");
        file.close();
        arguments.replaceInStrings(QStringLiteral("BROKEN"), broken);
        const tCliRun run = mRunner->Run(arguments);
        QCOMPARE(run.ExitCode, 2);
        QVERIFY2(run.ErrorLine().contains(expected), run.Err.constData());
        QVERIFY(mInstrument->ReceivedCommands().isEmpty());
    }

private:
    static QString PdfText(const QString &pFile)
    {
        QProcess text;
        TestChildren::EndWithTest(text);
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pFile, QStringLiteral("-")});
        return text.waitForFinished(60000) ? QString::fromUtf8(text.readAllStandardOutput()) : QString();
    }

    void Start(const tSimSensorError &pError)
    {
        mInstrument.reset();
        mReference.reset();
        mLine = tSimPressureSource::Create(0.0);
        tSimTesmoState instrument;
        instrument.PressureSource = mLine;
        instrument.SensorError = pError;
        tSimTesmoState reference;
        reference.PressureSource = mLine;
        reference.SerialNumber = 44009999;
        mInstrument = std::make_unique<tSimTesmo>(instrument);
        mReference = std::make_unique<tSimTesmo>(reference);
        StartSimOnPort(*mInstrument, cInstrumentPort);
        StartSimOnPort(*mReference, cReferencePort);
    }

    // Runs calibrate and sets each pressure it asks for, as the person at the pressure source does.
    tOutcome Calibrate(const QStringList &pMore, const QByteArray &pAnswers)
    {
        const QStringList arguments = QStringList{"calibrate", "--port", QString::number(cInstrumentPort), "--reference",
                                                  QString::number(cReferencePort), "--sequence",
                                                  mFiles.filePath(QStringLiteral("quick.json")), "--stable-seconds", "0.3",
                                                  "--interval", "0.1", "--json"} +
                                      pMore;
        const auto process = mRunner->Begin(
            arguments, {QStringLiteral("VELKQVT_ARCHIVE=") + mFiles.filePath(QStringLiteral("archive.sqlite"))});
        tOutcome outcome;
        if (!process->waitForStarted(30000))
            return outcome;
        process->write(pAnswers);
        // "Set 16 bar", or in German (--language de) "16 bar einstellen".
        static const QRegularExpression set(QStringLiteral("\\b(?:[Ss]et (-?[0-9][0-9.,]*) bar|(-?[0-9][0-9.,]*) bar einstellen)"));
        QByteArray pending;
        // However loaded the machine, a run of a few dozen readings ends well within this.
        const QDeadlineTimer deadline(300000);
        while (process->state() != QProcess::NotRunning && !deadline.hasExpired()) {
            process->waitForReadyRead(200);
            const QByteArray err = process->readAllStandardError();
            outcome.Err += err;
            pending += err;
            for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
                const QString line = QString::fromUtf8(pending.left(end));
                pending.remove(0, end + 1);
                const QRegularExpressionMatch match = set.match(line);
                if (match.hasMatch()) {
                    const QString pressure = match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
                    const double bar = QString(pressure).replace(u',', u'.').toDouble();
                    mLine->SetPressure(bar);
                    if (mOnInstruction)
                        mOnInstruction(bar);
                    ++outcome.Instructions;
                }
            }
        }
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
            outcome.Err += "\n(did not end within 300 s)";
            return outcome;
        }
        outcome.Err += process->readAllStandardError();
        outcome.ExitCode = process->exitCode();
        outcome.Result = QJsonDocument::fromJson(process->readAllStandardOutput()).object();
        return outcome;
    }

    QTemporaryDir mRuntime;
    QTemporaryDir mFiles;
    std::unique_ptr<tCliRunner> mRunner;
    std::shared_ptr<tSimPressureSource> mLine;
    std::unique_ptr<tSimTesmo> mInstrument;
    std::unique_ptr<tSimTesmo> mReference;
    // Called with each pressure the program asks for, after it is set.
    std::function<void(double pBar)> mOnInstruction;
};

QTEST_GUILESS_MAIN(TestCliCalibrate)
#include "TestCliCalibrate.moc"
