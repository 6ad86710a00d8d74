#pragma once

#include "services/UpdateConnection.h"
#include "services/ZipUnpack.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;
class tFileDownload;

// The software update: asks the update server whether a newer program version exists, and fetches and unpacks
// its setup archive on request.
//
// The check runs in the background (the start window must not wait for a server that may be unreachable): it
// returns at once and VersionChecked follows when the answer is in. Any failure (no connection, time-out, TLS,
// a status other than 200, a text that is no version number or has another number of components than the
// program's own) counts as up to date, silently.
//
// The download (the dialog in ui/ drives it): ClearWorkFolder(), then a tFileDownload from
// CreateFileDownload() fetching ArchiveUrl() into ArchivePath(), then UnpackNewVersion() and opening
// WorkFolder() in the file manager.
class tDataDownload : public QObject
{
    Q_OBJECT

public:
    // The most a version file may hold; a longer answer is no version file.
    static constexpr qint64 cMaxVersionFileBytes = 64 * 1024;

    explicit tDataDownload(const tUpdateConnection &pConnection = tUpdateConnection(), QObject *pParent = nullptr);
    ~tDataDownload() override;

    tUpdateConnection &Connection() { return mConnection; }

    // Starts the check and returns at once; a check still running is left to finish. Never raises.
    void CheckVersion();
    bool Checking() const { return !mReply.isNull(); }
    // true unless the last check found a newer version on the server (so also before and during a check).
    bool VersionUpToDate() const { return mVersionUpToDate; }
    // The server's version text without its "v=", empty until a check has read one.
    QString ServerVersion() const { return mServerVersion; }
    // The version for the notice: VersionShort of ServerVersion (2.3.1 for 2.3.1.16), the raw text if that
    // cannot be built.
    QString NoticeVersion() const;

    // The user's temporary folder + "VELK-QVT/" and the archive in it.
    static QString WorkFolder();
    static QString ArchivePath();
    QUrl ArchiveUrl() const { return mConnection.Url(tUpdateConnection::cArchivePath); }
    // Deletes the files of the work folder (sub-folders stay); failures are ignored.
    static void ClearWorkFolder();
    // Makes sure the work folder is this user's alone before anything is written into it: created with access for
    // this user only (0700) when missing; an existing one must be a real folder (no symbolic link), owned by this
    // user and writable by nobody else (read access left by an earlier version is taken away), and is then emptied
    // (ClearWorkFolder). Anything else (a folder or link
    // another user put there) is refused: false with pError telling why, and nothing is touched.
    static bool PrepareWorkFolder(QString *pError = nullptr);
    // A transfer with this connection's settings, not started yet.
    tFileDownload *CreateFileDownload(QObject *pParent) const;
    // Unpacks the archive into the work folder and deletes it. false (the archive stays) when it cannot be
    // unpacked, pError then tells why. Runs on any thread (the dialog runs it off the window's thread);
    // pProgress is called on that thread.
    static bool UnpackNewVersion(QString *pError = nullptr, const tUnpackProgress &pProgress = {});

    // The server's version file read against the program's own version: the version text (without a byte-order
    // mark and the first "v=") and whether it is newer than pOwnVersion (never when the two have different numbers
    // of components). Empty when the file or pOwnVersion holds no version number. Never raises.
    struct tServerVersion
    {
        QString Text;
        bool Newer = false;
    };
    static std::optional<tServerVersion> ReadVersionFile(const QByteArray &pBody, const QString &pOwnVersion);

signals:
    // The check is done: VersionUpToDate and ServerVersion hold its result.
    void VersionChecked(bool pUpToDate, const QString &pServerVersion);

private:
    void VersionReplyFinished();

    tUpdateConnection mConnection;
    QNetworkAccessManager *mNetwork;
    QPointer<QNetworkReply> mReply;
    bool mVersionUpToDate = true;
    QString mServerVersion;
};
