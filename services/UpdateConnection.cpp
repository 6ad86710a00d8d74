/*
 * Builds each request to the update server from per-connection state: a version text for the user
 * agent, a base URL and an optional replacement list of certificate authorities. The constructor
 * and DefaultBaseUrl choose between the caller's value, the environment and the fallback macros
 * here. Request() joins the base and the path through Url() and then adds the fixed TLS, redirect,
 * cookie, cache and timeout settings.
 */
#include "services/UpdateConnection.h"

#include <QSslConfiguration>

#ifndef VELKQVT_VERSION
#define VELKQVT_VERSION "0.0.0.0"
#endif
#ifndef VELKQVT_UPDATE_SERVER
#define VELKQVT_UPDATE_SERVER "https://update.velk-qvt.invalid"
#endif

tUpdateConnection::tUpdateConnection(const QString &pOwnVersion)
    : mOwnVersion(pOwnVersion.isEmpty() ? BuildVersion() : pOwnVersion), mBaseUrl(DefaultBaseUrl())
{
}

QString tUpdateConnection::BuildVersion()
{
    return QStringLiteral(VELKQVT_VERSION);
}

QUrl tUpdateConnection::DefaultBaseUrl()
{
    const QString fromEnvironment = qEnvironmentVariable("VELKQVT_UPDATE_SERVER").trimmed();
    // An unset or blank environment variable falls back to the build default.
    return QUrl(fromEnvironment.isEmpty() ? QStringLiteral(VELKQVT_UPDATE_SERVER) : fromEnvironment);
}

QString tUpdateConnection::UserAgent() const
{
    return QStringLiteral("VELK Software (VELK-QVT/") + mOwnVersion + u')';
}

QUrl tUpdateConnection::Url(const QString &pPath) const
{
    QUrl url = mBaseUrl;
    QString path = url.path();
    // Trailing slashes are stripped first, so a base path of /x/ plus /velk-qvt/version.txt gives
    // /x/velk-qvt/version.txt and not a double slash.
    while (path.endsWith(u'/'))
        path.chop(1);
    url.setPath(path + pPath);
    return url;
}

void tUpdateConnection::SetTrustedCertificates(const QList<QSslCertificate> &pCertificates)
{
    // This flag is set even for an empty list, which then leaves no authority trusted.
    mOwnCertificates = true;
    mTrustedCertificates = pCertificates;
}

QNetworkRequest tUpdateConnection::Request(const QString &pPath) const
{
    QNetworkRequest request(Url(pPath));
    // Starts from the process's default configuration, so only the protocol, the peer check and,
    // when set, the authority list differ from it.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (mOwnCertificates)
        tls.setCaCertificates(mTrustedCertificates);
    request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::UserAgentHeader, UserAgent());
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // No progress for this long ends the attempt: it covers connecting, the TLS handshake, waiting for the
    // answer and every pause in the body.
    request.setTransferTimeout(mTimeoutMs);
    return request;
}
