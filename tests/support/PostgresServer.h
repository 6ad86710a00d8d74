#pragma once

// A PostgreSQL server of its own for one test program: initdb and pg_ctl into a temporary folder, reached over a
// Unix socket in that folder only. Run as root (as on the build machine), the server runs as the unprivileged user
// nobody, since PostgreSQL refuses to run as root. Stopped and removed with this object, and stopped by a watch when
// the test's process ends without getting that far (a crash, ctest's time-out).

#include "archive/ArchiveLocation.h"
#include "tests/support/ChildProcess.h"

#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <unistd.h>

class tPostgresServer
{
public:
    static constexpr int Port = 5432; // the socket's name; nothing listens on the network unless asked to
    static inline const QString User = QStringLiteral("velk");
    static inline const QString Database = QStringLiteral("archive");

    ~tPostgresServer() { Stop(); }

    // Starts the server and creates the database; an empty text on success, else what failed. With a loopback
    // port the server also listens on 127.0.0.1 there (for figures over TCP).
    QString Start(int pLoopbackPort = 0)
    {
        const QString bin = BinFolder();
        if (bin.isEmpty())
            return QStringLiteral("no PostgreSQL server is installed (/usr/lib/postgresql/*/bin/initdb)");
        if (!mFolder.isValid())
            return QStringLiteral("no temporary folder");
        mBin = bin;
        if (geteuid() == 0 && chown(qPrintable(mFolder.path()), 65534, 65534) != 0)
            return QStringLiteral("cannot hand the folder to nobody");
        QString error = Run(QStringLiteral("initdb"), {QStringLiteral("-D"), DataFolder(), QStringLiteral("-U"), User,
                                                       QStringLiteral("-A"), QStringLiteral("trust"),
                                                       QStringLiteral("-E"), QStringLiteral("UTF8"),
                                                       QStringLiteral("--locale=C"), QStringLiteral("--no-sync")});
        if (!error.isEmpty())
            return error;
        const int port = pLoopbackPort > 0 ? pLoopbackPort : Port;
        mPort = port;
        const QString listen = pLoopbackPort > 0 ? QStringLiteral("127.0.0.1") : QString();
        mOptions = QStringLiteral("-k %1 -p %2 -c listen_addresses='%3' -c fsync=off")
                       .arg(mFolder.path())
                       .arg(port)
                       .arg(listen);
        error = StartAgain();
        if (!error.isEmpty())
            return error;
        return Run(QStringLiteral("createdb"), {QStringLiteral("-h"), mFolder.path(), QStringLiteral("-p"),
                                                QString::number(mPort), QStringLiteral("-U"), User, Database});
    }

    // Stops the server as its administrator does for an update (fast: every client's connection is cut), and
    // starts it again on the same data; an empty text on success.
    QString StopFast()
    {
        mRunning = false;
        mWatch.Cancel();
        return Run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), DataFolder(), QStringLiteral("-m"),
                                              QStringLiteral("fast"), QStringLiteral("-w"), QStringLiteral("-t"),
                                              QStringLiteral("120"), QStringLiteral("stop")});
    }
    QString StartAgain()
    {
        const QString error = Run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), DataFolder(), QStringLiteral("-l"),
                                                             mFolder.filePath(QStringLiteral("server.log")),
                                                             QStringLiteral("-o"), mOptions, QStringLiteral("-w"),
                                                             QStringLiteral("-t"), QStringLiteral("120"),
                                                             QStringLiteral("start")});
        mRunning = error.isEmpty();
        if (mRunning)
            Watch();
        return error;
    }
    QString Restart()
    {
        const QString error = StopFast();
        return error.isEmpty() ? StartAgain() : error;
    }

    void Stop()
    {
        if (!mRunning)
            return;
        mRunning = false;
        mWatch.Cancel();
        Run(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), DataFolder(), QStringLiteral("-m"),
                                       QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")});
    }

    // Where a client finds the archive's database on this server.
    tArchiveLocation Location() const
    {
        tArchiveLocation location;
        location.Kind = tArchiveLocation::PostgreSQL;
        location.Host = SocketFolder();
        location.Port = mPort;
        location.Database = Database;
        location.User = User;
        return location;
    }
    // The same as the program's VELKQVT_ARCHIVE takes it.
    QString Address() const
    {
        return QStringLiteral("postgresql://%1@localhost:%2/%3?host=%4").arg(User).arg(mPort).arg(Database, SocketFolder());
    }

    // The folder of the server's socket (the host name for a client).
    QString SocketFolder() const { return mFolder.path(); }
    // The port (of the socket, and on 127.0.0.1 when started so).
    int ServerPort() const { return mPort; }

    // Runs one of the server's programs (as nobody when this is root); an empty text on success.
    QString Run(const QString &pProgram, const QStringList &pArguments) const
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        environment.insert(QStringLiteral("HOME"), mFolder.path());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(mFolder.path());
        const QString program = QDir(mBin).filePath(pProgram);
        if (geteuid() == 0)
            process.start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=65534"),
                                                                 QStringLiteral("--regid=65534"),
                                                                 QStringLiteral("--clear-groups"), program}
                                                         + pArguments);
        else
            process.start(program, pArguments);
        if (!process.waitForFinished(180000)) {
            process.kill();
            process.waitForFinished(5000);
            return QStringLiteral("%1 did not end").arg(pProgram);
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return QStringLiteral("%1 failed: %2").arg(pProgram, QString::fromLocal8Bit(process.readAll()).trimmed());
        return QString();
    }

private:
    QString DataFolder() const { return mFolder.filePath(QStringLiteral("data")); }

    // pg_ctl's server runs on as a daemon (as nobody when this is root): stopped by the watch if the test ends first.
    void Watch()
    {
        const QString pgCtl = QDir(mBin).filePath(QStringLiteral("pg_ctl"));
        const QStringList stop{QStringLiteral("-D"), DataFolder(), QStringLiteral("-m"), QStringLiteral("immediate"),
                               QStringLiteral("-w"), QStringLiteral("stop")};
        if (geteuid() == 0)
            mWatch.Start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=65534"),
                                                                QStringLiteral("--regid=65534"),
                                                                QStringLiteral("--clear-groups"), pgCtl} +
                                                        stop);
        else
            mWatch.Start(pgCtl, stop);
    }

    static QString BinFolder()
    {
        QDir versions(QStringLiteral("/usr/lib/postgresql"));
        const QStringList found = versions.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
        for (const QString &version : found)
            if (QFileInfo::exists(versions.filePath(version + QStringLiteral("/bin/initdb"))))
                return versions.filePath(version + QStringLiteral("/bin"));
        return QString();
    }

    QTemporaryDir mFolder;
    QString mBin;
    QString mOptions;
    bool mRunning = false;
    int mPort = Port;
    TestChildren::tServerWatch mWatch;
};
