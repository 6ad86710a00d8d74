#pragma once

#include "CliRunner.h"
#include "cli/CliOutput.h"
#include "cli/CliProgram.h"

// One run of the command line's commands inside the test's process, with what they write captured.
inline tCliRun RunCliInProcess(const QStringList &pArguments)
{
    tCliRun run;
    tCliOutput::CaptureInto(&run.Out, &run.Err);
    run.ExitCode = tCliProgram::Run(QStringList{QStringLiteral("velk-qvt-cli")} + pArguments);
    tCliOutput::CaptureInto(nullptr, nullptr);
    return run;
}
