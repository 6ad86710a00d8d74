#pragma once

#include <QByteArray>
#include <QString>

// Standard output carries results only (so scripts can read them); messages and the progress bar go to standard
// error. Texts are written as UTF-8.
//
// Every byte of standard output goes through this class, and every write is checked: one that fails (a full disk,
// the file size limit, a descriptor that is closed) raises eCliOutputError, and so does every write after it. A
// reader that has gone raises SIGPIPE, which ends the command at its next step (CliInterrupt).
class tCliOutput
{
public:
    // Texts from outside (an instrument, a file name) may hold any character; written raw, escape sequences would
    // act on the user's terminal (change its title, clear it, forge lines). Every control character (C0 including
    // tab and line breaks, DEL, C1) is written as \xHH, and so is a byte of a file name that is not UTF-8.
    static QString Printable(const QString &pText);

    // One line; control characters in pText other than tabs (which separate columns) are escaped as above. Line, Raw
    // and Fields raise eCliOutputError when standard output does not take the text.
    static void Line(const QString &pText);
    // Bytes as they are (help, JSON, CSV); while standard output is a terminal, control characters other than tab
    // and line breaks are escaped, so a text inside cannot act on the terminal.
    static void Raw(const QByteArray &pBytes);
    // One line: control characters in pText are written as \xHH.
    static void ErrorLine(const QString &pText);
    // "Name: value" lines with the names padded to one width; names and values are written Printable.
    static void Fields(const QList<std::pair<QString, QString>> &pFields);
    // JSON text whose strings hold no terminal controls: DEL and C1 characters (which JSON allows raw) are
    // written as \u00HH escapes as well.
    static QByteArray TerminalSafeJson(const QByteArray &pJson);

    // A progress bar on standard error while it is a terminal; nothing otherwise. Done() ends its line.
    static bool ProgressShown();
    static void Progress(const QString &pLabel, int pPercent);
    static void ProgressDone();

    // The end of a command's output: standard output is closed, and a failure only the closing tells (a network
    // file system) raises eCliOutputError, as does a failure that some caller did not pass on.
    static void Finish();
    // Descriptors 0 to 2 that the program was started without are opened on /dev/null, the other way round (standard
    // output read-only): no file the program opens takes the number of standard output and gets its results
    // written into it, and a result written to a closed standard output fails and is told. Before anything opens a
    // file.
    static void ReserveStandardDescriptors();

    // Tests that run commands inside their own process collect what a run writes here instead (nullptr: the
    // streams again).
    static void CaptureInto(QByteArray *pOut, QByteArray *pErr);
};
