#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

enum class tVerdict { None, Pass, Fail, Undetermined };

// What a section decides and why. None: the section only reports figures.
struct tTestVerdict
{
    tVerdict Kind = tVerdict::None;
    QString Reason;
};

// One line of a section. It is shown where it has a label (the test tab, the PDF, the command line's text) and
// written to the JSON where it has a key; most lines are both, a figure as a person reads it and as a script does.
struct tTestRow
{
    QString Label;
    QString Text;
    QString Key;
    QJsonValue Value;
    // The unit of Value where it has one (the log's unit, "s", "%/year"); empty for counts, texts and flags.
    QString Unit;
    // A value that costs time to make (the times of every error reading of a long log) is made only when the JSON
    // is written, not each time the tab evaluates the period again.
    std::function<QJsonValue()> MakeValue;

    bool Shown() const { return !Label.isEmpty(); }
    QJsonValue MachineValue() const { return MakeValue ? MakeValue() : Value; }
};

// A part of the result of an evaluation: its title, its lines and, for a test, its verdict. The test tab, the PDF
// protocol and the command line render every section by the same loop, so a new kind of test adds sections and
// nothing that shows them.
struct tTestSection
{
    Q_DECLARE_TR_FUNCTIONS(tTestSection)

public:
    using tShownRows = QList<std::pair<QString, QString>>;

    QString Title;
    // The JSON object the section's values are written to ("pressureTest"); empty: the report's top level; ending
    // in "[]" ("phases[]"): one object of the list of that name, in the order of the sections.
    QString Key;
    QList<tTestRow> Rows;
    tTestVerdict Verdict;

    // A line shown and written; without pKey one that is only shown.
    tTestSection &Add(const QString &pLabel, const QString &pText, const QString &pKey = {},
                      const QJsonValue &pValue = {}, const QString &pUnit = {});
    // A value that only the JSON carries.
    tTestSection &Value(const QString &pKey, const QJsonValue &pValue, const QString &pUnit = {});
    // "Ergebnis" and "Begründung" where the section decides something: the verdict in the words of the page.
    tTestSection &AddVerdictRows();

    // Whether a person sees anything of the section; a section of values for the JSON alone is not shown.
    bool Shown() const;
    tShownRows ShownRows() const;

    // "BESTANDEN", "NICHT BESTANDEN", "NICHT ENTSCHIEDEN", "".
    static QString VerdictText(tVerdict pVerdict);
    // The verdict for scripts: "pass", "fail", "undetermined", "none".
    static QString VerdictWord(tVerdict pVerdict);
    // The shown lines of every section in order, as the command line prints them.
    static tShownRows ShownRows(const QList<tTestSection> &pSections);
    // The values of every section as one JSON object: a section with a key as an object of its own that carries its
    // verdict and reason too, the others at the top level.
    static QJsonObject Json(const QList<tTestSection> &pSections);
};
