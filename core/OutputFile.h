#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Every file the program writes (an export, the test protocol, a profile, a recording) goes through here, so that
// nobody else can steer it and nothing is left half done.
//
// - A whole file (tMode::Whole) is written into a file without a name in the target's folder, which is linked in
//   under the target's name only when complete; a replaced file keeps its owner and mode. A program killed half way
//   leaves nothing behind: the nameless file goes with its last handle. Only where the file system has no nameless
//   files is a hidden temporary file beside the target used instead (removed by RemoveTemporaries on a signal).
//   A file of another user is not replaced (its owner could not be kept) unless the program runs with the rights to
//   keep it.
// - A growing file (tMode::Growing, a recording of the live values) is written in place, so a cut-off keeps what
//   was written up to then.
// - A pipe or a character device (standard output, /dev/null, a terminal) is written as a stream: it is never
//   replaced by a regular file. It is opened without waiting: a pipe nobody reads from is told at once. A write
//   waits while the reader is behind, at most cStreamStallMs without taking a byte, and a signal that asks the
//   program to end ends the wait at once (eEndRequested).
// - A link is followed when the user owns it, or when it does not lie in a shared folder (sticky and writable by
//   others) of another owner: the rule the kernel applies to links in such folders. A link that another user placed
//   in a shared folder, a link that points at nothing, a folder, a block device and a socket are refused.
// The checks come before anything is created: Check tells a caller before a long transfer whether the file can be
// written at all. Names are bytes as core/FileName.h carries them.
class tOutputFile
{
public:
    enum class tKind
    {
        NewFile,
        ReplaceFile,
        Stream
    };
    enum class tMode
    {
        Whole,
        Growing
    };

    // How long a stream's reader may take nothing before a write gives up.
    static constexpr int cStreamStallMs = 60000;

    // The folder of a path as bytes ("." for a bare name, "/" for a file in the root).
    static QByteArray FolderOf(const QByteArray &pPath);

    // Whether pPath is a link that another user placed in a shared folder (sticky and writable by others) of another
    // owner: such a link is never followed, by a file the program writes or by anything else that opens a file the
    // user named.
    static bool IsPlantedLink(const QByteArray &pPath);

    // How pFileName would be written; raises eException with the reason when it must not or cannot be (the folder
    // takes no new file, tried out with a file that never gets a name).
    static tKind Check(const QString &pFileName);
    // Tries out whether a file can be created in pFolder: 0, or the system's error.
    static int TryCreateIn(const QByteArray &pFolder);

    // Why a file cannot be created or written, in the user's language: the file's name and the system's error.
    static QString CannotCreate(const QString &pFileName, int pErrno);
    static QString CannotWrite(const QString &pFileName, int pErrno);
    // Why a file operation failed, for the user: the cause when the system's error names one (disk full, file too
    // large, read-only), else pFileError (a file layer's text), else the system's text.
    static QString Reason(int pErrno, const QString &pFileError = QString());

    // pBytes as the whole file pFileName.
    static void WriteWhole(const QString &pFileName, const QByteArray &pBytes);

    // Opens the nameless file (or the stream, or the growing file); raises eException (CannotCreate).
    explicit tOutputFile(const QString &pFileName, tMode pMode = tMode::Whole);
    // Without Commit a whole file goes away and the old file stays as it was; a growing file keeps what it has.
    ~tOutputFile();

    tOutputFile(const tOutputFile &) = delete;
    tOutputFile &operator=(const tOutputFile &) = delete;

    tKind Kind() const { return mPlan.Kind; }
    // Raises eException "Cannot write file ..." with the system's reason (disk full, size limit ...). A whole file
    // is given up then; a growing one stays open for CutBack.
    void Write(const char *pData, qsizetype pSize);
    void Write(const QByteArray &pBytes) { Write(pBytes.constData(), pBytes.size()); }
    // A whole file's name under which a library that writes by file name opens the file that has no name yet (or
    // its hidden temporary): /proc/self/fd/N. What it writes there goes in place with Commit, as Write's bytes do.
    // Empty for a stream (which a library that seeks cannot write) and a growing file.
    QByteArray LibraryPath() const;
    // Bytes written so far (those of a write that failed half way included).
    qint64 Written() const { return mWritten; }
    // A growing file cut back to pSize bytes, after a write that failed half way; false where that is not possible
    // (a stream).
    bool CutBack(qint64 pSize);
    // Puts the complete file in place (or ends the stream or the growing file).
    void Commit();

    // Removes the named temporary files of the exports under way (only where nameless files were not to be had,
    // and for the moment in which a complete file takes the place of an old one), for a program that ends at once
    // on a signal: safe in a signal handler. The files they would have replaced stay as they were.
    static void RemoveTemporaries() noexcept;

private:
    struct tPlan
    {
        tKind Kind = tKind::NewFile;
        QByteArray Folder;     // NewFile, ReplaceFile: the folder the file lies in
        QByteArray Name;       // its name in that folder
        QByteArray StreamPath; // Stream: what is opened
        uid_t Owner = 0;       // ReplaceFile: what the new file keeps of the old one
        gid_t Group = 0;
        mode_t Mode = 0;
    };
    static tPlan Plan(const QString &pFileName);
    static tPlan PlanFor(const QString &pFileName, const QByteArray &pPath, bool pFollowedLink);

    void OpenStream();
    void OpenGrowing();
    void OpenTemporary();
    void OpenNamedTemporary();
    // Gives the new file a hidden name of its own beside the target (for the moment of the exchange).
    void LinkTemporary(const QByteArray &pProcPath);
    void PutInPlace();
    void WriteStream(const char *pData, qsizetype pSize);
    [[noreturn]] void Fail(const QString &pMessage, int pErrno);
    [[noreturn]] void Fail(const QString &pMessage, const QString &pReason);
    void Discard();
    void Unregister();

    QString mFileName;
    tMode mMode;
    tPlan mPlan;
    int mFolder = -1;
    int mHandle = -1;
    bool mNameless = false;
    qint64 mWritten = 0;
    QByteArray mTemporary;
    int mSlot = -1; // where RemoveTemporaries finds the temporary file
};
