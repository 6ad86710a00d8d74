#pragma once

#include "archive/LogArchive.h"

#include <memory>

// A location text that names no archive (in VELKQVT_ARCHIVE or the program's settings); the message says what is
// wrong with the text.
class eArchiveLocationError : public eArchiveError
{
public:
    using eArchiveError::eArchiveError;
};

// The archive of the window program and of the command line: where VELKQVT_ARCHIVE puts it, else the location
// remembered in the program's settings, else the default file. Every opening of an archive goes through here, so
// what counts as an archive and how it is opened is decided once.
namespace ProgramArchive
{
// The location; Off when the archive is switched off. Raises eArchiveLocationError for a text that names none.
tArchiveLocation Location();
// Opens the archive at pLocation for the calling thread; nullptr when pLocation is Off. Raises eArchiveError.
std::unique_ptr<tLogArchive> Open(const tArchiveLocation &pLocation, tArchiveAccess pAccess);
// Opens the program's archive; nullptr when it is switched off. Raises eArchiveLocationError or eArchiveError.
std::unique_ptr<tLogArchive> Open(tArchiveAccess pAccess);
// The program's archive the window program stores into, kept open for the main thread until the application object
// goes (opened on first use, again when its location changed); nullptr when switched off. Raises as Open does.
tLogArchive *Held();
// Closes the held archive: the next Held() opens it afresh (a connection that failed once is not trusted again).
void Forget();
} // namespace ProgramArchive
