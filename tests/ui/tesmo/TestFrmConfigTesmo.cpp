// The Tesmo configuration frame driven against the simulated Tesmo on a pseudo-terminal.

#include "hardware/devices/Tesmo.h"
#include "sim/SimTesmo.h"
#include "tests/support/FrameFixture.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/PendingEdit.h"
#include "ui/common/Resources.h"
#include "ui/frame/FrmDeviceConfig.h"
#include "ui/logger/FrmLoggerPage.h"
#include "ui/logger/LogChart.h"
#include "ui/tesmo/FrmConfigTesmo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimeEdit>
#include <QWheelEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

// What the frame's message boxes said, and what the next input box is answered with.
struct tBoxes
{
    QStringList Texts;
    QString Input;
    bool InputOk = true;
    bool Yes = true;
};
tBoxes gBoxes;

// The window and the Tesmo frame on the simulated instrument (tests/support/FrameFixture.h); the message boxes start
// afresh with each window.
class tFixture : public tTesmoFrameFixture
{
public:
    using tTesmoFrameFixture::tTesmoFrameFixture;

    bool Open(bool pWaitForStartUp = true) override
    {
        gBoxes = tBoxes();
        return tTesmoFrameFixture::Open(pWaitForStartUp);
    }
};

// A small image of our own, newer than the one the program carries, so that an update is offered.
const QString cTestImages = QStringLiteral(":/testfirmware");

tSimTesmoState StateWith(const std::function<void(tSimTesmoState &)> &pChange)
{
    tSimTesmoState state;
    pChange(state);
    return state;
}


}  // namespace

class TestFrmConfigTesmo : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        gBoxes = tBoxes();
        SetMessageBoxHook([](tMessageBoxKind pKind, const QString &pText, QString &pInput) {
            // The questions before a firmware update are tried with the frame skeleton: here the update goes ahead.
            if (pKind == tMessageBoxKind::Question && pText.contains(QStringLiteral("vorher auf der Seite Logger")))
                return false;
            if (pKind == tMessageBoxKind::Question && pText.contains(QStringLiteral("aktualisiert werden?")))
                return true;
            gBoxes.Texts << pText;
            if (pKind == tMessageBoxKind::Input) {
                pInput = gBoxes.Input;
                return gBoxes.InputOk;
            }
            return pKind != tMessageBoxKind::Question || gBoxes.Yes;
        });
    }
    void cleanup() { SetMessageBoxHook(nullptr); }
    void initTestCase() { TfrmConfigTesmo::SetFirmwareSearchFolder(cTestImages); }

    void connectionFailureClosesWindow_data()
    {
        QTest::addColumn<QByteArray>("identification");
        QTest::addColumn<QByteArray>("refused");
        QTest::newRow("identification of another family") << QByteArray("VELK,HTM4400,1,02.04.001") << QByteArray();
        QTest::newRow("firmware version unreadable") << QByteArray() << QByteArray("INFO.FWVA?");
        QTest::newRow("model name in lower case") << QByteArray("VELK,htm4100,1,02.04.001") << QByteArray();
    }
    void connectionFailureClosesWindow()
    {
        QFETCH(QByteArray, identification);
        QFETCH(QByteArray, refused);
        tFixture f(StateWith([&](tSimTesmoState &s) { s.Identification = identification; }));
        if (!refused.isEmpty())
            f.Sim.Refuse(refused);
        QVERIFY(f.Open(false));
        QCOMPARE(gBoxes.Texts, QStringList{QStringLiteral("Fehler beim Verbinden.")});
        QVERIFY(f.Frame->ConnectError());
        QTRY_VERIFY(!f.Window->isVisible());
        // Nothing is asked after the failed connection.
        QVERIFY(!f.Sent("INFO.SN?"));
    }

    void noInstrumentOnPort()
    {
        TfrmDeviceConfig window(QStringLiteral("HTM4100"));
        auto *frame = new TfrmConfigTesmo(254, 115200, QStringLiteral("HTM4100"));
        window.SetConfigFrame(frame);
        QCOMPARE(gBoxes.Texts, QStringList{QStringLiteral("Fehler beim Verbinden.")});
        window.show();
        QTRY_VERIFY(!window.isVisible());
    }

    // The instrument still sends the rest of a download another program left: the window says so while it waits for
    // the end, then connects as usual; nothing is sent into the stream.
    void earlierTransferWaitedOutOnConnecting()
    {
        tSimTesmo sim(StateWith([](tSimTesmoState &s) { s.Logs = tSimTesmoState::SampleLogs({10, 200000}); }));
        QVERIFY2(sim.Start(), qPrintable(sim.ErrorText()));
        const int port = sim.PublishOnFreePort();
        QVERIFY(port > 0);
        sim.InjectFault(tSimTesmoFaults::Split(4096, 4).For("LOG.READ;"));
        // The other program: it asks for log 2, takes the first bytes and is gone.
        const int line = ::open(QFile::encodeName(sim.SlavePath()).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        QVERIFY(line >= 0);
        QCOMPARE(::write(line, "LOG.READ;002", 12), ssize_t(12));
        char first[64];
        QVERIFY(::read(line, first, sizeof first) > 0);
        ::close(line);

        TfrmDeviceConfig window(QStringLiteral("HTM4100"));
        auto *frame = new TfrmConfigTesmo(port, 115200, QStringLiteral("HTM4100"));
        window.SetConfigFrame(frame);
        QVERIFY(!frame->ConnectError());
        QCOMPARE(gBoxes.Texts.size(), 1);
        QVERIFY2(gBoxes.Texts.first().startsWith(QStringLiteral("Das Gerät an COM%1 (").arg(port)) &&
                     gBoxes.Texts.first().contains(QStringLiteral("sendet noch eine frühere Übertragung")),
                 qPrintable(gBoxes.Texts.first()));
        const QList<QByteArray> commands = sim.ReceivedCommands();
        QCOMPARE(commands.value(0), QByteArray("LOG.READ;002"));
        QCOMPARE(commands.value(1), QByteArray("SET.IDN?"));
        QCOMPARE(sim.AnswersSent(), commands.size());
    }

    void startUpFollowsAccuracyClass_data()
    {
        QTest::addColumn<QByteArray>("accuracy");
        QTest::addColumn<int>("mainUnits");
        QTest::addColumn<bool>("classUnits");
        QTest::newRow("class 0.25") << QByteArray("0.25") << 16 << true;
        QTest::newRow("class 0.5") << QByteArray("0.5") << 6 << false;
    }
    void startUpFollowsAccuracyClass()
    {
        QFETCH(QByteArray, accuracy);
        QFETCH(int, mainUnits);
        QFETCH(bool, classUnits);
        tFixture f(StateWith([&](tSimTesmoState &s) { s.AccuracyClass = accuracy; }));
        QVERIFY(f.Open());
        QCOMPARE(f.Combo("cmbUnitMain")->count(), mainUnits);
        QCOMPARE(f.Combo("cmbUnitMain")->itemText(4), QStringLiteral("MPa"));
        QCOMPARE(f.Combo("cmbUnitMain")->itemText(mainUnits - 1),
                 classUnits ? QStringLiteral("Benutzereinheit 2") : QStringLiteral("Benutzereinheit 1"));
        QCOMPARE(f.Combo("cmbUnitDens")->count(), classUnits ? 3 : 0);
        QCOMPARE(!f.Combo("cmbUnitDens")->isHidden(), classUnits);
        QCOMPARE(!f.Get<QLabel>("lblUnitDens")->isHidden(), classUnits);
        QCOMPARE(!f.Get<QLineEdit>("edtUserUnit2Name")->isHidden(), classUnits);
        QCOMPARE(!f.Get<QLineEdit>("edtUserUnit2Factor")->isHidden(), classUnits);
        QCOMPARE(!f.Get<QLabel>("lblUnit2")->isHidden(), classUnits);
        QCOMPARE(f.Combo("cmbLanguage")->count(), 7);
        QCOMPARE(f.Combo("cmbSampleRate")->count(), 5);
        QVERIFY(f.Frame->HasLoggerPage());
        QCOMPARE(f.Get<QTabWidget>("pcTabs")->currentWidget(), f.Get<QWidget>("tbshtGeneral"));
    }

    void generalPageFilledFromInstrument()
    {
        tFixture f(StateWith([](tSimTesmoState &s) {
            s.Language = 3;
            s.AutoOff = 0;
            s.LightOff = 1;
            s.LockMenu = true;
            s.BatteryPercent = 64;
        }));
        QVERIFY(f.Open());
        QCOMPARE(f.Status, Progress(14));
        QCOMPARE(f.Text("edtSN"), QStringLiteral("41001234"));
        QCOMPARE(f.Text("edtManufacturer"), QStringLiteral("VELK"));
        QCOMPARE(f.Text("edtDeviceName"), QStringLiteral("HTM4100"));
        QCOMPARE(f.Text("edtModel"), QStringLiteral("HTM4100-0016-REL"));
        QCOMPARE(f.Get<QDateEdit>("dtpProdDate")->date(), QDate(2024, 3, 15));
        QCOMPARE(f.Get<QProgressBar>("pgbBattery")->value(), 64);
        QCOMPARE(f.Get<QLabel>("lblBatterylevel")->text(), QStringLiteral("64%"));
        QCOMPARE(f.Text("edtOpTime"), QStringLiteral("10000"));
        QCOMPARE(f.Text("edtFWVersion"), QStringLiteral("02.04.001"));
        QCOMPARE(f.Text("edtHWVersion"), QStringLiteral("01.00.003"));
        QCOMPARE(f.Text("edtSNIntern"), QStringLiteral("A0412345"));
        QCOMPARE(f.Combo("cmbLanguage")->currentText(), QStringLiteral("FR"));
        QCOMPARE(f.Combo("cmbAutoOff")->currentText(), QStringLiteral("Aus"));
        QCOMPARE(f.Combo("cmbDisplayLightOff")->currentText(), QStringLiteral("30 s"));
        QVERIFY(!f.Get<QCheckBox>("chkWPZero")->isChecked());
        QVERIFY(f.Get<QCheckBox>("chkWPMenu")->isChecked());
        // Reading sets the boxes without writing anything back.
        QVERIFY(!f.Sent("SET.WPMU;"));
        QVERIFY(!f.Sent("SET.LANG;"));
        QVERIFY(gBoxes.Texts.isEmpty());
        QVERIFY(!f.Window->TransferRunning());
    }

    void pageReadFailingAtSerialNumberLeavesPage()
    {
        tFixture f;
        QVERIFY(f.Open());
        f.Sim.UpdateState([](tSimTesmoState &s) {
            s.Manufacturer = "OTHER";
            s.BatteryPercent = 10;
            s.Language = 4;
        });
        f.Sim.Refuse("INFO.SN?");
        f.Status.clear();
        f.Frame->Refresh();
        QCOMPARE(f.Text("edtSN"), QStringLiteral("41001234"));
        QCOMPARE(f.Text("edtManufacturer"), QStringLiteral("VELK"));
        QCOMPARE(f.Get<QProgressBar>("pgbBattery")->value(), 87);
        QCOMPARE(f.Combo("cmbLanguage")->currentText(), QStringLiteral("DE"));
        QCOMPARE(f.Status, (QList<QPair<bool, int>>{qMakePair(false, 0)}));
        QVERIFY(f.Get<QTabWidget>("pcTabs")->isEnabled());
        QVERIFY(f.Get<QWidget>("tbshtGeneral")->isEnabled());
        QVERIFY(!f.Window->TransferRunning());
        QVERIFY(gBoxes.Texts.isEmpty());
    }

    void guardedFieldsShowFallbacks()
    {
        tFixture f;
        QVERIFY(f.Open());
        for (const char *command : {"INFO.DOM?", "INFO.BATT?", "INFO.OPHR?", "SET.LANG?", "SET.WPST?"})
            f.Sim.Refuse(command);
        f.Frame->Refresh();
        QCOMPARE(f.Get<QDateEdit>("dtpProdDate")->date(), QDate(1899, 12, 30));
        QCOMPARE(f.Get<QLabel>("lblBatterylevel")->text(), QStringLiteral("0%"));
        QVERIFY(f.Text("edtOpTime").isEmpty());
        QCOMPARE(f.Combo("cmbLanguage")->currentIndex(), -1);
        QCOMPARE(f.Combo("cmbAutoOff")->currentText(), QStringLiteral("15 min"));
        // The reading went on to the end.
        QCOMPARE(f.Text("edtSNIntern"), QStringLiteral("A0412345"));
    }

    void unitsPageFilledWithProgress()
    {
        tFixture f(StateWith([](tSimTesmoState &s) {
            s.MainUnitCode = 6;
            s.TemperatureUnitCode = 33;
            s.DensityUnitCode = 92;
        }));
        QVERIFY(f.Open());
        f.Status.clear();
        f.ShowPage("tbshtUnits");
        QCOMPARE(f.Status, Progress(5));
        QCOMPARE(f.Combo("cmbUnitMain")->currentText(), QStringLiteral("psi"));
        QCOMPARE(f.Combo("cmbUnitTemp")->currentText(), QStringLiteral("°F"));
        QCOMPARE(f.Combo("cmbUnitDens")->currentText(), QStringLiteral("kg/m³"));
        QCOMPARE(f.Text("edtUserUnit1Name").trimmed(), QStringLiteral("USER1"));
        QCOMPARE(f.Text("edtUserUnit1Factor"), QStringLiteral("1"));
        QCOMPARE(f.Text("edtUserUnit2Name").trimmed(), QStringLiteral("PSI2"));
        // The factor as the instrument gives it, in the German number format.
        QCOMPARE(f.Text("edtUserUnit2Factor"), QStringLiteral("14,50377"));
        QVERIFY(!f.Sent("UNIT.MAIN;"));
    }

    void choiceListWrites_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QString>("before");
        QTest::newRow("language") << QByteArray("tbshtGeneral") << QByteArray("cmbLanguage") << "ES"
                                  << QByteArray("SET.LANG;2") << "DE";
        QTest::newRow("auto-off") << QByteArray("tbshtGeneral") << QByteArray("cmbAutoOff") << "Aus"
                                  << QByteArray("SET.AOFT;0") << "15 min";
        QTest::newRow("main unit") << QByteArray("tbshtUnits") << QByteArray("cmbUnitMain") << "psi"
                                   << QByteArray("UNIT.MAIN;006") << "bar";
        QTest::newRow("density unit") << QByteArray("tbshtUnits") << QByteArray("cmbUnitDens") << "lb/ft³"
                                      << QByteArray("UNIT.DENS;094") << "kg/dm³";
        QTest::newRow("sample rate") << QByteArray("tbshtSensor") << QByteArray("cmbSampleRate") << "10Hz"
                                     << QByteArray("SENS.RATE;0") << "1Hz";
    }
    void choiceListWrites()
    {
        QFETCH(QByteArray, page);
        QFETCH(QByteArray, box);
        QFETCH(QString, entry);
        QFETCH(QByteArray, command);
        QFETCH(QString, before);
        tFixture f;
        QVERIFY(f.Open());
        f.ShowPage(page.constData());
        QCOMPARE(f.Combo(box.constData())->currentText(), before);

        // Refused: the message, then the list shows the instrument's value again.
        const QByteArray kind = command.left(command.indexOf(';') + 1);
        f.Sim.Refuse(kind);
        f.Commands();
        f.Choose(box.constData(), entry);
        QCOMPARE(gBoxes.Texts.size(), 1);
        QVERIFY2(gBoxes.Texts.first().startsWith(QStringLiteral("Fehler beim Ausführen des Befehls\n")),
                 qPrintable(gBoxes.Texts.first()));
        QVERIFY(gBoxes.Texts.first().size() > QStringLiteral("Fehler beim Ausführen des Befehls\n").size());
        QCOMPARE(f.Combo(box.constData())->currentText(), before);

        // Accepted: sent once, nothing shown, nothing read back.
        f.Sim.ClearRefusals();
        gBoxes.Texts.clear();
        f.Commands();
        f.Choose(box.constData(), entry);
        const QList<QByteArray> sent = f.Commands();
        QVERIFY2(sent.contains(command), sent.join(' ').constData());
        QCOMPARE(std::count_if(sent.begin(), sent.end(), [&](const QByteArray &c) { return c.startsWith(kind); }), 1);
        QVERIFY(gBoxes.Texts.isEmpty());
        QCOMPARE(f.Combo(box.constData())->currentText(), entry);
    }

    void userUnitEditSentOnEnter()
    {
        tFixture f;
        QVERIFY(f.Open());
        f.ShowPage("tbshtUnits");
        f.Type("edtUserUnit1Name", QStringLiteral("KPA"), false);
        QVERIFY(f.IsRed("edtUserUnit1Name"));
        f.Commands();
        QTest::keyClick(f.Get<QLineEdit>("edtUserUnit1Name"), Qt::Key_Return);
        QVERIFY(!f.IsRed("edtUserUnit1Name"));
        QCOMPARE(f.Sim.State().UserUnits[0].Name.trimmed(), QByteArray("KPA"));
        QVERIFY(f.Commands().first().startsWith("UNIT.CS1;"));

        // A factor in the German format reaches the instrument as a number.
        f.Type("edtUserUnit1Factor", QStringLiteral("2,5"), true);
        QVERIFY(!f.IsRed("edtUserUnit1Factor"));
        QCOMPARE(f.Sim.State().UserUnits[0].FactorFromBar, 2.5);
        QCOMPARE(f.Text("edtUserUnit1Factor"), QStringLiteral("2,5"));

        // Refused: the box stays red without a message.
        f.Sim.Refuse("UNIT.CS1;");
        f.Type("edtUserUnit1Name", QStringLiteral("XX"), true);
        QVERIFY(f.IsRed("edtUserUnit1Name"));
        QVERIFY(gBoxes.Texts.isEmpty());
    }

    // The row goes out as the settings catalogue writes a user unit: a factor that is no number keeps the edit red
    // with the reason, no message box, nothing sent.
    void userUnitWithoutFactorIsRefused()
    {
        tFixture f;
        QVERIFY(f.Open());
        f.ShowPage("tbshtUnits");
        f.Get<QLineEdit>("edtUserUnit2Factor")->clear();
        f.Commands();
        // Left unchanged, the box sends nothing and tells nothing.
        f.Leave("edtUserUnit2Factor");
        QVERIFY(!f.IsRed("edtUserUnit2Factor"));
        f.Type("edtUserUnit2Name", QStringLiteral("ABC"), true);
        QVERIFY(gBoxes.Texts.isEmpty());
        QVERIFY(f.IsRed("edtUserUnit2Name"));
        QCOMPARE(f.Get<QLineEdit>("edtUserUnit2Name")->toolTip(), QStringLiteral("Benutzereinheit 2: \"\" ist keine Zahl"));
        QVERIFY(!f.Sent("UNIT.CS2;"));
    }

    void lockCheckBoxes()
    {
        tFixture f(StateWith([](tSimTesmoState &s) {
            s.LockZero = true;
            s.Pin = "1234";
        }));
        QVERIFY(f.Open());
        QCheckBox *zero = f.Get<QCheckBox>("chkWPZero");
        QVERIFY(zero->isChecked());

        // A wrong PIN: the box is cleared without a message; the next read shows the real state.
        f.Get<QLineEdit>("edtUserPIN")->setText(QStringLiteral("9999"));
        f.Commands();
        zero->click();
        QCOMPARE(f.Commands(), QList<QByteArray>{"SET.WPZR;FALS;9999"});
        QVERIFY(!zero->isChecked());
        QVERIFY(gBoxes.Texts.isEmpty());
        QVERIFY(f.Sim.State().LockZero);
        f.Frame->Refresh();
        QVERIFY(zero->isChecked());
        QVERIFY(!f.Sent("SET.WPZR;"));

        // The right PIN unlocks, and the menu key locks.
        f.Get<QLineEdit>("edtUserPIN")->setText(QStringLiteral("1234"));
        zero->click();
        QVERIFY(!f.Sim.State().LockZero);
        f.Get<QCheckBox>("chkWPMenu")->click();
        QVERIFY(f.Sim.State().LockMenu);
        QVERIFY(f.Get<QCheckBox>("chkWPMenu")->isChecked());
    }

    void pinChange_data()
    {
        QTest::addColumn<QString>("oldPin");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("inputOk");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QByteArray>("pinAfter");
        const QString prompt = QStringLiteral("Bitte einen neuen PIN-Code eingeben:");
        QTest::newRow("no old PIN") << QString() << "5678" << true << QStringList() << QByteArray("0000");
        QTest::newRow("changed") << "0000" << "5678" << true
                                 << QStringList{prompt, QStringLiteral("PIN-Code wurde geändert.")}
                                 << QByteArray("5678");
        QTest::newRow("wrong old PIN") << "1111" << "5678" << true
                                       << QStringList{prompt, QStringLiteral("Änderung des PIN-Codes fehlgeschlagen.")}
                                       << QByteArray("0000");
        QTest::newRow("empty new PIN") << "0000" << QString() << true
                                       << QStringList{prompt, QStringLiteral("Kein PIN-Code eingegeben.")}
                                       << QByteArray("0000");
        QTest::newRow("cancelled") << "0000" << "5678" << false
                                   << QStringList{prompt, QStringLiteral("Kein PIN-Code eingegeben.")}
                                   << QByteArray("0000");
    }
    void pinChange()
    {
        QFETCH(QString, oldPin);
        QFETCH(QString, input);
        QFETCH(bool, inputOk);
        QFETCH(QStringList, texts);
        QFETCH(QByteArray, pinAfter);
        tFixture f;
        QVERIFY(f.Open());
        QCOMPARE(f.Get<QLineEdit>("edtUserPIN")->echoMode(), QLineEdit::Password);
        f.Get<QLineEdit>("edtUserPIN")->setText(oldPin);
        gBoxes.Input = input;
        gBoxes.InputOk = inputOk;
        f.Commands();
        f.Get<QToolButton>("btnEditUserPIN")->click();
        QCOMPARE(gBoxes.Texts, texts);
        QCOMPARE(f.Sim.State().Pin, pinAfter);
        if (texts.isEmpty())
            QVERIFY(f.Commands().isEmpty());
    }

    void sensorPageLiveValues()
    {
        tFixture f(StateWith([](tSimTesmoState &s) {
            s.PressureSwingBar = 0;
            s.TemperatureSwingC = 0;
            s.PressureBaseBar = 2.5;
            s.TemperatureBaseC = 22.0;
            s.AlarmLowBar = 0.5;
            s.Span = 1.0;
        }));
        QVERIFY(f.Open());
        f.Status.clear();
        f.Commands();
        f.ShowPage("tbshtSensor");
        QCOMPARE(f.Status, Progress(10));
        // Entering the page reads the live values first, then the settings.
        const QList<QByteArray> sent = f.Commands();
        QVERIFY(sent.size() > 4);
        QVERIFY2(sent.first().startsWith("MEAS."), sent.first().constData());
        QCOMPARE(f.Text("edtSensorRange"), QStringLiteral("0...16 bar rel"));
        QCOMPARE(f.Text("edtSensAccuracy"), QStringLiteral("0,25"));
        QCOMPARE(f.Text("edtAlarmLowValue"), QStringLiteral("0,5"));
        QCOMPARE(f.Text("edtAlarmUpValue"), QStringLiteral("10"));
        QCOMPARE(f.Text("edtSpan"), QStringLiteral("1"));
        QCOMPARE(f.Combo("cmbSampleRate")->currentText(), QStringLiteral("1Hz"));
        QCOMPARE(f.Get<QDateEdit>("dtpSensCalDate")->date(), QDate(2025, 1, 20));
        QVERIFY(f.Frame->IsMeasuring());
        // The first display used no decimals yet; the next tick shows the range's 4.
        QTRY_COMPARE(f.Text("edtPressure"), QStringLiteral("2,5000 bar"));
        QCOMPARE(f.Text("edtTemp"), QStringLiteral("22,00 °C"));

        // A value that cannot be read shows "---", and polling goes on.
        f.Sim.Refuse("MEAS.TEMP?");
        QTRY_COMPARE(f.Text("edtTemp"), QStringLiteral("---"));
        QVERIFY(f.Frame->IsMeasuring());

        // Polling only while the page is shown.
        f.ShowPage("tbshtUnits");
        QVERIFY(!f.Frame->IsMeasuring());
    }

    // A number goes out when its box is left; a point is a decimal separator too. What the box cannot take (no
    // number, an alarm outside the sensor's 0...16 bar) is not sent, stays in the red box and is told in the
    // status bar; a refused write stays red without a message.
    void sensorNumericEdits_data()
    {
        QTest::addColumn<QByteArray>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("red");
        QTest::addColumn<QString>("told");
        QTest::newRow("alarm low") << QByteArray("edtAlarmLowValue") << "1,5" << QByteArray("MEAS.ALLO;") << false
                                   << "1,5" << false << QString();
        QTest::newRow("alarm high, point") << QByteArray("edtAlarmUpValue") << "12.5" << QByteArray("MEAS.ALHI;")
                                           << false << "12,5" << false << QString();
        QTest::newRow("alarm low, letters") << QByteArray("edtAlarmLowValue") << "abc" << QByteArray() << false
                                            << "abc" << true << QStringLiteral("Alarm Min.: \"abc\" ist keine Zahl");
        QTest::newRow("alarm high, above the range")
            << QByteArray("edtAlarmUpValue") << "99" << QByteArray() << false << "99" << true
            << QStringLiteral("Alarm Max.: 99 bar liegt außerhalb des Messbereichs des Sensors (0 bis 16 bar)");
        QTest::newRow("alarm low, below the range")
            << QByteArray("edtAlarmLowValue") << "-0.5" << QByteArray() << false << "-0.5" << true
            << QStringLiteral("Alarm Min.: -0,5 bar liegt außerhalb des Messbereichs des Sensors (0 bis 16 bar)");
        QTest::newRow("alarm low, refused") << QByteArray("edtAlarmLowValue") << "1,5" << QByteArray("MEAS.ALLO;")
                                            << true << "1,5" << true
                                            << QStringLiteral("Nicht ins Gerät geschrieben: alarm low error");
        QTest::newRow("density") << QByteArray("edtDensity") << "1,2" << QByteArray("MEAS.DENS;") << false << "1,2"
                                 << false << QString();
        QTest::newRow("span") << QByteArray("edtSpan") << "1,001" << QByteArray("SENS.SPAN;") << false << "1,001"
                              << false << QString();
        // A span of 0 would make every reading 0: the catalogue refuses it before it is sent.
        QTest::newRow("span zero") << QByteArray("edtSpan") << "0" << QByteArray() << false << "0" << true
                                   << QStringLiteral("Spannefaktor: die Spanne muss größer als 0 sein");
        QTest::newRow("offset") << QByteArray("edtOffset") << "0,25" << QByteArray("SENS.OFST;") << false << "0,25"
                                << false << QString();
    }
    void sensorNumericEdits()
    {
        QFETCH(QByteArray, box);
        QFETCH(QString, text);
        QFETCH(QByteArray, command);
        QFETCH(bool, refused);
        QFETCH(QString, shown);
        QFETCH(bool, red);
        QFETCH(QString, told);
        tFixture f;
        QVERIFY(f.Open());
        f.ShowPage("tbshtSensor");
        if (refused)
            f.Sim.Refuse(command);
        f.Commands();
        f.Type(box.constData(), text, true);
        QCOMPARE(f.IsRed(box.constData()), red);
        QCOMPARE(f.Text(box.constData()), shown);
        QCOMPARE(f.Window->StatusText(), told);
        QCOMPARE(f.Get<QLineEdit>(box.constData())->toolTip(), told);
        // A refused value has a mark of its own; typed anew it is only red again (not yet written), without it.
        const auto marked = [&] {
            const auto *mark = f.Get<QLineEdit>(box.constData())->findChild<QAction *>(QStringLiteral("actRefusal"));
            return mark && mark->isVisible();
        };
        QCOMPARE(marked(), !told.isEmpty());
        if (!told.isEmpty()) {
            QTest::keyClick(f.Get<QLineEdit>(box.constData()), Qt::Key_0);
            QVERIFY(f.IsRed(box.constData()));
            QVERIFY(!marked());
            QVERIFY(f.Window->StatusText().isEmpty());
            f.Sim.ClearRefusals();
            f.Commands();
            f.Type(box.constData(), text, true);
            if (!command.isEmpty()) {
                QVERIFY(!f.IsRed(box.constData()));
                QVERIFY(!marked());
            }
            return;
        }
        if (command.isEmpty()) {
            for (const QByteArray &sent : f.Commands())
                QVERIFY2(!sent.contains(';'), sent.constData());
        } else {
            QVERIFY(f.Sent(command));
        }
        QVERIFY(gBoxes.Texts.isEmpty());
        QVERIFY(f.Frame->IsMeasuring());
        if (!told.isEmpty()) {
            // Put right, the value goes out and the box and the status bar tell nothing any more.
            f.Type(box.constData(), QStringLiteral("2"), true);
            QVERIFY(!f.IsRed(box.constData()));
            QVERIFY(f.Window->StatusText().isEmpty());
            QVERIFY(f.Get<QLineEdit>(box.constData())->toolTip().isEmpty());
        }
    }

    // An alarm goes out in the unit the instrument gives it in, once the settings catalogue has found it inside the
    // sensor's range as the instrument tells it then; the value shown afterwards is read back.
    void alarmCheckedAgainstTheSensorRange()
    {
        tFixture f;
        QVERIFY(f.Open());
        f.ShowPage("tbshtSensor");
        f.Commands();
        f.Type("edtAlarmLowValue", QStringLiteral("1,5"), true);
        QList<QByteArray> sent;
        for (const QByteArray &command : f.Commands())
            if (command.startsWith("MEAS.ALLO") || command.startsWith("SENS."))
                sent << command;
        QCOMPARE(sent.size(), 5);
        QCOMPARE(sent.mid(0, 3), (QList<QByteArray>{"MEAS.ALLO?", "SENS.LOW?", "SENS.UPP?"}));
        QVERIFY2(sent[3].startsWith("MEAS.ALLO;1.500000E+00;"), sent[3].constData());
        QCOMPARE(sent[4], QByteArray("MEAS.ALLO?"));
        QCOMPARE(f.Sim.State().AlarmLowBar, 1.5);
    }

    // Escape never closes the window. Closing asks while an edit is red (not yet written) or a downloaded log has not
    // been exported; "Nein", the default, keeps the window. An exported log closes without a question.
    void closingAsksBeforeLosingWork()
    {
        tFixture f(StateWith([](tSimTesmoState &s) { s.Logs = tSimTesmoState::SampleLogs({50}); }));
        QVERIFY(f.Open());
        f.ShowPage("tbshtSensor");
        gBoxes.Yes = false;
        QTest::keyClick(f.Get<QLineEdit>("edtAlarmLowValue"), Qt::Key_Escape);
        QVERIFY(f.Window->isVisible());
        QVERIFY(gBoxes.Texts.isEmpty());

        f.Type("edtAlarmLowValue", QStringLiteral("7"), false);
        QVERIFY(f.IsRed("edtAlarmLowValue"));
        QTest::keyClick(f.Get<QLineEdit>("edtAlarmLowValue"), Qt::Key_Escape);
        QVERIFY(f.Window->isVisible());
        f.Window->close();
        QCOMPARE(gBoxes.Texts, QStringList{QStringLiteral("Rot markierte Änderungen sind noch nicht ins Gerät "
                                                          "geschrieben.\n\nTrotzdem schließen?")});
        QVERIFY(f.Window->isVisible());
        f.Leave("edtAlarmLowValue");
        QVERIFY(!f.IsRed("edtAlarmLowValue"));

        f.ShowPage("tbshtLogger");
        f.Choose("cmbLogSelection", "1");
        auto *page = f.Get<TfrmLoggerPage>("TfrmLoggerPage");
        QCOMPARE(page->ShownLogNumber(), 1);
        gBoxes.Texts.clear();
        f.Window->close();
        QCOMPARE(gBoxes.Texts, QStringList{QStringLiteral("Log 1 wurde heruntergeladen, aber nicht exportiert."
                                                          "\n\nTrotzdem schließen?")});
        QVERIFY(f.Window->isVisible());

        QTemporaryDir folder;
        QString error;
        QVERIFY2(page->ExportCsv(folder.filePath(QStringLiteral("Log 1.csv")), tCsvExportSettings(), error),
                 qPrintable(error));
        gBoxes.Texts.clear();
        f.Window->close();
        QVERIFY2(gBoxes.Texts.isEmpty(), qPrintable(gBoxes.Texts.join(QLatin1Char('|'))));
        QVERIFY(!f.Window->isVisible());
    }

    // A wheel turn over the logger's auto-start time without the keyboard focus changes nothing and writes nothing,
    // not even when the field is passed through afterwards; with the focus the turn is the field's and goes out.
    void wheelWithoutFocusWritesNothing()
    {
        tFixture f(StateWith([](tSimTesmoState &s) {
            s.LogAutoStartActive = true;
            s.LogAutoStartTime = QTime(14, 5);
        }));
        QVERIFY(f.Open());
        f.Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.Window.get()));
        f.ShowPage("tbshtLogger");
        auto *time = f.Get<QTimeEdit>("dtpLogAutostartTime");
        QCOMPARE(time->time(), QTime(14, 5));
        QVERIFY(time->isEnabled());
        auto *other = f.Get<QLineEdit>("edtLogInterval");
        const auto turn = [time] {
            const QPointF at(time->width() / 4.0, time->height() / 2.0);
            QWheelEvent wheel(at, time->mapToGlobal(at), QPoint(), QPoint(0, 2 * QWheelEvent::DefaultDeltasPerStep),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(time, &wheel);
        };
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        f.Commands();
        turn();
        QCOMPARE(time->time(), QTime(14, 5));
        time->setFocus();
        QTRY_VERIFY(time->hasFocus());
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        for (const QByteArray &sent : f.Commands())
            QVERIFY2(!sent.contains(';'), sent.constData());
        QCOMPARE(f.Sim.State().LogAutoStartTime, QTime(14, 5));

        time->setFocus();
        QTRY_VERIFY(time->hasFocus());
        turn();
        QVERIFY(time->time() != QTime(14, 5));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(f.Sim.State().LogAutoStartTime, QTime(time->time().hour(), time->time().minute()));
    }

    void closingWithPendingEditSendsNothing()
    {
        tFixture f;
        QVERIFY(f.Open());
        f.ShowPage("tbshtSensor");
        f.Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.Window.get()));
        f.Get<QLineEdit>("edtAlarmLowValue")->setFocus();
        QTRY_VERIFY(f.Get<QLineEdit>("edtAlarmLowValue")->hasFocus());
        f.Type("edtAlarmLowValue", QStringLiteral("7"), false);
        QVERIFY(f.IsRed("edtAlarmLowValue"));
        f.Commands();
        f.Window.reset();
        QVERIFY(!f.Sent("MEAS.ALLO;"));
    }

    void tareCheckBox()
    {
        tFixture f(StateWith([](tSimTesmoState &s) {
            s.TareActive = true;
            s.TareBar = 0.75;
        }));
        QVERIFY(f.Open());
        f.ShowPage("tbshtSensor");
        QCheckBox *tare = f.Get<QCheckBox>("chkTare");
        QVERIFY(tare->isChecked());
        QCOMPARE(f.Text("edtTareValue"), QStringLiteral("0,75"));

        // An empty tare box sends nothing, but the state is read back.
        f.Get<QLineEdit>("edtTareValue")->clear();
        f.Commands();
        tare->click();
        QVERIFY(!f.Sent("MEAS.TARE;"));
        QVERIFY(tare->isChecked());
        QCOMPARE(f.Text("edtTareValue"), QStringLiteral("0,75"));

        // With a value the new state is sent.
        tare->click();
        QVERIFY(f.Sent("MEAS.TARE;"));
        QVERIFY(!f.Sim.State().TareActive);
        QVERIFY(!tare->isChecked());

        // A tare of 0.75 bar on a 16 bar sensor is beyond the zero band: ticking asks first, naming the value that
        // becomes zero; "Nein" sends nothing and leaves the box unticked.
        f.Commands();
        gBoxes.Yes = false;
        tare->click();
        QCOMPARE(gBoxes.Texts, QStringList{QStringLiteral("Mit der Tara gilt 0,7500 bar als Null: alle folgenden "
                                                          "Messwerte und Logs zeigen 0,7500 bar weniger an.\n\n"
                                                          "Tara einschalten?")});
        QVERIFY(!f.Sent("MEAS.TARE;"));
        QVERIFY(!tare->isChecked());
        // The same for a new value typed while the tare is on: declined, it stays red and unsent.
        gBoxes.Yes = true;
        tare->click();
        QVERIFY(f.Sim.State().TareActive);
        gBoxes = tBoxes();
        gBoxes.Yes = false;
        f.Commands();
        f.Type("edtTareValue", QStringLiteral("1,5"));
        QCOMPARE(gBoxes.Texts.size(), 1);
        QVERIFY(!f.Sent("MEAS.TARE;"));
        QVERIFY(f.IsRed("edtTareValue"));
        QCOMPARE(f.Sim.State().TareBar, 0.75);
        gBoxes.Yes = true;
        f.Leave("edtTareValue");
        QCOMPARE(f.Sim.State().TareBar, 1.5);
        QVERIFY(!f.IsRed("edtTareValue"));
        tare->click();
        QVERIFY(!f.Sim.State().TareActive);

        // Refused on ticking: the box is emptied and the state read back once more.
        gBoxes = tBoxes();
        f.Sim.Refuse("MEAS.TARE;");
        tare->click();
        QVERIFY(!tare->isChecked());
        QCOMPARE(f.Text("edtTareValue"), QStringLiteral("1,5"));
        QCOMPARE(gBoxes.Texts.size(), 1);
    }

    void firmwareVersionChecks_data()
    {
        QTest::addColumn<QByteArray>("firmware");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("updateOffered");
        QTest::newRow("older than the minimum")
            << QByteArray("02.03.010")
            << QStringLiteral("Firmware-Update wird erst ab Version 02.04.002 unterstützt. Bitte wenden Sie sich "
                              "hierfür an Ihren Vertriebspartner.")
            << QString() << false;
        const QString carried = QStringLiteral("02.05.000");
        QTest::newRow("same as carried") << QByteArray("02.05.000") << QStringLiteral("Firmware ist auf dem aktuellen Stand.")
                                         << carried << false;
        QTest::newRow("newer than carried")
            << QByteArray("03.00.000") << QStringLiteral("Firmware ist auf dem aktuellen Stand.") << carried << false;
        QTest::newRow("other component count") << QByteArray("02.04") << QStringLiteral("Incompatible version no.")
                                               << carried << false;
    }
    void firmwareVersionChecks()
    {
        QFETCH(QByteArray, firmware);
        QFETCH(QString, message);
        QFETCH(QString, latest);
        QFETCH(bool, updateOffered);
        tFixture f(StateWith([&](tSimTesmoState &s) { s.FirmwareVersion = firmware; }));
        QVERIFY(f.Open());
        f.ShowPage("tbshtFirmware");
        QCOMPARE(f.Text("edtCurrentFirmwareVersion"), QString::fromLatin1(firmware));
        // No image is offered to an instrument that cannot take it, and why is said on the page, not in a box on
        // every visit.
        QCOMPARE(f.Text("edtLatestFirmwareVersion"), latest);
        QVERIFY2(gBoxes.Texts.isEmpty(), qPrintable(gBoxes.Texts.join(QLatin1Char('|'))));
        QCOMPARE(f.Get<QStatusBar>("StatusBar1")->currentMessage(), message);
        QCOMPARE(f.Get<QToolButton>("btnUpdateFirmware")->isEnabled(), updateOffered);
        QVERIFY(f.Get<QTabWidget>("pcTabs")->isEnabled());
    }

    void carriedImageFoundByName()
    {
        TfrmConfigTesmo::SetFirmwareSearchFolder(QString());
        tFixture f;
        QVERIFY(f.Open());
        QCOMPARE(f.Frame->FirmwareResource(), QStringLiteral(":/firmware/FW_TESMO_02_04_002"));
        TfrmConfigTesmo::SetFirmwareSearchFolder(cTestImages);
    }

    void firmwareUploadAndFlash()
    {
        tFixture f(StateWith([](tSimTesmoState &s) { s.FirmwareVersion = "02.04.005"; }));
        QVERIFY(f.Open());
        QCOMPARE(f.Frame->FirmwareResource(), cTestImages + QStringLiteral("/FW_TESMO_02_05_000"));
        f.ShowPage("tbshtFirmware");
        f.Get<QToolButton>("btnUpdateFirmware")->click();
        QVERIFY2(gBoxes.Texts.isEmpty(), qPrintable(gBoxes.Texts.join('|')));
        QCOMPARE(f.Get<QStatusBar>("StatusBar1")->currentMessage(),
                 QStringLiteral("Bitte Gerät nach Update neu starten und verbinden."));
        QCOMPARE(f.Sim.State().FlashCount, 1);
        QFile image(f.Frame->FirmwareResource());
        QVERIFY(image.open(QIODevice::ReadOnly));
        QCOMPARE(f.Sim.State().FirmwareFlashed, image.readAll());
        QVERIFY(!f.Window->TransferRunning());
    }

    void loggerPageHosted()
    {
        tFixture f;
        QVERIFY(f.Open());
        QVERIFY(f.Get<QWidget>("tbshtLogger")->findChild<TfrmLoggerPage *>());
        f.Commands();
        f.ShowPage("tbshtLogger");
        QVERIFY(f.Sent("LOG."));
        QVERIFY(f.Get<QTabWidget>("pcTabs")->isEnabled());
        QVERIFY(!f.Frame->IsMeasuring());
    }

    // At the window's least size the logger page has room for all its controls, and the chart its own tab of at
    // least 300 pixels; the window may grow (or be maximised), and the chart grows with it.
    void loggerChartAtLeastSize()
    {
        tFixture f;
        QVERIFY(f.Open());
        TfrmDeviceConfig *window = f.Window.get();
        window->resize(window->minimumSize());
        QCOMPARE(window->size(), window->minimumSize());
        QVERIFY(window->maximumWidth() > window->minimumWidth() && window->maximumHeight() > window->minimumHeight());
        f.ShowPage("tbshtLogger");
        auto *page = f.Get<QWidget>("tbshtLogger")->findChild<TfrmLoggerPage *>();
        QVERIFY(page);
        QVERIFY2(page->width() >= page->minimumSizeHint().width() && page->height() >= page->minimumSizeHint().height(),
                 qPrintable(QStringLiteral("%1x%2 < %3x%4").arg(page->width()).arg(page->height())
                                .arg(page->minimumSizeHint().width()).arg(page->minimumSizeHint().height())));
        page->findChild<QTabWidget *>("tabLogValues")->setCurrentIndex(1);
        auto *chart = page->findChild<tLogChart *>("chtLogValues");
        QVERIFY(chart->isVisible());
        const QRect shown = chart->visibleRegion().boundingRect();
        QVERIFY2(shown.width() >= 300 && shown.height() >= 180,
                 qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
        const QRect inWindow(chart->mapTo(window, QPoint()), chart->size());
        QVERIFY(QRect(QPoint(), window->size()).contains(inWindow));

        const int width = chart->width();
        window->resize(window->width() + 500, window->height() + 200);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY2(chart->width() >= width + 450, qPrintable(QStringLiteral("%1 -> %2, window %3").arg(width).arg(chart->width()).arg(window->width())));
        QCOMPARE(f.Frame->size(), QSize(window->width(), window->height() - 20));
    }

    // While the page downloads a log, the frame locks the other pages and the switch-off button but leaves the
    // page's cancel button usable; afterwards all is free again. Closing the window (confirmed) cancels the
    // download, and the window closes once it has stopped.
    void loggerDownloadCancelledInTheFrame_data()
    {
        QTest::addColumn<bool>("byClose");
        QTest::newRow("cancel button") << false;
        QTest::newRow("window closed") << true;
    }
    void loggerDownloadCancelledInTheFrame()
    {
        QFETCH(bool, byClose);
        tFixture f(StateWith([](tSimTesmoState &pState) { pState.Logs = tSimTesmoState::SampleLogs({120, 4000}); }));
        QVERIFY(f.Open());
        f.ShowPage("tbshtLogger");
        auto *page = f.Get<QWidget>("tbshtLogger")->findChild<TfrmLoggerPage *>();
        auto *cancel = page->findChild<QPushButton *>("btnCancelLogDownload");
        f.Sim.InjectFault(tSimTesmoFaults::Split(1000, 30).For("LOG.READ;"));
        bool usable = false, locked = false;
        QObject::connect(page->findChild<QProgressBar *>("pgbLogDownloadStatus"), &QProgressBar::valueChanged, cancel,
                         [&](int pValue) {
                             if (pValue == 0 || usable)
                                 return;
                             usable = cancel->isVisible() && cancel->isEnabled();
                             locked = !f.Get<QTabWidget>("pcTabs")->tabBar()->isEnabled() &&
                                      !f.Get<QToolButton>("btnSwitchOff")->isEnabled();
                             if (byClose)
                                 f.Window->close();
                             else
                                 QTest::mouseClick(cancel, Qt::LeftButton);
                         });
        f.Choose("cmbLogSelection", "2");
        QVERIFY(usable);
        QVERIFY(locked);
        QCOMPARE(static_cast<TfrmLoggerPage *>(page)->ShownLogNumber(), 0);
        QCOMPARE(gBoxes.Texts, byClose ? QStringList{"Soll der laufende Transfer wirklich abgebrochen werden?"}
                                       : QStringList());
        QVERIFY(f.Window->isVisible());
        if (byClose)
            QTRY_VERIFY_WITH_TIMEOUT(!f.Window->isVisible(), 5000);
        QVERIFY(f.Get<QTabWidget>("pcTabs")->tabBar()->isEnabled());
        QVERIFY(f.Get<QToolButton>("btnSwitchOff")->isEnabled());
    }

    // Without a logger the sample rate (a setting of the logger) is not offered either; the pages are the
    // skeleton's (tests/ui/frame).
    void instrumentWithoutLoggerHasNoSampleRate()
    {
        tFixture f(StateWith([](tSimTesmoState &s) { s.HasLogger = false; }));
        QVERIFY(f.Open());
        QVERIFY(!f.Frame->HasLoggerPage());
        QVERIFY(f.Combo("cmbSampleRate")->isHidden());
        QVERIFY(f.Get<QLabel>("lblSampleRate")->isHidden());
    }

    void accuracyUnreadableStopsStartUp()
    {
        tFixture f;
        f.Sim.Refuse("SENS.ACC?");
        QVERIFY(f.Open(false));
        QTRY_COMPARE(gBoxes.Texts.size(), 1);
        QVERIFY(!gBoxes.Texts.first().isEmpty());
        QVERIFY(!f.Sent("INFO.SN?"));
        QVERIFY(f.Window->isVisible());
    }

    // An instrument that stops answering costs one time-out per user action: a reading ends at the first command
    // that gets no answer (also in a field that would otherwise show a fallback), and the status bar says why.
    void silentInstrumentEndsReading_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("silentFrom");
        QTest::addColumn<int>("commands");
        QTest::newRow("General, Aktualisieren") << "tbshtGeneral" << QByteArray() << 1;
        QTest::newRow("General, silent from a guarded field on") << "tbshtGeneral" << QByteArray("INFO.BATT?") << 6;
        QTest::newRow("Units, entered") << "tbshtUnits" << QByteArray() << 1;
        QTest::newRow("Sensor, entered") << "tbshtSensor" << QByteArray() << 1;
        QTest::newRow("Logger, entered") << "tbshtLogger" << QByteArray() << 1;
    }
    void silentInstrumentEndsReading()
    {
        QFETCH(QString, page);
        QFETCH(QByteArray, silentFrom);
        QFETCH(int, commands);
        tFixture f;
        QVERIFY(f.Open());
        f.Frame->Device()->SetCommandTimeout(300);
        f.Commands();
        if (silentFrom.isEmpty()) {
            f.Sim.InjectFault(tSimTesmoFaults::Silence().Always());
        } else {
            // Silent from that command on: it and everything after it go unanswered.
            f.Sim.InjectFault(tSimTesmoFaults::Silence().For(silentFrom));
            for (const char *later : {"INFO.OPHR?", "INFO.FWVA?", "INFO.HWVA?", "INFO.SNAW?", "SET."})
                f.Sim.InjectFault(tSimTesmoFaults::Silence().For(later).Always());
        }
        if (page == QLatin1String("tbshtGeneral"))
            f.Frame->Refresh();
        else
            f.ShowPage(qPrintable(page));
        QCOMPARE(f.Commands().size(), commands);
        QCOMPARE(f.Window->StatusText(), QStringLiteral("Das Gerät antwortet nicht."));
        QVERIFY(f.Get<QTabWidget>("pcTabs")->isEnabled());
        QVERIFY(!f.Window->TransferRunning());
        QVERIFY2(gBoxes.Texts.isEmpty(), qPrintable(gBoxes.Texts.join('|')));
        if (!silentFrom.isEmpty()) {
            // What was read before stays; the silent field shows its fallback.
            QCOMPARE(f.Text("edtSN"), QStringLiteral("41001234"));
            QCOMPARE(f.Get<QLabel>("lblBatterylevel")->text(), QStringLiteral("0%"));
        }
    }

    void silentChoiceWriteIsNotReadBack()
    {
        tFixture f;
        QVERIFY(f.Open());
        f.Frame->Device()->SetCommandTimeout(300);
        f.Sim.InjectFault(tSimTesmoFaults::Silence().Always());
        f.Commands();
        f.Choose("cmbLanguage", QStringLiteral("EN"));
        QCOMPARE(f.Commands(), QList<QByteArray>{"SET.LANG;1"});
        QCOMPARE(gBoxes.Texts.size(), 1);
        QVERIFY(gBoxes.Texts.first().startsWith(QStringLiteral("Fehler beim Ausführen des Befehls\n")));
        QCOMPARE(f.Combo("cmbLanguage")->currentIndex(), -1);
    }

    // While a log is downloaded nothing else may send: the switch-off button, the tabs, "Aktualisieren" and the
    // live values are locked until the download has ended.
    void commandsLockedDuringDownload()
    {
        tFixture f(StateWith([](tSimTesmoState &s) { s.Logs = tSimTesmoState::SampleLogs({20000}); }));
        QVERIFY(f.Open());
        f.ShowPage("tbshtLogger");
        f.Sim.InjectFault(tSimTesmoFaults::Split(4096, 5).For("LOG.READ;"));
        auto *page = f.Get<TfrmLoggerPage>("TfrmLoggerPage");
        auto *selection = page->findChild<QComboBox *>(QStringLiteral("cmbLogSelection"));
        bool lockedDuring = false;
        bool switchOffDuring = true;
        bool refreshDuring = true;
        bool tabsDuring = true;
        // The download lets events through: these clicks arrive in the middle of it.
        QTimer::singleShot(0, f.Frame, [&] {
            lockedDuring = f.Frame->CommandsLocked();
            switchOffDuring = f.Get<QToolButton>("btnSwitchOff")->isEnabled();
            refreshDuring = f.Frame->findChild<QAction *>(QStringLiteral("miRefresh"))->isEnabled();
            tabsDuring = f.Get<QTabWidget>("pcTabs")->tabBar()->isEnabled();
            f.Get<QToolButton>("btnSwitchOff")->click();
            f.Frame->findChild<QAction *>(QStringLiteral("miRefresh"))->trigger();
        });
        f.Commands();
        selection->setCurrentIndex(0);
        emit selection->activated(0);
        QVERIFY(lockedDuring);
        QVERIFY(!switchOffDuring);
        QVERIFY(!refreshDuring);
        QVERIFY(!tabsDuring);
        QVERIFY(!f.Sent("SET.PWOF"));
        QCOMPARE(f.Sim.State().SwitchOffCount, 0);
        QVERIFY2(gBoxes.Texts.isEmpty(), qPrintable(gBoxes.Texts.join('|')));
        QVERIFY(page->LogValueLists().RowCount() > 10000);
        // Afterwards everything is usable again.
        QVERIFY(!f.Frame->CommandsLocked());
        QVERIFY(f.Get<QToolButton>("btnSwitchOff")->isEnabled());
        QVERIFY(f.Frame->findChild<QAction *>(QStringLiteral("miRefresh"))->isEnabled());
        QVERIFY(f.Get<QTabWidget>("pcTabs")->tabBar()->isEnabled());
    }

    void refreshDuringUploadIgnored()
    {
        tFixture f(StateWith([](tSimTesmoState &s) { s.FirmwareVersion = "02.04.005"; }));
        QVERIFY(f.Open());
        f.ShowPage("tbshtFirmware");
        QToolButton *update = f.Get<QToolButton>("btnUpdateFirmware");
        QString statusAfterRefresh;
        bool updateEnabledAfterRefresh = true;
        QTimer::singleShot(0, f.Frame, [&] {
            f.Frame->findChild<QAction *>(QStringLiteral("miRefresh"))->trigger();
            f.Frame->Refresh();
            statusAfterRefresh = f.Get<QStatusBar>("StatusBar1")->currentMessage();
            updateEnabledAfterRefresh = update->isEnabled();
            f.Get<QToolButton>("btnCancelUpdateFirmware")->click();
        });
        update->click();
        QVERIFY2(statusAfterRefresh.startsWith(QStringLiteral("Upload ... ")), qPrintable(statusAfterRefresh));
        QVERIFY(!updateEnabledAfterRefresh);
        QCOMPARE(gBoxes.Texts, QStringList{QStringLiteral("Firmware-Upload abgebrochen")});
        QVERIFY(!f.Frame->CommandsLocked());
    }
};

int main(int argc, char *argv[])
{
    // The simulated instruments publish their ports in a runtime folder of this test alone.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    InitResources();
    TestFrmConfigTesmo test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestFrmConfigTesmo.moc"
