#pragma once

#include <QByteArray>
#include <QString>

// Every file the program reads whole (a configuration profile) comes through here. A regular file is read as it
// is. A pipe or a character device is read as a stream: opened without waiting for a writer (a pipe nobody writes
// into would hold the program, and the port it has open, for ever), then read until its end within a deadline for
// all of it; a signal that asks the program to end ends the wait at once (eEndRequested). A folder, a socket and a
// block device are refused. What is read is bounded. Names are bytes as core/FileName.h carries them.
class tInputFile
{
public:
    // At most pMaxBytes + 1 bytes of pFileName (one more than allowed tells the caller that the file is larger), the
    // whole of a stream within pTimeoutMs. Raises eException whose message is the reason alone ("No such file or
    // directory", "nothing came out of the pipe within 10 s ..."), for the caller to name the file in its own words.
    static QByteArray Read(const QString &pFileName, qsizetype pMaxBytes, int pTimeoutMs);
};
