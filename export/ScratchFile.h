#pragma once

#include <QString>

// Files of the program's own work on their way somewhere else (a recording on its way to the log archive, a
// workbook's parts on their way into it): in the user's own cache folder, never in a folder others share, and
// without a name, so nobody else can open them and nothing is left behind however the program ends.
namespace ScratchFile {

// The folder: pFolder, else the user's cache folder; created where it is missing. Raises eException when it
// cannot be.
QString Folder(const QString &pFolder = QString());

// A new file without a name in Folder(pFolder), open for reading and writing (on a file system without nameless
// files: a new name of its own, removed at once). Raises eException with the reason.
int Open(const QString &pFolder = QString());

} // namespace ScratchFile
