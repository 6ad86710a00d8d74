#pragma once

#include "archive/LogArchive.h"

#include <memory>

class tArchiveWorker;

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
// The thread the window program works with the archive on (tArchiveWorker), made on first use and ended with the
// application object: its end waits for the stores handed to it. Only from the main thread.
tArchiveWorker &Worker();
} // namespace ProgramArchive
