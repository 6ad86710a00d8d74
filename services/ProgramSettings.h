#pragma once

#include <QSettings>

// The few values the program remembers for the user (the interface language, where the log archive lives), in
// one settings file shared by the window program and the command line. Only a regular file of sensible size is
// read or written: a named pipe there would hold the program before its first window, a huge file would be read
// whole into memory.
namespace ProgramSettings {

// The settings; use only while Usable().
QSettings Open();
// False (and a warning in the log) when the settings file is no regular file or too large to be one.
bool Usable();

} // namespace ProgramSettings
