#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// The file an export writes, and how it is written so that nobody else can steer it and nothing is left half done.
//
// - A new file, or a regular file it replaces, is written into a temporary file beside it that is renamed over the
//   name only when complete; a replaced file keeps its owner and mode. A file of another user is not replaced (its
//   owner could not be kept) unless the program runs with the rights to keep it.
// - A pipe or a character device (standard output, /dev/null, a terminal) is written as a stream: it is never
//   replaced by a regular file.
// - A link is followed when the user owns it, or when it does not lie in a shared folder (sticky and writable by
//   others) of another owner: the rule the kernel applies to links in such folders. A link that another user placed
//   in a shared folder, a link that points at nothing, a folder, a block device and a socket are refused.
// The checks come before anything is created: Check tells a caller before a long transfer whether the file can be
// written at all.
class tExportFile
{
public:
    enum class tKind
    {
        NewFile,
        ReplaceFile,
        Stream
    };

    // The folder of a path as bytes ("." for a bare name, "/" for a file in the root).
    static QByteArray FolderOf(const QByteArray &pPath);

    // Whether pPath is a link that another user placed in a shared folder (sticky and writable by others) of another
    // owner: such a link is never followed, by the export or by anything else that opens a file the user named.
    static bool IsPlantedLink(const QByteArray &pPath);

    // How pFileName would be written; raises eException with the reason when it must not or cannot be.
    static tKind Check(const QString &pFileName);

    // Why a file cannot be created or written, in the user's language: the file's name and the system's error.
    static QString CannotCreate(const QString &pFileName, int pErrno);
    static QString CannotWrite(const QString &pFileName, int pErrno);

    // Opens the temporary file (or the stream); raises eException (CannotCreate).
    explicit tExportFile(const QString &pFileName);
    // Without Commit the temporary file goes away and the old file stays as it was.
    ~tExportFile();

    tExportFile(const tExportFile &) = delete;
    tExportFile &operator=(const tExportFile &) = delete;

    tKind Kind() const { return mPlan.Kind; }
    // Raises eException "Cannot write file ..." with the system's reason (disk full, size limit ...).
    void Write(const char *pData, qsizetype pSize);
    // Puts the complete file in place (or ends the stream).
    void Commit();

    // Removes the temporary files of the exports under way, for a program that ends at once on a signal: safe in a
    // signal handler. The files they would have replaced stay as they were.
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
    void OpenTemporary();
    [[noreturn]] void Fail(const QString &pMessage, int pErrno);
    void Discard();
    void Unregister();

    QString mFileName;
    tPlan mPlan;
    int mFolder = -1;
    int mHandle = -1;
    QByteArray mTemporary;
    int mSlot = -1; // where RemoveTemporaries finds the temporary file
};
