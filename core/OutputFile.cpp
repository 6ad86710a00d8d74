#include "core/OutputFile.h"

#include "core/EndRequested.h"
#include "core/Exception.h"
#include "core/FileName.h"
#include "core/StreamWait.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The texts are German and translated when they are made: the windows show them in the user's language, the
// command line in English.
QString CannotCreateText()
{
    return QCoreApplication::translate("tOutputFile", "Die Datei \"%1\" kann nicht angelegt werden. %2");
}
QString CannotWriteText()
{
    return QCoreApplication::translate("tOutputFile", "Die Datei \"%1\" kann nicht geschrieben werden. %2");
}
QString FolderNotWritable()
{
    return QCoreApplication::translate("tOutputFile", "Die Datei \"%1\" kann nicht angelegt werden. In den Ordner "
                                                      "\"%2\" kann nicht geschrieben werden: %3");
}

[[noreturn]] void Refuse(const QString &pFileName, const QString &pReason)
{
    throw eException(CannotCreateText().arg(pFileName, pReason));
}


QByteArray NameOf(const QByteArray &pPath)
{
    const qsizetype slash = pPath.lastIndexOf('/');
    return slash < 0 ? pPath : pPath.mid(slash + 1);
}

bool TakesStream(mode_t pMode) { return S_ISFIFO(pMode) || S_ISCHR(pMode); }

// Why a thing that is neither a regular file nor a stream cannot be an export's target.
QString NotWritableKind(mode_t pMode)
{
    if (S_ISDIR(pMode))
        return QCoreApplication::translate("tOutputFile", "Das Ziel ist ein Ordner.");
    if (S_ISBLK(pMode))
        return QCoreApplication::translate("tOutputFile",
                                           "Das Ziel ist ein Blockgerät, auf das ein Export nicht schreibt.");
    if (S_ISSOCK(pMode))
        return QCoreApplication::translate("tOutputFile",
                                           "Das Ziel ist ein Socket, in den ein Export nicht schreibt.");
    return QCoreApplication::translate("tOutputFile", "Das Ziel ist weder eine Datei noch eine Pipe noch ein Gerät, "
                                                      "das einen Datenstrom annimmt.");
}

// A folder where anybody may create entries but only their owners may remove them (/tmp and the like).
bool IsSharedFolder(const struct stat &pFolder) { return (pFolder.st_mode & S_ISVTX) && (pFolder.st_mode & S_IWOTH); }

// A link of another user in such a folder of a third owner: the kernel's rule for links in shared folders.
bool IsPlanted(const struct stat &pLink, const struct stat &pFolder)
{
    return pLink.st_uid != ::geteuid() && IsSharedFolder(pFolder) && pLink.st_uid != pFolder.st_uid;
}
} // namespace

bool tOutputFile::IsPlantedLink(const QByteArray &pPath)
{
    struct stat entry{};
    struct stat folder{};
    return ::lstat(pPath.constData(), &entry) == 0 && S_ISLNK(entry.st_mode)
           && ::stat(FolderOf(pPath).constData(), &folder) == 0 && IsPlanted(entry, folder);
}

QByteArray tOutputFile::FolderOf(const QByteArray &pPath)
{
    const qsizetype slash = pPath.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : pPath.left(slash);
}

tOutputFile::tPlan tOutputFile::Plan(const QString &pFileName)
{
    return PlanFor(pFileName, FileName::Encode(pFileName), false);
}

tOutputFile::tPlan tOutputFile::PlanFor(const QString &pFileName, const QByteArray &pPath, bool pFollowedLink)
{
    if (pPath.isEmpty())
        Refuse(pFileName, QCoreApplication::translate("tOutputFile", "Es wurde kein Dateiname angegeben."));
    tPlan plan;
    plan.Folder = FolderOf(pPath);
    plan.Name = NameOf(pPath);
    struct stat entry{};
    if (::lstat(pPath.constData(), &entry) != 0) {
        const int error = errno;
        if (error != ENOENT)
            Refuse(pFileName, Reason(error));
        struct stat folder{};
        if (::stat(plan.Folder.constData(), &folder) != 0 || !S_ISDIR(folder.st_mode))
            Refuse(pFileName, QCoreApplication::translate("tOutputFile", "Der Ordner \"%1\" existiert nicht.")
                                  .arg(FileName::Decode(plan.Folder)));
        plan.Kind = tKind::NewFile;
        return plan;
    }

    if (S_ISLNK(entry.st_mode)) {
        // Only one step of links is judged by its owner; what it leads to is then resolved as a whole.
        if (pFollowedLink)
            Refuse(pFileName, Reason(ELOOP));
        struct stat folder{};
        if (::stat(plan.Folder.constData(), &folder) != 0)
            Refuse(pFileName, Reason(errno));
        if (IsPlanted(entry, folder))
            Refuse(pFileName, QCoreApplication::translate("tOutputFile",
                                                          "Das Ziel ist eine Verknüpfung, die ein anderer Benutzer in "
                                                          "einen gemeinsamen Ordner gelegt hat; ihr wird nicht "
                                                          "gefolgt."));
        struct stat target{};
        if (::stat(pPath.constData(), &target) != 0) {
            const int error = errno;
            Refuse(pFileName, error == ENOENT
                                  ? QCoreApplication::translate("tOutputFile",
                                                                "Das Ziel ist eine Verknüpfung, die ins Leere zeigt.")
                                  : Reason(error));
        }
        if (TakesStream(target.st_mode)) {
            // Opened through the link: /dev/stdout leads to a pipe or terminal that has no path of its own.
            plan.Kind = tKind::Stream;
            plan.StreamPath = pPath;
            return plan;
        }
        if (!S_ISREG(target.st_mode))
            Refuse(pFileName, NotWritableKind(target.st_mode));
        char resolved[PATH_MAX];
        if (!::realpath(pPath.constData(), resolved))
            Refuse(pFileName, Reason(errno));
        return PlanFor(pFileName, QByteArray(resolved), true);
    }

    if (TakesStream(entry.st_mode)) {
        plan.Kind = tKind::Stream;
        plan.StreamPath = pPath;
        return plan;
    }
    if (!S_ISREG(entry.st_mode))
        Refuse(pFileName, NotWritableKind(entry.st_mode));
    // The new file takes the old one's place under a new inode: it can keep the owner only where this process may
    // give files away.
    if (entry.st_uid != ::geteuid() && ::geteuid() != 0)
        Refuse(pFileName, QCoreApplication::translate("tOutputFile", "Die Datei gehört einem anderen Benutzer, dessen "
                                                                     "Datei sie danach nicht mehr wäre."));
    plan.Kind = tKind::ReplaceFile;
    plan.Owner = entry.st_uid;
    plan.Group = entry.st_gid;
    plan.Mode = entry.st_mode & 07777;
    return plan;
}

namespace {
// The temporary files of the exports under way, as a signal handler can read them: folder handle and name.
struct tTemporarySlot
{
    std::atomic<int> State{0}; // 0 free, 1 being filled, 2 in use
    int Folder = -1;
    char Name[256] = {};
};
tTemporarySlot gTemporaries[4];

int RegisterTemporary(int pFolder, const QByteArray &pName)
{
    if (pName.size() >= qsizetype(sizeof(tTemporarySlot::Name)))
        return -1;
    for (int index = 0; index < int(std::size(gTemporaries)); ++index) {
        tTemporarySlot &slot = gTemporaries[index];
        int free = 0;
        if (!slot.State.compare_exchange_strong(free, 1))
            continue;
        slot.Folder = pFolder;
        std::memcpy(slot.Name, pName.constData(), size_t(pName.size()) + 1);
        slot.State.store(2);
        return index;
    }
    return -1;
}
} // namespace

void tOutputFile::RemoveTemporaries() noexcept
{
    for (tTemporarySlot &slot : gTemporaries)
        if (slot.State.load() == 2)
            ::unlinkat(slot.Folder, slot.Name, 0);
}

void tOutputFile::Unregister()
{
    if (mSlot >= 0)
        gTemporaries[mSlot].State.store(0);
    mSlot = -1;
}

QString tOutputFile::CannotCreate(const QString &pFileName, int pErrno)
{
    return CannotCreateText().arg(pFileName, Reason(pErrno));
}

QString tOutputFile::CannotWrite(const QString &pFileName, int pErrno)
{
    return CannotWriteText().arg(pFileName, Reason(pErrno));
}

QString tOutputFile::Reason(int pErrno, const QString &pFileError)
{
    // A file layer reports a short write without a reason of its own ("Unknown error"); the system's error tells
    // what happened.
    switch (pErrno) {
    case ENOSPC:
        return QCoreApplication::translate("tOutputFile", "Der Datenträger ist voll.");
    case EDQUOT:
        return QCoreApplication::translate("tOutputFile", "Das Speicherkontingent ist ausgeschöpft.");
    case EFBIG:
        return QCoreApplication::translate(
            "tOutputFile", "Die Datei ist zu groß (sie überschreitet die Grenze für die Dateigröße).");
    case EROFS:
        return QCoreApplication::translate("tOutputFile", "Das Dateisystem ist schreibgeschützt.");
    default:
        break;
    }
    if ((pFileError.isEmpty() || pFileError == QLatin1String("Unknown error")) && pErrno != 0)
        return QString::fromLocal8Bit(std::strerror(pErrno));
    return pFileError;
}

int tOutputFile::TryCreateIn(const QByteArray &pFolder)
{
    const QByteArray folder = pFolder.isEmpty() ? QByteArray(".") : pFolder;
    // A file without a name is the trial that leaves nothing, whatever ends the program meanwhile.
    int handle = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (handle >= 0) {
        ::close(handle);
        return 0;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return errno;
    QByteArray pattern = folder + "/.velk-qvt-check-XXXXXX";
    handle = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (handle < 0)
        return errno;
    ::unlink(pattern.constData());
    ::close(handle);
    return 0;
}

tOutputFile::tKind tOutputFile::Check(const QString &pFileName)
{
    const tPlan plan = Plan(pFileName);
    if (plan.Kind == tKind::Stream)
        return plan.Kind;
    int error = ::access(plan.Folder.constData(), W_OK | X_OK) == 0 ? 0 : errno;
    if (error == 0)
        error = TryCreateIn(plan.Folder);
    if (error != 0)
        throw eException(FolderNotWritable().arg(pFileName, FileName::Decode(plan.Folder), Reason(error)));
    return plan.Kind;
}

void tOutputFile::WriteWhole(const QString &pFileName, const QByteArray &pBytes)
{
    tOutputFile file(pFileName);
    file.Write(pBytes);
    file.Commit();
}

tOutputFile::tOutputFile(const QString &pFileName, tMode pMode)
    : mFileName(pFileName), mMode(pMode), mPlan(Plan(pFileName))
{
    try {
        if (mPlan.Kind == tKind::Stream)
            OpenStream();
        else if (mMode == tMode::Growing)
            OpenGrowing();
        else
            OpenTemporary();
    } catch (...) {
        Discard();
        throw;
    }
}

tOutputFile::~tOutputFile() { Discard(); }

void tOutputFile::OpenStream()
{
    // Not blocking while opening: a pipe nobody reads from would hold the program for ever. The handle stays so:
    // a reader that falls behind is waited for in the system, where a signal ends the wait.
    mHandle = ::open(mPlan.StreamPath.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (mHandle < 0) {
        const int error = errno;
        Refuse(mFileName, error == ENXIO
                              ? QCoreApplication::translate("tOutputFile", "Kein Programm liest aus der Pipe.")
                              : Reason(error));
    }
    struct stat opened{};
    if (::fstat(mHandle, &opened) != 0 || !TakesStream(opened.st_mode)) {
        const mode_t mode = opened.st_mode;
        Discard();
        Refuse(mFileName, NotWritableKind(mode));
    }
}

void tOutputFile::OpenGrowing()
{
    mFolder = ::open(mPlan.Folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mFolder < 0)
        Fail(CannotCreateText(), errno);
    // The name as planned, never through a link placed there since, and without waiting on a pipe put in its place.
    mHandle = ::openat(mFolder, mPlan.Name.constData(),
                       O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
    if (mHandle < 0)
        Fail(CannotCreateText(), errno);
    struct stat opened{};
    if (::fstat(mHandle, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        const mode_t mode = opened.st_mode;
        Discard();
        Refuse(mFileName, NotWritableKind(mode));
    }
    const int flags = ::fcntl(mHandle, F_GETFL);
    if (flags >= 0)
        ::fcntl(mHandle, F_SETFL, flags & ~O_NONBLOCK);
}

void tOutputFile::OpenTemporary()
{
    mFolder = ::open(mPlan.Folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mFolder < 0)
        Fail(CannotCreateText(), errno);
    // A file without a name in the target's folder: nobody else can open it, and nothing is left of it when the
    // program is killed before it is complete. It gets its name through /proc, so that must be there too.
    mHandle = ::openat(mFolder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (mHandle >= 0) {
        struct stat linkable{};
        const QByteArray proc = "/proc/self/fd/" + QByteArray::number(mHandle);
        if (::stat(proc.constData(), &linkable) == 0) {
            mNameless = true;
        } else {
            ::close(mHandle);
            mHandle = -1;
        }
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        const int error = errno;
        throw eException(FolderNotWritable().arg(mFileName, FileName::Decode(mPlan.Folder), Reason(error)));
    }
    if (!mNameless)
        OpenNamedTemporary();
    if (mPlan.Kind == tKind::ReplaceFile) {
        // Owner first: a change of owner clears the set-id bits that the mode then gives back.
        if (::fchown(mHandle, mPlan.Owner, mPlan.Group) != 0)
            (void)::fchown(mHandle, uid_t(-1), mPlan.Group); // a group this user is not in stays his
        if (::fchmod(mHandle, mPlan.Mode) != 0)
            Fail(CannotCreateText(), errno);
    }
}

void tOutputFile::OpenNamedTemporary()
{
    // A name of our own beside the target, created new (never an entry someone placed there, never through a link).
    for (int attempt = 0; attempt < 100 && mHandle < 0; ++attempt) {
        const QByteArray candidate = '.' + mPlan.Name.left(200) + '.' +
                                     QByteArray::number(QRandomGenerator::global()->generate(), 36);
        mHandle = ::openat(mFolder, candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (mHandle >= 0) {
            mTemporary = candidate;
            mSlot = RegisterTemporary(mFolder, mTemporary);
        } else if (errno != EEXIST) {
            const int error = errno;
            throw eException(FolderNotWritable().arg(mFileName, FileName::Decode(mPlan.Folder), Reason(error)));
        }
    }
    if (mHandle < 0)
        Fail(CannotCreateText(), EEXIST);
}

void tOutputFile::Write(const char *pData, qsizetype pSize)
{
    if (mPlan.Kind == tKind::Stream) {
        WriteStream(pData, pSize);
        return;
    }
    while (pSize > 0) {
        const ssize_t written = ::write(mHandle, pData, size_t(pSize));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            Fail(CannotWriteText(), errno);
        }
        if (written == 0)
            Fail(CannotWriteText(), ENOSPC);
        pData += written;
        pSize -= written;
        mWritten += written;
    }
}

void tOutputFile::WriteStream(const char *pData, qsizetype pSize)
{
    while (pSize > 0) {
        const ssize_t written = ::write(mHandle, pData, size_t(pSize));
        if (written > 0) {
            pData += written;
            pSize -= written;
            mWritten += written;
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0 || (errno != EAGAIN && errno != EWOULDBLOCK))
            Fail(CannotWriteText(), written == 0 ? ENOSPC : errno);
        try {
            if (!StreamWait::Wait(mHandle, POLLOUT, cStreamStallMs))
                Fail(CannotWriteText(), QCoreApplication::translate("tOutputFile", "Das Programm, das aus der Pipe "
                                                                                   "liest, hat %1 s lang nichts "
                                                                                   "genommen.")
                                            .arg(cStreamStallMs / 1000));
        } catch (const eEndRequested &) {
            Discard();
            throw;
        }
    }
}

QByteArray tOutputFile::LibraryPath() const
{
    if (mPlan.Kind == tKind::Stream || mMode == tMode::Growing || mHandle < 0)
        return {};
    return "/proc/self/fd/" + QByteArray::number(mHandle);
}

bool tOutputFile::CutBack(qint64 pSize)
{
    if (mPlan.Kind == tKind::Stream || mHandle < 0 || ::ftruncate(mHandle, off_t(pSize)) != 0)
        return false;
    mWritten = pSize;
    return true;
}

void tOutputFile::Commit()
{
    if (mPlan.Kind == tKind::Stream || mMode == tMode::Growing) {
        const int handle = mHandle;
        mHandle = -1;
        if (handle >= 0 && ::close(handle) != 0 && errno != EINTR)
            Fail(CannotWriteText(), errno);
        Discard();
        return;
    }
    // On the disk before it takes the old file's place: a power cut leaves the old file or the whole new one.
    if (::fsync(mHandle) != 0 && errno != EINVAL)
        Fail(CannotWriteText(), errno);
    PutInPlace();
    const int handle = mHandle;
    mHandle = -1;
    if (::close(handle) != 0 && errno != EINTR)
        Fail(CannotWriteText(), errno);
    Discard();
}

void tOutputFile::PutInPlace()
{
    if (mNameless) {
        const QByteArray proc = "/proc/self/fd/" + QByteArray::number(mHandle);
        // A new file gets its name in one step; the name is never replaced that way, so a file or link that
        // appeared there meanwhile is replaced below as an old file is.
        if (mPlan.Kind == tKind::NewFile) {
            if (::linkat(AT_FDCWD, proc.constData(), mFolder, mPlan.Name.constData(), AT_SYMLINK_FOLLOW) == 0)
                return;
            if (errno != EEXIST)
                Fail(CannotWriteText(), errno);
        }
        LinkTemporary(proc);
    }
    // Replaces whatever now stands at the name (a link placed there meanwhile included), never what it points at.
    if (::renameat(mFolder, mTemporary.constData(), mFolder, mPlan.Name.constData()) != 0)
        Fail(CannotWriteText(), errno);
    Unregister();
    mTemporary.clear();
}

void tOutputFile::LinkTemporary(const QByteArray &pProcPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray candidate = '.' + mPlan.Name.left(200) + '.' +
                                     QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // Registered first, so a signal in between removes it.
        mSlot = RegisterTemporary(mFolder, candidate);
        if (::linkat(AT_FDCWD, pProcPath.constData(), mFolder, candidate.constData(), AT_SYMLINK_FOLLOW) == 0) {
            mTemporary = candidate;
            return;
        }
        const int error = errno;
        Unregister();
        if (error != EEXIST)
            Fail(CannotWriteText(), error);
    }
    Fail(CannotWriteText(), EEXIST);
}

void tOutputFile::Fail(const QString &pMessage, int pErrno)
{
    Fail(pMessage, Reason(pErrno));
}

void tOutputFile::Fail(const QString &pMessage, const QString &pReason)
{
    // A growing file keeps its handle, so the caller can cut it back to its last complete line.
    if (mMode != tMode::Growing || mPlan.Kind == tKind::Stream || mHandle < 0)
        Discard();
    throw eException(pMessage.arg(mFileName, pReason));
}

void tOutputFile::Discard()
{
    if (mHandle >= 0) {
        ::close(mHandle);
        mHandle = -1;
    }
    Unregister();
    if (mFolder >= 0) {
        if (!mTemporary.isEmpty())
            ::unlinkat(mFolder, mTemporary.constData(), 0);
        mTemporary.clear();
        ::close(mFolder);
        mFolder = -1;
    }
}
