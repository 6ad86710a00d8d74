#pragma once

#include <functional>

#include <QByteArray>
#include <QString>
#include <QStringList>

// File names on the command line are bytes; they need not be UTF-8. A byte that is not part of a valid UTF-8
// sequence travels through the program as the lone surrogate U+DC80..U+DCFF and is turned back into that byte when
// the file is opened, so every name passes through unchanged (tCliOutput::Printable shows such a byte as \xHH).
namespace CliFiles {

// The program's arguments (argv) as texts, losslessly.
QStringList DecodeArguments(int pArgc, char **pArgv);
// The bytes of a file name decoded as above.
QString DecodeName(const QByteArray &pBytes);
// And back.
QByteArray EncodeName(const QString &pName);

// Whether pPath names an existing folder.
bool IsFolder(const QString &pPath);

// Raises eException with the reason when no file can be written as pFile (its folder missing, not writable,
// read-only, pFile a folder), so a long download does not end in a file that cannot be written. Tries it out with
// a temporary file that is removed again.
void CheckWritableFile(const QString &pFile);
// The same for a folder that files are written into.
void CheckWritableFolder(const QString &pFolder);

// Writes pFile in full or not at all, for any name: pWrite writes the whole file at the path it is given (a
// writer that puts the file in place only when complete, such as tCsvWriter::Export).
void WriteFile(const QString &pFile, const std::function<void(const QString &pPath)> &pWrite);

} // namespace CliFiles
