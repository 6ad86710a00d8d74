#pragma once

#include "analysis/TestProgramLibrary.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class tCliArguments;
class tLogValueLists;
struct tCliOption;
struct tTestSettings;

// The test programs for the command line: the shipped ones, the team's shared folder (VELKQVT_TEST_PROGRAMS, else
// the program's setting) and the user's folder; a file left out is told on standard error. And the program options
// of "report": --program, --set name=value, --phase-start N=T.
namespace CliTestPrograms {

tTestProgramLibrary Load();
// The program pId, or eCliUsageError naming the ids there are.
std::shared_ptr<const tTestProgram> Find(const tTestProgramLibrary &pLibrary, const QString &pId);

// The inputs --set gives (NAME=VALUE, repeatable) into pInputs (figures) and pTexts; eCliUsageError for a name the
// program has not or a figure that is no number.
void ApplyInputs(const tCliArguments &pArguments, const tTestProgram &pProgram, QHash<QString, double> &pInputs,
                 QHash<QString, QString> &pTexts);

// The options report takes for a program.
QList<tCliOption> Options();
// The program of --program with its inputs (--set), phase starts (--phase-start, as TimeArgument reads a time) and
// the instrument's range and resolution (--range, --resolution) into pSettings; eCliUsageError for a wrong one.
void Apply(const tCliArguments &pArguments, const tLogValueLists &pLists, tTestSettings &pSettings,
           double (*pTime)(const QString &pOption, const QString &pText, const tLogValueLists &pLists));

} // namespace CliTestPrograms
