#pragma once

#include "services/LogFile.h"
#include "services/Pathes.h"

// The program's single path and log objects, set up at start and torn down at exit by the main program:
//   InitialiseApplicationServices(): creates the tPathes object and the log; registers the default log file
//     (handle 0: the executable's name with ".log" in CommonApp, 10000 lines, first line not kept) and the
//     sensor module's service log (the executable's name + "_tSMU60.log" in the executable's folder, 2000 lines,
//     first line not kept), which is disabled at once; starts the writer thread.
//   FinaliseApplicationServices(): stops the writer thread after a last flush and frees everything.
// Nothing is written and no folder is created until somebody writes a log line.
// Pathes() and LogFile() set the services up on first use if the program has not done so yet.
void InitialiseApplicationServices();
void FinaliseApplicationServices();

tPathes &Pathes();
tLogFile &LogFile();

constexpr tLogHandle cDefaultLogHandle = 0;
