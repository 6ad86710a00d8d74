#include "app/AppUtils.h"

#include "core/Exception.h"
#include "core/LoggingCategories.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QTimer>
#include <QEventLoop>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>


#ifndef VELKQVT_VERSION
#define VELKQVT_VERSION ""
#endif

namespace {
// A restore request: message, first and second parameter, each 32 bits.
constexpr int cRequestSize = 12;
}

tAppUtils::tAppUtils()
{
    ReadVersionInformation();
}

tAppUtils::~tAppUtils()
{
    if (mServer)
        mServer->close();
    if (mLock)
        mLock->unlock();
}

void tAppUtils::ReadVersionInformation()
{
    const QFileInfo file(QCoreApplication::applicationFilePath());
    if (file.exists()) {
        QDateTime modified = file.lastModified().toLocalTime();
        // The classic file date keeps two seconds.
        const QTime t = modified.time();
        modified.setTime(QTime(t.hour(), t.minute(), t.second() - t.second() % 2));
        FBuildDate = QDateTimeToDateTime(modified);
    }
    FVersionText = QStringLiteral(VELKQVT_VERSION);
    if (FVersionText.isEmpty())
        FVersionText = tr("(Keine Versionsinfo)");
}

QString tAppUtils::RuntimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

QString tAppUtils::OtherInstanceSilentText()
{
    return tr("VELK-QVT läuft bereits, antwortet aber nicht. Beenden Sie das laufende Programm (oder warten Sie, bis "
              "es wieder antwortet) und starten Sie VELK-QVT dann erneut.");
}

bool tAppUtils::IsValidIdentifier(const QString &pName)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(pName).hasMatch();
}

bool tAppUtils::IsFirstInstance(const QString &pName)
{
    if (!IsValidIdentifier(pName))
        throw eException(tr("Der Bezeichner \"%1\" verstößt gegen die Namensregeln für Bezeichner. Das Programm wird "
                            "beendet. Bitte wenden Sie sich an den Entwickler.")
                             .arg(pName));

    const QString base = RuntimeFolder() + QLatin1Char('/') + pName;
    mLock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // The lock lasts as long as the first instance runs; only a lock left by a process that is gone is stale.
    mLock->setStaleLockTime(0);
    if (!mLock->tryLock(0) && mLock->error() != QLockFile::LockFailedError) {
        // The runtime folder cannot take the lock file: better a program without the guard than no program.
        qCWarning(lcUi) << "single instance: no lock file in" << RuntimeFolder() << "- starting without the check";
        mLock.reset();
        setObjectName(pName);
        return true;
    }
    if (!mLock->isLocked()) {
        mLock.reset();
        // Ask the first instance to show its window. It may still be starting: try for a moment.
        QLocalSocket socket;
        for (int attempt = 0; attempt < 20; ++attempt) {
            socket.connectToServer(base);
            if (socket.waitForConnected(100))
                break;
            socket.abort();
            QThread::msleep(50);
        }
        bool answered = false;
        if (socket.state() == QLocalSocket::ConnectedState) {
            QByteArray request;
            QDataStream out(&request, QIODevice::WriteOnly);
            out << WM_RESTORE_REQUEST << SC_RESTORE << quint32(0);
            socket.write(request);
            socket.waitForBytesWritten(1000);
            qCDebug(lcUi) << "second start: restore request sent to the first instance";
            // A running first instance confirms from its event loop at once; the system takes the connection even
            // for one that is stuck or stopped, so only the confirmation tells. The wait runs the event loop: the
            // first instance may live in this very thread (tests).
            QEventLoop wait;
            QTimer deadline;
            deadline.setSingleShot(true);
            connect(&deadline, &QTimer::timeout, &wait, &QEventLoop::quit);
            connect(&socket, &QLocalSocket::readyRead, &wait, &QEventLoop::quit);
            connect(&socket, &QLocalSocket::disconnected, &wait, &QEventLoop::quit);
            deadline.start(cConfirmationWaitMs);
            if (socket.bytesAvailable() == 0)
                wait.exec(QEventLoop::ExcludeUserInputEvents);
            answered = socket.read(1) == QByteArray(1, cRestoreConfirmation);
            socket.disconnectFromServer();
        }
        if (!answered) {
            qCWarning(lcUi) << "second start: another instance is running and does not answer";
            mOtherInstanceSilent = true;
        }
        return false;
    }

    mServer = new QLocalServer(this);
    mServer->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(base);  // a socket left behind by a program that ended abnormally
    if (!mServer->listen(base))
        qCWarning(lcUi) << "single instance: cannot listen on" << base << mServer->errorString();
    connect(mServer, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *client = mServer->nextPendingConnection()) {
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                while (client->bytesAvailable() >= cRequestSize) {
                    QDataStream in(client->read(cRequestSize));
                    quint32 message = 0, wParam = 0, lParam = 0;
                    in >> message >> wParam >> lParam;
                    if (message == WM_RESTORE_REQUEST && wParam == SC_RESTORE) {
                        qCDebug(lcUi) << "restore request from a second start";
                        client->write(QByteArray(1, cRestoreConfirmation));
                        emit RestoreRequested();
                    }
                }
            });
        }
    });
    setObjectName(pName);
    return true;
}
