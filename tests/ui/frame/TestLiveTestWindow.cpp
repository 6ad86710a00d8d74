// "Prüfung durchführen…" on the Sensor page of every family: the window asks the program and its inputs with the
// instrument's figures filled in from the Sensor page, refuses an unfit instrument, runs the phases on the page's
// readings to the verdict and stores the recording with the test in the archive; cancelling asks, and a cancelled
// test is stored as cancelled.

#include "analysis/TestProgram.h"
#include "archive/LogArchive.h"
#include "export/RecordedLog.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FrameFixture.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Resources.h"
#include "tests/ui/ModalHelper.h"
#include "ui/logger/FrmProtocol.h"
#include "ui/logger/LogProgramFields.h"
#include "ui/logger/ProtocolOutput.h"
#include "ui/trend/LiveTestWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>
#include <QTest>

namespace {

// Settling 6 s from the pressure reached, a test of 6 s allowing 2 mbar; an instrument that shows 1 mbar.
const char *const cHoldProgram = R"({
  "format": "velk-qvt-test-program", "formatVersion": 1, "id": "live-hold",
  "name": {"de": "Haltetest", "en": "Hold test"}, "ruleBook": "Werksnorm", "edition": "1",
  "testType": {"de": "Haltetest", "en": "Hold test"}, "pressureUnit": "mbar",
  "inputs": [{"name": "testPressure", "label": {"de": "Prüfdruck", "en": "Test pressure"}, "kind": "pressure",
              "min": 10, "max": 1000}],
  "instrument": {"resolution": 1, "rangeAtLeast": "testPressure"},
  "maxGapSeconds": 20,
  "phases": [
    {"id": "settling", "name": {"de": "Beruhigung", "en": "Settling"}, "start": "endOfPressurisation",
     "targetPressure": "testPressure", "minutes": 0.1},
    {"id": "test", "name": {"de": "Prüfzeit", "en": "Test time"}, "minutes": 0.1,
     "criterion": {"kind": "maxDrop", "value": 2}}
  ],
  "protocol": ["technician"]
})";

enum class tFamily { Tesmo, Vorla, VorlaSF6 };

std::unique_ptr<tFrameFixture> Fixture(tFamily pFamily)
{
    if (pFamily == tFamily::Tesmo)
        return std::make_unique<tTesmoFrameFixture>();
    return std::make_unique<tVorlaFrameFixture>(
        tVorlaFrameFixture::State(pFamily == tFamily::Vorla ? tSimVorlaState::Vorla : tSimVorlaState::VorlaSF6));
}

TfrmLiveTest *LiveTestWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<TfrmLiveTest *>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

QString PdfText(const QString &pFile)
{
    QProcess pdfText;
    TestChildren::EndWithTest(pdfText);
    pdfText.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pFile, QStringLiteral("-")});
    pdfText.waitForFinished(60000);
    return QString::fromUtf8(pdfText.readAllStandardOutput()).simplified();
}

QStringList gBoxes;
bool gAnswer = true;

} // namespace

Q_DECLARE_METATYPE(tFamily)

class TestLiveTestWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitResources();
        tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
        QVERIFY(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio() != nullptr);
        QVERIFY(mFolder.isValid());
        QVERIFY(QDir().mkpath(mFolder.filePath(QStringLiteral("programs"))));
        QFile program(mFolder.filePath(QStringLiteral("programs/live-hold.json")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write(cHoldProgram);
        program.close();
        qputenv("VELKQVT_TEST_PROGRAMS", mFolder.filePath(QStringLiteral("programs")).toUtf8());
        qputenv("VELKQVT_ARCHIVE", mFolder.filePath(QStringLiteral("archive.sqlite")).toUtf8());
    }
    void init()
    {
        gBoxes.clear();
        gAnswer = true;
        SetMessageBoxHook([](tMessageBoxKind pKind, const QString &pText, QString &) {
            gBoxes << pText;
            return pKind == tMessageBoxKind::Question ? gAnswer : pKind != tMessageBoxKind::Input;
        });
    }
    void cleanup()
    {
        SetMessageBoxHook(nullptr);
        qunsetenv("VELKQVT_TEST_TIME_SCALE");
    }

    // Each family's Sensor page opens the window with the instrument's figures; a run on its readings ends with
    // the verdict and is stored in the archive with the test. The VorlaSF6 shows a gas density: the leak check's
    // hold, scaled down, for it; the hold test in mbar is refused for it, naming the unit.
    void runOnEveryFamily_data()
    {
        QTest::addColumn<tFamily>("family");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("Tesmo") << tFamily::Tesmo << "live-hold" << QStringList{"testPressure=100"} << "pass";
        QTest::newRow("Vorla") << tFamily::Vorla << "live-hold" << QStringList{"testPressure=100"} << "pass";
        QTest::newRow("VorlaSF6") << tFamily::VorlaSF6 << "sf6-compartment"
                                  << QStringList{"holdHours=0.1", "compartment=Q1"} << "";
    }

    void runOnEveryFamily()
    {
        QFETCH(tFamily, family);
        QFETCH(QString, program);
        QFETCH(QStringList, inputs);
        QFETCH(QString, verdict);
        const auto f = Fixture(family);
        f->SetPressure(0.1005);
        QVERIFY(f->Open());
        f->ShowPage("tbshtSensor");
        auto *button = f->Get<QPushButton>("btnLiveTest");
        QVERIFY(!button->isHidden());
        // The figures come from the Sensor page once it has read the sensor.
        QTest::qWait(1500);
        button->click();
        TfrmLiveTest *window = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (window = LiveTestWindow()) != nullptr; }, 5000));
        tLogProgramFields *fields = window->ProgramFields();
        // The sensor's range and step in the unit of the readings; a gas density is no unit the range converts to,
        // and none is made up for it.
        const bool figures = family != tFamily::VorlaSF6;
        QCOMPARE(fields->findChild<QLineEdit *>(QStringLiteral("edtProgramRange"))->text().isEmpty(), !figures);
        QCOMPARE(fields->findChild<QLineEdit *>(QStringLiteral("edtProgramResolution"))->text().isEmpty(), !figures);
        if (family == tFamily::Tesmo)
            QCOMPARE(fields->findChild<QLineEdit *>(QStringLiteral("edtProgramResolution"))->text(), QStringLiteral("0,0001"));

        if (family == tFamily::VorlaSF6) {
            // A density is no pressure in mbar: refused with the unit named, the window stays on its inputs.
            QVERIFY(fields->ChooseProgram(QStringLiteral("live-hold")));
            qobject_cast<QLineEdit *>(fields->InputField(QStringLiteral("testPressure")))->setText(QStringLiteral("100"));
            QVERIFY(!window->StartTest());
            QVERIFY2(!gBoxes.isEmpty() && gBoxes.last().contains(QStringLiteral("mbar")), qPrintable(gBoxes.join('\n')));
            qputenv("VELKQVT_TEST_TIME_SCALE", "0.02");
        }
        QVERIFY(fields->ChooseProgram(program));
        for (const QString &input : inputs)
            qobject_cast<QLineEdit *>(fields->InputField(input.section('=', 0, 0)))->setText(input.section('=', 1));
        QVERIFY2(window->StartTest(), qPrintable(gBoxes.join('\n')));
        QVERIFY(window->Run());
        QVERIFY(QTest::qWaitFor([&] { return window->Run()->Ended(); }, 90000));
        if (!verdict.isEmpty())
            QCOMPARE(tTestSection::VerdictWord(window->Run()->Evaluation().Verdict), verdict);
        QVERIFY(window->Run()->Evaluation().Verdict != tVerdict::None);
        QVERIFY(QTest::qWaitFor([&] { return !window->Stored().isEmpty(); }, 20000));
        tLogArchive archive(tArchiveLocation::FromText(mFolder.filePath(QStringLiteral("archive.sqlite"))),
                            tArchiveAccess::Read);
        const auto stored = archive.Load(window->Stored().constFirst());
        QVERIFY(stored);
        const tRecordingInfo info = RecordedLog::ReadHeader(stored->Raw.Header);
        QCOMPARE(info.Test.value("program").toString(), program);
        QCOMPARE(info.Test.value("cancelled").toBool(), false);
        // The calibration date the instrument told is kept with the recording, for protocols made from it later.
        QCOMPARE(info.CalibrationDate, QDate(2025, 1, 20));
        if (family == tFamily::Tesmo) {
            // "Protokoll…", printed: the print dialog's printer (here one that writes a PDF file) gets the protocol
            // painted by the same layout as the PDF, with the firmware and the calibration date the instrument told.
            QTemporaryDir out;
            const QString printed = out.filePath(QStringLiteral("printed.pdf"));
            bool asked = false;
            tProtocolOutput::SetPrintDialogHook([&](QPrinter &pPrinter) {
                asked = true;
                pPrinter.setOutputFormat(QPrinter::PdfFormat);
                pPrinter.setOutputFileName(printed);
                return true;
            });
            auto *protocolButton = window->findChild<QPushButton *>(QStringLiteral("btnTestProtocol"));
            QVERIFY(QTest::qWaitFor([&] { return protocolButton->isEnabled(); }, 20000));
            OnNextModal([](QWidget *pDialog) {
                auto *protocol = qobject_cast<TfrmProtocol *>(pDialog);
                QVERIFY(protocol);
                protocol->findChild<QLineEdit *>(QStringLiteral("edtTechnician"))->setText(QStringLiteral("Erika Prüfer"));
                protocol->findChild<QPushButton *>(QStringLiteral("btnPrint"))->click();
            });
            protocolButton->click();
            tProtocolOutput::SetPrintDialogHook(nullptr);
            QVERIFY2(asked, qPrintable(gBoxes.join('\n')));
            const QString text = PdfText(printed);
            for (const QString &part : {QStringLiteral("Prüfprotokoll"), QStringLiteral("Haltetest"),
                                        QStringLiteral("Erika Prüfer"), QStringLiteral("Firmware 02.04.001"),
                                        QStringLiteral("Kalibrierdatum 20.01.2025")})
                QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" missing in:\n") + text));
        }
        window->close();
    }

    // Esc asks before a running test ends; "no" leaves it running, "yes" stores it as cancelled.
    // While the window is open the configuration window takes no input (the window is modal to it): a click on
    // another page's tab or on the Sensor page's zero button sends nothing that would disturb the test, where the
    // same click on the tab changes the page before.
    void cancelAsks()
    {
        tTesmoFrameFixture f;
        f.SetPressure(0.1005);
        QVERIFY(f.Open());
        f.ShowPage("tbshtSensor");
        QTest::qWait(1500);
        auto *tabs = f.Get<QTabWidget>("pcTabs");
        QWindow *configWindow = f.Window->windowHandle();
        const auto clickOn = [&](QWidget *pWidget, QPoint pAt) {
            QTest::mouseClick(configWindow, Qt::LeftButton, {}, pWidget->mapTo(f.Window.get(), pAt));
            QTest::qWait(300);
        };
        const int sensorPage = tabs->currentIndex();
        const int otherPage = sensorPage == 0 ? 1 : 0;
        clickOn(tabs->tabBar(), tabs->tabBar()->tabRect(otherPage).center());
        QCOMPARE(tabs->currentIndex(), otherPage);
        f.ShowPage("tbshtSensor");
        QTest::qWait(1500);
        f.Get<QPushButton>("btnLiveTest")->click();
        TfrmLiveTest *window = nullptr;
        QVERIFY(QTest::qWaitFor([&] { return (window = LiveTestWindow()) != nullptr; }, 5000));
        QVERIFY(window->ProgramFields()->ChooseProgram(QStringLiteral("live-hold")));
        qobject_cast<QLineEdit *>(window->ProgramFields()->InputField(QStringLiteral("testPressure")))
            ->setText(QStringLiteral("100"));
        QVERIFY(window->StartTest());
        QTest::qWait(2000);
        f.Commands();
        const QStringList boxes = gBoxes;
        clickOn(tabs->tabBar(), tabs->tabBar()->tabRect(otherPage).center());
        auto *zero = f.Get<QToolButton>("btnZero");
        clickOn(zero, zero->rect().center());
        QCOMPARE(tabs->currentIndex(), sensorPage);
        QVERIFY2(!f.Sent("SENS.ZERO"), f.Commands().join(' ').constData());
        QCOMPARE(gBoxes, boxes);
        QVERIFY(window->IsRunning());
        gAnswer = false;
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(window->IsRunning());
        QVERIFY(window->isVisible());
        QVERIFY(gBoxes.last().contains(QStringLiteral("abbrechen")));
        gAnswer = true;
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->IsRunning());
        QVERIFY(window->Run()->Cancelled());
        QVERIFY(QTest::qWaitFor([&] { return !window->Stored().isEmpty(); }, 20000));
        tLogArchive archive(tArchiveLocation::FromText(mFolder.filePath(QStringLiteral("archive.sqlite"))),
                            tArchiveAccess::Read);
        const auto stored = archive.Load(window->Stored().constFirst());
        QVERIFY(stored);
        QCOMPARE(RecordedLog::ReadHeader(stored->Raw.Header).Test.value("cancelled").toBool(), true);
        window->close();
    }

private:
    QTemporaryDir mFolder;
};

int main(int argc, char *argv[])
{
    // The simulated Tesmo publishes its port in a runtime folder of this test alone.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    TestLiveTestWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestLiveTestWindow.moc"
