#pragma once

class tLogFile;

// Lets the program's logging categories (core/LoggingCategories.h, all named "velk.…") write into the application
// log file, and switches their information and warnings on (QT_LOGGING_RULES may still change any of it): every line a category lets through becomes one entry of the default log file (information as "Sta",
// warnings and errors as "Err", debug lines with milliseconds as "Tim"), besides going where Qt sends it anyway
// (standard error). Messages of other categories (Qt's own) are passed on untouched.
//
// pLogFile must stay alive until RemoveLogMessageHandler().
void InstallLogMessageHandler(tLogFile &pLogFile);
void RemoveLogMessageHandler();
