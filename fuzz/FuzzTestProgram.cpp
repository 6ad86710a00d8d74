// Test program files (tTestProgram::Read) from a user's or a team's folder. A file that is no program raises
// eTestProgramError naming its line and column, and nothing else; one that reads has every phase's duration, limit
// and condition as an expression that evaluates or raises eException, never crashes, however the inputs are set.

#include "analysis/TestProgram.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *pData, std::size_t pSize)
{
    const tFuzzInput input(pData, pSize);
    tTestProgram program;
    try {
        program = tTestProgram::Read(input.Bytes(), QStringLiteral("f.json"));
    } catch (const eTestProgramError &error) {
        FUZZ_ASSERT(error.Message().startsWith(QStringLiteral("f.json")));
        return 0;
    }
    // Every input at a value the selector picks: 0, 1, its least, its default.
    QHash<QString, double> names;
    for (const tProgramInput &programInput : program.Inputs)
        names.insert(programInput.Name, (input.Selector() & 3) == 0   ? 0
                                        : (input.Selector() & 3) == 1 ? 1
                                        : (input.Selector() & 3) == 2 ? programInput.Minimum.value_or(-1)
                                                                      : programInput.Default.value_or(1e9));
    names.insert(QStringLiteral("testPressure"), 150);
    for (const QString &figure : {"drop", "dropPercent", "start", "end", "maximum", "minimum", "minutes", "range",
                                  "accuracy", "resolution"})
        names.insert(figure, 0.5);
    auto evaluate = [&](const tProgramExpression &pExpression) {
        try {
            if (pExpression.IsSet())
                pExpression.Evaluate(names);
        } catch (const eException &) {
        }
    };
    evaluate(program.TestPressure);
    for (const tProgramPhase &phase : program.Phases) {
        for (const tProgramExpression *expression : {&phase.If, &phase.Minutes, &phase.Release, &phase.TargetPressure,
                                                     &phase.Criterion.Value, &phase.Criterion.Upper,
                                                     &phase.Criterion.Condition})
            evaluate(*expression);
        for (const tProgramExtension &extension : phase.Extensions)
            for (const tProgramExpression *expression : {&extension.When, &extension.Minutes, &extension.Criterion.Value})
                evaluate(*expression);
    }
    FUZZ_ASSERT(!program.Phases.isEmpty());
    return 0;
}
