#pragma once

#include <QList>
#include <QNetworkRequest>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

// How the program talks to the update server, for the version check and the setup download alike:
// HTTPS with TLS 1.2 or newer and the certificate and host name always checked, redirects followed (never from
// HTTPS down to HTTP), no cookies sent or kept, 5000 ms without progress ends a connection attempt or a transfer,
// and the user agent "VELK Software (VELK-QVT/<version>)".
//
// The server's base address is a build setting (VELKQVT_UPDATE_SERVER, by default a host under the reserved
// .invalid domain, so nothing is contacted until a real address is configured); the environment variable
// VELKQVT_UPDATE_SERVER overrides it at run time (tests point it at their local server). The version file and the
// setup archive are /velk-qvt/version.txt and /velk-qvt/setup.zip below that address.
class tUpdateConnection
{
public:
    static constexpr int cTimeoutMs = 5000;
    static inline const QString cVersionPath = QStringLiteral("/velk-qvt/version.txt");
    static inline const QString cArchivePath = QStringLiteral("/velk-qvt/setup.zip");

    // pOwnVersion: the program's version text (empty: the version this program was built as).
    explicit tUpdateConnection(const QString &pOwnVersion = QString());

    QString OwnVersion() const { return mOwnVersion; }
    QString UserAgent() const;
    QUrl BaseUrl() const { return mBaseUrl; }
    void SetBaseUrl(const QUrl &pBaseUrl) { mBaseUrl = pBaseUrl; }
    QUrl Url(const QString &pPath) const;
    int TimeoutMs() const { return mTimeoutMs; }
    void SetTimeoutMs(int pTimeoutMs) { mTimeoutMs = pTimeoutMs; }
    // Replaces the trusted certificate authorities (the system's by default). Tests trust the certificate of
    // their own local server this way and nothing else; checks stay on either way.
    void SetTrustedCertificates(const QList<QSslCertificate> &pCertificates);

    // A GET request for pPath below the base address with every setting above.
    QNetworkRequest Request(const QString &pPath) const;

    static QString BuildVersion();
    static QUrl DefaultBaseUrl();

private:
    QString mOwnVersion;
    QUrl mBaseUrl;
    int mTimeoutMs = cTimeoutMs;
    bool mOwnCertificates = false;
    QList<QSslCertificate> mTrustedCertificates;
};
