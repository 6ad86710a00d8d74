#include "services/FileDownload.h"

#include "core/LoggingCategories.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <cerrno>
#include <cmath>
#include <cstring>

tFileDownload::tFileDownload(const tUpdateConnection &pConnection, QObject *pParent)
    : QObject(pParent), mConnection(pConnection), mNetwork(new QNetworkAccessManager(this))
{
}

tFileDownload::~tFileDownload()
{
    // Destroyed during a transfer: stop it and leave no half file behind.
    if (mReply) {
        mReply->disconnect(this);
        mReply->abort();
    }
    if (!mFinished && mFile.isOpen()) {
        mFile.close();
        mFile.remove();
    }
}

void tFileDownload::Start(const QUrl &pSource, const QString &pTarget)
{
    if (mReply)
        return;
    mSuccess = true;
    mAborted = false;
    mFinished = false;
    mErrorText.clear();
    mFile.setFileName(pTarget);
    QDir().mkpath(QFileInfo(pTarget).absolutePath());
    // Unbuffered: every block goes to the disk as it comes, and a write the disk does not take fails at once.
    if (!mFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        const QString error = mFile.errorString();
        // Reported like every other failure: after Start has returned.
        QMetaObject::invokeMethod(this, [this, error] { Fail(error); }, Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request = mConnection.Request(QString());
    request.setUrl(pSource);
    mWritten = 0;
    mReply = mNetwork->get(request);
    mReply->setReadBufferSize(cReadBufferBytes);
    connect(mReply, &QNetworkReply::metaDataChanged, this, &tFileDownload::HeadersReceived);
    connect(mReply, &QNetworkReply::readyRead, this, &tFileDownload::ReadyRead);
    connect(mReply, &QNetworkReply::downloadProgress, this, &tFileDownload::Progress);
    connect(mReply, &QNetworkReply::finished, this, &tFileDownload::ReplyFinished);
}

void tFileDownload::HeadersReceived()
{
    if (!mReply || !mErrorText.isEmpty())
        return;
    // A size beyond the limit is refused before the body comes.
    const QVariant length = mReply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > mMaxFileBytes) {
        mErrorText = tr("Die Datei ist zu groß");
        mReply->abort();
    }
}

void tFileDownload::ReadyRead()
{
    if (!mReply || !mFile.isOpen() || !mErrorText.isEmpty())
        return;
    // What has arrived, in pieces of the read buffer's size, so memory stays bounded whatever the server sends.
    while (mReply && mReply->bytesAvailable() > 0) {
        if (!Store(mReply->read(cReadBufferBytes))) {
            mReply->abort();
            return;
        }
    }
}

bool tFileDownload::Store(const QByteArray &pBlock)
{
    if (mWritten + pBlock.size() > mMaxFileBytes) {
        mErrorText = tr("Die Datei ist zu groß");
        return false;
    }
    errno = 0;
    if (mFile.write(pBlock) != pBlock.size()) {
        // A short write (disk full) leaves the file layer without a reason of its own.
        const int error = errno;
        mErrorText = error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : mFile.errorString();
        return false;
    }
    mWritten += pBlock.size();
    return true;
}

void tFileDownload::ReplyFinished()
{
    QNetworkReply *reply = mReply;
    mReply.clear();
    if (!reply)
        return;
    reply->deleteLater();
    if (mErrorText.isEmpty() && !mAborted && mFile.isOpen() && reply->isOpen()) {
        while (reply->bytesAvailable() > 0 && Store(reply->read(cReadBufferBytes))) {
        }
    }
    if (mAborted) {
        Finish(tDownloadOutcome::Aborted);
        return;
    }
    // Only the transfer counts, not the HTTP status: an answer that came complete is written as it is.
    const QNetworkReply::NetworkError error = reply->error();
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    const bool transferred = error == QNetworkReply::NoError
                             || (answered && error >= QNetworkReply::ContentAccessDenied
                                 && error < QNetworkReply::ProtocolUnknownError)
                             || (answered && error >= QNetworkReply::InternalServerError);
    if (!mErrorText.isEmpty())
        Fail(mErrorText);
    else if (error == QNetworkReply::OperationCanceledError)
        // Nobody here cancelled it: the transfer time-out did ("Operation canceled" would puzzle the user).
        Fail(tr("Der Server antwortet nicht (Zeitüberschreitung)"));
    else if (!transferred)
        Fail(reply->errorString());
    else if (!mFile.flush())
        Fail(mFile.errorString());
    else
        Finish(tDownloadOutcome::Succeeded);
}

void tFileDownload::Abort()
{
    if (mFinished)
        return;
    mAborted = true;
    mSuccess = false;
    if (mReply)
        mReply->abort(); // finished follows at once
}

void tFileDownload::Fail(const QString &pErrorText)
{
    mErrorText = pErrorText;
    Finish(mAborted ? tDownloadOutcome::Aborted : tDownloadOutcome::Failed);
}

void tFileDownload::Finish(tDownloadOutcome pOutcome)
{
    if (mFinished)
        return;
    mFinished = true;
    if (pOutcome == tDownloadOutcome::Succeeded)
        qCInfo(lcUpdate).noquote() << "download complete:" << mFile.fileName();
    else
        qCWarning(lcUpdate).noquote() << "download" << (pOutcome == tDownloadOutcome::Aborted ? "aborted" : "failed")
                                      << mErrorText;
    const bool created = mFile.isOpen();
    mFile.close();
    if (pOutcome != tDownloadOutcome::Succeeded) {
        mSuccess = false;
        if (created)
            mFile.remove();
    }
    emit Finished(pOutcome);
}

QString tFileDownload::SizeText(qint64 pBytes, const QLocale &pLocale)
{
    if (pBytes < 0)
        return tr("Unbekannt (%1)").arg(pBytes);
    if (pBytes < 1024)
        return QStringLiteral("%1 Byte").arg(pBytes);
    static const char *const units[] = {"KiB", "MiB", "GiB", "TiB", "PiB"};
    QLocale locale = pLocale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    double value = static_cast<double>(pBytes);
    int unit = -1;
    do {
        value /= 1024.0;
        ++unit;
    } while (unit < 4 && value >= 1024.0);
    return locale.toString(value, 'f', 2) + u' ' + QLatin1String(units[unit]);
}

int tFileDownload::Percent(qint64 pReceived, qint64 pTotal)
{
    if (pTotal <= 0)
        return 0;
    // In whole numbers, so that exact halves are exact.
    const __int128 scaled = static_cast<__int128>(pReceived) * 100;
    __int128 quotient = scaled / pTotal;
    const __int128 twiceRemainder = (scaled % pTotal) * 2;
    if (twiceRemainder > pTotal || (twiceRemainder == pTotal && quotient % 2 != 0))
        ++quotient;
    return static_cast<int>(quotient);
}
