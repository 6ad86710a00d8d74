// "Kalibrierung prüfen…" opened from the configuration window on simulated instruments that share a pressure line,
// driven through its widgets, the test acting as the person at the pressure source and answering the real message
// boxes: a second Tesmo as the reference (its identity and calibration date in the kept record and the certificate;
// the instrument itself refused as its own reference), the adjustment of a write-protected Vorla written only with
// its PIN and locked again afterwards with the run as left after it, a run broken off, and a kept adjustment undone
// from the instrument's history.

#include "analysis/CalibrationSequence.h"
#include "archive/ProgramArchive.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "report/KeptCalibrations.h"
#include "sim/SimPressureSource.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FrameFixture.h"
#include "tests/support/QuickCalibrationSequence.h"
#include "tests/ui/ModalHelper.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Resources.h"
#include "ui/controls/QnComboCOM.h"
#include "ui/frame/CalibrationDialog.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <memory>

namespace
{
// Generous: the machine may be busy with other builds and tests.
constexpr int cBoxMs = 60000;
constexpr int cRunSeconds = 240;

// What the modal windows said, and how many of those the test expects are still to come.
struct tBoxLog
{
    QStringList Said;
    int Left = 0;
};
using tAnswer = std::function<QString(QWidget *)>;

// Answers the next modal windows in front of pOver in order, each with its step; what each said goes to pLog. Once
// the test let go of pLog (it failed before the boxes came), the steps left answer nothing.
void AnswerInOrder(const std::shared_ptr<tBoxLog> &pLog, QList<tAnswer> pSteps, QWidget *pOver, bool pFirst = true)
{
    if (pFirst)
        pLog->Left += int(pSteps.size());
    if (pSteps.isEmpty())
        return;
    OnNextModal(
        [log = std::weak_ptr<tBoxLog>(pLog), pSteps, pOver](QWidget *pModal) mutable {
            const std::shared_ptr<tBoxLog> alive = log.lock();
            if (!alive)
                return;
            const tAnswer step = pSteps.takeFirst();
            alive->Said << step(pModal);
            --alive->Left;
            AnswerInOrder(alive, pSteps, pOver, false);
        },
        pOver);
}

tAnswer Yes()
{
    return [](QWidget *pModal) { return AnswerMessageBox(pModal, QMessageBox::YesRole); };
}
tAnswer No()
{
    return [](QWidget *pModal) { return AnswerMessageBox(pModal, QMessageBox::NoRole); };
}
tAnswer Ok()
{
    return [](QWidget *pModal) { return AnswerMessageBox(pModal, QMessageBox::AcceptRole); };
}
// The PIN typed into the input box (its prompt said, and whether it hides what is typed); empty: cancelled.
tAnswer Pin(const QString &pPin)
{
    return [pPin](QWidget *pModal) -> QString {
        auto *box = qobject_cast<QInputDialog *>(pModal);
        if (!box) {
            pModal->close();
            return QStringLiteral("<no input box>");
        }
        const QString said =
            box->labelText() + (box->textEchoMode() == QLineEdit::Password ? QStringLiteral(" [masked]") : QString());
        if (pPin.isEmpty()) {
            box->reject();
        } else {
            box->setTextValue(pPin);
            box->accept();
        }
        return said;
    };
}
tAnswer SaveAs(const QString &pFile)
{
    return [pFile](QWidget *pModal) -> QString {
        auto *dialog = qobject_cast<QFileDialog *>(pModal);
        if (!dialog) {
            pModal->close();
            return QStringLiteral("<no file dialog>");
        }
        dialog->selectFile(pFile);
        static_cast<QDialog *>(dialog)->accept(); // as its button does
        return dialog->windowTitle();
    };
}
// "Referenzgerät wählen": the Tesmo on port pPort, OK.
tAnswer ReferenceOnPort(int pPort)
{
    return [pPort](QWidget *pModal) -> QString {
        auto *ports = pModal->findChild<tQnComboCOM *>();
        auto *buttons = pModal->findChild<QDialogButtonBox *>();
        if (!ports || !buttons) {
            pModal->close();
            return QStringLiteral("<no choice of the reference>");
        }
        ports->SetPortNumber(pPort);
        const QString said = pModal->windowTitle() + QStringLiteral(": COM%1").arg(ports->PortNumber());
        buttons->button(QDialogButtonBox::Ok)->click();
        return said;
    };
}

template <class T>
T *Child(QWidget &pWindow, const char *pName)
{
    T *widget = pWindow.findChild<T *>(QString::fromLatin1(pName));
    if (!widget)
        qFatal("no widget %s", pName);
    return widget;
}

// Opens "Kalibrierung prüfen…" from the frame and runs pBody on it inside the window's own event loop; the window is
// closed afterwards, also when pBody failed. False when the window did not open.
bool InCalibrationWindow(tFrameFixture &pFixture, const std::function<void(QDialog &)> &pBody)
{
    struct tRun
    {
        std::function<void(QDialog &)> Body;
        bool Opened = false;
        bool Over = false;
    };
    const auto run = std::make_shared<tRun>(tRun{pBody});
    OnNextModal([run](QWidget *pModal) {
        auto *window = qobject_cast<TdlgCalibration *>(pModal);
        if (run->Over || !window)
            return;
        run->Opened = true;
        run->Body(*window);
        window->done(QDialog::Rejected);
    });
    pFixture.Get<QToolButton>("btnCheckCalibration")->click();
    run->Over = true;
    return run->Opened;
}

// The person at the pressure source, until the run ends: sets the line to the pressure the window asks for (away from
// a point it asks to leave) and takes the reference's value the window proposes where it asks for one. False when
// the run does not end within cRunSeconds.
bool RunToEnd(QDialog &pWindow, tSimPressureSource &pLine)
{
    auto *instruction = Child<QLabel>(pWindow, "lblInstruction");
    auto *take = Child<QPushButton>(pWindow, "btnTake");
    auto *cancel = Child<QPushButton>(pWindow, "btnCancelRun");
    static const QRegularExpression target(QStringLiteral("(-?[0-9]+(?:[.,][0-9]+)?) bar"));
    const QDeadlineTimer deadline(cRunSeconds * 1000);
    while (cancel->isEnabled()) {
        if (deadline.hasExpired()) {
            qWarning("the run did not end: %s / %s", qPrintable(instruction->text()),
                     qPrintable(Child<QLabel>(pWindow, "lblValues")->text()));
            return false;
        }
        const QRegularExpressionMatch match = target.match(instruction->text());
        if (match.hasMatch()) {
            const double bar = QString(match.captured(1)).replace(u',', u'.').toDouble();
            pLine.SetPressure(instruction->text().contains(QStringLiteral("wegnehmen")) ? bar / 2 : bar);
        }
        if (take->isEnabled())
            take->click();
        QTest::qWait(100);
    }
    return true;
}

// Chooses the short sequence and starts the check (its question answered yes).
void Start(QDialog &pWindow, const std::shared_ptr<tBoxLog> &pBoxes)
{
    auto *sequence = Child<QComboBox>(pWindow, "cbSequence");
    sequence->setCurrentIndex(sequence->findData(QStringLiteral("quick")));
    QCOMPARE(sequence->currentData().toString(), QStringLiteral("quick"));
    AnswerInOrder(pBoxes, {Yes()}, &pWindow);
    Child<QPushButton>(pWindow, "btnStart")->click();
    QTRY_COMPARE_WITH_TIMEOUT(pBoxes->Left, 0, cBoxMs);
    QCOMPARE(pBoxes->Said.last(), QStringLiteral("Eine neue Prüfung beginnen?"));
    QVERIFY(Child<QPushButton>(pWindow, "btnCancelRun")->isEnabled());
}

QString PdfText(const QString &pFile)
{
    QProcess pdfText;
    TestChildren::EndWithTest(pdfText);
    pdfText.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pFile, QStringLiteral("-")});
    pdfText.waitForFinished(120000);
    return QString::fromUtf8(pdfText.readAllStandardOutput()).simplified();
}

// A kept check of pFamily pSerial; with pWritten, one that wrote an adjustment (offset and span from the first to
// the second pair).
tKeptCalibration Kept(tDevice pFamily, const QString &pSerial, bool pWritten, std::pair<double, double> pOld = {},
                      std::pair<double, double> pNew = {})
{
    tCalibrationRecord record;
    record.Instrument.Family = pFamily;
    record.Instrument.Model = pFamily == tDevice::Tesmo ? QStringLiteral("HTM4100") : QStringLiteral("HTM4400");
    record.Instrument.Serial = pSerial;
    record.Instrument.Unit = QStringLiteral("bar");
    record.Figures = {QStringLiteral("bar"), 0, 16, 0.04, 0.0001, 0.002, tDecisionRule::SimpleAcceptance};
    const QList<double> nominal{0, 8, 16};
    for (int i = 0; i < 3; ++i) {
        tCalibrationReading reading;
        reading.Point = i;
        reading.Reference = nominal[i];
        reading.Instrument = nominal[i] + 0.03;
        record.AsFound.Readings << reading;
    }
    record.AsFound.Result = tCalibrationCheck::Evaluate(nominal, record.AsFound.Readings, record.Figures);
    if (pWritten) {
        record.Adjustment.OldOffset = pOld.first;
        record.Adjustment.OldSpan = pOld.second;
        record.Adjustment.NewOffset = pNew.first;
        record.Adjustment.NewSpan = pNew.second;
        record.Adjustment.Written = true;
    }
    record.Finished = QDateTime::currentDateTimeUtc();
    const std::unique_ptr<tLogArchive> archive = ProgramArchive::Open(tArchiveAccess::Write);
    return tKeptCalibrations::Keep(*archive, record, [](const QString &) { return QByteArray("%PDF-1.4\n%%EOF\n"); });
}

int UndoEntries()
{
    const std::unique_ptr<tLogArchive> archive = ProgramArchive::Open(tArchiveAccess::Read);
    int count = 0;
    for (const tJournalEntry &entry : archive->Journal())
        count += entry.Act == u"undo-adjustment";
    return count;
}
} // namespace

class TestCalibrationWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitResources();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
        QVERIFY(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio() != nullptr);
        // The settings (the remembered reference) and the user's sequences in a folder of the test's own.
        QVERIFY(mFolder.isValid());
        qputenv("XDG_CONFIG_HOME", mFolder.filePath(QStringLiteral("config")).toUtf8());
        qputenv("XDG_DATA_HOME", mFolder.filePath(QStringLiteral("data")).toUtf8());
        QVERIFY(WriteQuickCalibrationSequence(tCalibrationSequences::UserFolder() + QStringLiteral("/quick.json")));
        QVERIFY(tCalibrationSequences::UserFolder().startsWith(mFolder.path()));
        // Values stable for 0.2 s instead of 10 s.
        qputenv("VELKQVT_TEST_TIME_SCALE", "0.02");
    }
    // Each test its own archive.
    void init()
    {
        qputenv("VELKQVT_ARCHIVE",
                mFolder.filePath(QString::fromLatin1(QTest::currentTestFunction()) + QStringLiteral(".sqlite")).toUtf8());
    }

    // A second Tesmo on the line as the reference, chosen by its port: read at the same moments as the instrument,
    // the run ends, and its identity and calibration date are in the kept record and on the certificate. A Tesmo
    // that reports the instrument's own serial number is refused as its reference, with the message.
    void secondInstrumentAsReference()
    {
        const auto line = tSimPressureSource::Create(0.0);
        tSimTesmoState state;
        state.PressureSource = line;
        state.SensorError.OffsetBar = 0.03;
        state.SensorError.Gain = 1.002;
        tTesmoFrameFixture f(state);
        tSimTesmoState referenceState;
        referenceState.PressureSource = line;
        referenceState.SerialNumber = 44009999;
        referenceState.DateOfCalibration = QDate(2025, 6, 2);
        tSimTesmo reference(referenceState);
        tSimTesmoState twinState = referenceState;
        twinState.SerialNumber = state.SerialNumber;
        tSimTesmo twin(twinState);
        QVERIFY(reference.Start() && twin.Start());
        const int referencePort = reference.PublishOnFreePort();
        const int twinPort = twin.PublishOnFreePort();
        QVERIFY(referencePort > 0 && twinPort > 0);
        QVERIFY(f.Open());
        const QString certificate = mFolder.filePath(QStringLiteral("reference.pdf"));
        const bool opened = InCalibrationWindow(f, [&](QDialog &w) {
            const auto boxes = std::make_shared<tBoxLog>();
            auto *info = Child<QLabel>(w, "lblReferenceInfo");
            Child<QComboBox>(w, "cbReferenceKind")->setCurrentIndex(1);
            AnswerInOrder(boxes, {ReferenceOnPort(twinPort), Ok()}, &w);
            Child<QPushButton>(w, "btnChooseReference")->click();
            QTRY_COMPARE_WITH_TIMEOUT(boxes->Left, 0, cBoxMs);
            QCOMPARE(boxes->Said, QStringList({QStringLiteral("Referenzgerät wählen: COM%1").arg(twinPort),
                                               QStringLiteral("Das Referenzgerät ist der Prüfling selbst.")}));
            QVERIFY(info->text().isEmpty());

            AnswerInOrder(boxes, {ReferenceOnPort(referencePort)}, &w);
            Child<QPushButton>(w, "btnChooseReference")->click();
            QTRY_COMPARE_WITH_TIMEOUT(boxes->Left, 0, cBoxMs);
            QCOMPARE(Child<QComboBox>(w, "cbReferenceKind")->currentIndex(), 1);
            QCOMPARE(Child<QLineEdit>(w, "edtReferenceSerial")->text(), QStringLiteral("44009999"));
            QVERIFY2(info->text().contains(QStringLiteral("44009999")) &&
                         info->text().contains(QLocale().toString(QDate(2025, 6, 2), QLocale::ShortFormat)),
                     qPrintable(info->text()));
            Child<QLineEdit>(w, "edtReferenceCertificate")->setText(QStringLiteral("D-K-15090-2025-11"));

            Start(w, boxes);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(RunToEnd(w, *line));
            QCOMPARE(Child<QLabel>(w, "lblInstruction")->text(), QStringLiteral("Ablauf beendet."));
            QCOMPARE(Child<QTableWidget>(w, "tblPoints")->rowCount(), 3);
            // As found: the instrument's simulated error, read against the reference (0.03 bar + 0.2 % at 8 bar).
            const double error8 = QLocale().toDouble(Child<QTableWidget>(w, "tblPoints")->item(1, 3)->text());
            QVERIFY2(std::abs(error8 - (0.03 + 0.002 * 8)) < 0.002, qPrintable(QString::number(error8)));

            AnswerInOrder(boxes, {SaveAs(certificate)}, &w);
            Child<QPushButton>(w, "btnKeep")->click();
            QTRY_COMPARE_WITH_TIMEOUT(boxes->Left, 0, cBoxMs);
            QVERIFY2(Child<QLabel>(w, "lblVerdict")->text().contains(QStringLiteral("gespeichert")),
                     qPrintable(Child<QLabel>(w, "lblVerdict")->text()));
        });
        QVERIFY(opened);
        if (QTest::currentTestFailed())
            return;

        const std::unique_ptr<tLogArchive> archive = ProgramArchive::Open(tArchiveAccess::Read);
        const QList<tKeptCalibration> history = tKeptCalibrations::History(*archive, tDevice::Tesmo, QStringLiteral("41001234"));
        QCOMPARE(history.size(), 1);
        const QJsonObject kept = history[0].Record.value(QStringLiteral("reference")).toObject();
        QCOMPARE(kept.value(QStringLiteral("serial")).toString(), QStringLiteral("44009999"));
        QCOMPARE(kept.value(QStringLiteral("model")).toString(), QStringLiteral("HTM4100"));
        QCOMPARE(kept.value(QStringLiteral("calibrationDate")).toString(), QStringLiteral("2025-06-02"));
        QCOMPARE(kept.value(QStringLiteral("certificate")).toString(), QStringLiteral("D-K-15090-2025-11"));
        QVERIFY(!history[0].Record.value(QStringLiteral("manualReference")).toBool());
        const QString text = PdfText(certificate);
        for (const QString &expected : {QStringLiteral("44009999"), QStringLiteral("2025-06-02"), history[0].Number})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + text.left(3000)));
    }

    // A Vorla whose adjustment is write-protected: the adjustment asks its question, then the PIN in a box that hides
    // it. Declined, cancelled or a wrong PIN write nothing (and say so); the right PIN writes the offset and span the
    // question named and the protection is on again afterwards; the run as left then finds every error within a tenth
    // of the tolerance.
    void writeProtectedAdjustment()
    {
        const auto line = tSimPressureSource::Create(0.0);
        tVorlaFrameFixture f(tVorlaFrameFixture::State(tSimVorlaState::Vorla, [&](tSimVorlaState &pState) {
            pState.PressureSource = line;
            pState.SensorError.OffsetBar = 0.02;
            pState.SensorError.Gain = 1.001;
            pState.LockAdjustment = true;
        }));
        // The pairing's question while the frame connects is not what is tried here.
        SetMessageBoxHook([](tMessageBoxKind, const QString &, QString &) { return true; });
        const bool connected = f.Open();
        SetMessageBoxHook(nullptr);
        QVERIFY(connected);
        auto untouched = [&] {
            const tSimVorlaState now = f.Sim->State();
            return now.OffsetBar == 0 && now.Span == 1 && now.LockAdjustment;
        };
        const bool opened = InCalibrationWindow(f, [&](QDialog &w) {
            const auto boxes = std::make_shared<tBoxLog>();
            // The reference's values typed in at each point.
            Child<QLineEdit>(w, "edtReferenceType")->setText(QStringLiteral("Druckwaage DW-60"));
            Child<QLineEdit>(w, "edtReferenceSerial")->setText(QStringLiteral("DW-1187"));
            Child<QLineEdit>(w, "edtReferenceCertificate")->setText(QStringLiteral("D-K-15090-2025-11"));
            Child<QLineEdit>(w, "edtReferenceUncertainty")->setText(QStringLiteral("0,002"));
            Start(w, boxes);
            if (QTest::currentTestFailed())
                return;
            QVERIFY(RunToEnd(w, *line));
            auto *adjust = Child<QPushButton>(w, "btnAdjust");
            QVERIFY(adjust->isEnabled());

            const QString question = QStringLiteral("Die Justage von HTM4400 44001234 schreiben?");
            const QString pin = QStringLiteral("Die Justage ist schreibgeschützt. Bitte die PIN eingeben: [masked]");
            struct tCase
            {
                const char *Name;
                QList<tAnswer> Answers;
                QString LastSaid;
            };
            const QList<tCase> refused{
                {"declined", {No()}, question},
                {"no PIN", {Yes(), Pin(QString()), Ok()}, QStringLiteral("Keine PIN eingegeben: nichts geschrieben.")},
                {"wrong PIN", {Yes(), Pin(QStringLiteral("1234")), Ok()}, QStringLiteral("Die Justage konnte nicht geschrieben werden")},
            };
            for (const tCase &refusal : refused) {
                boxes->Said.clear();
                AnswerInOrder(boxes, refusal.Answers, &w);
                adjust->click();
                QTRY_COMPARE_WITH_TIMEOUT(boxes->Left, 0, cBoxMs);
                QVERIFY2(boxes->Said.first().startsWith(question), refusal.Name);
                if (refusal.Answers.size() > 1)
                    QVERIFY2(boxes->Said.at(1) == pin, qPrintable(boxes->Said.join(u'|')));
                QVERIFY2(boxes->Said.last().startsWith(refusal.LastSaid), qPrintable(boxes->Said.join(u'|')));
                QVERIFY2(untouched(), refusal.Name);
                QVERIFY2(adjust->isEnabled(), refusal.Name);
            }

            boxes->Said.clear();
            AnswerInOrder(boxes, {Yes(), Pin(QStringLiteral("5678"))}, &w);
            adjust->click();
            QTRY_COMPARE_WITH_TIMEOUT(boxes->Left, 0, cBoxMs);
            QCOMPARE(boxes->Said.at(1), pin);
            QTRY_VERIFY_WITH_TIMEOUT(!adjust->isEnabled(), cBoxMs);
            QVERIFY2(Child<QLabel>(w, "lblInstruction")->text().startsWith(QStringLiteral("Justage geschrieben.")),
                     qPrintable(Child<QLabel>(w, "lblInstruction")->text()));
            // Written as the question named them, and protected again.
            static const QRegularExpression named(QStringLiteral("Offset: .* → (\\S+) bar\\nSpanne: .* → (\\S+)\\n"));
            const QRegularExpressionMatch values = named.match(boxes->Said.first());
            QVERIFY2(values.hasMatch(), qPrintable(boxes->Said.first()));
            const tSimVorlaState now = f.Sim->State();
            QVERIFY(now.LockAdjustment);
            QVERIFY2(std::abs(now.OffsetBar - QLocale().toDouble(values.captured(1))) < 2e-5 && now.OffsetBar != 0,
                     qPrintable(QString::number(now.OffsetBar)));
            QVERIFY2(std::abs(now.Span - QLocale().toDouble(values.captured(2))) < 2e-7 && now.Span != 1,
                     qPrintable(QString::number(now.Span, 'g', 10)));

            // As left, in the same window and against the same reference: the adjustment leaves every error within a
            // tenth of the tolerance.
            Child<QPushButton>(w, "btnStart")->click();
            QVERIFY(Child<QPushButton>(w, "btnCancelRun")->isEnabled());
            QVERIFY(RunToEnd(w, *line));
            const double tolerance = QLocale().toDouble(Child<QLineEdit>(w, "edtTolerance")->text());
            QVERIFY(tolerance > 0);
            auto *points = Child<QTableWidget>(w, "tblPoints");
            QCOMPARE(points->rowCount(), 3);
            for (int row = 0; row < points->rowCount(); ++row)
                for (const int column : {3, 4}) {
                    const QString error = points->item(row, column)->text();
                    QVERIFY2(std::abs(QLocale().toDouble(error)) <= tolerance / 10, qPrintable(error));
                }
            const QString verdict = Child<QLabel>(w, "lblVerdict")->text();
            QVERIFY2(verdict.startsWith(QStringLiteral("Nach Justage: bestanden")), qPrintable(verdict));
        });
        QVERIFY(opened);
    }

    // A run broken off after its question: no verdict and no adjustment offered; the readings, kept nowhere yet, are
    // not thrown away by the close button without a question.
    void cancelledRun()
    {
        const auto line = tSimPressureSource::Create(0.0);
        tSimTesmoState state;
        state.PressureSource = line;
        state.SensorError.OffsetBar = 0.03;
        tTesmoFrameFixture f(state);
        QVERIFY(f.Open());
        const bool opened = InCalibrationWindow(f, [&](QDialog &w) {
            const auto boxes = std::make_shared<tBoxLog>();
            Child<QLineEdit>(w, "edtReferenceType")->setText(QStringLiteral("Druckwaage DW-60"));
            Child<QLineEdit>(w, "edtReferenceSerial")->setText(QStringLiteral("DW-1187"));
            Child<QLineEdit>(w, "edtReferenceCertificate")->setText(QStringLiteral("D-K-15090-2025-11"));
            Child<QLineEdit>(w, "edtReferenceUncertainty")->setText(QStringLiteral("0.002"));
            Start(w, boxes);
            if (QTest::currentTestFailed())
                return;
            auto *cancel = Child<QPushButton>(w, "btnCancelRun");
            // Declined, the run goes on; confirmed, it ends.
            AnswerInOrder(boxes, {No()}, &w);
            cancel->click();
            QTRY_COMPARE_WITH_TIMEOUT(boxes->Left, 0, cBoxMs);
            QCOMPARE(boxes->Said.last(), QStringLiteral("Die laufende Prüfung abbrechen?"));
            QVERIFY(cancel->isEnabled());
            AnswerInOrder(boxes, {Yes()}, &w);
            cancel->click();
            QTRY_COMPARE_WITH_TIMEOUT(boxes->Left, 0, cBoxMs);
            QCOMPARE(Child<QLabel>(w, "lblInstruction")->text(), QStringLiteral("Abgebrochen."));
            QVERIFY(!cancel->isEnabled());
            QVERIFY(!Child<QPushButton>(w, "btnAdjust")->isEnabled());
            const QString verdict = Child<QLabel>(w, "lblVerdict")->text();
            QVERIFY2(verdict.startsWith(QStringLiteral("Bei Eingang: keine Aussage – abgebrochen")), qPrintable(verdict));
            // Closing asks first; declined, the window stays.
            AnswerInOrder(boxes, {No()}, &w);
            w.reject();
            QTRY_COMPARE_WITH_TIMEOUT(boxes->Left, 0, cBoxMs);
            QVERIFY2(boxes->Said.last().startsWith(QStringLiteral("Die Ablesungen dieser Prüfung sind nicht gespeichert.")),
                     qPrintable(boxes->Said.last()));
            QVERIFY(w.isVisible());
        });
        QVERIFY(opened);
    }

    // "Verlauf…": the instrument's checks only (not another instrument's, nor one of another family with the same
    // serial number). A check without an adjustment cannot be undone; one that wrote an adjustment asks first,
    // naming the old and new offset and span: declined, nothing is written; accepted, the values before it are
    // written back and the archive's journal has the undoing.
    void undoFromHistory()
    {
        const QString serial = QStringLiteral("41001234");
        const tKeptCalibration plain = Kept(tDevice::Tesmo, serial, false);
        const tKeptCalibration adjusted = Kept(tDevice::Tesmo, serial, true, {0.01, 1.001}, {-0.02, 0.999});
        Kept(tDevice::Tesmo, QStringLiteral("41009999"), true, {0.0, 1.0}, {0.01, 1.0});
        Kept(tDevice::Vorla, serial, true, {0.0, 1.0}, {0.01, 1.0});
        tSimTesmoState state;
        state.OffsetBar = -0.02;
        state.Span = 0.999;
        tTesmoFrameFixture f(state);
        QVERIFY(f.Open());
        auto adjustmentIs = [&](double pOffset, double pSpan) {
            const tSimTesmoState now = f.Sim.State();
            return std::abs(now.OffsetBar - pOffset) < 1e-9 && std::abs(now.Span - pSpan) < 1e-9;
        };
        bool shown = false;
        const bool opened = InCalibrationWindow(f, [&](QDialog &w) {
            OnNextModal(
                [&](QWidget *pHistory) {
                    const auto close = qScopeGuard([pHistory] { pHistory->close(); });
                    QCOMPARE(pHistory->objectName(), QStringLiteral("dlgCalibrationHistory"));
                    shown = true;
                    auto *table = Child<QTableWidget>(*pHistory, "tblHistory");
                    auto *undo = Child<QPushButton>(*pHistory, "btnUndo");
                    QCOMPARE(table->rowCount(), 2);
                    auto rowOf = [&](const QString &pNumber) {
                        for (int row = 0; row < table->rowCount(); ++row)
                            if (table->item(row, 1)->text() == pNumber)
                                return row;
                        return -1;
                    };
                    QVERIFY(rowOf(plain.Number) >= 0 && rowOf(adjusted.Number) >= 0);
                    table->selectRow(rowOf(plain.Number));
                    QVERIFY(!undo->isEnabled());
                    table->selectRow(rowOf(adjusted.Number));
                    QVERIFY(undo->isEnabled());

                    const auto boxes = std::make_shared<tBoxLog>();
                    AnswerInOrder(boxes, {No()}, pHistory);
                    undo->click();
                    QTRY_COMPARE_WITH_TIMEOUT(boxes->Left, 0, cBoxMs);
                    QCOMPARE(boxes->Said.first(),
                             QStringLiteral("Die Justage von HTM4100 41001234 vor der Kalibrierung %1 zurückschreiben?\n\n"
                                            "Offset: -0,02000 → 0,01000 bar\nSpanne: 0,9990000 → 1,0010000")
                                 .arg(adjusted.Number));
                    QVERIFY(adjustmentIs(-0.02, 0.999));
                    QCOMPARE(UndoEntries(), 0);

                    AnswerInOrder(boxes, {Yes(), Ok()}, pHistory);
                    undo->click();
                    QTRY_COMPARE_WITH_TIMEOUT(boxes->Left, 0, cBoxMs);
                    QCOMPARE(boxes->Said.last(), QStringLiteral("Zurückgeschrieben: Offset 0,01000 bar, Spanne 1,0010000."));
                    QVERIFY(adjustmentIs(0.01, 1.001));
                    QCOMPARE(UndoEntries(), 1);
                    const std::unique_ptr<tLogArchive> archive = ProgramArchive::Open(tArchiveAccess::Read);
                    QCOMPARE(archive->Journal().last().SubjectId, adjusted.Id);
                },
                &w);
            Child<QPushButton>(w, "btnHistory")->click();
        });
        QVERIFY(opened);
        QVERIFY(shown);
    }

private:
    QTemporaryDir mFolder;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestCalibrationWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestCalibrationWindow.moc"
