#pragma once

#include "core/DateTimeFormat.h"

#include <QChar>
#include <QLocale>
#include <QString>

// What the user chooses for one CSV export: separators and the time and date patterns. Nothing survives an
// export; every export starts from Defaults of the user's locale.
struct tCsvExportSettings
{
    QChar DecimalSeparator = u'.';
    QString ColumnSeparator = QStringLiteral(";"); // as typed: any length, also empty
    QString TimeFormat = QStringLiteral("hh:mm:ss.zzz");
    QChar TimeSeparator = u':';
    QString DateFormat = QStringLiteral("dd/mm/yyyy"); // "/" stands for DateSeparator
    QChar DateSeparator = u'.';
    // Time stamps counted from the start of the log (Tesmo) go on past 24 hours (49:59:40.000) instead of
    // starting again at 00 every day. Off by default: the file then reads as it always has.
    bool ElapsedHours = false;
    // Error readings (values the instrument marked as not measured, stored mostly as 0) get an empty field instead
    // of the stored value. Off by default: the file then reads as it always has.
    bool EmptyErrorReadings = false;
    // UTF-8 with a byte-order mark in place of the locale's ANSI code page, for programs that read the mark and then
    // take "°C" and "m³" as they are. Off by default: the file then reads as it always has.
    bool Utf8Bom = false;
    // Time stamps with a date as ISO 8601 with the offset the computer's zone had ("2026-03-03T08:00:00.000+01:00")
    // in place of the date and time patterns; stamps counted from a log's start without a date keep the time
    // pattern. Off by default.
    bool IsoTimes = false;

    // The defaults of the settings dialog for pLocale.
    static tCsvExportSettings Defaults(const QLocale &pLocale = QLocale());
    // The settings from the dialog's texts: the separators derived as the dialog derives them.
    static tCsvExportSettings FromTexts(const QString &pDecimalSeparator, const QString &pColumnSeparator,
                                        const QString &pTimeFormat, const QString &pDateFormat);

    // The first character left after removing every h, n, s and z (either case); ":" when none is left.
    static QChar DeriveTimeSeparator(const QString &pTimeFormat);
    // The first character left after removing every d, m and y (either case); "." when none is left.
    static QChar DeriveDateSeparator(const QString &pDateFormatText);
    // The date pattern as the dialog shows it: the locale's short date pattern with its separator written out.
    static QString ShownDateFormat(const QLocale &pLocale = QLocale());

    // The locale's formatting record with the five chosen fields put in.
    tFormatSettings FormatSettings(const QLocale &pLocale = QLocale()) const;
};
