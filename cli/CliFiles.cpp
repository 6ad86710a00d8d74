#include "cli/CliFiles.h"

#include "core/Exception.h"
#include "export/CsvWriter.h"
#include "export/ExportFile.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Length of the valid UTF-8 sequence at pAt, 0 when there is none.
int SequenceLength(const QByteArray &pBytes, qsizetype pAt)
{
    const auto byte = [&](qsizetype pIndex) { return static_cast<unsigned char>(pBytes.at(pIndex)); };
    const unsigned char lead = byte(pAt);
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong form
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else
        return 0;
    if (pAt + length > pBytes.size())
        return 0;
    if (byte(pAt + 1) < low || byte(pAt + 1) > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if ((byte(pAt + i) & 0xC0) != 0x80)
            return 0;
    return length;
}

[[noreturn]] void Refuse(const QString &pPath, int pErrno)
{
    throw eException(QStringLiteral("cannot write \"%1\": %2")
                         .arg(pPath, tCsvWriter::FileErrorReason(pErrno, QString())));
}

// Creates and removes a file in pFolder (bytes); the error number when that fails, else 0.
int TryCreateIn(const QByteArray &pFolder)
{
    QByteArray pattern = (pFolder.isEmpty() ? QByteArray(".") : pFolder) + "/.velk-qvt-check-XXXXXX";
    const int handle = ::mkstemp(pattern.data());
    if (handle < 0)
        return errno;
    ::close(handle);
    ::unlink(pattern.constData());
    return 0;
}


} // namespace

namespace CliFiles {

QString DecodeName(const QByteArray &pBytes)
{
    QString text;
    text.reserve(pBytes.size());
    qsizetype at = 0;
    while (at < pBytes.size()) {
        const int length = SequenceLength(pBytes, at);
        if (length == 0) {
            text += QChar(char16_t(0xDC00 | static_cast<unsigned char>(pBytes.at(at))));
            ++at;
            continue;
        }
        text += QString::fromUtf8(pBytes.constData() + at, length);
        at += length;
    }
    return text;
}

QByteArray EncodeName(const QString &pName)
{
    QByteArray bytes;
    bytes.reserve(pName.size());
    qsizetype from = 0;
    for (qsizetype i = 0; i < pName.size(); ++i) {
        const char16_t code = pName.at(i).unicode();
        const bool pairedLow = i > 0 && pName.at(i - 1).isHighSurrogate();
        if (code >= 0xDC80 && code <= 0xDCFF && !pairedLow) {
            bytes += pName.mid(from, i - from).toUtf8();
            bytes += char(code & 0xFF);
            from = i + 1;
        }
    }
    bytes += pName.mid(from).toUtf8();
    return bytes;
}

QStringList DecodeArguments(int pArgc, char **pArgv)
{
    QStringList arguments;
    for (int i = 0; i < pArgc; ++i)
        arguments << DecodeName(QByteArray(pArgv[i]));
    return arguments;
}

bool IsFolder(const QString &pPath)
{
    struct stat info{};
    return ::stat(EncodeName(pPath).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

void CheckWritableFile(const QString &pFile)
{
    const QByteArray file = EncodeName(pFile);
    struct stat info{};
    if (::stat(file.constData(), &info) == 0 && S_ISDIR(info.st_mode))
        throw eException(QStringLiteral("cannot write \"%1\": it is a folder").arg(pFile));
    const bool exists = ::lstat(file.constData(), &info) == 0;
    if (QString::fromUtf8(file) == pFile) {
        // Standard output, a pipe or a device is written as a stream: its folder need not take new files.
        if (exists && tExportFile::Check(pFile) == tExportFile::tKind::Stream)
            return;
    } else if (exists && (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid())) {
        // Such a name is written beside and renamed over: only a file of this user's may stand there.
        throw eException(QStringLiteral("cannot write \"%1\": it is no file of this user's").arg(pFile));
    }
    if (const int error = TryCreateIn(tExportFile::FolderOf(file)))
        Refuse(pFile, error);
}

void CheckWritableFolder(const QString &pFolder)
{
    if (const int error = TryCreateIn(EncodeName(pFolder)))
        Refuse(pFolder, error);
}

void WriteFile(const QString &pFile, const std::function<void(const QString &pPath)> &pWrite)
{
    const QByteArray file = EncodeName(pFile);
    if (QString::fromUtf8(file) == pFile) {
        pWrite(pFile);
        return;
    }
    // A name that is not UTF-8 cannot be handed to the file layer: the file is written under a name of our own in
    // the same folder, reached through the folder's handle, and then renamed to the real name in one step.
    const int folder = ::open(tExportFile::FolderOf(file).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        Refuse(pFile, errno);
    const QString temporary = QStringLiteral(".velk-qvt-%1.csv").arg(::getpid());
    try {
        pWrite(QStringLiteral("/proc/self/fd/%1/%2").arg(folder).arg(temporary));
    } catch (const eException &) {
        ::close(folder);
        throw;
    }
    const qsizetype slash = file.lastIndexOf('/');
    const QByteArray name = slash < 0 ? file : file.mid(slash + 1);
    if (::renameat(folder, QFile::encodeName(temporary).constData(), folder, name.constData()) != 0) {
        const int error = errno;
        ::unlinkat(folder, QFile::encodeName(temporary).constData(), 0);
        ::close(folder);
        Refuse(pFile, error);
    }
    ::close(folder);
}

} // namespace CliFiles
