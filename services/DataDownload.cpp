#include "services/DataDownload.h"

#include "core/LoggingCategories.h"

#include "services/FileDownload.h"
#include "services/VersionNumber.h"
#include "services/ZipUnpack.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

tDataDownload::tDataDownload(const tUpdateConnection &pConnection, QObject *pParent)
    : QObject(pParent), mConnection(pConnection), mNetwork(new QNetworkAccessManager(this))
{
}

tDataDownload::~tDataDownload()
{
    // A check still running ends silently: nobody is left to hear its answer.
    if (mReply) {
        mReply->disconnect(this);
        mReply->abort();
    }
}

void tDataDownload::CheckVersion()
{
    if (mReply)
        return;
    const QString host = mConnection.BaseUrl().host();
    if (host.compare(QStringLiteral("invalid"), Qt::CaseInsensitive) == 0
        || host.endsWith(QStringLiteral(".invalid"), Qt::CaseInsensitive)) {
        // The reserved .invalid domain names no server (a build without a configured update server): not even a
        // name look-up goes out. Reported like every other check, after CheckVersion has returned.
        QMetaObject::invokeMethod(
            this,
            [this] {
                mVersionUpToDate = true;
                emit VersionChecked(mVersionUpToDate, mServerVersion);
            },
            Qt::QueuedConnection);
        return;
    }
    mReply = mNetwork->get(mConnection.Request(tUpdateConnection::cVersionPath));
    QNetworkReply *reply = mReply;
    connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 pReceived, qint64) {
        if (pReceived > cMaxVersionFileBytes)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, &tDataDownload::VersionReplyFinished);
}

void tDataDownload::VersionReplyFinished()
{
    QNetworkReply *reply = mReply;
    mReply.clear();
    if (!reply)
        return;
    reply->deleteLater();
    bool upToDate = true;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status == 200) {
        if (const auto server = ReadVersionFile(reply->read(cMaxVersionFileBytes), mConnection.OwnVersion())) {
            mServerVersion = server->Text;
            upToDate = !server->Newer;
        }
    }
    mVersionUpToDate = upToDate;
    if (reply->error() != QNetworkReply::NoError || status != 200)
        qCWarning(lcUpdate).noquote() << "version check failed:" << status << reply->errorString();
    else
        qCInfo(lcUpdate).noquote() << "version check: server has" << mServerVersion
                                   << (upToDate ? "- up to date" : "- newer");
    emit VersionChecked(mVersionUpToDate, mServerVersion);
}

std::optional<tDataDownload::tServerVersion> tDataDownload::ReadVersionFile(const QByteArray &pBody,
                                                                           const QString &pOwnVersion)
{
    try {
        // A byte-order mark in front is dropped by the decoder.
        QString text = QStringDecoder(QStringConverter::Utf8).decode(pBody.first(qMin(pBody.size(), cMaxVersionFileBytes)));
        const qsizetype prefix = text.indexOf(QStringLiteral("v="), 0, Qt::CaseInsensitive);
        if (prefix >= 0)
            text.remove(prefix, 2);
        const tVersionNumber server(text);
        const tVersionNumber own(pOwnVersion);
        // Another number of components cannot be compared: the text is shown as it stands, the check counts as up
        // to date.
        const bool comparable = own.VersionList().size() == server.VersionList().size();
        return tServerVersion{text, comparable && own.CompareTo(server) == -1};
    } catch (...) {
        return std::nullopt;
    }
}

QString tDataDownload::NoticeVersion() const
{
    try {
        return tVersionNumber(mServerVersion).VersionShort();
    } catch (...) {
        return mServerVersion;
    }
}

QString tDataDownload::WorkFolder()
{
    QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (temp.isEmpty())
        temp = QDir::tempPath();
    return QDir::cleanPath(temp) + QStringLiteral("/VELK-QVT/");
}

QString tDataDownload::ArchivePath()
{
    return WorkFolder() + QStringLiteral("setup.zip");
}

void tDataDownload::ClearWorkFolder()
{
    QDir folder(WorkFolder());
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &file : files)
        folder.remove(file);
}

bool tDataDownload::PrepareWorkFolder(QString *pError)
{
    const QString folder = QDir::cleanPath(WorkFolder());
    const QByteArray path = QFile::encodeName(folder);
    auto fail = [&](const QString &pReason) {
        if (pError)
            *pError = tr("Der Ordner %1 kann nicht für das Update verwendet werden: %2")
                          .arg(QDir::toNativeSeparators(folder), pReason);
        return false;
    };
    // Created with no access for anybody else; a folder (or link) that appears in between makes mkdir fail, and is
    // then checked like any that was there before.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info{};
    if (::lstat(path.constData(), &info) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // In a shared temporary folder another user may have made it first, to swap the setup before it is run, or
    // as a link that would lead the unpacking (and the deletion of old files) into another folder.
    if (S_ISLNK(info.st_mode))
        return fail(tr("er ist ein symbolischer Verweis"));
    if (!S_ISDIR(info.st_mode))
        return fail(tr("er ist kein Ordner"));
    if (info.st_uid != ::geteuid())
        return fail(tr("er gehört einem anderen Benutzer"));
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return fail(tr("andere Benutzer dürfen darin schreiben"));
    // Our own folder from an earlier version, readable by others: closed now.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::chmod(path.constData(), 0700) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    ClearWorkFolder();
    return true;
}

tFileDownload *tDataDownload::CreateFileDownload(QObject *pParent) const
{
    return new tFileDownload(mConnection, pParent);
}

bool tDataDownload::UnpackNewVersion(QString *pError, const tUnpackProgress &pProgress)
{
    QString error;
    if (!UnpackZip(ArchivePath(), WorkFolder(), &error, pProgress)) {
        qCWarning(lcUpdate).noquote() << "unpacking the update failed:" << error;
        if (pError)
            *pError = error;
        return false;
    }
    QFile::remove(ArchivePath());
    qCInfo(lcUpdate).noquote() << "update unpacked into" << WorkFolder();
    return true;
}
