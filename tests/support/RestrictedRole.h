#pragma once

// The program's role on a PostgreSQL archive as its setup makes it: the administrator makes the archive's tables,
// then grants the program's role what the README says (reading and adding rows, nothing else).

#include "archive/ArchiveSchema.h"
#include "archive/LogArchive.h"
#include "tests/support/PostgresServer.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

// Makes the archive on pServer as its administrator and grants pRole; the location the program uses then. pError
// (empty on success) says what failed.
inline tArchiveLocation RestrictedArchive(const tPostgresServer &pServer, const QString &pRole, QString &pError)
{
    pError.clear();
    try {
        tLogArchive made(pServer.Location());
    } catch (const eArchiveError &failure) {
        pError = failure.Message();
    }
    const QString connection = QStringLiteral("grant-%1").arg(pRole);
    if (pError.isEmpty()) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
        db.setHostName(pServer.SocketFolder());
        db.setPort(pServer.ServerPort());
        db.setDatabaseName(tPostgresServer::Database);
        db.setUserName(tPostgresServer::User);
        if (!db.open())
            pError = db.lastError().text();
        QSqlQuery query(db);
        QStringList statements{QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = '%1') "
                                              "THEN CREATE ROLE %1 LOGIN; END IF; END $$")
                                   .arg(pRole)};
        statements += tArchiveSchema::Grants(pRole);
        for (const QString &statement : statements)
            if (pError.isEmpty() && !query.exec(statement))
                pError = query.lastError().text();
    }
    QSqlDatabase::removeDatabase(connection);
    tArchiveLocation location = pServer.Location();
    location.User = pRole;
    return location;
}
