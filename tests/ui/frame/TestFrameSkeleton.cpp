// The skeleton the configuration frames share (live values, switch-off, the pages without a logger, the action
// buttons of the Sensor page), tried once over every family: the Tesmo on its pseudo-terminal, the Vorla and the
// VorlaSF6 on the virtual radio.

#include "tests/support/TestPaths.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "tests/support/FrameFixture.h"
#include "ui/common/FirmwareImage.h"
#include "ui/common/Language.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Resources.h"
#include "ui/trend/LiveTrend.h"
#include "export/CsvExportSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// What the frame's message boxes said; questions are answered by gAnswer (yes unless a test says otherwise), input
// boxes are left.
QStringList gBoxes;
std::function<bool(const QString &)> gAnswer;

// The question before a firmware update that offers to download the logs first.
bool OffersDownload(const QString &pQuestion)
{
    return pQuestion.contains(QStringLiteral("vorher auf der Seite Logger heruntergeladen"));
}

enum class tFamily { Tesmo, Vorla, VorlaSF6 };

// The family's instrument as it leaves the factory, with or without a logger, and with the firmware version
// pFirmware when one is given; pAfterFlash is the version it reports once flashed (and the Tesmo then holds three
// logs, as the Vorla families do from the factory).
std::unique_ptr<tFrameFixture> Fixture(tFamily pFamily, bool pHasLogger = true, const QByteArray &pFirmware = {},
                                       const QByteArray &pAfterFlash = {})
{
    if (pFamily == tFamily::Tesmo) {
        tSimTesmoState state;
        state.HasLogger = pHasLogger;
        if (!pFirmware.isEmpty())
            state.FirmwareVersion = pFirmware;
        if (!pAfterFlash.isEmpty()) {
            state.FirmwareVersionAfterFlash = pAfterFlash;
            state.Logs = tSimTesmoState::SampleLogs({100, 200, 300});
        }
        return std::make_unique<tTesmoFrameFixture>(state);
    }
    return std::make_unique<tVorlaFrameFixture>(tVorlaFrameFixture::State(
        pFamily == tFamily::Vorla ? tSimVorlaState::Vorla : tSimVorlaState::VorlaSF6, [&](tSimVorlaState &pState) {
            pState.HasLogger = pHasLogger;
            if (!pFirmware.isEmpty())
                pState.FirmwareVersion = pFirmware;
            pState.FirmwareVersionAfterFlash = pAfterFlash;
        }));
}

// One row per family: pColumns adds a test function's own columns after the family, pValues fills them.
void FamilyRows(const std::function<void()> &pColumns = {},
                const std::function<void(QTestData &, tFamily)> &pValues = {})
{
    QTest::addColumn<tFamily>("family");
    if (pColumns)
        pColumns();
    for (const auto &[name, family] : {std::pair{"Tesmo", tFamily::Tesmo}, std::pair{"Vorla", tFamily::Vorla},
                                       std::pair{"VorlaSF6", tFamily::VorlaSF6}}) {
        QTestData &row = QTest::newRow(name) << family;
        if (pValues)
            pValues(row, family);
    }
}

}  // namespace

Q_DECLARE_METATYPE(tFamily)

class TestFrameSkeleton : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitResources();
        tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
        QVERIFY(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio() != nullptr);
        // Small images, newer than the instruments' firmware below, in place of the carried ones (the Vorla's take
        // minutes through the paced link).
        QVERIFY(mImages.isValid());
        QVERIFY(QFile::copy(VelkTestPath(VELK_TESMO_TEST_IMAGE), mImages.filePath("FW_TESMO_02_05_000")));
        QVERIFY(tVorlaFrameFixture::WriteSmallImage(mImages.path(), QStringLiteral("FW_VORLA_01_01_007")));
        QVERIFY(tVorlaFrameFixture::WriteSmallImage(mImages.path(), QStringLiteral("FW_VORLASF6_01_01_007")));
        tFirmwareImage::SetSearchFolder(mImages.path());
    }
    void cleanupTestCase() { tFirmwareImage::SetSearchFolder(QString()); }
    void init()
    {
        gBoxes.clear();
        gAnswer = [](const QString &) { return true; };
        SetMessageBoxHook([](tMessageBoxKind pKind, const QString &pText, QString &) {
            gBoxes << pText;
            return pKind == tMessageBoxKind::Question ? gAnswer(pText) : pKind != tMessageBoxKind::Input;
        });
    }
    void cleanup() { SetMessageBoxHook(nullptr); }

    // A silent instrument is not asked every tick: the first tick that meets the silence shows "---" everywhere and
    // the values pause (twice the command time-out); "Aktualisieren" tries at once, and an instrument that answers
    // again gets its values back by themselves.
    void liveValuesPauseWhileInstrumentIsSilent_data()
    {
        FamilyRows([] { QTest::addColumn<QStringList>("fields"); }, [](QTestData &pRow, tFamily pFamily) {
            pRow << (pFamily == tFamily::Tesmo
                         ? QStringList{"edtPressure", "edtPeakMin", "edtPeakMax", "edtTemp"}
                         : QStringList{"edtPressure", "edtPeakMin", "edtPeakMax", "edtRate", "edtAverageValue",
                                       "edtTemp"});
        });
    }
    void liveValuesPauseWhileInstrumentIsSilent()
    {
        QFETCH(tFamily, family);
        QFETCH(QStringList, fields);
        const auto f = Fixture(family);
        QVERIFY(f->Open());
        TfrmConfigInstrument *frame = f->Instrument();
        const int timeout = f->SetCommandTimeout(1000);
        f->ShowPage("tbshtSensor");
        QVERIFY(frame->IsMeasuring());
        f->FallSilent();
        f->Commands();
        QTRY_VERIFY_WITH_TIMEOUT(frame->LiveValuesPaused(), std::max(5000, 3 * timeout));
        for (const QString &edit : fields)
            QCOMPARE(f->Text(qPrintable(edit)), QStringLiteral("---"));
        QCOMPARE(f->Commands(), QList<QByteArray>{"MEAS.PRES?"});
        QVERIFY(!frame->IsMeasuring());
        QCOMPARE(f->Window->StatusText(), QStringLiteral("Das Gerät antwortet nicht."));
        // Nothing is asked for a while after the pause began (the next try comes twice the time-out later).
        QTest::qWait(timeout / 2);
        QVERIFY(f->Commands().isEmpty());
        // "Aktualisieren" tries at once: the page's reading ends at its first unanswered command.
        frame->Refresh();
        QCOMPARE(f->Commands(), QList<QByteArray>{"SENS.LOW?"});
        QVERIFY(frame->LiveValuesPaused());
        f->ClearFaults();
        QTRY_VERIFY_WITH_TIMEOUT(!frame->LiveValuesPaused() && f->Text("edtPressure") != QStringLiteral("---"),
                                 10 * timeout);
        QVERIFY(frame->IsMeasuring());
        QVERIFY(f->Window->StatusText().isEmpty());
    }

    // The switch-off button asks first (no sends nothing); refused, the window stays with a message and the live
    // values go on; then the instrument goes off and the window closes.
    void switchOff_data() { FamilyRows(); }
    void switchOff()
    {
        QFETCH(tFamily, family);
        const QString question =
            QStringLiteral("Soll das Gerät ausgeschaltet werden?\nDie Verbindung wird dabei beendet.");
        const auto f = Fixture(family);
        QVERIFY(f->Open());
        f->ShowPage("tbshtSensor");
        // (The Vorla's pairing asked its question on the way in.)
        gBoxes.clear();
        gAnswer = [](const QString &) { return false; };
        f->Commands();
        f->Get<QToolButton>("btnSwitchOff")->click();
        QCOMPARE(gBoxes, QStringList{question});
        QVERIFY(!f->Sent("SET.PWOF"));
        QVERIFY(f->Window->isVisible());
        QVERIFY(f->Instrument()->IsMeasuring());

        gBoxes.clear();
        gAnswer = [](const QString &) { return true; };
        f->Refuse("SET.PWOF");
        f->Get<QToolButton>("btnSwitchOff")->click();
        QCOMPARE(gBoxes, (QStringList{question, QStringLiteral("Fehler beim Ausschalten.")}));
        QVERIFY(f->Window->isVisible());
        QVERIFY(f->Instrument()->IsMeasuring());
        f->ClearRefusals();
        f->Commands();
        f->Get<QToolButton>("btnSwitchOff")->click();
        QVERIFY(f->Sent("SET.PWOF"));
        QTRY_VERIFY(!f->Window->isVisible());
    }

    // An instrument without a logger has four pages; they still switch by what they are, and a change of the
    // language retranslates the pages that are there.
    void instrumentWithoutLogger_data()
    {
        FamilyRows([] { QTest::addColumn<QString>("firmware"); }, [](QTestData &pRow, tFamily pFamily) {
            pRow << QString::fromLatin1(
                pFamily == tFamily::Tesmo
                    ? tSimTesmoState().FirmwareVersion
                    : tSimVorlaState::Factory(pFamily == tFamily::Vorla ? tSimVorlaState::Vorla
                                                                        : tSimVorlaState::VorlaSF6)
                          .FirmwareVersion);
        });
    }
    void instrumentWithoutLogger()
    {
        QFETCH(tFamily, family);
        QFETCH(QString, firmware);
        const auto f = Fixture(family, false);
        QVERIFY(f->Open());
        QVERIFY(!f->Instrument()->HasLoggerPage());
        QCOMPARE(f->Pages(), (QStringList{"Allgemein", "Einheiten", "Sensor", "Firmware"}));
        auto *tabs = f->Get<QTabWidget>("pcTabs");
        tabs->setCurrentIndex(3);
        QCOMPARE(tabs->currentWidget(), f->Get<QWidget>("tbshtFirmware"));
        QCOMPARE(f->Text("edtCurrentFirmwareVersion"), firmware);

        tLanguage::SetLanguage(QStringLiteral("en"), false);
        QTRY_COMPARE(tabs->tabText(0), QStringLiteral("General"));
        QCOMPARE(tabs->count(), 4);
        tLanguage::SetLanguage(QStringLiteral("de"), false);
        QTRY_COMPARE(tabs->tabText(0), QStringLiteral("Allgemein"));
    }

    // The frames say in the user's language what the instruments' tables name in English ("Off", "30sec", "Log
    // Rate", "User unit 1"), and the unit list names the user-defined units as the instrument does, also a name
    // the user has just given; a change of language changes the words and keeps the instrument's names.
    void instrumentNamesInTheUsersLanguage_data() { FamilyRows(); }
    void instrumentNamesInTheUsersLanguage()
    {
        QFETCH(tFamily, family);
        const auto f = Fixture(family);
        QVERIFY(f->Open());
        QCOMPARE(f->Combo("cmbAutoOff")->itemText(0), QStringLiteral("Aus"));
        QVERIFY(f->Combo("cmbDisplayLightOff")->findText(QStringLiteral("30 s")) >= 0);
        QVERIFY(f->Combo("cmbSampleRate")->findText(QStringLiteral("Lograte")) >= 0);
        f->ShowPage("tbshtUnits");
        QComboBox *units = f->Combo("cmbUnitMain");
        QVERIFY(units->findText(QStringLiteral("USER1")) >= 0);
        for (const QComboBox *box : f->Instrument()->findChildren<QComboBox *>()) {
            for (int i = 0; i < box->count(); ++i) {
                static const QRegularExpression english(QStringLiteral("Off|sec|User unit|Log Rate"));
                QVERIFY2(!english.match(box->itemText(i)).hasMatch(),
                         qPrintable(box->objectName() + QStringLiteral(": ") + box->itemText(i)));
            }
        }
        f->Type("edtUserUnit1Name", QStringLiteral("BAR1"));
        QVERIFY(units->findText(QStringLiteral("BAR1")) >= 0);
        QVERIFY(units->findText(QStringLiteral("USER1")) < 0);
        // The live values in that unit carry the instrument's name for it, not "Benutzereinheit 1".
        f->Choose("cmbUnitMain", QStringLiteral("BAR1"));
        f->ShowPage("tbshtSensor");
        QTRY_VERIFY2(f->Text("edtPressure").endsWith(QStringLiteral(" BAR1")), qPrintable(f->Text("edtPressure")));
        f->ShowPage("tbshtUnits");

        struct tGerman
        {
            ~tGerman() { tLanguage::SetLanguage(QStringLiteral("de"), false); }
        } german;
        tLanguage::SetLanguage(QStringLiteral("en"), false);
        QTRY_COMPARE(f->Combo("cmbAutoOff")->itemText(0), QStringLiteral("Off"));
        QVERIFY(f->Combo("cmbSampleRate")->findText(QStringLiteral("Log rate")) >= 0);
        QVERIFY(units->findText(QStringLiteral("BAR1")) >= 0);
    }

    // The pages' forms, set up into their tabs, keep the keyboard order of one form: the General page's first field
    // follows the tab row, and the switch-off button follows the Firmware page's controls.
    void focusOrder_data() { FamilyRows(); }
    void focusOrder()
    {
        QFETCH(tFamily, family);
        const auto f = Fixture(family);
        QVERIFY(f->Open());
        const auto next = [](QWidget *pWidget) {
            do
                pWidget = pWidget->nextInFocusChain();
            while (!(pWidget->focusPolicy() & Qt::TabFocus) || pWidget->objectName().startsWith(u"Scroll"));
            return pWidget;
        };
        QCOMPARE(next(f->Get<QTabWidget>("pcTabs")->tabBar()), f->Get<QWidget>("edtSN"));
        QCOMPARE(next(f->Get<QWidget>("btnCancelUpdateFirmware")), f->Get<QWidget>("btnSwitchOff"));
    }

    // At the window's least size, in every language of the program, every label and check box of the pages shows
    // its whole text, no field is squeezed below the height its text needs (a Vorla's sensor settings have more rows
    // than the frame was drawn for), and the date format choice of the Vorla families has a label.
    void textsWholeAtLeastSize_data() { FamilyRows(); }
    void textsWholeAtLeastSize()
    {
        QFETCH(tFamily, family);
        const auto f = Fixture(family);
        QVERIFY(f->Open());
        f->Window->resize(f->Window->minimumSize());
        struct tGerman
        {
            ~tGerman() { tLanguage::SetLanguage(QStringLiteral("de"), false); }
        } german;
        QVERIFY(tLanguage::AvailableLanguages().contains(QStringLiteral("es")));
        for (const QString &language : tLanguage::AvailableLanguages()) {
            QVERIFY(tLanguage::SetLanguage(language, false));
            const QString general = QCoreApplication::translate(
                family == tFamily::Tesmo ? "TfrmConfigTesmo" : "TfrmConfigVorla", "Allgemein");
            // The profile button over the tab row, which the frame makes itself, follows too ("General" reads the
            // same in English and Spanish: the button tells when the language has arrived).
            QTRY_COMPARE(f->Get<QToolButton>("btnProfile")->text(),
                         QCoreApplication::translate("TfrmConfigInstrument", "&Profil"));
            QTRY_COMPARE(f->Get<QTabWidget>("pcTabs")->tabText(0), general);
            for (const char *name : {"tbshtGeneral", "tbshtUnits", "tbshtSensor", "tbshtLogger", "tbshtFirmware"}) {
                f->ShowPage(name);
                const QWidget *page = f->Get<QWidget>(name);
                // The texts whose widget is narrower than they are, once the page's layout has settled.
                const auto cut = [page] {
                    QStringList texts;
                    for (const QLabel *label : page->findChildren<QLabel *>()) {
                        if (!label->isVisibleTo(page) || label->text().isEmpty())
                            continue;
                        if (label->wordWrap() ? label->height() < label->heightForWidth(label->width())
                                              : label->width() < label->sizeHint().width())
                            texts << label->text();
                    }
                    for (const QCheckBox *box : page->findChildren<QCheckBox *>()) {
                        if (box->isVisibleTo(page) && box->width() < box->sizeHint().width())
                            texts << box->text();
                    }
                    for (const QWidget *field : page->findChildren<QWidget *>()) {
                        const bool isField = qobject_cast<const QLineEdit *>(field) ||
                                             qobject_cast<const QComboBox *>(field) ||
                                             qobject_cast<const QAbstractSpinBox *>(field);
                        if (isField && field->isVisibleTo(page) &&
                            field->height() < field->minimumSizeHint().height())
                            texts << QStringLiteral("field %1 %2 px").arg(field->objectName()).arg(field->height());
                    }
                    return texts;
                };
                QTRY_VERIFY2(cut().isEmpty(), qPrintable(language + QStringLiteral(": ") + cut().join(u'|')));
                QCOMPARE(f->Window->size(), f->Window->minimumSize());
                // To be looked at: run on a display of its own with a window manager (Xvfb, openbox,
                // QT_QPA_PLATFORM=xcb) and VELK_SCREENSHOTS=FOLDER, the screen is kept per family, language and page.
                const QString shots = qEnvironmentVariable("VELK_SCREENSHOTS");
                if (!shots.isEmpty() && QGuiApplication::platformName() == u"xcb") {
                    f->Window->raise();
                    QTest::qWait(300);
                    const char *families[] = {"tesmo", "vorla", "vorlasf6"};
                    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
                        QStringLiteral("%1/%2-%3-%4.png")
                            .arg(shots, QLatin1String(families[int(family)]), language, QLatin1String(name))));
                }
            }
        }
        QVERIFY(tLanguage::SetLanguage(QStringLiteral("en"), false));
        if (family != tFamily::Tesmo) {
            const QComboBox *dateFormat = f->Combo("cmbDateFormat");
            const QList<QLabel *> labels = f->Instrument()->findChildren<QLabel *>();
            QTRY_VERIFY(std::any_of(labels.begin(), labels.end(), [&](const QLabel *pLabel) {
                return pLabel->buddy() == dateFormat && pLabel->text() == QStringLiteral("Date format");
            }));
        }
    }

    // The trend and its recording on a live instrument that falls silent in the middle: a gap in the curve and one
    // gap line in the file, the values again once it answers, marks where zero and clear peaks were pressed; leaving
    // the page closes the recording with every line complete.
    void trendAndRecordingAcrossSilence_data() { FamilyRows(); }
    void trendAndRecordingAcrossSilence()
    {
        QFETCH(tFamily, family);
        const auto f = Fixture(family);
        QVERIFY(f->Open());
        TfrmConfigInstrument *frame = f->Instrument();
        const int timeout = f->SetCommandTimeout(1000);
        f->ShowPage("tbshtSensor");
        tLiveTrend *trend = frame->Trend();
        QVERIFY(trend && trend->isVisibleTo(frame));
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("live.csv"));
        QTRY_VERIFY_WITH_TIMEOUT(trend->Values().Size() >= 1, 10 * timeout);
        QVERIFY(trend->StartRecording(file, tCsvExportSettings::Defaults()));
        QTRY_VERIFY_WITH_TIMEOUT(trend->Values().Size() >= 3, 10 * timeout);

        f->FallSilent();
        QTRY_VERIFY_WITH_TIMEOUT(frame->LiveValuesPaused(), 10 * timeout);
        QVERIFY(trend->Values().Newest().IsGap());
        f->ClearFaults();
        const qsizetype atGap = trend->Values().Size();
        QTRY_VERIFY_WITH_TIMEOUT(trend->Values().Size() >= atGap + 2, 20 * timeout);
        QVERIFY(trend->IsRecording());

        f->Get<QToolButton>("btnZero")->click();
        f->Get<QToolButton>("btnClearPeak")->click();
        QCOMPARE(trend->Chart()->Marks().size(), 2);
        QVERIFY(trend->StatisticsText().contains(QStringLiteral("Mittel")));

        f->ShowPage("tbshtGeneral");
        QVERIFY(!trend->IsRecording());
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray bytes = csv.readAll();
        QVERIFY2(bytes.startsWith("Timestamp;"), bytes.left(80).constData());
        QVERIFY2(bytes.endsWith("\r\n"), bytes.right(80).constData());
        const QList<QByteArray> lines = bytes.left(bytes.size() - 2).split('\n');
        int gaps = 0, afterGap = 0;
        for (const QByteArray &line : lines.mid(1)) {
            QCOMPARE(line.count(';'), 3);
            if (line.endsWith(";;;\r"))
                ++gaps;
            else if (gaps > 0)
                ++afterGap;
        }
        QVERIFY2(gaps == 1, bytes.constData());
        QVERIFY2(afterGap >= 2, bytes.constData());
    }

    // Zero (in the pressure's unit) and clearing the peaks go out from their buttons while the live values go on;
    // zeroing under a pressure asks first, naming it, and a "No" sends nothing; a refused action is told, and its
    // button is usable again.
    void zeroAndClearPeaks_data() { FamilyRows(); }
    void zeroAndClearPeaks()
    {
        QFETCH(tFamily, family);
        const auto f = Fixture(family);
        QVERIFY(f->Open());
        f->ShowPage("tbshtSensor");
        gBoxes.clear();
        f->Commands();
        // Within the zero band (a hundredth of the sensor's span) zero is what the button is for: no question.
        f->SetPressure(0.001);
        f->Get<QToolButton>("btnZero")->click();
        QVERIFY(f->Sent("SENS.ZERO;"));
        QVERIFY2(gBoxes.isEmpty(), qPrintable(gBoxes.join('|')));
        // Under 2.5 bar (an SF6 density of several g/l): the question names what becomes zero.
        f->SetPressure(2.5);
        f->Commands();
        gAnswer = [](const QString &) { return false; };
        f->Get<QToolButton>("btnZero")->click();
        QCOMPARE(gBoxes.size(), 1);
        QVERIFY2(gBoxes.first().startsWith(QStringLiteral("Das Gerät misst gerade ")) &&
                     gBoxes.first().contains(family == tFamily::VorlaSF6 ? QStringLiteral(" g/l") : QStringLiteral(" bar")),
                 qPrintable(gBoxes.first()));
        QVERIFY(!f->Sent("SENS.ZERO;"));
        gAnswer = [](const QString &) { return true; };
        f->Get<QToolButton>("btnZero")->click();
        QVERIFY(f->Sent("SENS.ZERO;"));
        // Clearing the peaks loses nothing that cannot be had again: no question.
        gBoxes.clear();
        f->Get<QToolButton>("btnClearPeak")->click();
        QVERIFY(f->Sent("MEAS.PKCL"));
        QVERIFY2(gBoxes.isEmpty(), qPrintable(gBoxes.join('|')));
        QVERIFY(f->Instrument()->IsMeasuring());

        f->Refuse("SENS.ZERO;");
        f->Get<QToolButton>("btnZero")->click();
        QCOMPARE(gBoxes.size(), 1);
        QVERIFY(gBoxes.first().startsWith(QStringLiteral("Fehler beim Ausführen des Befehls\n")));
        QVERIFY(f->Get<QToolButton>("btnZero")->isEnabled());
        QVERIFY(f->Instrument()->IsMeasuring());
    }

    // A firmware upload cancelled at its first progress: meanwhile the window knows a transfer runs (it asks before
    // closing) and nothing else can send; afterwards the device's message tells it, nothing is flashed, and the
    // update can be started again.
    void uploadCancelled_data()
    {
        FamilyRows(
            [] {
                QTest::addColumn<QByteArray>("firmware");
                QTest::addColumn<QString>("message");
            },
            [](QTestData &pRow, tFamily pFamily) {
                if (pFamily == tFamily::Tesmo)
                    pRow << QByteArray("02.04.005") << QStringLiteral("Firmware-Upload abgebrochen");
                else
                    pRow << QByteArray("01.01.006") << QStringLiteral("Firmwareupdate abgebrochen");
            });
    }
    void uploadCancelled()
    {
        QFETCH(tFamily, family);
        QFETCH(QByteArray, firmware);
        QFETCH(QString, message);
        const auto f = Fixture(family, true, firmware);
        QVERIFY(f->Open());
        TfrmConfigInstrument *frame = f->Instrument();
        f->ShowPage("tbshtFirmware");
        gBoxes.clear();
        auto *update = f->Get<QToolButton>("btnUpdateFirmware");
        auto *cancel = f->Get<QToolButton>("btnCancelUpdateFirmware");
        QVERIFY(update->isEnabled());
        gAnswer = [](const QString &pQuestion) { return !OffersDownload(pQuestion); };
        bool cancelled = false, transferShown = false, locked = false;
        connect(f->Get<QStatusBar>("StatusBar1"), &QStatusBar::messageChanged, cancel, [&](const QString &pText) {
            if (cancelled || !pText.startsWith(QStringLiteral("Upload ... ")))
                return;
            cancelled = true;
            transferShown = f->Window->TransferRunning();
            locked = frame->CommandsLocked() && !f->Get<QTabWidget>("pcTabs")->tabBar()->isEnabled();
            cancel->click();
        });
        update->click();
        QVERIFY(cancelled);
        QVERIFY(transferShown);
        QVERIFY(locked);
        QVERIFY(!gBoxes.isEmpty());
        QCOMPARE(gBoxes.last(), message);
        QVERIFY(!f->Flashed());
        QVERIFY(f->Get<QStatusBar>("StatusBar1")->currentMessage().isEmpty());
        QVERIFY(update->isEnabled());
        QVERIFY(!cancel->isEnabled());
        QVERIFY(!frame->CommandsLocked());
        QVERIFY(f->Get<QTabWidget>("pcTabs")->tabBar()->isEnabled());
        QVERIFY(!f->Window->TransferRunning());
    }

    // A firmware update asks first. Confirmed as offered, it downloads the logs instead (the Logger page); declined,
    // nothing happens; confirmed, the image is flashed and the page shows the version the instrument reports now.
    void firmwareUpdateAsksFirst_data()
    {
        FamilyRows(
            [] {
                QTest::addColumn<QByteArray>("firmware");
                QTest::addColumn<QByteArray>("latest");
            },
            [](QTestData &pRow, tFamily pFamily) {
                if (pFamily == tFamily::Tesmo)
                    pRow << QByteArray("02.04.005") << QByteArray("02.05.000");
                else
                    pRow << QByteArray("01.01.006") << QByteArray("01.01.007");
            });
    }
    void firmwareUpdateAsksFirst()
    {
        QFETCH(tFamily, family);
        QFETCH(QByteArray, firmware);
        QFETCH(QByteArray, latest);
        const auto f = Fixture(family, true, firmware, latest);
        QVERIFY(f->Open());
        auto *tabs = f->Get<QTabWidget>("pcTabs");
        auto *update = f->Get<QToolButton>("btnUpdateFirmware");
        f->ShowPage("tbshtFirmware");
        QVERIFY(update->isEnabled());

        gBoxes.clear();
        update->click();
        QCOMPARE(gBoxes.size(), 1);
        QVERIFY2(OffersDownload(gBoxes[0]) && gBoxes[0].startsWith(QStringLiteral("Gespeicherte Logs im Gerät: 3.")),
                 qPrintable(gBoxes[0]));
        QCOMPARE(tabs->currentWidget(), f->Get<QWidget>("tbshtLogger"));
        QVERIFY(!f->Flashed());

        f->ShowPage("tbshtFirmware");
        gBoxes.clear();
        gAnswer = [](const QString &) { return false; };
        update->click();
        QCOMPARE(gBoxes.size(), 2);
        QCOMPARE(gBoxes[1], QStringLiteral("Soll die Firmware des Geräts von Version %1 auf Version %2 aktualisiert "
                                           "werden?\nDie im Gerät gespeicherten Logs können dabei verloren gehen.")
                                .arg(QString::fromLatin1(firmware), QString::fromLatin1(latest)));
        QCOMPARE(tabs->currentWidget(), f->Get<QWidget>("tbshtFirmware"));
        QVERIFY(!f->Flashed());

        gBoxes.clear();
        gAnswer = [](const QString &pQuestion) { return !OffersDownload(pQuestion); };
        update->click();
        QCOMPARE(gBoxes.size(), 2);
        QVERIFY(f->Flashed());
        QCOMPARE(f->Text("edtCurrentFirmwareVersion"), QString::fromLatin1(latest));
        QCOMPARE(f->Get<QStatusBar>("StatusBar1")->currentMessage(),
                 QStringLiteral("Bitte Gerät nach Update neu starten und verbinden."));
    }

private:
    QTemporaryDir mImages;
};

int main(int argc, char *argv[])
{
    // The simulated Tesmo publishes its port in a runtime folder of this test alone.
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication app(argc, argv);
    TestFrameSkeleton test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestFrameSkeleton.moc"
