#include "archive/ArchiveLocation.h"

#include "services/ProgramSettings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

namespace {
constexpr const char *EnvironmentVariable = "VELKQVT_ARCHIVE";
const QString SettingsKey = QStringLiteral("Archiv");

// The address as a message may echo it: a password written into it is not repeated.
QString WithoutPassword(const QString &pText)
{
    static const QRegularExpression password(QStringLiteral("^([a-zA-Z]+://[^/@:]*):.*@"));
    return QString(pText).replace(password, QStringLiteral("\\1:***@"));
}
}

tArchiveLocation tArchiveLocation::FromText(const QString &pText, QString *pError)
{
    tArchiveLocation location;
    const QString text = pText.trimmed();
    if (text.isEmpty()) {
        location.Kind = SQLite;
        location.Path = DefaultFile();
        return location;
    }
    if (text.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0)
        return location;
    if (text.startsWith(QLatin1String("postgresql://")) || text.startsWith(QLatin1String("postgres://"))) {
        const QUrl url(text, QUrl::StrictMode);
        const QString database = url.path().mid(1);
        if (!url.isValid() || database.isEmpty() || database.contains(QLatin1Char('/'))) {
            if (pError)
                *pError = QCoreApplication::translate(
                              "tArchiveLocation",
                              "keine PostgreSQL-Adresse (postgresql://[Benutzer@]Rechner[:Port]/Datenbank): %1")
                              .arg(WithoutPassword(text));
            return location;
        }
        if (!url.password().isEmpty()) {
            if (pError)
                *pError = QCoreApplication::translate(
                    "tArchiveLocation",
                    "die Archivadresse darf kein Passwort enthalten (dafür PGPASSWORD oder ~/.pgpass)");
            return location;
        }
        location.Kind = PostgreSQL;
        location.Host = url.host();
        const QUrlQuery query(url);
        if (query.hasQueryItem(QStringLiteral("host")))
            location.Host = query.queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded);
        location.Port = url.port(-1);
        location.Database = database;
        location.User = url.userName();
        return location;
    }
    if (text.contains(QLatin1String("://"))) {
        if (pError)
            *pError = QCoreApplication::translate("tArchiveLocation", "unbekannte Archivadresse: %1").arg(text);
        return location;
    }
    // SQLite takes names that are no file (":memory:", "file:...?mode=memory", URIs): what is stored there is gone
    // when the program ends, or lies where the name does not say. Only a file path is an archive.
    if (text == QLatin1String(":memory:") || text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        if (pError)
            *pError = QCoreApplication::translate("tArchiveLocation",
                                                  "keine Archivdatei: %1 (ein Archiv ist ein Dateipfad oder eine "
                                                  "PostgreSQL-Adresse)")
                          .arg(text);
        return location;
    }
    location.Kind = SQLite;
    location.Path = text;
    return location;
}

tArchiveLocation tArchiveLocation::Current(QString *pError)
{
    if (SetByEnvironment())
        return FromText(qEnvironmentVariable(EnvironmentVariable), pError);
    return FromText(RememberedText(), pError);
}

bool tArchiveLocation::SetByEnvironment()
{
    return qEnvironmentVariableIsSet(EnvironmentVariable);
}

QString tArchiveLocation::RememberedText()
{
    return ProgramSettings::Usable() ? ProgramSettings::Open().value(SettingsKey).toString() : QString();
}

bool tArchiveLocation::Remember(const QString &pText)
{
    if (!ProgramSettings::Usable())
        return false;
    QSettings settings = ProgramSettings::Open();
    if (pText.trimmed().isEmpty())
        settings.remove(SettingsKey);
    else
        settings.setValue(SettingsKey, pText.trimmed());
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString tArchiveLocation::DefaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/velk-qvt/archive.sqlite");
}

QString tArchiveLocation::Describe() const
{
    switch (Kind) {
    case SQLite:
        return Path;
    case PostgreSQL: {
        QString where = Host.isEmpty() ? QStringLiteral("localhost") : Host;
        if (Port >= 0)
            where += QLatin1Char(':') + QString::number(Port);
        return QStringLiteral("PostgreSQL %1/%2").arg(where, Database);
    }
    case Off:
        break;
    }
    return QStringLiteral("off");
}
