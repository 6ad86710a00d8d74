#pragma once

#include "export/RawLog.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Another logger's values, or a CSV file this program wrote, made into a log of its own, so the archive keeps it and
// the test programs judge it as they judge a download. Two kinds of file are read:
//   - the program's own CSV ("Timestamp;Pressure / bar;Temperature / °C;…"), with its units in the header;
//   - a plain "time;pressure[;temperature]" file, with or without a header line, separated by ";", a tab or ",",
//     times as ISO dates (2025-03-01T08:00:00, also with a blank and milliseconds), as dd.mm.yyyy hh:mm:ss, as
//     h:mm:ss since the start or as seconds since the start; numbers with a decimal point or comma.
// Either kind in UTF-8 (with or without a byte-order mark) or in a western code page. The pressure unit is the one
// given, else the header's; a file whose unit is not known is refused. A date and time may end with its zone's
// offset ("+01:00", "Z"), as the program's CSV with ISO times writes it: a log's times are the logger's wall clock,
// so the clock as written is taken and the offset is not applied (a log comes back as it went out, across a change
// to or from summer time too). The log keeps the file's name and its SHA-256, which every protocol made from it
// shows.
class tLogImport
{
    Q_DECLARE_TR_FUNCTIONS(tLogImport)

public:
    struct tOptions
    {
        QString Unit;            // the pressure unit; empty: the header's
        QString TemperatureUnit; // empty: the header's, else °C
        QString Serial;          // the logger's serial number, where it is known
    };

    // A file of a million values and more, but not a disk's worth.
    static constexpr qsizetype cMaxFileBytes = 256 * 1024 * 1024;

    // The log of the file's bytes; pFileName is the name the log keeps. Raises eException naming the line of what
    // cannot be read.
    static tRawLog Read(const QByteArray &pBytes, const QString &pFileName, const tOptions &pOptions);
    // The unit's name as the program writes it ("MBAR" is "mbar"); empty where no unit of pressure, SF6 or density
    // has that name.
    static QString KnownUnit(const QString &pName);
    // The units a file may be in, for a choice.
    static QStringList Units();
    // The known pressure unit the header line of the file's bytes names; empty where it names none.
    static QString HeaderUnit(const QByteArray &pBytes);
};
