#pragma once

#include "services/UpdateConnection.h"

#include <QFile>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

enum class tDownloadOutcome { Succeeded, Failed, Aborted };

// One file transfer over HTTPS into a file, with progress and abort: the part of the download dialog that is not
// a window. It never blocks: Start returns at once, Progress follows every received block and Finished ends
// every transfer exactly once, also one that fails (no connection, time-out, TLS, a broken connection, a file
// that cannot be written), so a dialog never stays open on a dead transfer.
//
// The answer's HTTP status is not examined: whatever body the server sends is written (an error page then fails
// at unpacking). A file of a failed or aborted transfer is removed.
class tFileDownload : public QObject
{
    Q_OBJECT

public:
    // Larger transfers are refused: no setup comes near it, a hostile server would fill the disk. A size announced
    // beyond it ends the transfer before the body; without an announcement it ends when the body passes it.
    static constexpr qint64 cMaxFileBytes = qint64(1) << 30;
    // The body goes to the file in pieces: the network holds at most this much of it in memory before the file
    // has taken it, however fast the server sends.
    static constexpr qint64 cReadBufferBytes = 256 * 1024;

    explicit tFileDownload(const tUpdateConnection &pConnection, QObject *pParent = nullptr);
    ~tFileDownload() override;

    // Creates pTarget's folder if missing, replaces pTarget and fetches pSource into it.
    void Start(const QUrl &pSource, const QString &pTarget);
    // The user gave up: the transfer stops, Success becomes false, Finished(Aborted) follows.
    void Abort();
    bool Running() const { return !mReply.isNull(); }
    // The size limit (cMaxFileBytes unless set; tests use a small one).
    void SetMaxFileBytes(qint64 pBytes) { mMaxFileBytes = pBytes; }
    // true from the start of a transfer until it is aborted or fails.
    bool Success() const { return mSuccess; }
    QString ErrorText() const { return mErrorText; }

    // A byte count for the status label: "1023 Byte", "1,50 KiB" (two decimals, the locale's decimal
    // separator), up to PiB; a negative count reads "Unbekannt (-1)".
    static QString SizeText(qint64 pBytes, const QLocale &pLocale = QLocale());
    // pReceived of pTotal in percent, to the nearest whole number, halves to the even neighbour.
    static int Percent(qint64 pReceived, qint64 pTotal);

signals:
    // pTotal is the size the server announced; 0 or less when it announced none.
    void Progress(qint64 pReceived, qint64 pTotal);
    void Finished(tDownloadOutcome pOutcome);

private:
    void ReadyRead();
    void HeadersReceived();
    // Appends a block to the file; false (mErrorText set) when it would pass the limit or cannot be written.
    bool Store(const QByteArray &pBlock);
    void ReplyFinished();
    void Fail(const QString &pErrorText);
    void Finish(tDownloadOutcome pOutcome);

    const tUpdateConnection mConnection;
    QNetworkAccessManager *mNetwork;
    QPointer<QNetworkReply> mReply;
    QFile mFile;
    qint64 mWritten = 0;
    qint64 mMaxFileBytes = cMaxFileBytes;
    bool mSuccess = false;
    bool mAborted = false;
    bool mFinished = true;
    QString mErrorText;
};
