#pragma once

#include <QList>

class tCliContext;
struct tCliOption;

// "test run PROGRAM DEVICE --set NAME=VALUE ...": a test program run live on the instrument (analysis/LiveTestRun.h),
// recorded into the log archive with the test, its verdict as the exit status.
namespace CliTestRun {

void Run(tCliContext &pContext);
// Its options besides DEVICE, --json and --language.
QList<tCliOption> Options();

} // namespace CliTestRun
