#pragma once

#include <QString>
#include <QStringList>

// The files the command line is given. Names are bytes and pass through unchanged, whether UTF-8 or not
// (core/FileName.h); every file is then written and read by the program's one owner of files (core/OutputFile.h,
// core/InputFile.h), so a pipe or a device is a stream here as everywhere.
namespace CliFiles {

// The program's arguments (argv) as texts, losslessly.
QStringList DecodeArguments(int pArgc, char **pArgv);

// Whether pPath names an existing folder.
bool IsFolder(const QString &pPath);

// Raises eException with the reason when no file can be written as pFile (its folder missing, not writable,
// read-only, pFile a folder, a pipe nobody reads from), so a long download does not end in a file that cannot be
// written. Tries it out with a file that never gets a name.
void CheckWritableFile(const QString &pFile);
// The same for a folder that files are written into.
void CheckWritableFolder(const QString &pFolder);

} // namespace CliFiles
