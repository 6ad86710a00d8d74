// The Vorla configuration frames driven against simulated Vorla and VorlaSF6 instruments on the virtual Bluetooth
// radio.

#include "tests/support/TestPaths.h"
#include "core/DateTime.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/devices/Vorla.h"
#include "sim/SimVorla.h"
#include "sim/SimVorlaService.h"
#include "tests/support/FrameFixture.h"
#include "ui/common/FirmwareImage.h"
#include "ui/common/Language.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/PendingEdit.h"
#include "ui/common/Resources.h"
#include "ui/frame/FrmDeviceConfig.h"
#include "ui/logger/FrmLoggerPage.h"
#include "ui/logger/LogChart.h"
#include "ui/vorla/FrmConfigVorla.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QHeaderView>
#include <QScrollBar>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

#include <cmath>

#include <memory>
#include <tuple>

namespace {

// What the frame's message boxes said, and how questions and input boxes are answered.
struct tBoxes
{
    QStringList Texts;
    QString Input;
    bool Yes = true;
};
tBoxes gBoxes;

void AnswerBoxes()
{
    SetMessageBoxHook([](tMessageBoxKind pKind, const QString &pText, QString &pInput) {
        // The questions before a firmware update are tried with the frame skeleton: here the update goes ahead.
        if (pKind == tMessageBoxKind::Question && pText.contains(QStringLiteral("vorher auf der Seite Logger")))
            return false;
        if (pKind == tMessageBoxKind::Question && pText.contains(QStringLiteral("aktualisiert werden?")))
            return true;
        gBoxes.Texts << pText;
        if (pKind == tMessageBoxKind::Input) {
            pInput = gBoxes.Input;
            return !pInput.isEmpty();
        }
        return gBoxes.Yes;
    });
}

tSimVorlaState State(tSimVorlaState::tFamily pFamily, const std::function<void(tSimVorlaState &)> &pChange = {})
{
    return tVorlaFrameFixture::State(pFamily, pChange);
}

// The window and the Vorla frame on the simulated instrument (tests/support/FrameFixture.h); the message boxes start
// afresh with each window, and the progress reports with each page shown.
class tFixture : public tVorlaFrameFixture
{
public:
    using tVorlaFrameFixture::tVorlaFrameFixture;

    bool Open(bool pWaitForStartUp = true) override
    {
        gBoxes = tBoxes();
        return tVorlaFrameFixture::Open(pWaitForStartUp);
    }
    void ShowPage(const char *pName)
    {
        Status.clear();
        tVorlaFrameFixture::ShowPage(pName);
    }
};

}  // namespace

class TestFrmConfigVorla : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void connectsAndReadsGeneralPage();
    void failedPairingClosesWindow_data();
    void failedPairingClosesWindow();
    void lowEnergyPairingNumberIsAsked();
    void firmwareVersionDecidesControls_data();
    void firmwareVersionDecidesControls();
    void generalPageCommits();
    void dateFormatAfterFailedDateRead();
    void commitsWithoutAnswer();
    void writeProtectionAndPins();
    void unitsPage();
    void sf6MainUnits();
    void sensorPage();
    void sensorTareAndRefresh();
    void batteryDecidesUpload_data();
    void batteryDecidesUpload();
    void uploadRunsToTheEnd();
    void uploadRefused();
    void closeDuringUpload();
    void logDownloadedListedExported_data();
    void logDownloadedListedExported();
    void headerAndListAgree_data();
    void headerAndListAgree();
    void logDownloadCancelledOrCut_data();
    void logDownloadCancelledOrCut();

private:
    QTemporaryDir mImages;
};

void TestFrmConfigVorla::initTestCase()
{
    InitResources();
    tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
    QVERIFY(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio() != nullptr);
    AnswerBoxes();
    // A small image in place of the carried one (which takes minutes through the paced link): 512 bytes, 01.01.007.
    QVERIFY(mImages.isValid());
    QVERIFY(tVorlaFrameFixture::WriteSmallImage(mImages.path(), QStringLiteral("FW_VORLA_01_01_007")));
    tFirmwareImage::SetSearchFolder(mImages.path());
}

void TestFrmConfigVorla::init()
{
    AnswerBoxes();
    // A test that failed in the English interface leaves the next one in German all the same.
    if (tLanguage::CurrentLanguage() != QStringLiteral("de")) {
        const QLocale locale;
        tLanguage::SetLanguage(QStringLiteral("de"), false);
        QLocale::setDefault(locale);
    }
}

void TestFrmConfigVorla::cleanupTestCase()
{
    tFirmwareImage::SetSearchFolder(QString());
    SetMessageBoxHook(nullptr);
}

void TestFrmConfigVorla::connectsAndReadsGeneralPage()
{
    tFixture f;
    QVERIFY(f.Open());
    QVERIFY(!f.Frame->ConnectError());
    // The classic instrument was paired with the code put to the user.
    QCOMPARE(gBoxes.Texts.value(0), QStringLiteral("Pairing Code \"123456\" korrekt?"));
    QCOMPARE(f.Window->windowTitle(), QStringLiteral("HTM4400"));
    QCOMPARE(f.Pages(), (QStringList{"Allgemein", "Einheiten", "Sensor", "Logger", "Firmware"}));
    QCOMPARE(f.Status, Progress(17));
    QCOMPARE(f.Text("edtSN"), QStringLiteral("44001234"));
    QCOMPARE(f.Text("edtManufacturer"), QStringLiteral("VELK"));
    QCOMPARE(f.Text("edtDeviceName"), QStringLiteral("HTM4400"));
    QCOMPARE(f.Text("edtFWVersion"), QStringLiteral("AWE: 01.01.007 | SMU: 02.03.004"));
    QCOMPARE(f.Text("edtHWVersion"), QStringLiteral("AWE: 01.02.000 | SMU: 02.00.001"));
    QCOMPARE(f.Text("edtSNIntern"), QStringLiteral("AWE: A4412345 | SMU: S4412345"));
    // The frame keeps at least its designed size, and the two boards' lines fit their fields.
    QVERIFY(f.Frame->width() >= 800 && f.Frame->height() >= 630);
    for (const char *name : {"edtFWVersion", "edtHWVersion", "edtSNIntern"}) {
        QLineEdit *edit = f.Get<QLineEdit>(name);
        QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) < edit->contentsRect().width() - 4, name);
    }
    QCOMPARE(f.Text("edtOpTime"), QStringLiteral("10000"));
    QCOMPARE(f.Text("edtTagNo"), QStringLiteral("TAG-0815"));
    QCOMPARE(f.Get<QLabel>("lblBatterylevel")->text(), QStringLiteral("87%"));
    QCOMPARE(f.Get<QDateEdit>("dtpProdDate")->date(), QDate(2024, 3, 15));
    // The simulated clock is the computer's (a day either way around midnight).
    QVERIFY(qAbs(f.Get<QDateEdit>("dtpDate")->date().daysTo(QDate::currentDate())) <= 1);
    QCOMPARE(f.Combo("cmbDateFormat")->currentText(), QStringLiteral("dd.mm.yyyy"));
    QCOMPARE(f.Combo("cmbLanguage")->currentText(), QStringLiteral("DE"));
    QCOMPARE(f.Combo("cmbAutoOff")->currentText(), QStringLiteral("5 min"));
    QCOMPARE(f.Combo("cmbDisplayLightOff")->currentText(), QStringLiteral("30 s"));
    QVERIFY(!f.Get<QCheckBox>("chkWPDevice")->isChecked());
    // Connection, logger probe and the General page's reading, in this order; showing the states wrote nothing.
    const QList<QByteArray> commands = f.Commands();
    QCOMPARE(commands, (QList<QByteArray>{"SET.IDN?", "INFO.FWVA?", "LOG.NUM?", "INFO.SN?", "INFO.MANU?", "INFO.DVNA?",
                                          "INFO.MODL?", "INFO.DOM?", "INFO.BATT?", "INFO.OPHR?", "INFO.FWVA?",
                                          "INFO.FWVS?", "INFO.HWVA?", "INFO.HWVS?", "INFO.SNAW?", "INFO.SNSE?",
                                          "SET.TAG?", "SET.LANG?", "SET.DATE?", "SET.TIME?", "SET.AOFT?", "SET.LOFT?",
                                          "SET.WPST?"}));
    for (const QByteArray &command : commands)
        QVERIFY2(!command.startsWith("SET.WP") || command == "SET.WPST?", command.constData());
    QVERIFY(!tFixture::Has(commands, "SET.DATE;"));
}

void TestFrmConfigVorla::failedPairingClosesWindow_data()
{
    QTest::addColumn<bool>("lowEnergy");
    QTest::newRow("classic") << false;
    QTest::newRow("Low Energy") << true;
}

// The pairing code is refused by the user: no command goes out, one message that says so, the window closes.
void TestFrmConfigVorla::failedPairingClosesWindow()
{
    QFETCH(bool, lowEnergy);
    tFixture f(State(tSimVorlaState::Vorla), lowEnergy);
    gBoxes = tBoxes();
    if (lowEnergy)
        f.Sim->SetGattPairingNumber(4711);
    else
        f.Sim->SetPaired(false);
    SetMessageBoxHook([](tMessageBoxKind pKind, const QString &pText, QString &) {
        gBoxes.Texts << pText;
        return pKind != tMessageBoxKind::Question;  // the code is refused
    });
    QVERIFY(f.Open(false));
    QVERIFY(f.Frame->ConnectError());
    // A declined code is named as such, not as a link that could not be made.
    QCOMPARE(gBoxes.Texts.last(), QStringLiteral("Keine Verbindung: der Pairing Code wurde abgelehnt."));
    QTRY_VERIFY(!f.Window->isVisible());
    QVERIFY(f.Commands().isEmpty());
}

void TestFrmConfigVorla::lowEnergyPairingNumberIsAsked()
{
    tFixture f(State(tSimVorlaState::Vorla), true);
    f.Sim->SetGattPairingNumber(4711);
    QVERIFY(f.Open());
    QVERIFY(!f.Frame->ConnectError());
    QCOMPARE(gBoxes.Texts.value(0), QStringLiteral("Pairing Code \"004711\" korrekt?"));
    QVERIFY(f.Sim->PairingConfirmed());
    QCOMPARE(f.Text("edtSN"), QStringLiteral("44001234"));
}

void TestFrmConfigVorla::firmwareVersionDecidesControls_data()
{
    QTest::addColumn<QByteArray>("version");
    QTest::addColumn<bool>("adjustment");
    QTest::addColumn<bool>("extendedLocks");
    QTest::addColumn<QString>("firmwareStatus");
    QTest::addColumn<QString>("latest");
    QTest::addColumn<bool>("updateOffered");
    const QString tooOld = QStringLiteral("Firmware-Update wird erst ab Version 01.01.005 unterstützt. Bitte wenden "
                                          "Sie sich hierfür an Ihren Vertriebspartner.");
    const QString carried = QStringLiteral("01.01.007");
    // Too old for the carried image: it is not offered.
    QTest::newRow("01.01.004") << QByteArray("01.01.004") << false << false << tooOld << QString() << false;
    QTest::newRow("01.01.005") << QByteArray("01.01.005") << true << false << QString() << carried << true;
    QTest::newRow("01.01.007") << QByteArray("01.01.007") << true << true
                               << QStringLiteral("Firmware ist auf dem aktuellen Stand.") << carried << false;
    // Another numbering: not refused at connection, nothing hidden, no update offered.
    QTest::newRow("four parts") << QByteArray("01.01.007.1") << true << true
                                << QStringLiteral("Die Firmware-Versionen können nicht verglichen werden.") << carried
                                << false;
}

void TestFrmConfigVorla::firmwareVersionDecidesControls()
{
    QFETCH(QByteArray, version);
    tFixture f(State(tSimVorlaState::Vorla, [&](tSimVorlaState &s) { s.FirmwareVersion = version; }));
    QVERIFY(f.Open());
    QVERIFY(!f.Frame->ConnectError());
    QFETCH(bool, adjustment);
    QFETCH(bool, extendedLocks);
    QFETCH(QString, firmwareStatus);
    QFETCH(QString, latest);
    QFETCH(bool, updateOffered);
    QCOMPARE(f.Visible("grpAdjustment"), adjustment);
    for (const char *name : {"chkWPLogger", "chkWPAdjustment", "lblAdminPIN", "edtAdminPIN", "btnEditAdminPIN"})
        QCOMPARE(f.Visible(name), extendedLocks);
    gBoxes.Texts.clear();
    f.ShowPage("tbshtFirmware");
    // Why no update is offered is said on the page, not in a box on every visit.
    QVERIFY2(gBoxes.Texts.isEmpty(), qPrintable(gBoxes.Texts.join(QLatin1Char('|'))));
    QCOMPARE(f.Get<QStatusBar>("StatusBar1")->currentMessage(), firmwareStatus);
    QCOMPARE(f.Text("edtCurrentFirmwareVersion"), QString::fromLatin1(version));
    QCOMPARE(f.Text("edtLatestFirmwareVersion"), latest);
    QCOMPARE(f.Get<QToolButton>("btnUpdateFirmware")->isEnabled(), updateOffered);
}

void TestFrmConfigVorla::generalPageCommits()
{
    tFixture f;
    QVERIFY(f.Open());
    f.Commands();

    // Text: sent and read back.
    f.Type("edtTagNo", QStringLiteral("PUMP-7"));
    QCOMPARE(f.Sim->State().TagName, QByteArray("PUMP-7"));
    QCOMPARE(f.Text("edtTagNo"), QStringLiteral("PUMP-7"));
    QVERIFY(!f.IsRed("edtTagNo"));
    // A tag longer than the instrument keeps is refused before it is sent, with the settings catalogue's reason.
    f.Commands();
    f.Type("edtTagNo", QStringLiteral("PUMP-7-KESSELHAUS"));
    QVERIFY(f.IsRed("edtTagNo"));
    QCOMPARE(f.Window->StatusText(),
             QStringLiteral("Messstellen-Nr.: \"PUMP-7-KESSELHAUS\" darf höchstens 16 Zeichen haben (ASCII)"));
    QVERIFY(!tFixture::Has(f.Commands(), "SET.TAG;"));
    QCOMPARE(f.Sim->State().TagName, QByteArray("PUMP-7"));
    f.Type("edtTagNo", QStringLiteral("PUMP-7"));
    QVERIFY(!f.IsRed("edtTagNo"));

    // Choice list: sent; a refusal is told and the instrument's value shown again.
    f.Choose("cmbLanguage", QStringLiteral("EN"));
    QCOMPARE(f.Sim->State().Language, 1);
    gBoxes.Texts.clear();
    f.Sim->Refuse("SET.AOFT;", 1);
    f.Choose("cmbAutoOff", QStringLiteral("30 min"));
    QCOMPARE(gBoxes.Texts.size(), 1);
    QVERIFY(gBoxes.Texts[0].startsWith(QStringLiteral("Fehler beim Ausführen des Befehls\n")));
    QCOMPARE(f.Combo("cmbAutoOff")->currentText(), QStringLiteral("5 min"));

    // Time: "Rechnerzeit übernehmen" writes the computer's time, to the second.
    f.Commands();
    const QTime before = QTime::currentTime();
    f.Get<QToolButton>("btnApplyActualTime")->click();
    const QList<QByteArray> commands = f.Commands();
    QCOMPARE(commands.size(), 1);
    QVERIFY(commands[0].startsWith("SET.TIME;"));
    const QTime sent = QTime::fromString(QString::fromLatin1(commands[0].mid(9)), QStringLiteral("HH:mm:ss"));
    QVERIFY2(sent.isValid(), commands[0].constData());
    // Seconds from the click's time to the time sent, across midnight as well.
    QVERIFY2((before.secsTo(sent) + 86400) % 86400 <= 5, commands[0].constData());

    // Leaving the date picker writes only a changed date, once, in the date format the instrument holds then.
    f.Get<QDateEdit>("dtpDate")->setDate(QDate(2025, 6, 1));
    QTest::keyClick(f.Get<QDateEdit>("dtpDate"), Qt::Key_Return);
    QCOMPARE(f.Commands(), (QList<QByteArray>{"SET.DATE?", "SET.DATE;0;01.06.2025"}));
    QTest::keyClick(f.Get<QDateEdit>("dtpDate"), Qt::Key_Return);
    QVERIFY(f.Commands().isEmpty());
    // A date format goes out with the date the instrument holds when it is chosen, and both are read back.
    f.Choose("cmbDateFormat", QStringLiteral("yyyy-mm-dd"));
    QCOMPARE(f.Commands(), (QList<QByteArray>{"SET.DATE?", "SET.DATE;3;2025-06-01", "SET.DATE?"}));
    QCOMPARE(f.Get<QDateEdit>("dtpDate")->date(), QDate(2025, 6, 1));
}

void TestFrmConfigVorla::dateFormatAfterFailedDateRead()
{
    tFixture f;
    f.Sim->Refuse("SET.DATE?");
    QVERIFY(f.Open());
    QCOMPARE(f.Combo("cmbDateFormat")->currentIndex(), -1);
    f.Sim->ClearRefusals();
    f.Commands();
    // The format goes out with the instrument's own date, never with 30.12.1899.
    f.Choose("cmbDateFormat", QStringLiteral("yyyy-mm-dd"));
    const QList<QByteArray> commands = f.Commands();
    QVERIFY(tFixture::Has(commands, "SET.DATE;3;"));
    QVERIFY(!tFixture::Has(commands, "SET.DATE;3;1899"));
    QCOMPARE(f.Sim->State().DateFormat, 3);
    QVERIFY(qAbs(f.Get<QDateEdit>("dtpDate")->date().daysTo(QDate::currentDate())) <= 1);
    QCOMPARE(f.Combo("cmbDateFormat")->currentText(), QStringLiteral("yyyy-mm-dd"));
    // Leaving the time picker after the date was shown writes no date.
    f.Commands();
    QTest::keyClick(f.Get<QTimeEdit>("dtpTime"), Qt::Key_Return);
    QVERIFY(f.Commands().isEmpty());
}

void TestFrmConfigVorla::commitsWithoutAnswer()
{
    tFixture f;
    QVERIFY(f.Open());
    gBoxes.Texts.clear();
    // An edit whose write is not answered stays red, without a message.
    f.Sim->InjectFault(tSimVorlaFaults::Silence().For("SET.TAG;"));
    f.Type("edtTagNo", QStringLiteral("PUMP-8"));
    QVERIFY(f.IsRed("edtTagNo"));
    QVERIFY(gBoxes.Texts.isEmpty());
    // A choice that is not answered is told.
    f.Sim->InjectFault(tSimVorlaFaults::Silence().For("SET.LOFT;"));
    f.Choose("cmbDisplayLightOff", QStringLiteral("120 s"));
    QCOMPARE(gBoxes.Texts.size(), 1);
    QVERIFY(gBoxes.Texts[0].startsWith(QStringLiteral("Fehler beim Ausführen des Befehls\n")));
    // The instrument answers again: the red edit goes out on the next Enter.
    QTest::keyClick(f.Get<QLineEdit>("edtTagNo"), Qt::Key_Return);
    QVERIFY(!f.IsRed("edtTagNo"));
    QCOMPARE(f.Sim->State().TagName, QByteArray("PUMP-8"));
}

void TestFrmConfigVorla::writeProtectionAndPins()
{
    tFixture f;
    QVERIFY(f.Open());
    gBoxes.Texts.clear();
    // A wrong PIN: the box stays unchecked, no message.
    f.Get<QLineEdit>("edtUserPIN")->setText(QStringLiteral("9999"));
    f.Get<QCheckBox>("chkWPDevice")->click();
    QVERIFY(!f.Get<QCheckBox>("chkWPDevice")->isChecked());
    QVERIFY(!f.Sim->State().LockDevice);
    QVERIFY(gBoxes.Texts.isEmpty());
    // The right one locks.
    f.Get<QLineEdit>("edtUserPIN")->setText(QStringLiteral("1234"));
    f.Get<QCheckBox>("chkWPDevice")->click();
    QVERIFY(f.Get<QCheckBox>("chkWPDevice")->isChecked());
    QVERIFY(f.Sim->State().LockDevice);
    f.Get<QLineEdit>("edtAdminPIN")->setText(QStringLiteral("5678"));
    f.Get<QCheckBox>("chkWPAdjustment")->click();
    QVERIFY(f.Sim->State().LockAdjustment);

    // PIN change: the edit then holds the new PIN, and the next lock click uses it.
    gBoxes.Input = QStringLiteral("4321");
    f.Get<QToolButton>("btnEditUserPIN")->click();
    QCOMPARE(gBoxes.Texts.last(), QStringLiteral("PIN-Code wurde geändert."));
    QCOMPARE(f.Sim->State().Pin, QByteArray("4321"));
    QCOMPARE(f.Text("edtUserPIN"), QStringLiteral("4321"));
    f.Get<QCheckBox>("chkWPZero")->click();
    QVERIFY(f.Sim->State().LockZero);
    // Cancelled input, then an empty PIN edit: nothing is sent.
    gBoxes.Input.clear();
    f.Commands();
    f.Get<QToolButton>("btnEditAdminPIN")->click();
    QCOMPARE(gBoxes.Texts.last(), QStringLiteral("Kein PIN-Code eingegeben."));
    f.Get<QLineEdit>("edtAdminPIN")->clear();
    const qsizetype told = gBoxes.Texts.size();
    f.Get<QToolButton>("btnEditAdminPIN")->click();
    QCOMPARE(gBoxes.Texts.size(), told);
    QVERIFY(f.Commands().isEmpty());
}

void TestFrmConfigVorla::unitsPage()
{
    tFixture f;
    QVERIFY(f.Open());
    f.Commands();
    f.ShowPage("tbshtUnits");
    QCOMPARE(f.Status, Progress(6));
    QCOMPARE(f.Commands(), (QList<QByteArray>{"UNIT.MAIN?", "UNIT.DENS?", "UNIT.TEMP?", "UNIT.CS1?", "UNIT.CS2?",
                                              "UNIT.CS3?"}));
    QCOMPARE(f.Combo("cmbUnitMain")->currentText(), QStringLiteral("bar"));
    QCOMPARE(f.Combo("cmbUnitTemp")->currentText(), QStringLiteral("°C"));
    QCOMPARE(f.Combo("cmbUnitDens")->currentText(), QStringLiteral("kg/dm³"));
    QCOMPARE(f.Combo("cmbUnitMain")->count(), 29);
    QVERIFY(f.Combo("cmbUnitMain")->findText(QStringLiteral("g/l SF6")) < 0);
    QCOMPARE(f.Text("edtUserUnit2Name"), QStringLiteral("PSI2"));
    QCOMPARE(f.Text("edtUserUnit2Factor"), QLocale().toString(14.50377, 'g', QLocale::FloatingPointShortest));

    // A row goes out with both its edits.
    f.Type("edtUserUnit3Name", QStringLiteral("HPA"));
    QCOMPARE(f.Sim->State().UserUnits[2].Name, QByteArray("HPA"));
    QCOMPARE(f.Sim->State().UserUnits[2].FactorFromBar, 100.0);
    QVERIFY(!f.IsRed("edtUserUnit3Name"));
    // What the settings catalogue does not take (a factor that is no number or not above 0, a name with a blank) is
    // not sent and stays red, with the catalogue's reason.
    f.Commands();
    for (const auto &[edit, text, told] :
         {std::tuple{"edtUserUnit3Factor", "abc", "Benutzereinheit 3: \"abc\" ist keine Zahl"},
          std::tuple{"edtUserUnit3Factor", "-5", "Benutzereinheit 3: der Faktor muss größer als 0 sein"},
          std::tuple{"edtUserUnit3Name", "H PA", "Benutzereinheit 3: der Name \"H PA\" muss 1 bis 10 Zeichen "
                                                  "haben (ASCII, ohne Leerzeichen)"}}) {
        f.Type(edit, QString::fromUtf8(text));
        QVERIFY(f.IsRed(edit));
        QCOMPARE(f.Window->StatusText(), QString::fromUtf8(told));
    }
    QVERIFY(!tFixture::Has(f.Commands(), "UNIT.CS3;"));
    QCOMPARE(f.Sim->State().UserUnits[2].Name, QByteArray("HPA"));

    f.Choose("cmbUnitMain", QStringLiteral("psi"));
    QCOMPARE(f.Sim->State().MainUnitCode, 6);
}

void TestFrmConfigVorla::sf6MainUnits()
{
    tFixture f(State(tSimVorlaState::VorlaSF6));
    QVERIFY(f.Open());
    QCOMPARE(f.Window->windowTitle(), QStringLiteral("RXD-700-M"));
    QCOMPARE(f.Frame->Family(), tDevice::VorlaSF6);
    f.ShowPage("tbshtUnits");
    QCOMPARE(f.Combo("cmbUnitMain")->count(), 39);
    f.Choose("cmbUnitMain", QStringLiteral("g/l SF6"));
    QCOMPARE(f.Combo("cmbUnitMain")->currentText(), QStringLiteral("g/l SF6"));
    // The live value is captioned by what it measures.
    f.ShowPage("tbshtSensor");
    QTRY_COMPARE(f.Frame->findChild<QLabel *>(QStringLiteral("label_26"))->text(), QStringLiteral("SF6-Dichte"));
    // A density has no relative or absolute.
    QVERIFY2(f.Text("edtSensorRange").endsWith(QStringLiteral(" g/l SF6")), qPrintable(f.Text("edtSensorRange")));
    f.ShowPage("tbshtUnits");
    f.Choose("cmbUnitMain", QStringLiteral("SF6bar rel"));
    QCOMPARE(f.Combo("cmbUnitMain")->currentText(), QStringLiteral("SF6bar rel"));
    f.ShowPage("tbshtSensor");
    QTRY_COMPARE(f.Frame->findChild<QLabel *>(QStringLiteral("label_26"))->text(), QStringLiteral("SF6-Druck"));
    f.ShowPage("tbshtFirmware");
    QCOMPARE(f.Text("edtLatestFirmwareVersion"), QStringLiteral("01.01.007"));
}

void TestFrmConfigVorla::sensorPage()
{
    tFixture f;
    QVERIFY(f.Open());
    f.Commands();
    f.ShowPage("tbshtSensor");
    QCOMPARE(f.Status, Progress(12));
    // The page's settings, then the live values once at once.
    QCOMPARE(f.Commands().mid(0, 20),
             (QList<QByteArray>{"SENS.LOW?", "SENS.UPP?", "SENS.MODE?", "SENS.DOC?", "SENS.ACC?", "MEAS.TARE?",
                                "MEAS.ALHI?", "MEAS.ALLO?", "MEAS.AVRT?", "MEAS.RATT?", "MEAS.DENS?", "SENS.RATE?",
                                "SENS.OFST?", "SENS.SPAN?", "MEAS.PRES?", "MEAS.PKLO?", "MEAS.PKHI?", "MEAS.RATE?",
                                "MEAS.AVR?", "MEAS.TEMP?"}));
    QVERIFY(f.Frame->IsMeasuring());
    QCOMPARE(f.Frame->Digits(), 4);
    QCOMPARE(f.Text("edtSensorRange"), QStringLiteral("0...16 bar rel"));
    const QString decimal = QLocale().decimalPoint();
    QVERIFY2(f.Text("edtPressure").endsWith(QStringLiteral(" bar")), qPrintable(f.Text("edtPressure")));
    QCOMPARE(f.Text("edtPressure").section(decimal, 1).section(QLatin1Char(' '), 0, 0).size(), 4);
    QCOMPARE(f.Frame->findChild<QLabel *>(QStringLiteral("label_26"))->text(), QStringLiteral("Druck"));
    QVERIFY2(f.Text("edtRate").endsWith(QStringLiteral(" bar/min")), qPrintable(f.Text("edtRate")));
    QVERIFY2(f.Text("edtTemp").endsWith(QStringLiteral(" °C")), qPrintable(f.Text("edtTemp")));

    // Letters or a number outside the sensor's range in the alarm edit: nothing written, the box stays red with what
    // was typed, and the status bar tells why; a point is taken as the decimal separator.
    f.Commands();
    f.Type("edtAlarmUpValue", QStringLiteral("abc"));
    QCOMPARE(f.Text("edtAlarmUpValue"), QStringLiteral("abc"));
    QVERIFY(f.IsRed("edtAlarmUpValue"));
    QCOMPARE(f.Window->StatusText(), QStringLiteral("Alarm Max.: \"abc\" ist keine Zahl"));
    f.Type("edtAlarmUpValue", QStringLiteral("16.5"));
    QVERIFY(f.IsRed("edtAlarmUpValue"));
    QCOMPARE(f.Window->StatusText(),
             QStringLiteral("Alarm Max.: 16,5 bar liegt außerhalb des Messbereichs des Sensors (0 bis 16 bar)")
                 .replace(',', decimal));
    QVERIFY(!tFixture::Has(f.Commands(), "MEAS.ALHI;"));
    f.Type("edtAlarmUpValue", QStringLiteral("12.5"));
    QCOMPARE(f.Text("edtAlarmUpValue"), QLocale().toString(12.5));
    QVERIFY(!f.IsRed("edtAlarmUpValue"));
    QVERIFY(f.Window->StatusText().isEmpty());
    // The mean value's time as the settings catalogue has it: whole seconds from 1 to 999.
    f.Commands();
    f.Type("edtAverageTime", QStringLiteral("0"));
    QVERIFY(f.IsRed("edtAverageTime"));
    QCOMPARE(f.Window->StatusText(),
             QStringLiteral("Zeit für Mittelwert (s): \"0\" ist keine ganze Zahl von 1 bis 999"));
    QVERIFY(!tFixture::Has(f.Commands(), "MEAS.AVRT;"));
    f.Type("edtAverageTime", QStringLiteral("7"));
    QCOMPARE(f.Text("edtAverageTime"), QStringLiteral("7"));
    QVERIFY(!f.IsRed("edtAverageTime"));
    QCOMPARE(f.Sim->State().AverageTime, 7);
    QVERIFY(f.Frame->IsMeasuring());

    // A failed live value shows "---"; the others go on.
    f.Sim->Refuse("MEAS.TEMP?");
    QTRY_COMPARE(f.Text("edtTemp"), QStringLiteral("---"));
    QVERIFY(f.Text("edtPressure").endsWith(QStringLiteral(" bar")));
    f.Sim->ClearRefusals();

    // Leaving the page stops the live values.
    f.ShowPage("tbshtGeneral");
    QVERIFY(!f.Frame->IsMeasuring());
}

void TestFrmConfigVorla::sensorTareAndRefresh()
{
    tFixture f;
    QVERIFY(f.Open());
    f.ShowPage("tbshtSensor");
    f.Sim->UpdateState([](tSimVorlaState &s) { s.PressureSwingBar = 0; });

    // Tare: the box goes out with the edit's value and shows the instrument's answer.
    f.Get<QLineEdit>("edtTareValue")->setText(QLocale().toString(1.5));
    f.Get<QCheckBox>("chkTare")->click();
    QVERIFY(f.Sim->State().TareActive);
    QCOMPARE(f.Sim->State().TareBar, 1.5);
    QVERIFY(f.Get<QCheckBox>("chkTare")->isChecked());
    // A refused tare: edit empty, box unchecked, no message.
    gBoxes.Texts.clear();
    f.Sim->Refuse("MEAS.TARE;", 1);
    f.Get<QCheckBox>("chkTare")->click();
    QVERIFY(!f.Get<QCheckBox>("chkTare")->isChecked());
    QCOMPARE(f.Text("edtTareValue"), QString());
    QVERIFY(gBoxes.Texts.isEmpty());

    // "Aktualisieren" reads the page again; the live values go on.
    f.Status.clear();
    f.Get<QAction>("miRefresh")->trigger();
    QCOMPARE(f.Status, Progress(12));
    QVERIFY(f.Frame->IsMeasuring());
}

void TestFrmConfigVorla::batteryDecidesUpload_data()
{
    QTest::addColumn<int>("battery");
    QTest::addColumn<bool>("starts");
    QTest::newRow("49 %") << 49 << false;
    QTest::newRow("50 %") << 50 << true;
}

void TestFrmConfigVorla::batteryDecidesUpload()
{
    QFETCH(int, battery);
    QFETCH(bool, starts);
    tFixture f(State(tSimVorlaState::Vorla, [&](tSimVorlaState &s) {
        s.FirmwareVersion = "01.01.006";
        s.BatteryPercent = battery;
    }));
    QVERIFY(f.Open());
    f.ShowPage("tbshtFirmware");
    QVERIFY(f.Get<QToolButton>("btnUpdateFirmware")->isEnabled());
    gBoxes.Texts.clear();
    f.Get<QToolButton>("btnUpdateFirmware")->click();
    if (starts) {
        QVERIFY2(gBoxes.Texts.isEmpty(), qPrintable(gBoxes.Texts.join(QLatin1Char('|'))));
        QVERIFY(!f.Sim->State().FirmwareFlashed.isEmpty());
    } else {
        QCOMPARE(gBoxes.Texts, QStringList{QStringLiteral("Batterieladung zu niedrig, muss mindestens 50 % betragen.")});
        QCOMPARE(f.Sim->State().FirmwareBlocksAccepted, 0);
        QVERIFY(f.Get<QToolButton>("btnUpdateFirmware")->isEnabled());
    }
}

void TestFrmConfigVorla::uploadRunsToTheEnd()
{
    tFixture f(State(tSimVorlaState::Vorla, [](tSimVorlaState &s) { s.FirmwareVersion = "01.01.006"; }));
    QVERIFY(f.Open());
    f.ShowPage("tbshtFirmware");
    QStringList statusTexts;
    QStatusBar *bar = f.Get<QStatusBar>("StatusBar1");
    connect(bar, &QStatusBar::messageChanged, this, [&](const QString &pText) {
        statusTexts << pText;
        // Meanwhile nothing that sends on its own is usable.
        if (pText.startsWith(QStringLiteral("Upload ...")))
            QVERIFY(f.Frame->CommandsLocked());
    });
    f.Get<QToolButton>("btnUpdateFirmware")->click();
    // Progress after each block, truncated to whole percent.
    QCOMPARE(statusTexts, (QStringList{"Upload starten", "Upload ... 24 %", "Upload ... 49 %", "Upload ... 74 %",
                                       "Upload ... 100 %", "Upload abgeschlossen",
                                       "Bitte Gerät nach Update neu starten und verbinden."}));
    QCOMPARE(f.Sim->State().FirmwareFlashed.size(), 512);
    // The upload reported through the window, and a flashed instrument is not offered a second update.
    QVERIFY(f.Status.contains(qMakePair(true, 0)));
    QCOMPARE(f.Status.last(), qMakePair(false, 0));
    QVERIFY(!f.Frame->CommandsLocked());
    QVERIFY(!f.Get<QToolButton>("btnUpdateFirmware")->isEnabled());
    QVERIFY(!f.Get<QToolButton>("btnCancelUpdateFirmware")->isEnabled());
}

void TestFrmConfigVorla::uploadRefused()
{
    tFixture f(State(tSimVorlaState::Vorla, [](tSimVorlaState &s) {
        s.FirmwareVersion = "01.01.006";
        s.FirmwareBlockRefusals[128] = 3;
    }));
    QVERIFY(f.Open());
    f.ShowPage("tbshtFirmware");
    // A block refused three times ends the upload with a message; nothing is flashed; it can be tried again.
    gBoxes.Texts.clear();
    f.Get<QToolButton>("btnUpdateFirmware")->click();
    QCOMPARE(gBoxes.Texts.size(), 1);
    QVERIFY(f.Sim->State().FirmwareFlashed.isEmpty());
    QCOMPARE(f.Get<QStatusBar>("StatusBar1")->currentMessage(), QString());
    QVERIFY(f.Get<QToolButton>("btnUpdateFirmware")->isEnabled());
    QVERIFY(!f.Frame->CommandsLocked());
}

void TestFrmConfigVorla::closeDuringUpload()
{
    tFixture f(State(tSimVorlaState::Vorla, [](tSimVorlaState &s) { s.FirmwareVersion = "01.01.006"; }));
    QVERIFY(f.Open());
    f.ShowPage("tbshtFirmware");
    bool asked = false;
    QStatusBar *bar = f.Get<QStatusBar>("StatusBar1");
    connect(bar, &QStatusBar::messageChanged, this, [&](const QString &pText) {
        if (!asked && pText.startsWith(QStringLiteral("Upload ..."))) {
            asked = true;
            gBoxes.Yes = true;
            f.Window->close();
        }
    });
    f.Get<QToolButton>("btnUpdateFirmware")->click();
    QVERIFY(asked);
    // The window asked first; the confirmed close cancelled the upload before anything was flashed.
    QVERIFY(gBoxes.Texts.contains(QStringLiteral("Soll der laufende Transfer wirklich abgebrochen werden?")));
    QVERIFY(!f.Window->isVisible());
    QVERIFY(f.Sim->State().FirmwareFlashed.isEmpty());
}

void TestFrmConfigVorla::logDownloadedListedExported_data()
{
    QTest::addColumn<bool>("sf6");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("valueColumn");
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("userUnit");
    // A file the whole export must equal byte for byte, where given (tests/ui/vorla/exports).
    QTest::addColumn<QString>("whole");
    // The first lines of the export as they are written (text in the export's 8-bit encoding).
    QTest::newRow("Vorla, German") << false << "de_DE" << "bar"
                                   << QByteArray("Timestamp;Pressure / bar;Temperature / \xB0" "C;\r\n"
                                                 "02.03.2026 08:00:00.000;2,00524;21,00000;\r\n") << false
                                   << "vorla_de.csv";
    QTest::newRow("Vorla, English") << false << "en_US" << "bar"
                                    << QByteArray("Timestamp;Pressure / bar;Temperature / \xB0" "C;\r\n"
                                                  "3/2/2026 08:00:00.000;2.00524;21.00000;\r\n") << false
                                    << QString();
    QTest::newRow("VorlaSF6, German") << true << "de_DE" << "g/l SF6"
                                      << QByteArray("Timestamp;Pressure / g/l SF6;Temperature / \xB0" "C;\r\n"
                                                    "02.03.2026 08:00:00.000;6,50209;21,00000;\r\n") << false
                                      << QString();
    QTest::newRow("VorlaSF6, English") << true << "en_US" << "g/l SF6"
                                       << QByteArray("Timestamp;Pressure / g/l SF6;Temperature / \xB0" "C;\r\n"
                                                     "3/2/2026 08:00:00.000;6.50209;21.00000;\r\n") << false
                                       << "sf6_en.csv";
    // A log in a user-defined unit: its values in that unit, as its caption says (the stored SF6 value times
    // the unit's factor 14.5037738).
    QTest::newRow("VorlaSF6, user unit") << true << "de_DE" << "PSI2"
                                         << QByteArray("Timestamp;Pressure / User unit 2;Temperature / \xB0" "C;\r\n"
                                                       "02.03.2026 08:00:00.000;94,30490;21,00000;\r\n")
                                         << true << QString();
}

void TestFrmConfigVorla::logDownloadedListedExported()
{
    QFETCH(bool, sf6);
    QFETCH(QString, locale);
    QFETCH(QString, valueColumn);
    QFETCH(QByteArray, head);
    QFETCH(bool, userUnit);
    QFETCH(QString, whole);
    const QLocale previous;
    // The English rows in the English interface: its captions are the longer ones.
    const bool english = locale.startsWith(QStringLiteral("en"));
    if (english)
        QVERIFY(tLanguage::SetLanguage(QStringLiteral("en"), false));
    QLocale::setDefault(QLocale(locale));
    tFixture f(State(sf6 ? tSimVorlaState::VorlaSF6 : tSimVorlaState::Vorla, [&](tSimVorlaState &s) {
        if (userUnit) {
            s.Logs[0].PressureUnitCode = 241;
            s.Logs[0].CustomUnitName = "PSI2";
            s.Logs[0].CustomUnitFactor = 14.5037738f;
        }
    }));
    QVERIFY(f.Open());
    QVERIFY(f.Frame->HasLoggerPage());
    f.ShowPage("tbshtLogger");
    auto *page = f.Frame->findChild<TfrmLoggerPage *>();
    QVERIFY(page);
    auto *logs = page->findChild<QComboBox *>(QStringLiteral("cmbLogSelection"));
    QCOMPARE(logs->count(), f.Sim->State().Logs.size());
    // While the log comes in, nothing else of the frame sends.
    bool lockedWhileBusy = false;
    connect(page, &TfrmLoggerPage::BusyChanged, this, [&](bool pBusy) {
        if (pBusy)
            lockedWhileBusy = f.Frame->CommandsLocked();
    });
    logs->setCurrentIndex(0);
    emit logs->activated(0);
    QTRY_VERIFY(!page->IsDownloading());
    QVERIFY(lockedWhileBusy);
    QVERIFY(!f.Frame->CommandsLocked());
    auto *values = page->findChild<QTableView *>(QStringLiteral("lvwLogValues"));
    const int rows = values->model()->rowCount();
    // The simulated log of 100 records holds 90 values (the rest are records of other kinds).
    QCOMPARE(rows, 90);
    QStringList columns;
    for (int column = 0; column < values->model()->columnCount(); ++column)
        columns << values->model()->headerData(column, Qt::Horizontal).toString();
    QVERIFY2(columns.join(QLatin1Char('|')).contains(valueColumn), qPrintable(columns.join(QLatin1Char('|'))));
    // Captioned by what the log measured; an SF6 log's minimum and maximum (of another size than its densities)
    // are not drawn on the density axis.
    const QString name = english ? (sf6 ? QStringLiteral("SF6 density") : QStringLiteral("Pressure"))
                                 : (sf6 ? QStringLiteral("SF6-Dichte") : QStringLiteral("Druck"));
    QCOMPARE(columns.value(2).section(QLatin1Char('\n'), 0, 0), name);
    // An SF6 density's unit is no pressure unit.
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lblLogHeaderPresUnit"))->text(),
             english ? (sf6 ? QStringLiteral("Density unit") : QStringLiteral("Pressure unit"))
                     : (sf6 ? QStringLiteral("Dichteeinheit") : QStringLiteral("Druckeinheit")));
    auto *chart = page->findChild<tLogChart *>(QStringLiteral("chtLogValues"));
    QVERIFY(chart->PressureCaption().startsWith(name + QStringLiteral(" / ")));
    if (sf6)
        QVERIFY(!chart->HasBand());
    // At the window's least size (where it opens) the list shows its columns whole without sideways scrolling, and
    // the chart's readout and time axis fit.
    QVERIFY(!values->horizontalScrollBar()->isVisible());
    page->findChild<QTabWidget *>(QStringLiteral("tabLogValues"))->setCurrentIndex(1);
    chart->grab();
    const int x = chart->PlotRect().center().x();
    QVERIFY2(chart->fontMetrics().horizontalAdvance(chart->ReadoutAt(x)) <= chart->width() - 8,
             qPrintable(chart->ReadoutAt(x)));
    QVERIFY2(chart->TimeLabels() >= 3, qPrintable(QString::number(chart->TimeLabels())));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("log.csv"));
    QString error;
    QVERIFY2(page->ExportCsv(file, tCsvExportSettings::Defaults(QLocale()), error), qPrintable(error));
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray text = csv.readAll();
    QCOMPARE(text.left(head.size()), head);
    // A header line and a line per listed value.
    QCOMPARE(text.count('\n'), rows + 1);
    if (!whole.isEmpty()) {
        QFile expected(VelkTestPath(VELK_VORLA_EXPORTS) + QLatin1Char('/') + whole);
        QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(expected.fileName()));
        QCOMPARE(text, expected.readAll());
    }
    if (english)
        tLanguage::SetLanguage(QStringLiteral("de"), false);
    QLocale::setDefault(previous);
}

// Every stored log of both families: the header's start and stop (whole seconds) are the times of the list's first
// and last values; a VorlaSF6's values are its SF6 records.
void TestFrmConfigVorla::headerAndListAgree_data()
{
    QTest::addColumn<bool>("sf6");
    QTest::newRow("Vorla") << false;
    QTest::newRow("VorlaSF6") << true;
}

void TestFrmConfigVorla::headerAndListAgree()
{
    QFETCH(bool, sf6);
    tFixture f(State(sf6 ? tSimVorlaState::VorlaSF6 : tSimVorlaState::Vorla));
    QVERIFY(f.Open());
    f.ShowPage("tbshtLogger");
    auto *page = f.Frame->findChild<TfrmLoggerPage *>();
    auto *logs = page->findChild<QComboBox *>(QStringLiteral("cmbLogSelection"));
    QVERIFY(logs->count() >= 3);
    for (int index = 0; index < logs->count(); ++index) {
        logs->setCurrentIndex(index);
        emit logs->activated(index);
        QTRY_VERIFY(!page->IsDownloading());
        const tLogHeaderInfo &header = page->LogHeader();
        const tLogTimeColumn &times = page->LogValueLists().mMesswertlisteZeit;
        QVERIFY(!times.isEmpty());
        const auto seconds = [](double pDays) { return qint64(std::floor(pDays * 86400.0 + 1e-6)); };
        const QString what = QStringLiteral("log %1").arg(index + 1);
        QVERIFY2(seconds(times.first()) == seconds(header.TimestampStart), qPrintable(what));
        QVERIFY2(seconds(times.last()) == seconds(header.TimestampStop),
                 qPrintable(what + QStringLiteral(": stop %1, last value %2")
                                       .arg(DateTimeToQDateTime(header.TimestampStop).toString(Qt::ISODate),
                                            DateTimeToQDateTime(times.last()).toString(Qt::ISODate))));
    }
}

void TestFrmConfigVorla::logDownloadCancelledOrCut_data()
{
    QTest::addColumn<bool>("cut");
    QTest::newRow("cancelled") << false;
    QTest::newRow("link lost") << true;
}

// A download of the second log is cancelled at its first progress report (the instrument sends on: the rest must
// not head the next answer: the download of the first log that follows gets its own), or the link drops after 1000
// bytes (200 values), which is told. Either way the page keeps none of it.
void TestFrmConfigVorla::logDownloadCancelledOrCut()
{
    QFETCH(bool, cut);
    tFixture f(State(tSimVorlaState::Vorla,
                     [](tSimVorlaState &s) { s.Logs = tSimVorlaState::SampleLogs(tSimVorlaState::Vorla, {100, 4000}); }));
    QVERIFY(f.Open());
    f.ShowPage("tbshtLogger");
    auto *page = f.Frame->findChild<TfrmLoggerPage *>();
    auto *cancel = page->findChild<QPushButton *>(QStringLiteral("btnCancelLogDownload"));
    f.Sim->InjectFault((cut ? tSimVorlaFaults::VanishAfter(1000) : tSimVorlaFaults::Split(1000, 30)).For("LOG.READ;002"));
    bool cancelShown = false;
    QObject::connect(page->findChild<QProgressBar *>(QStringLiteral("pgbLogDownloadStatus")),
                     &QProgressBar::valueChanged, cancel, [&](int pValue) {
                         if (pValue == 0 || cancelShown)
                             return;
                         cancelShown = cancel->isVisible() && cancel->isEnabled();
                         if (!cut)
                             QTest::mouseClick(cancel, Qt::LeftButton);
                     });
    gBoxes.Texts.clear();
    f.Choose("cmbLogSelection", QStringLiteral("2"));
    QTRY_VERIFY(!page->IsDownloading());
    QVERIFY(cancelShown);
    QCOMPARE(page->ShownLogNumber(), 0);
    QVERIFY(!page->findChild<QToolButton *>(QStringLiteral("btnCSVExport"))->isEnabled());
    if (cut) {
        QCOMPARE(gBoxes.Texts, QStringList{QStringLiteral("Fehler beim Auslesen der Log-Werte\nVerbindung zum Gerät "
                                                          "unterbrochen nach %1 von %2 Werten.")
                                               .arg(QLocale().toString(200), QLocale().toString(4000))});
        return;
    }
    QVERIFY(gBoxes.Texts.isEmpty());
    f.Choose("cmbLogSelection", QStringLiteral("1"));
    QTRY_VERIFY(!page->IsDownloading());
    QCOMPARE(page->ShownLogNumber(), 1);
    QCOMPARE(page->findChild<QTableView *>(QStringLiteral("lvwLogValues"))->model()->rowCount(), 90);
}

QTEST_MAIN(TestFrmConfigVorla)
#include "TestFrmConfigVorla.moc"
