#pragma once

// Another program's hold on the archive, for the tests of what waits for it, and the wait for the window program's
// archive thread.

#include "archive/ArchiveWorker.h"
#include "archive/LogArchive.h"
#include "archive/ProgramArchive.h"

#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>

// Holds the archive at a location as another program may: SQLite's exclusive lock (no other connection reads or
// writes), PostgreSQL's exclusive lock on the logs' table in an open transaction (no other session reads or stores).
// Every statement of the program then waits up to the archive's time-out. Let go by Release, ReleaseAfter or the
// end of the object.
class tArchiveLock
{
public:
    explicit tArchiveLock(const tArchiveLocation &pLocation)
    {
        const bool sqlite = pLocation.Kind == tArchiveLocation::SQLite;
        QSqlDatabase db = QSqlDatabase::addDatabase(sqlite ? QStringLiteral("QSQLITE") : QStringLiteral("QPSQL"), cName);
        db.setDatabaseName(sqlite ? pLocation.Path : pLocation.Database);
        db.setHostName(pLocation.Host);
        db.setPort(pLocation.Port);
        db.setUserName(pLocation.User);
        if (!db.open()) {
            mError = db.lastError().text();
            return;
        }
        const QStringList statements =
            sqlite ? QStringList{QStringLiteral("PRAGMA locking_mode=EXCLUSIVE"), QStringLiteral("BEGIN EXCLUSIVE"),
                                 QStringLiteral("DELETE FROM archive_schema")}
                   : QStringList{QStringLiteral("BEGIN"), QStringLiteral("LOCK TABLE logs IN ACCESS EXCLUSIVE MODE")};
        QSqlQuery query(db);
        for (const QString &statement : statements)
            if (!query.exec(statement)) {
                mError = statement + QStringLiteral(": ") + query.lastError().text();
                return;
            }
        mHeld = true;
    }
    ~tArchiveLock() { Release(); }
    tArchiveLock(const tArchiveLock &) = delete;
    tArchiveLock &operator=(const tArchiveLock &) = delete;

    // What went wrong taking the lock ("" when it is held).
    const QString &Error() const { return mError; }

    void Release()
    {
        if (!QSqlDatabase::contains(cName))
            return;
        {
            QSqlDatabase db = QSqlDatabase::database(cName, false);
            if (mHeld)
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            // SQLite's exclusive locking mode lets go only with the connection.
            db.close();
        }
        QSqlDatabase::removeDatabase(cName);
        mHeld = false;
    }

    // Lets go pMs from now, from this thread's events: a thread that waits on the archive itself never lets go.
    void ReleaseAfter(int pMs)
    {
        mTimer.setSingleShot(true);
        mTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&mTimer, &QTimer::timeout, [this] { Release(); });
        mTimer.start(pMs);
    }

private:
    static inline const QString cName = QStringLiteral("another program");
    QString mError;
    bool mHeld = false;
    QTimer mTimer;
};

// Returns once the window program's archive thread has done every job handed to it before and its answers have been
// delivered: the events turn meanwhile, as in the program.
inline void WaitForArchiveThread()
{
    QEventLoop loop;
    ProgramArchive::Worker().Post([] {}, &loop, [&loop] { loop.quit(); });
    loop.exec();
}
