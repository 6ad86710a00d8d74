#pragma once

#include <QString>

// Where the log archive lives: an SQLite file (the default, in the user's data folder) or a PostgreSQL server a
// team shares. Written as text in the environment variable VELKQVT_ARCHIVE or the program's settings:
//   a path                                  an SQLite file (not an SQLite name for memory or a URI: ":memory:",
//                                           "file:..." are refused)
//   postgresql://[user@]host[:port]/dbname  a PostgreSQL database; a host starting with "/" is the folder of the
//                                           server's Unix socket (written %2F... or as ?host=/run/postgresql)
//   off                                     no archive
// A password is never part of it: the PostgreSQL client library takes it from PGPASSWORD or the password file
// (~/.pgpass, PGPASSFILE) as it does for every other PostgreSQL program.
struct tArchiveLocation
{
    enum tKind
    {
        Off,
        SQLite,
        PostgreSQL
    };
    tKind Kind = Off;
    QString Path;      // SQLite: the file
    QString Host;      // PostgreSQL: a host name, an address or a socket folder; empty: the client's default
    int Port = -1;     // PostgreSQL: -1 for the default
    QString Database;  // PostgreSQL
    QString User;      // PostgreSQL: empty for the client's default

    // Reads the text form; an empty text gives the default SQLite file. A text that names neither gives Off and
    // pError.
    static tArchiveLocation FromText(const QString &pText, QString *pError = nullptr);
    // The location the program and the command line use: VELKQVT_ARCHIVE when it is set, else the one remembered
    // in the program's settings, else the default SQLite file.
    static tArchiveLocation Current(QString *pError = nullptr);
    // Whether VELKQVT_ARCHIVE decides (the remembered location is not used then).
    static bool SetByEnvironment();
    // The text form remembered in the program's settings (empty: the default file).
    static QString RememberedText();
    // Remembers pText for the window program and the command line; false when the settings cannot be written.
    static bool Remember(const QString &pText);
    // The default SQLite file: archive.sqlite in the user's data folder for this program (shared by the window
    // program and the command line).
    static QString DefaultFile();

    // For messages: the file, or the server and database (never a password).
    QString Describe() const;
};
