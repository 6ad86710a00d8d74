// The "Prüfung" tab with a test program: chosen, its inputs typed ("0,2" and "0.2" alike), its phases found on the
// curve and drawn as bands, a phase start moved by typing and by a range dragged on the chart, each phase's result
// and the verdict on top, the free evaluation back when no program is chosen, and the protocol that names what the
// rule book requires before it is written. The window speaks both languages with what was typed kept.

#include "analysis/TestEvaluation.h"
#include "core/DateTime.h"
#include "export/LogHeaderInfo.h"
#include "export/LogValueLists.h"
#include "report/TestProtocol.h"
#include "tests/support/ProgramCurves.h"
#include "ui/common/Language.h"
#include "ui/controls/QnNumberEdit.h"
#include "ui/logger/LogChart.h"
#include "ui/logger/LogProgramFields.h"
#include "ui/logger/LogTestPanel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

constexpr double cStart = 46000.25; // 2025-12-09 06:00

struct tLog
{
    tLogHeaderInfo Header;
    tLogValueLists Lists;
};

std::unique_ptr<tLog> MakeLog(const tProgramCurve &pCurve)
{
    auto log = std::make_unique<tLog>();
    log->Header.HasStartStop = true;
    log->Header.TimestampStart = cStart;
    log->Header.PressureUnitName = pCurve.Unit;
    log->Lists.PressureUnitName = log->Lists.PressureCaption = pCurve.Unit;
    log->Lists.TemperatureUnitName = QStringLiteral("°C");
    log->Lists.Measurand = 1;
    log->Lists.AddCategory(vkPressure);
    for (const auto &[seconds, value] : pCurve.Values()) {
        log->Lists.mMesswertlisteZeit << cStart + seconds / cSecondsPerDay;
        log->Lists.mMesswertlisteDruck << value;
        log->Lists.mMesswertlisteTemperatur << 20.0;
    }
    return log;
}

tProgramCase Case(const QString &pName)
{
    for (const tProgramCase &programCase : ProgramCases())
        if (programCase.Name == pName)
            return programCase;
    return {};
}

void Type(QWidget *pField, const QString &pText)
{
    auto *line = qobject_cast<QLineEdit *>(pField);
    QVERIFY(line);
    line->clear();
    QTest::keyClicks(line, pText);
}

} // namespace

class TestProgramTab : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { tLanguage::SetLanguage(QStringLiteral("de"), false); }

    void init()
    {
        mPanel = std::make_unique<tLogTestPanel>();
        mPanel->resize(1200, 800);
        mPanel->show();
    }

    void cleanup()
    {
        mPanel.reset();
        mLog.reset();
        tLanguage::SetLanguage(QStringLiteral("de"), false);
    }

    void programJudgesTheLog()
    {
        mLog = MakeLog(Case(QStringLiteral("gas tightness passes")).Curve);
        mPanel->SetLog(&mLog->Header, &mLog->Lists, 0);
        tLogProgramFields *fields = mPanel->ProgramFields();
        QVERIFY(fields->ChooseProgram(QStringLiteral("trgi-tightness")));
        // Without the volume the program cannot time its phases: it says what is missing.
        QVERIFY(!mPanel->Evaluation().Valid);
        QVERIFY2(mPanel->Evaluation().Error.contains(QStringLiteral("Leitungsvolumen")), qPrintable(mPanel->Evaluation().Error));
        Type(fields->InputField(QStringLiteral("volume")), QStringLiteral("50"));
        Type(fields->InputField(QStringLiteral("section")), QStringLiteral("Keller"));
        const tTestEvaluation &e = mPanel->Evaluation();
        QVERIFY2(e.Valid, qPrintable(e.Error));
        QCOMPARE(e.Verdict, tVerdict::Pass);
        // The free tests make room for the program; its phases are bands on the chart, their starts in the fields.
        QVERIFY(!mPanel->findChild<QGroupBox *>(QStringLiteral("grpTestProgram"))->isHidden());
        QVERIFY(mPanel->findChild<QWidget *>(QStringLiteral("chkPressureTest"))->isHidden() ||
                !mPanel->findChild<QWidget *>(QStringLiteral("chkPressureTest"))->isVisibleTo(mPanel.get()));
        QCOMPARE(mPanel->Chart()->Bands().size(), 2);
        QCOMPARE(mPanel->Chart()->PeriodFirst(), -1);
        QCOMPARE(fields->PhaseStartField(1)->placeholderText(), QStringLiteral("09.12.2025 06:11:00"));
        const QString verdict = mPanel->findChild<QLabel *>(QStringLiteral("lblTestVerdict"))->text();
        QVERIFY2(verdict.contains(QStringLiteral("Ergebnis der Prüfung: BESTANDEN")), qPrintable(verdict));
        const QString figures = mPanel->findChild<QLabel *>(QStringLiteral("lblTestFigures"))->text();
        QVERIFY2(figures.contains(QStringLiteral("Phase 2: Prüfzeit")), qPrintable(figures));

        // A start typed moves the phase, and those after it.
        Type(fields->PhaseStartField(0), QStringLiteral("2025-12-09 06:02:00"));
        emit fields->PhaseStartField(0)->editingFinished();
        QCOMPARE(qRound((mPanel->Evaluation().Phases[1].Start - cStart) * cSecondsPerDay), 720);
        QCOMPARE(mPanel->Evaluation().Phases[0].StartSource, tPhaseResult::tStartSource::Moved);
        // A range dragged on the chart starts the phase chosen last.
        QTest::mouseClick(fields->PhaseStartField(1), Qt::LeftButton);
        emit mPanel->Chart()->PeriodPicked(240, 250); // row 240: 1200 s
        QCOMPARE(qRound((mPanel->Evaluation().Phases[1].Start - cStart) * cSecondsPerDay), 1200);
        // The log ends before the moved test time does: never a pass.
        QCOMPARE(mPanel->Evaluation().Verdict, tVerdict::Undetermined);
        Type(fields->PhaseStartField(1), QStringLiteral("06:20"));
        emit fields->PhaseStartField(1)->editingFinished();
        QVERIFY(!mPanel->Evaluation().Valid);
        QVERIFY2(mPanel->Evaluation().Error.contains(QStringLiteral("keine Zeit des Logs")), qPrintable(mPanel->Evaluation().Error));

        // No program: the free evaluation again.
        QVERIFY(fields->ChooseProgram(QString()));
        QVERIFY(mPanel->findChild<QWidget *>(QStringLiteral("chkPressureTest"))->isVisibleTo(mPanel.get()));
        QVERIFY(mPanel->Evaluation().Valid);
        QVERIFY(mPanel->Evaluation().Phases.isEmpty());
        QCOMPARE(mPanel->Chart()->Bands().size(), 0);
    }

    // Every number field of a program takes "0,2" and "0.2" alike.
    void numbersTakeEitherSeparator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("comma") << "0,2";
        QTest::newRow("point") << "0.2";
    }

    void numbersTakeEitherSeparator()
    {
        QFETCH(QString, text);
        mLog = MakeLog(Case(QStringLiteral("drinking water fails")).Curve);
        mPanel->SetLog(&mLog->Header, &mLog->Lists, 0);
        tLogProgramFields *fields = mPanel->ProgramFields();
        QVERIFY(fields->ChooseProgram(QStringLiteral("en806-water")));
        Type(fields->InputField(QStringLiteral("allowedDrop")), text);
        Type(fields->InputField(QStringLiteral("section")), QStringLiteral("Bad"));
        QVERIFY2(mPanel->Evaluation().Valid, qPrintable(mPanel->Evaluation().Error));
        QCOMPARE(mPanel->Evaluation().Verdict, tVerdict::Fail);
        const QString verdict = mPanel->findChild<QLabel *>(QStringLiteral("lblTestVerdict"))->text();
        QVERIFY2(verdict.contains(QStringLiteral("NICHT BESTANDEN")), qPrintable(verdict));
    }

    // The rule book's protocol names what it lacks; the language changes with what was typed kept.
    void protocolFieldsAndLanguage()
    {
        mLog = MakeLog(Case(QStringLiteral("contraction extended then passes")).Curve);
        mLog->Header.Serial = QStringLiteral("41001234");
        mPanel->SetLog(&mLog->Header, &mLog->Lists, 1);
        tLogProgramFields *fields = mPanel->ProgramFields();
        QVERIFY(fields->ChooseProgram(QStringLiteral("w400-contraction")));
        const tProgramCase contraction = Case(QStringLiteral("contraction extended then passes"));
        for (auto it = contraction.Inputs.begin(); it != contraction.Inputs.end(); ++it)
            Type(fields->InputField(it.key()), QLocale().toString(it.value()));
        Type(fields->findChild<QLineEdit *>(QStringLiteral("edtProgramRange")), QStringLiteral("25"));
        Type(fields->findChild<QLineEdit *>(QStringLiteral("edtProgramAccuracy")), QStringLiteral("0,025"));
        Type(fields->InputField(QStringLiteral("section")), QStringLiteral("Los 3"));
        QCOMPARE(mPanel->Evaluation().Verdict, tVerdict::Pass);
        QCOMPARE(mPanel->Evaluation().Phases[3].Extensions, 1);
        tProtocolData data = mPanel->ProtocolData();
        data.Parties = {};
        QCOMPARE(tTestProtocol::MissingFields(data),
                 (QStringList{"Prüfer", "Anlage / Ort", "Prüfobjekt", "Sachkundige Person"}));
        data.Parties.Technician = data.Parties.Site = data.Parties.Object = QStringLiteral("x");
        QCOMPARE(tTestProtocol::MissingFields(data), QStringList{"Sachkundige Person"});

        tLanguage::SetLanguage(QStringLiteral("en"), false);
        // The windows are told of the language by an event of their own.
        QCoreApplication::processEvents();
        QCOMPARE(qobject_cast<QLineEdit *>(fields->InputField(QStringLiteral("section")))->text(), QStringLiteral("Los 3"));
        QCOMPARE(fields->ProgramChoice()->currentText(), QStringLiteral("Water main, PE: contraction method"));
        QCOMPARE(mPanel->Evaluation().Verdict, tVerdict::Pass);
        const QString verdict = mPanel->findChild<QLabel *>(QStringLiteral("lblTestVerdict"))->text();
        QVERIFY2(verdict.contains(QStringLiteral("Result of the test: PASSED")), qPrintable(verdict));
    }

private:
    std::unique_ptr<tLog> mLog;
    std::unique_ptr<tLogTestPanel> mPanel;
};

QTEST_MAIN(TestProgramTab)

#include "TestProgramTab.moc"
