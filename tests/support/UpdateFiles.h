#pragma once

// The files the software-update tests serve and look at: setup archives written with libzip (link it), bytes that
// do not compress, files written and read whole.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QTest>

#include <sys/stat.h>
#include <zip.h>

struct tZipEntry
{
    QByteArray Name;
    QByteArray Data;
    bool SymLink = false;
    bool Executable = false;
};

// Builds an archive with libzip, hostile entries included: libzip writes any name it is given.
inline bool MakeZip(const QString &pPath, const QList<tZipEntry> &pEntries)
{
    QFile::remove(pPath);
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(pPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const tZipEntry &entry : pEntries) {
        zip_source_t *source = zip_source_buffer(archive, entry.Data.constData(), entry.Data.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.Name.constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        if (entry.SymLink || entry.Executable) {
            const zip_uint32_t mode = entry.SymLink ? (S_IFLNK | 0777) : (S_IFREG | 0755);
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, mode << 16);
        }
    }
    return zip_close(archive) == 0;
}

// Random bytes do not compress: an archive of them is about as large as they are. The same bytes every run.
inline QByteArray RandomBytes(int pSize)
{
    QByteArray data(pSize, Qt::Uninitialized);
    QRandomGenerator random(99);
    for (char &c : data)
        c = static_cast<char>(random.bounded(256));
    return data;
}

// Writes pData to pPath, its folders made first; a failure fails the test function.
inline void WriteFile(const QString &pPath, const QByteArray &pData)
{
    QDir().mkpath(QFileInfo(pPath).absolutePath());
    QFile file(pPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pData);
}

// The whole file; empty when it cannot be read.
inline QByteArray ReadFile(const QString &pPath)
{
    QFile file(pPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
