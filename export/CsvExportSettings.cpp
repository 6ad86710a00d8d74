#include "export/CsvExportSettings.h"

namespace
{
QChar FirstRemaining(const QString &pText, const char *pRemoved, QChar pDefault)
{
    const QString removed = QString::fromLatin1(pRemoved);
    for (QChar c : pText)
        if (!removed.contains(c.toLower()))
            return c;
    return pDefault;
}
} // namespace

QChar tCsvExportSettings::DeriveTimeSeparator(const QString &pTimeFormat)
{
    return FirstRemaining(pTimeFormat, "hnsz", u':');
}

QChar tCsvExportSettings::DeriveDateSeparator(const QString &pDateFormatText)
{
    return FirstRemaining(pDateFormatText, "dmy", u'.');
}

QString tCsvExportSettings::ShownDateFormat(const QLocale &pLocale)
{
    const tFormatSettings locale = tFormatSettings::FromLocale(pLocale);
    QString shown = locale.ShortDateFormat;
    shown.replace(u'/', locale.DateSeparator);
    return shown;
}

tCsvExportSettings tCsvExportSettings::FromTexts(const QString &pDecimalSeparator, const QString &pColumnSeparator,
                                                 const QString &pTimeFormat, const QString &pDateFormat)
{
    tCsvExportSettings settings;
    settings.DecimalSeparator = pDecimalSeparator.isEmpty() ? QChar(u'.') : pDecimalSeparator.at(0);
    settings.ColumnSeparator = pColumnSeparator;
    settings.TimeFormat = pTimeFormat;
    settings.TimeSeparator = DeriveTimeSeparator(pTimeFormat);
    settings.DateSeparator = DeriveDateSeparator(pDateFormat);
    settings.DateFormat = pDateFormat;
    settings.DateFormat.replace(settings.DateSeparator, u'/');
    return settings;
}

tCsvExportSettings tCsvExportSettings::Defaults(const QLocale &pLocale)
{
    const tFormatSettings locale = tFormatSettings::FromLocale(pLocale);
    return FromTexts(QString(locale.DecimalSeparator), QStringLiteral(";"), QStringLiteral("hh:mm:ss.zzz"),
                     ShownDateFormat(pLocale));
}

tFormatSettings tCsvExportSettings::FormatSettings(const QLocale &pLocale) const
{
    tFormatSettings settings = tFormatSettings::FromLocale(pLocale);
    settings.DecimalSeparator = DecimalSeparator;
    settings.TimeSeparator = TimeSeparator;
    settings.LongTimeFormat = TimeFormat;
    settings.DateSeparator = DateSeparator;
    settings.ShortDateFormat = DateFormat;
    return settings;
}
