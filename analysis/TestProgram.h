#pragma once

#include "analysis/ProgramExpression.h"
#include "core/Exception.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// A program file that cannot be used: what is wrong, with the file's name, line and column.
class eTestProgramError : public eException
{
public:
    using eException::eException;
};

// A text of a program file in the languages it is written in: {"de": "…", "en": "…", "fr": "…", …} (German and
// English, and any of the program's other languages), or one text for every language. A company writes its own
// programs, so their words cannot come from the program's translation.
struct tProgramText
{
    QString German;
    QString English;
    QMap<QString, QString> Others; // by language code: es, fr, it, ru, pl

    // The text in the language of the interface, else English, else German.
    QString Shown() const;
    bool IsEmpty() const { return German.isEmpty() && English.isEmpty() && OthersEmpty(); }
    // No other language has a text but blanks.
    bool OthersEmpty() const
    {
        for (const QString &text : Others)
            if (!text.trimmed().isEmpty())
                return false;
        return true;
    }
};

// What a program asks for before it can judge a test: a figure the durations and limits follow from (the line's
// volume, a nominal diameter, the operating pressure), a choice among named figures (the method, the pipe's SDR) or
// a text the protocol carries (the medium, the section tested).
struct tProgramInput
{
    enum class tKind { Number, Choice, Text };
    struct tChoice
    {
        double Value = 0;
        tProgramText Label;
    };

    QString Name;            // the name expressions and --set use
    tProgramText Label;
    tKind Kind = tKind::Number;
    QString Unit;            // shown behind the field; "pressure": the program's pressure unit
    bool Pressure = false;   // a pressure in the program's unit
    std::optional<double> Minimum;
    std::optional<double> Maximum;
    std::optional<double> Default;
    QString DefaultText;
    QList<tChoice> Choices;
    // A text the protocol must carry, or a figure without a default the evaluation cannot do without.
    bool Required = true;

    // The unit as shown: the program's pressure unit for a pressure.
    QString ShownUnit(const QString &pPressureUnit) const { return Pressure ? pPressureUnit : Unit; }
};

// What a phase is judged by.
struct tProgramCriterion
{
    enum class tKind
    {
        None,      // the phase only waits (settling, holding): its figures are shown, nothing is decided
        NoDrop,    // no drop beyond the resolution the program asks for (or the log's step)
        MaxDrop,   // a drop of at most Value (in percent of the phase's start value where Percent is set)
        DropRange, // a drop of at least Value and at most Upper (the rest phase of the contraction method)
        Condition, // Condition holds (a figure entered, a drained volume against the allowed one)
        LeakRate   // the relative leak rate per year of an SF6 compartment at most Value (%/year)
    };
    enum class tReference { Start, Maximum };

    tKind Kind = tKind::None;
    tProgramExpression Value;
    tProgramExpression Upper;
    bool Percent = false;
    // Where the drop is measured from: the phase's first value, or its highest (the standard method of water mains).
    tReference Reference = tReference::Start;
    // A rise is the expected sign of the phase (a PE pipe contracting after a release), not warming or a fault.
    bool RiseAllowed = false;
    tProgramExpression Condition;
    tProgramText Text;        // what Condition checks, in words
    tProgramText BelowText;   // DropRange: what a drop below the range means ("air in the line: vent and repeat")
    tProgramText AboveText;

    bool Decides() const { return Kind != tKind::None; }
};

// "More than 30 mbar in the first 30 min → extend by 60 min, then at most 250 mbar": When is asked of the phase's
// figures at its end; where it holds, the phase goes on for Minutes more and Criterion judges it from its start.
struct tProgramExtension
{
    tProgramExpression When;
    tProgramExpression Minutes;
    tProgramCriterion Criterion;
};

// One phase of a test: its name, when it starts, how long it lasts, what pressure it starts from at least and how
// it is judged.
struct tProgramPhase
{
    enum class tStart
    {
        AfterPrevious,      // where the phase before it ends (the first phase: where pressurisation ends)
        EndOfPressurisation, // where the pressure has stopped rising to its level
        EndOfRelease,       // where a release of pressure (Release, in the program's unit) has ended
        LogStart            // the log's first value (a hold over a whole recording)
    };

    QString Id;
    tProgramText Name;
    tProgramExpression If;          // unset: always; else the phase is left out where it does not hold
    tStart Start = tStart::AfterPrevious;
    tProgramExpression Release;     // EndOfRelease: the pressure let off
    tProgramExpression Minutes;
    tProgramExpression TargetPressure; // unset: none; else the least pressure at the phase's start
    tProgramCriterion Criterion;
    QList<tProgramExtension> Extensions;
};

// What the instrument must be for the program, each figure in the program's pressure unit and following from the
// inputs and the instrument's own figures ("range", "accuracy", "resolution", "testPressure"); unset: not asked.
struct tInstrumentRequirement
{
    tProgramExpression Resolution; // the largest step the instrument may show
    tProgramExpression Accuracy;   // the largest limit of error
    tProgramExpression RangeAtLeast;
    tProgramExpression RangeAtMost;
};

// A test program: a rule book's test as data. It is read from a file (JSON) of the program's resources, of the
// user's folder or of a folder a team shares, so a company corrects a figure or adds its own program without a new
// build. A file that does not read as a program of a version this program knows is refused whole, with its line and
// column: never half used.
class tTestProgram
{
    Q_DECLARE_TR_FUNCTIONS(tTestProgram)

public:
    // The versions of the file format this program reads.
    static constexpr int cFormatVersion = 1;
    // A program is a page of figures, not a data set.
    static constexpr qsizetype cMaxFileBytes = 256 * 1024;

    QString Id;
    int Version = cFormatVersion;
    tProgramText Name;
    tProgramText RuleBook;
    QString Edition;
    tProgramText TestType;
    tProgramText Description;
    // The unit of every pressure of the program (inputs, limits, requirements); empty: the log's own unit, for a
    // program whose figures are relative (a leak rate).
    QString PressureUnit;
    QList<tProgramInput> Inputs;
    tProgramExpression TestPressure;
    tInstrumentRequirement Instrument;
    QList<tProgramPhase> Phases;
    // The longest time without a valid value a phase may have; a longer gap makes the phase invalid.
    double MaxGapSeconds = 60;
    // What the protocol must carry (names of the parties, the instrument's figures, texts among the inputs).
    QStringList ProtocolFields;
    // Where the program was read from ("resource", a file's path), and the file's document as it was read.
    QString Origin;
    QJsonObject Document;

    // Raises eTestProgramError naming pName, the line and the column.
    static tTestProgram Read(const QByteArray &pJson, const QString &pName);

    const tProgramInput *Input(const QString &pName) const;
    // The names of the instrument's figures that the requirements and the protocol may use.
    static const QStringList &InstrumentNames();
    // The protocol fields every program may name, besides its text inputs.
    static const QStringList &StandardProtocolFields();
};
