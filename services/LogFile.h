#pragma once

#include "core/DateTime.h"
#include "core/DateTimeFormat.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

enum tLogType { lgNormal, lgStatus, lgSecurity, lgError, lgTiming, lgNone };

using tLogHandle = std::uint8_t;

// The log facility: lines are collected in memory per registered file and appended to their files by the writer
// thread (tLogThrd), so a caller never waits for the disk.
//
// A line has the columns type, date, time and message, separated by tabs; a line break inside a message starts a
// continuation line that begins with three tabs, under the message column. Files are rewritten as UTF-8 with a
// byte-order mark and CR LF after every line. An existing file without byte-order mark is read as Latin-1, which
// stands in here for the single-byte code page such files were once written in.
//
// Handles count registrations from 0; any other handle raises eException "LogHandle ungültig". Every member may
// be called from any thread.
class tLogFile
{
public:
    static constexpr int cMaxLogFiles = 255;
    static constexpr int cMinKeepMaxLines = 10;

    // pDefaultFileName names the default log file (a registration with an empty name) each time it is written;
    // it may raise, which counts as a failed write.
    explicit tLogFile(std::function<QString()> pDefaultFileName);

    tLogFile(const tLogFile &) = delete;
    tLogFile &operator=(const tLogFile &) = delete;

    // Registers pLogFile (the same text again, letter case counting, updates that registration) and enables it.
    // pKeepMaxLines: 0 or less keeps every line, 1 to 9 count as 10. Raises eException when 255 files are
    // registered already.
    tLogHandle Open(const QString &pLogFile, int pKeepMaxLines, bool pKeepFirstLine);
    // Queues one entry; nothing happens while the registration is disabled.
    void Write(const QString &pMessage, tLogType pLogType = lgNormal, tLogHandle pLogHandle = 0);
    // The file the registration writes to (the default log file's name for an empty registration).
    QString FileName(tLogHandle pLogHandle) const;
    void Disable(tLogHandle pLogHandle);
    void Enable(tLogHandle pLogHandle);

    // One pass of the writer: each registration with pending lines, in handle order, has its file read, extended,
    // cut to KeepMaxLines and written back. The first failure (a file that cannot be read or written) ends the
    // pass: that registration keeps its lines, later ones wait for the next pass. true when nothing is pending.
    bool Flush();

    int Count() const;
    int PendingLines(tLogHandle pLogHandle) const;
    // The clock of the time stamps (default: the current local time).
    void SetClock(std::function<tDateTime()> pClock);

private:
    struct tJobfile
    {
        QString mLogFile;
        QStringList Jobs; // lines, continuation lines apart
        bool Enabled = true;
        int KeepMaxLines = 0;
        bool KeepFirstLine = false;
    };

    void CheckHandle(tLogHandle pLogHandle) const; // with mLock held
    QString FileNameOf(const tJobfile &pJob) const;
    static void Trim(QStringList &pLines, int pKeepMaxLines, bool pKeepFirstLine);

    const std::function<QString()> mDefaultFileName;
    const tFormatSettings mFormatSettings;
    std::function<tDateTime()> mClock;
    mutable std::mutex mLock;
    std::vector<tJobfile> mJobs;
};
