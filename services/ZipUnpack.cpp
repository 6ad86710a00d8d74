/*
 * Unpacks a ZIP archive with libzip in two passes. The first pass only reads entry metadata: it
 * reduces names to safe path components, refuses links and entries without a declared size, and
 * holds the entry count and byte totals to the header's limits. It collects one tEntry per entry.
 * Only then is the folder created and its free space checked. The second pass writes each tEntry
 * through a QSaveFile, capped at its declared size.
 */
#include "services/ZipUnpack.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <zip.h>

#include <memory>
#include <vector>

namespace {

struct tZipCloser
{
    // zip_discard closes the archive without writing anything back.
    void operator()(zip_t *pArchive) const { zip_discard(pArchive); }
};
struct tZipFileCloser
{
    void operator()(zip_file_t *pFile) const { zip_fclose(pFile); }
};

struct tEntry
{
    zip_uint64_t Index;
    // Serves as the cap for the bytes actually inflated from the entry.
    zip_uint64_t Size; // as the archive declares it
    QStringList Path; // components below the folder
    bool Folder;
    bool Executable;
};

QString Tr(const char *pText)
{
    return QCoreApplication::translate("UnpackZip", pText);
}

// The entry's path below the target folder; empty when it would leave the folder.
QStringList SafeComponents(const QString &pName)
{
    QString name = pName;
    name.replace(u'\\', u'/');
    if (name.startsWith(u'/'))
        return {};
    if (name.size() >= 2 && name[1] == u':') // a drive
        return {};
    QStringList components;
    // a\.\b becomes a/./b and then the components a and b. A name of only ./ leaves nothing and is
    // refused by the caller. Any .. refuses the whole name rather than resolving it.
    for (const QString &part : name.split(u'/', Qt::SkipEmptyParts)) {
        if (part == QStringLiteral("."))
            continue;
        if (part == QStringLiteral(".."))
            return {};
        components << part;
    }
    return components;
}

// No symbolic link on the way from the folder to the entry: following one could lead out of the folder.
bool NoLinkOnTheWay(const QString &pFolder, const QStringList &pComponents)
{
    QString path = pFolder;
    for (const QString &part : pComponents) {
        path += u'/' + part;
        // isSymLink looks at the link itself, so every prefix down to the target is checked,
        // including a target that already exists.
        if (QFileInfo(path).isSymLink())
            return false;
    }
    return true;
}

} // namespace

bool UnpackZip(const QString &pArchive, const QString &pFolder, QString *pError, const tUnpackProgress &pProgress)
{
    // Every failure returns through here, so pError may be null.
    auto fail = [pError](const QString &pText) {
        if (pError)
            *pError = pText;
        return false;
    };

    int code = 0;
    std::unique_ptr<zip_t, tZipCloser> archive(
        zip_open(QFile::encodeName(pArchive).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        zip_error_t error;
        // zip_open gives only an error code; wrapping it in a zip_error_t yields its text.
        zip_error_init_with_code(&error, code);
        const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
        zip_error_fini(&error);
        return fail(text);
    }

    // Check the whole archive first.
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > cMaxZipEntries)
        return fail(Tr(QT_TRANSLATE_NOOP("UnpackZip", "Zu viele Einträge im Archiv")));
    std::vector<tEntry> entries;
    long long total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            return fail(QString::fromLocal8Bit(zip_strerror(archive.get())));
        const QString name = QString::fromUtf8(stat.name);
        const QStringList components = SafeComponents(name);
        if (components.isEmpty())
            return fail(Tr(QT_TRANSLATE_NOOP("UnpackZip", "Unzulässiger Pfad im Archiv: %1")).arg(name));
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        zip_file_get_external_attributes(archive.get(), i, 0, &system, &attributes);
        // The Unix mode sits in the upper 16 bits of the external attributes. Entries from other
        // systems get mode 0, so none of them counts as a link, a folder or executable by mode.
        const mode_t mode = system == ZIP_OPSYS_UNIX ? static_cast<mode_t>(attributes >> 16) : 0;
        if (S_ISLNK(mode))
            return fail(Tr(QT_TRANSLATE_NOOP("UnpackZip", "Symbolischer Verweis im Archiv: %1")).arg(name));
        // An entry without a declared size cannot be held to one.
        if (!(stat.valid & ZIP_STAT_SIZE))
            return fail(Tr(QT_TRANSLATE_NOOP("UnpackZip", "Eintrag ohne Größenangabe im Archiv: %1")).arg(name));
        // Checked on its own before adding, so the cast below stays positive and total never
        // exceeds twice cMaxZipBytes.
        if (stat.size > static_cast<zip_uint64_t>(cMaxZipBytes))
            return fail(Tr(QT_TRANSLATE_NOOP("UnpackZip", "Das Archiv ist zu groß")));
        total += static_cast<long long>(stat.size);
        if (total > cMaxZipBytes)
            return fail(Tr(QT_TRANSLATE_NOOP("UnpackZip", "Das Archiv ist zu groß")));
        const bool folder = name.endsWith(u'/') || name.endsWith(u'\\') || S_ISDIR(mode);
        entries.push_back({i, stat.size, components, folder, (mode & 0111) != 0});
    }

    const QString folder = QDir::cleanPath(pFolder);
    if (!QDir().mkpath(folder))
        return fail(Tr(QT_TRANSLATE_NOOP("UnpackZip", "Kann %1 nicht anlegen")).arg(folder));
    // Enough room for all of it, checked before the first byte is written.
    struct statvfs space{};
    if (::statvfs(QFile::encodeName(folder).constData(), &space) == 0) {
        // Multiplies the blocks free to unprivileged users by the fragment size. With 100 MiB
        // declared, 164 MiB are needed once the reserve is added, so 150 MiB free fails; both
        // figures are shown in whole MiB, rounded down.
        const long long available = static_cast<long long>(space.f_bavail) * static_cast<long long>(space.f_frsize);
        if (total + cZipSpaceReserve > available)
            return fail(Tr(QT_TRANSLATE_NOOP("UnpackZip", "Nicht genug freier Speicherplatz zum Entpacken "
                                                          "(%1 MiB nötig, %2 MiB frei)"))
                            .arg((total + cZipSpaceReserve) >> 20)
                            .arg(available >> 20));
    }
    long long written = 0;
    if (pProgress)
        pProgress(0, total);
    for (const tEntry &entry : entries) {
        // Checked just before each entry, because folders made for earlier entries are now on the
        // way.
        if (!NoLinkOnTheWay(folder, entry.Path))
            return fail(Tr(QT_TRANSLATE_NOOP("UnpackZip", "Symbolischer Verweis im Zielordner: %1"))
                            .arg(entry.Path.join(u'/')));
        const QString target = folder + u'/' + entry.Path.join(u'/');
        if (entry.Folder) {
            if (!QDir().mkpath(target))
                return fail(Tr(QT_TRANSLATE_NOOP("UnpackZip", "Kann %1 nicht anlegen")).arg(target));
            continue;
        }
        // Parent folders are made even when the archive lists no folder entry for them.
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return fail(
                Tr(QT_TRANSLATE_NOOP("UnpackZip", "Kann %1 nicht anlegen")).arg(QFileInfo(target).absolutePath()));
        std::unique_ptr<zip_file_t, tZipFileCloser> source(zip_fopen_index(archive.get(), entry.Index, 0));
        if (!source)
            return fail(QString::fromLocal8Bit(zip_strerror(archive.get())));
        QSaveFile file(target);
        // Unbuffered: a write the disk does not take in full fails here, not unnoticed in commit.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return fail(file.errorString());
        std::vector<char> buffer(64 * 1024);
        zip_uint64_t entryWritten = 0;
        for (;;) {
            const zip_int64_t n = zip_fread(source.get(), buffer.data(), buffer.size());
            if (n < 0) // also a wrong checksum at the end
                return fail(QString::fromLocal8Bit(zip_file_strerror(source.get())));
            if (n == 0)
                break;
            // An entry that inflates beyond what it declares is built to fill the disk: stopped at once.
            entryWritten += static_cast<zip_uint64_t>(n);
            // With 1000 bytes declared, a first read of 65536 bytes already exceeds the cap and
            // fails before any of it is written.
            if (entryWritten > entry.Size)
                return fail(Tr(QT_TRANSLATE_NOOP("UnpackZip", "Ein Eintrag im Archiv ist größer als angegeben: %1"))
                                .arg(entry.Path.join(u'/')));
            written += n;
            if (file.write(buffer.data(), n) != n)
                return fail(file.errorString());
            if (pProgress)
                pProgress(written, total);
        }
        // Any execute bit in the archived mode gives execute to owner, group and others.
        if (entry.Executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup
                                | QFileDevice::ExeOther);
        if (!file.commit())
            return fail(file.errorString());
    }
    return true;
}
