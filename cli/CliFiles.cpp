#include "cli/CliFiles.h"

#include "core/Exception.h"
#include "core/FileName.h"
#include "core/OutputFile.h"
#include "cli/CliText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Refuse(const QString &pPath, int pErrno)
{
    throw eException(CliText::tr("cannot write \"%1\": %2").arg(pPath, tOutputFile::Reason(pErrno)));
}

} // namespace

namespace CliFiles {

QStringList DecodeArguments(int pArgc, char **pArgv)
{
    QStringList arguments;
    for (int i = 0; i < pArgc; ++i)
        arguments << FileName::Decode(QByteArray(pArgv[i]));
    return arguments;
}

bool IsFolder(const QString &pPath)
{
    struct stat info{};
    return ::stat(FileName::Encode(pPath).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

void CheckWritableFile(const QString &pFile)
{
    const QByteArray file = FileName::Encode(pFile);
    struct stat info{};
    if (::stat(file.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        throw eException(CliText::tr("cannot write \"%1\": it is a folder").arg(pFile));
    // What stands at the name is judged by the rules of every file the program writes (links, kinds); standard
    // output, a pipe or a device is written as a stream, so its folder need not take new files.
    if (::lstat(file.constData(), &info) == 0 && tOutputFile::Check(pFile) == tOutputFile::tKind::Stream)
        return;
    if (const int error = tOutputFile::TryCreateIn(tOutputFile::FolderOf(file)))
        Refuse(pFile, error);
}

void CheckWritableFolder(const QString &pFolder)
{
    if (const int error = tOutputFile::TryCreateIn(FileName::Encode(pFolder)))
        Refuse(pFolder, error);
}

} // namespace CliFiles
