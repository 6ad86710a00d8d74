#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>

#include <optional>

struct tTestRun;
struct tTestSettings;
class tTestProgram;

// The first step of a test program: its inputs checked (each figure given or taken from its default, within its
// bounds, a choice one of its values), the names its expressions read worked out, the log's unit held against the
// program's, and the section that says which program judged the test with which inputs.
class tProgramStep
{
    Q_DECLARE_TR_FUNCTIONS(tProgramStep)

public:
    static QString Check(const tTestSettings &pSettings);
    static QString Run(tTestRun &pRun);

    // The figures of the inputs (given, else their defaults) and the test pressure; raises eException with what is
    // missing or wrong.
    static QHash<QString, double> Names(const tTestSettings &pSettings);
    // How many of the program's unit one of pUnit is (both pressure units); none where they cannot be compared.
    static std::optional<double> UnitFactor(const QString &pUnit, const QString &pProgramUnit);
};
