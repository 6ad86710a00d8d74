// The test programs as data: the shipped files read, a file that is no program refused whole with its line and
// column, a folder that replaces and adds programs, the expressions of durations and limits, and every shipped
// program judging synthetic curves with known verdicts.

#include "analysis/PhaseTiming.h"
#include "analysis/ProgramExpression.h"
#include "analysis/TestEvaluation.h"
#include "analysis/TestProgramLibrary.h"
#include "core/DateTime.h"
#include "export/LogHeaderInfo.h"
#include "export/LogValueLists.h"
#include "tests/support/ProgramCurves.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonArray>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <functional>

namespace
{
// The log's time column counts in days, so every sample time is this value plus seconds divided by
// cSecondsPerDay, and the tests turn times back into seconds the same way.
constexpr double cStart = 46000.25; // a day in 2025, 06:00

// The pair the evaluator takes: a header and the value lists built from one synthetic curve.
struct tSyntheticLog
{
    tLogHeaderInfo Header;
    tLogValueLists Lists;
};

// Each (seconds, value) sample becomes one row: 60 s lands at cStart + 60 / cSecondsPerDay, with
// the curve's value as pressure and a constant 20 °C. The unit goes into the header and into both
// the unit name and the caption of the lists, and a unit containing "SF6" picks measurand 6
// instead of 1.
tSyntheticLog MakeLog(const tProgramCurve &pCurve)
{
    tSyntheticLog log;
    const bool sf6 = pCurve.Unit.contains(QLatin1String("SF6"));
    log.Header.PressureUnitName = pCurve.Unit;
    log.Lists.PressureUnitName = log.Lists.PressureCaption = pCurve.Unit;
    log.Lists.TemperatureUnitName = QStringLiteral("°C");
    log.Lists.Measurand = sf6 ? 6 : 1;
    log.Lists.AddCategory(vkPressure);
    for (const auto &[seconds, value] : pCurve.Values()) {
        log.Lists.mMesswertlisteZeit << cStart + seconds / cSecondsPerDay;
        log.Lists.mMesswertlisteDruck << value;
        log.Lists.mMesswertlisteTemperatur << 20.0;
    }
    return log;
}

// A function-local static, so the library is loaded once, on the first call, and shared by every
// test. With no folders given it holds only the shipped programs, and foldersReplaceAndAdd
// measures against that count.
const tTestProgramLibrary &Shipped()
{
    static const tTestProgramLibrary library = tTestProgramLibrary::LoadFolders({});
    return library;
}

// Copies one case into evaluator settings. The program is looked up by id and may be empty if no
// shipped program has that id, which verdicts checks before evaluating.
tTestSettings SettingsOf(const tProgramCase &pCase)
{
    tTestSettings settings;
    settings.Program = Shipped().Find(pCase.Program);
    settings.Inputs = pCase.Inputs;
    settings.Texts = pCase.Texts;
    settings.Range = pCase.Range;
    settings.Accuracy = pCase.Accuracy;
    return settings;
}

// The verdict as a word, the form the cases and the JSON carry, so verdicts can compare strings.
QString Word(tVerdict pVerdict)
{
    return tTestSection::VerdictWord(pVerdict);
}

// A small valid program, for the refusals below to break one thing each.
QByteArray ValidProgram()
{
    return R"({
  "format": "velk-qvt-test-program",
  "formatVersion": 1,
  "id": "mine",
  "name": "Mine",
  "ruleBook": "Haus",
  "testType": "Prüfung",
  "pressureUnit": "bar",
  "inputs": [{"name": "duration", "label": "Dauer", "kind": "number"}],
  "phases": [{"id": "hold", "name": "Halten", "minutes": "duration", "criterion": {"kind": "maxDrop", "value": 0.1}}]
})";
}
} // namespace

// Registers the case type so a QTest data column can hold it.
Q_DECLARE_METATYPE(tProgramCase)

class TestTestPrograms : public QObject
{
    Q_OBJECT

private slots:
    // German is the default for all tests, since the expected messages read "Zeile" and "Spalte".
    // Tests that switch the locale set it back to this.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void shippedProgramsAreRead()
    {
        // On failure the message lists every load error, one per line.
        QVERIFY2(Shipped().Errors().isEmpty(), qPrintable(Shipped().Errors().join(QLatin1Char('\n'))));
        QStringList ids;
        for (const auto &program : Shipped().Programs())
            ids << program->Id;
        // The exact order is expected, so a new shipped file means adding its id here at its
        // place.
        QCOMPARE(ids, (QStringList{"en1610-air", "en806-air", "en806-water", "free-hold", "sf6-compartment",
                                   "trgi-strength", "trgi-tightness", "w400-contraction", "w400-standard"}));
        // Their texts in both languages.
        for (const auto &program : Shipped().Programs()) {
            QVERIFY2(!program->Name.German.isEmpty() && !program->Name.English.isEmpty(), qPrintable(program->Id));
            for (const tProgramPhase &phase : program->Phases)
                QVERIFY2(!phase.Name.German.isEmpty() && !phase.Name.English.isEmpty(), qPrintable(phase.Id));
        }
        // Every text of the shipped files in every language of the program: each {"de": …} has all seven.
        const QStringList languages{"de", "en", "es", "fr", "it", "ru", "pl"};
        // Each entry is a file-relative path plus the language code that is missing or blank
        // there.
        QStringList lacking;
        // The lambda is held in a std::function so it can call itself. Arrays add their index to
        // the path and objects add their key.
        const std::function<void(const QJsonValue &, const QString &)> walk = [&](const QJsonValue &pValue,
                                                                                  const QString &pPath) {
            if (pValue.isArray()) {
                const QJsonArray array = pValue.toArray();
                for (qsizetype i = 0; i < array.size(); ++i)
                    walk(array.at(i), pPath + QStringLiteral("/%1").arg(i));
            } else if (pValue.isObject()) {
                const QJsonObject object = pValue.toObject();
                // An object with a "de" key counts as a text. It is checked for all seven codes
                // and not walked further.
                if (object.contains(QStringLiteral("de"))) {
                    for (const QString &code : languages)
                        if (object.value(code).toString().trimmed().isEmpty())
                            lacking << pPath + QLatin1Char(' ') + code;
                    return;
                }
                for (auto it = object.begin(); it != object.end(); ++it)
                    walk(it.value(), pPath + QLatin1Char('/') + it.key());
            }
        };
        // Reads the raw resource files rather than the parsed library, so texts are checked as
        // written, including languages the program structures may not expose.
        for (const QString &name : QDir(QStringLiteral(":/test-programs")).entryList({QStringLiteral("*.json")})) {
            QFile file(QStringLiteral(":/test-programs/") + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            // A file that fails to parse yields an empty object and adds nothing here. Such a file
            // is caught by the errors check above instead.
            walk(QJsonDocument::fromJson(file.readAll()).object(), name);
        }
        QVERIFY2(lacking.isEmpty(), qPrintable(lacking.join(QLatin1Char('\n'))));
    }

    // A program's words in the interface's language, English where the file lacks that one, German where it has
    // only German.
    void textsShownInTheInterfacesLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("name");
        QTest::newRow("German") << "de_DE" << "Gasinstallation: Dichtheitsprüfung";
        QTest::newRow("English") << "en_GB" << "Gas installation: tightness test";
        QTest::newRow("French") << "fr_FR" << "Installation de gaz : essai d'étanchéité";
        QTest::newRow("Russian") << "ru_RU" << "Газовая установка: испытание на герметичность";
        QTest::newRow("Polish") << "pl_PL" << "Instalacja gazowa: próba szczelności";
        // Dutch is absent from the file, so the English name is expected.
        QTest::newRow("a language the program lacks") << "nl_NL" << "Gas installation: tightness test";
    }

    void textsShownInTheInterfacesLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, name);
        const auto program = Shipped().Find(QStringLiteral("trgi-tightness"));
        QVERIFY(program);
        // Shown() follows the default locale. The locale is restored before any QCOMPARE, because
        // a failing comparison returns early and would otherwise leave later tests in the wrong
        // language.
        QLocale::setDefault(QLocale(locale));
        const QString shown = program->Name.Shown();
        // A text with German and Italian only: no English is available to fall back to, so every
        // non-Italian locale must show the German.
        tProgramText partial;
        partial.German = QStringLiteral("nur Deutsch");
        partial.Others.insert(QStringLiteral("it"), QStringLiteral("solo italiano"));
        const QString fallback = partial.Shown();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(shown, name);
        // No row is Italian, so each row expects the German fallback. The Italian branch only
        // matters if such a row is added.
        QCOMPARE(fallback, locale.startsWith(u"it") ? QStringLiteral("solo italiano") : QStringLiteral("nur Deutsch"));
    }

    void refusedWithLineAndColumn_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        const QByteArray valid = ValidProgram();
        // Each row changes the valid program in one place. QByteArray::replace swaps every
        // occurrence, so each pFrom used here is a string that occurs once.
        auto with = [&](const char *pFrom, const char *pTo) {
            QByteArray json = valid;
            json.replace(pFrom, pTo);
            return json;
        };
        QTest::newRow("no JSON") << with("\"id\": \"mine\",", "\"id\" \"mine\",")
                                 << "p.json, Zeile 4, Spalte 9: kein JSON: Doppelpunkt nach dem Namen fehlt";
        QTest::newRow("a later version") << with("\"formatVersion\": 1", "\"formatVersion\": 2")
                                         << "p.json, Zeile 3, Spalte 20: Formatversion 2 ist unbekannt";
        QTest::newRow("no version") << with("\"formatVersion\": 1", "\"formatVersion\": \"1\"")
                                    << "p.json, Zeile 3, Spalte 20: „formatVersion“ muss eine ganze Zahl";
        // Column 13 is where the value of "format" begins: two spaces, the 8-character key, a
        // colon and a space come first.
        QTest::newRow("not a program") << with("velk-qvt-test-program", "velk-qvt-profile")
                                       << "p.json, Zeile 2, Spalte 13: kein Prüfprogramm";
        QTest::newRow("a key misspelt") << with("\"criterion\"", "\"criterium\"")
                                        << "p.json, Zeile 10, Spalte 83: unbekannter Schlüssel „criterium“";
        QTest::newRow("a key twice") << with("\"name\": \"Mine\",", "\"name\": \"Mine\", \"name\": \"Meins\",")
                                     << "p.json, Zeile 5, Spalte 19: der Schlüssel „name“ steht zweimal";
        QTest::newRow("a name no input has") << with("\"minutes\": \"duration\"", "\"minutes\": \"length\"")
                                             << "p.json, Zeile 10, Spalte 58: „minutes“ kennt den Namen „length“";
        QTest::newRow("an expression that does not parse")
            << with("\"minutes\": \"duration\"", "\"minutes\": \"(10 +\"")
            << "p.json, Zeile 10, Spalte 58: Ausdruck „(10 +“: Ausdruck endet zu früh";
        QTest::newRow("an unknown criterion") << with("\"kind\": \"maxDrop\"", "\"kind\": \"maxdrop\"")
                                              << "p.json, Zeile 10, Spalte 92: „kind“: eines von";
        QTest::newRow("a reserved input name") << with("\"name\": \"duration\"", "\"name\": \"drop\"")
                                               << "p.json, Zeile 9, Spalte 23: der Name „drop“ ist schon vergeben";
        QByteArray phaseless = valid.left(valid.indexOf("\"phases\"")) + "\"phases\": []\n}";
        // Messages are matched by prefix, so this and other expectations may stop mid-sentence.
        QTest::newRow("no phases") << phaseless << "p.json, Zeile 10, Spalte 13: ein Prüfprogramm braucht mindestens";
    }

    void refusedWithLineAndColumn()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        try {
            // Reading must throw. Reaching QFAIL means the broken text was accepted, and an
            // exception of another type escapes and fails the test as well.
            tTestProgram::Read(json, QStringLiteral("p.json"));
            QFAIL("read");
        } catch (const eTestProgramError &error) {
            QVERIFY2(error.Message().startsWith(expected), qPrintable(error.Message()));
        }
    }

    // A folder of the team's or the user's replaces a shipped program by its id and adds its own; a file that is no
    // program is left out whole and told.
    void foldersReplaceAndAdd()
    {
        // Both folders and their files are removed when the directories go out of scope.
        QTemporaryDir shared, user;
        QVERIFY(shared.isValid() && user.isValid());
        auto write = [](const QString &pPath, const QByteArray &pBytes) {
            QFile file(pPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(pBytes);
        };
        const QByteArray mine = ValidProgram();
        write(shared.filePath(QStringLiteral("mine.json")), mine);
        QByteArray corrected = mine;
        // The same program, given the id of a shipped one. Its German name stays "Mine", which
        // shows below that the user's file won.
        corrected.replace("\"id\": \"mine\"", "\"id\": \"trgi-tightness\"");
        write(user.filePath(QStringLiteral("corrected.json")), corrected);
        // Truncated JSON, the one error expected. The .txt file is not a .json and must produce no
        // error.
        write(user.filePath(QStringLiteral("broken.json")), "{\"format\": \"velk-qvt-test-program\",");
        write(user.filePath(QStringLiteral("notes.txt")), "not a program");

        const tTestProgramLibrary library = tTestProgramLibrary::LoadFolders({shared.path(), user.path()});
        // One more than shipped: "mine" is added, while "corrected.json" replaces a program
        // instead of adding one.
        QCOMPARE(library.Programs().size(), Shipped().Programs().size() + 1);
        QVERIFY(library.Find(QStringLiteral("mine")));
        QCOMPARE(library.Find(QStringLiteral("trgi-tightness"))->Name.German, QStringLiteral("Mine"));
        // Origin names the file the replacing program came from.
        QCOMPARE(library.Find(QStringLiteral("trgi-tightness"))->Origin, user.filePath(QStringLiteral("corrected.json")));
        QCOMPARE(library.Errors().size(), 1);
        QVERIFY2(library.Errors().first().startsWith(user.filePath(QStringLiteral("broken.json")) + QStringLiteral(", Zeile 1")),
                 qPrintable(library.Errors().first()));
    }

    void expressions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        // With volume 150, the check 150 < 100 fails and 150 < 200 holds, giving 30.
        QTest::newRow("volume class") << "if(volume < 100, 10, if(volume < 200, 30, 60))" << 30.0;
        // With mdp 10, both 1.5 · 10 and 10 + 5 are 15.
        QTest::newRow("surge") << "min(1.5 * mdp, mdp + 5)" << 15.0;
        // DN 300, LC: 0.01354 · DN min, rounded up.
        QTest::newRow("sewer time") << "ceil(ln(100 / (100 - 15)) / min(12 / dn, 0.058))" << 5.0;
        // The ceiling of a product that is whole on paper must give 30, not step up to 31.
        QTest::newRow("a whole number stays whole") << "ceil(0.1 * 30 / 0.1)" << 30.0;
        // Power binds tighter than unary minus: -(2²) = -4, and 3 · 0 adds nothing.
        QTest::newRow("power and sign") << "-2^2 + 3 * (1 - 1)" << -4.0;
        // 150 >= 150 and !(10 == 11) both hold, so the && is true and the || yields 1: truth
        // evaluates to 1.
        QTest::newRow("logic") << "volume >= 150 && !(mdp == 11) || 0" << 1.0;
    }

    void expressions()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        const tProgramExpression expression = tProgramExpression::Parse(text);
        QCOMPARE(expression.Evaluate({{"volume", 150}, {"mdp", 10}, {"dn", 300}}), expected);
    }

    void expressionsThatCannotBe_data()
    {
        QTest::addColumn<QString>("text");
        // Only mdp is supplied below, so volume is unknown.
        QTest::newRow("a name not given") << "volume * 2";
        // With mdp 10 the divisor is 0.
        QTest::newRow("a division by zero") << "1 / (mdp - 10)";
        // ln(-10) has no real value.
        QTest::newRow("the logarithm of a negative number") << "ln(-mdp)";
    }

    void expressionsThatCannotBe()
    {
        QFETCH(QString, text);
        QVERIFY_THROWS_EXCEPTION(eException, tProgramExpression::Parse(text).Evaluate({{"mdp", 10}}));
        // Nothing a file can write runs away with the stack.
        QVERIFY_THROWS_EXCEPTION(eException, tProgramExpression::Parse(QString(500, u'(') + "1" + QString(500, u')')));
    }

    // Every shipped program against curves whose verdict the rule book gives.
    void verdicts_data()
    {
        QTest::addColumn<tProgramCase>("programCase");
        // One row per case, named after the case so a failure names the curve.
        for (const tProgramCase &programCase : ProgramCases())
            QTest::newRow(qPrintable(programCase.Name)) << programCase;
    }

    void verdicts()
    {
        QFETCH(tProgramCase, programCase);
        const tSyntheticLog log = MakeLog(programCase.Curve);
        const tTestSettings settings = SettingsOf(programCase);
        QVERIFY(settings.Program);
        // The failure message gathers the overall verdict, its reason and each phase's id, verdict
        // and reason.
        const tTestEvaluation e = tTestEvaluator::Evaluate(log.Header, log.Lists, settings);
        QVERIFY2(e.Valid, qPrintable(e.Error));
        QStringList phases;
        for (const tPhaseResult &phase : e.Phases)
            phases << QStringLiteral("%1: %2 (%3)").arg(phase.Id, Word(phase.Verdict), phase.Reason);
        const QString shown = QStringLiteral("%1 – %2\n%3").arg(Word(e.Verdict), e.VerdictReason, phases.join(u'\n'));
        QVERIFY2(Word(e.Verdict) == programCase.Verdict, qPrintable(shown));
        // Extensions count across all phases and must total the case's expectation.
        int extensions = 0;
        for (const tPhaseResult &phase : e.Phases)
            extensions += phase.Extensions;
        QVERIFY2(extensions == programCase.Extensions, qPrintable(shown));
        // The JSON carries the phases in their order with the verdict of the whole.
        const QJsonObject json = tTestSection::Json(e.Sections);
        QCOMPARE(json.value(QStringLiteral("verdict")).toString(), programCase.Verdict);
        QCOMPARE(json.value(QStringLiteral("phases")).toArray().size(), e.Phases.size());
    }

    // The phases found on the curve, and moved by hand: a later start moves the phases after it.
    void phaseStartsFoundAndMoved()
    {
        // The first case is the tightness curve. Its phases are found at 60 s and 660 s, with the
        // second ending at 1260 s, so each lasts 600 s.
        tProgramCase tightness = ProgramCases().first();
        const tSyntheticLog log = MakeLog(tightness.Curve);
        tTestSettings settings = SettingsOf(tightness);
        tTestEvaluation e = tTestEvaluator::Evaluate(log.Header, log.Lists, settings);
        QCOMPARE(e.Phases.size(), 2);
        QCOMPARE(e.Phases[0].StartSource, tPhaseResult::tStartSource::Found);
        QCOMPARE(qRound((e.Phases[0].Start - cStart) * cSecondsPerDay), 60);
        QCOMPARE(qRound((e.Phases[1].Start - cStart) * cSecondsPerDay), 660);
        QCOMPARE(qRound((e.Phases[1].End - cStart) * cSecondsPerDay), 1260);

        // Moving the first start to 120 s moves the second phase by the same 60 s: 660 becomes
        // 720.
        settings.PhaseStarts = {cStart + 120 / cSecondsPerDay};
        e = tTestEvaluator::Evaluate(log.Header, log.Lists, settings);
        QCOMPARE(e.Phases[0].StartSource, tPhaseResult::tStartSource::Moved);
        QCOMPARE(qRound((e.Phases[1].Start - cStart) * cSecondsPerDay), 720);
        // Moved past the log's end, the test phase is cut off: never passed.
        settings.PhaseStarts = {std::nullopt, cStart + 1000 / cSecondsPerDay};
        e = tTestEvaluator::Evaluate(log.Header, log.Lists, settings);
        QCOMPARE(e.Phases[1].Verdict, tVerdict::Undetermined);
        QCOMPARE(e.Verdict, tVerdict::Undetermined);
    }

    // A test run live is fed phase by phase: a phase whose end lies ahead is running and decides nothing yet.
    void liveRunPhaseByPhase()
    {
        tProgramCase tightness = ProgramCases().first();
        tSyntheticLog log = MakeLog(tightness.Curve);
        tTestSettings settings = SettingsOf(tightness);
        // In live mode, a log that ends early reads as a phase still running rather than cut off.
        settings.Live = true;
        // Full copies of the columns, since each pass below rebuilds the truncated lists from
        // them.
        const tLogTimeColumn times = log.Lists.mMesswertlisteZeit;
        const QList<tExtended> values = log.Lists.mMesswertlisteDruck;
        struct tAt
        {
            double Seconds;
            tPhaseResult::tState First, Second;
            tVerdict Verdict;
        };
        // At 300 s the first phase (60–660 s) runs and the second waits. At 900 s the second
        // (660–1260 s) runs. At 1300 s both are done and the verdict is decided.
        for (const tAt &at : {tAt{300, tPhaseResult::tState::Running, tPhaseResult::tState::Pending, tVerdict::None},
                              tAt{900, tPhaseResult::tState::Done, tPhaseResult::tState::Running, tVerdict::None},
                              tAt{1300, tPhaseResult::tState::Done, tPhaseResult::tState::Done, tVerdict::Pass}}) {
            // A copy per pass, so every cut starts from the whole log. Only time and pressure are
            // trimmed.
            tSyntheticLog sofar = log;
            sofar.Lists.mMesswertlisteZeit.clear();
            sofar.Lists.mMesswertlisteDruck.clear();
            // Keeps every sample up to and including the cut time.
            for (qsizetype i = 0; i < times.size() && times[i] <= cStart + at.Seconds / cSecondsPerDay; ++i) {
                sofar.Lists.mMesswertlisteZeit << times[i];
                sofar.Lists.mMesswertlisteDruck << values[i];
            }
            const tTestEvaluation e = tTestEvaluator::Evaluate(sofar.Header, sofar.Lists, settings);
            QVERIFY2(e.Valid, qPrintable(e.Error));
            QCOMPARE(e.Phases[0].State, at.First);
            QCOMPARE(e.Phases[1].State, at.Second);
            QCOMPARE(e.Verdict, at.Verdict);
        }
    }

    void inputsChecked_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // An empty name leaves the inputs empty, so the required volume is the first thing
        // missing.
        QTest::newRow("missing") << QString() << 0.0 << "Eingabe fehlt: Leitungsvolumen (volume)";
        // The value is below the program's least test pressure of 150 mbar.
        QTest::newRow("below its least") << "testPressure" << 100.0 << "Prüfdruck: 100 ist kleiner als 150 mbar";
        // "pressure" is not an input of this program.
        QTest::newRow("no such input") << "pressure" << 1.0 << "Das Prüfprogramm „trgi-tightness“ hat keine";
    }

    void inputsChecked()
    {
        QFETCH(QString, name);
        QFETCH(double, value);
        QFETCH(QString, expected);
        tSyntheticLog log = MakeLog(ProgramCases().first().Curve);
        tTestSettings settings;
        settings.Program = Shipped().Find(QStringLiteral("trgi-tightness"));
        if (!name.isEmpty())
            settings.Inputs = {{QStringLiteral("volume"), 50}, {name, value}};
        const tTestEvaluation e = tTestEvaluator::Evaluate(log.Header, log.Lists, settings);
        QVERIFY(!e.Valid);
        QVERIFY2(e.Error.startsWith(expected), qPrintable(e.Error));
    }
};

// Runs without a GUI application, which these tests do not need.
QTEST_GUILESS_MAIN(TestTestPrograms)

#include "TestTestPrograms.moc"
