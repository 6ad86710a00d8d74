#pragma once

#include <QString>

// The program's version as this build carries it, and the way the info dialog and --version show it.
namespace ProgramVersion {

// File version of the build, "1.0.0.0".
QString Text();

// "2.3.1 (Build 15)" for the version text 2.3.1.15. Points, blanks and control characters separate the parts;
// empty parts are dropped; the fourth part is the build number.
QString Display(const QString &pVersionText);

// The first line of --version: "velk-qvt-cli 2.3.1 (Build 15)".
QString VersionOutput(const QString &pProgram);

} // namespace ProgramVersion
