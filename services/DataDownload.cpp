#include "services/DataDownload.h"

#include "services/FileDownload.h"
#include "services/VersionNumber.h"
#include "services/ZipUnpack.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QStringDecoder>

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
    try {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() == QNetworkReply::NoError && status == 200) {
            // A byte-order mark in front is dropped by the decoder.
            QString text = QStringDecoder(QStringConverter::Utf8).decode(reply->read(cMaxVersionFileBytes));
            const qsizetype prefix = text.indexOf(QStringLiteral("v="), 0, Qt::CaseInsensitive);
            if (prefix >= 0)
                text.remove(prefix, 2);
            const tVersionNumber server(text);
            const tVersionNumber own(mConnection.OwnVersion());
            mServerVersion = text;
            upToDate = own.CompareTo(server) != -1;
        }
    } catch (...) {
        upToDate = true;
    }
    mVersionUpToDate = upToDate;
    emit VersionChecked(mVersionUpToDate, mServerVersion);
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

tFileDownload *tDataDownload::CreateFileDownload(QObject *pParent) const
{
    return new tFileDownload(mConnection, pParent);
}

bool tDataDownload::UnpackNewVersion(QString *pError)
{
    QString error;
    if (!UnpackZip(ArchivePath(), WorkFolder(), &error)) {
        if (pError)
            *pError = error;
        return false;
    }
    QFile::remove(ArchivePath());
    return true;
}
