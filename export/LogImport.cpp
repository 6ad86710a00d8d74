#include "export/LogImport.h"

#include "core/DateTime.h"
#include "core/Exception.h"
#include "export/LiveValueRing.h"
#include "export/RecordedLog.h"
#include "hardware/protocol/UnitCatalogue.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>

#include <cmath>
#include <optional>

namespace
{
// A file name is kept with the log; a longer one is cut (the archive keeps names of 256 characters at most).
constexpr qsizetype cMostNameLength = 200;

// How the times of a file are written; every row must write them the same way.
enum class tTimeKind { Date, Elapsed, Seconds };

struct tTime
{
    tTimeKind Kind = tTimeKind::Date;
    double Value = 0; // days (a date) or seconds since the start
};

// Whole numbers of a time in their order, with the digits of each: "2025-03-01T08:00:00.5" is 2025 3 1 8 0 0 5.
struct tNumbers
{
    int Count = 0;
    qint64 Values[8] = {};
    int Digits[8] = {};
    QChar Separators[8]; // what follows each number
};

bool Split(QStringView pText, tNumbers &pNumbers)
{
    qsizetype at = 0;
    while (at < pText.size()) {
        if (pNumbers.Count == 8)
            return false;
        qint64 value = 0;
        int digits = 0;
        while (at < pText.size() && pText[at].isDigit() && digits < 12) {
            value = value * 10 + pText[at].digitValue();
            ++digits;
            ++at;
        }
        if (digits == 0)
            return false;
        pNumbers.Values[pNumbers.Count] = value;
        pNumbers.Digits[pNumbers.Count] = digits;
        pNumbers.Separators[pNumbers.Count] = at < pText.size() ? pText[at] : QChar();
        ++pNumbers.Count;
        if (at < pText.size())
            ++at;
    }
    return pNumbers.Count > 0;
}

// A fraction of a second from its digits ("5" is 0.5 s, "123" 0.123 s).
double Fraction(qint64 pValue, int pDigits)
{
    return double(pValue) / std::pow(10.0, pDigits);
}

// The zone a date and time ends with, as ISO 8601 writes it ("Z", "+01:00", "-0500", "+01"): its length, 0 where it
// ends with none, -1 where what it ends with is no zone.
qsizetype ZoneLength(QStringView pText)
{
    if (pText.endsWith(u'Z') || pText.endsWith(u'z'))
        return 1;
    const auto digits = [&](qsizetype pAt, qsizetype pCount) {
        for (qsizetype i = pAt; i < pAt + pCount; ++i)
            if (!pText[i].isDigit())
                return false;
        return true;
    };
    const auto sign = [&](qsizetype pAt) { return pAt >= 0 && (pText[pAt] == u'+' || pText[pAt] == u'-'); };
    const qsizetype size = pText.size();
    qsizetype length = 0;
    if (sign(size - 6) && pText[size - 3] == u':' && digits(size - 5, 2) && digits(size - 2, 2))
        length = 6;
    else if (sign(size - 5) && digits(size - 4, 4))
        length = 5;
    else if (sign(size - 3) && digits(size - 2, 2))
        length = 3;
    else
        return 0;
    const QStringView zone = pText.right(length);
    const int hours = zone.mid(1, 2).toInt();
    const int minutes = length == 3 ? 0 : zone.right(2).toInt();
    return hours <= 14 && minutes < 60 ? length : -1;
}

std::optional<tTime> ParseTime(QStringView pText)
{
    QStringView text = pText.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // A date and time with the zone's offset (the program's own CSV with ISO times writes the offset the computer
    // had): the wall clock as written counts, which is what the logger's clock read; the offset is not applied, so
    // a log's times come back as they went out, across a change to or from summer time too.
    bool zoned = false;
    if (text.size() > 19) {
        const qsizetype zone = ZoneLength(text);
        if (zone < 0)
            return std::nullopt;
        if (zone > 0) {
            text.chop(zone);
            zoned = true;
        }
    }
    // Seconds since the start: a plain number.
    {
        QString number = text.toString();
        number.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double seconds = QLocale::c().toDouble(number, &ok);
        if (ok && std::isfinite(seconds) && seconds >= 0 && !zoned)
            return tTime{tTimeKind::Seconds, seconds};
    }
    tNumbers n;
    if (!Split(text, n))
        return std::nullopt;
    // h:mm:ss[.zzz] since the start (the hours go on past a day).
    if (!zoned && n.Count >= 3 && n.Count <= 4 && n.Separators[0] == u':' && n.Separators[1] == u':' && n.Values[1] < 60 &&
        n.Values[2] < 60) {
        double seconds = double(n.Values[0]) * 3600 + double(n.Values[1]) * 60 + double(n.Values[2]);
        if (n.Count == 4)
            seconds += Fraction(n.Values[3], n.Digits[3]);
        return tTime{tTimeKind::Elapsed, seconds};
    }
    if (n.Count < 6 || n.Count > 7)
        return std::nullopt;
    int year = 0, month = 0, day = 0;
    if (n.Digits[0] == 4 && n.Separators[0] == u'-' && n.Separators[1] == u'-') {
        year = int(n.Values[0]), month = int(n.Values[1]), day = int(n.Values[2]);
        if (n.Separators[2] != u'T' && n.Separators[2] != u' ')
            return std::nullopt;
    } else if (n.Digits[2] == 4 && (n.Separators[0] == u'.' || n.Separators[0] == u'/') &&
               n.Separators[1] == n.Separators[0]) {
        day = int(n.Values[0]), month = int(n.Values[1]), year = int(n.Values[2]);
    } else {
        return std::nullopt;
    }
    // The rest is the time: hh:mm:ss[.zzz] and nothing after it (a zone is no wall clock of a logger).
    if (n.Separators[3] != u':' || n.Separators[4] != u':' || n.Values[3] > 23 || n.Values[4] > 59 || n.Values[5] > 59)
        return std::nullopt;
    if (n.Count == 7 ? (n.Separators[5] != u'.' && n.Separators[5] != u',') || !n.Separators[6].isNull()
                     : !n.Separators[5].isNull())
        return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    double seconds = double(n.Values[3]) * 3600 + double(n.Values[4]) * 60 + double(n.Values[5]);
    if (n.Count == 7)
        seconds += Fraction(n.Values[6], n.Digits[6]);
    const double days = double(QDate(1899, 12, 30).daysTo(date));
    return tTime{tTimeKind::Date, days + seconds / cSecondsPerDay};
}

// The unit a header's column names: "Pressure / bar", "Druck [mbar]", "pressure (kPa)", "pressure in psi".
QString ColumnUnit(const QString &pColumn)
{
    // Brackets first: a unit may hold a slash itself ("kg/m³ SF6").
    static const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("\\[\\s*(.+?)\\s*\\]")), QRegularExpression(QStringLiteral("\\(\\s*(.+?)\\s*\\)")),
        QRegularExpression(QStringLiteral("\\s/\\s*(.+?)\\s*$")),
        QRegularExpression(QStringLiteral("\\bin\\s+(\\S+)\\s*$"), QRegularExpression::CaseInsensitiveOption)};
    for (const QRegularExpression &pattern : patterns)
        if (const QRegularExpressionMatch match = pattern.match(pColumn); match.hasMatch())
            return match.captured(1);
    return {};
}

QString TemperatureUnit(const QString &pName)
{
    const QString name = pName.trimmed();
    for (const char *unit : {"°C", "°F", "K"})
        if (name.compare(QString::fromUtf8(unit), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(unit);
    if (name.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0 || name.compare(QLatin1String("degC"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("°C");
    if (name.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0 || name.compare(QLatin1String("degF"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("°F");
    return {};
}

// A value of the file; an empty field is no reading (NaN), anything else that is no number is refused.
std::optional<double> Value(QStringView pField, bool pCommaDecimal)
{
    const QStringView field = pField.trimmed();
    if (field.isEmpty())
        return tLiveSample::cNone;
    QString text = field.toString();
    if (pCommaDecimal)
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QList<QStringView> Fields(QStringView pLine, QChar pSeparator)
{
    QList<QStringView> fields = pLine.split(pSeparator);
    // The program's own CSV ends every line with the separator.
    if (fields.size() > 1 && fields.last().trimmed().isEmpty())
        fields.removeLast();
    return fields;
}
} // namespace

QString tLogImport::KnownUnit(const QString &pName)
{
    const QString name = pName.trimmed();
    if (name.isEmpty())
        return {};
    for (const tUnitEntry<tUnitKind> &entry : UnitCatalogue) {
        if (entry.Category == tUnitCategory::Temperature || entry.Category == tUnitCategory::User)
            continue;
        const QString known = QString::fromUtf8(entry.Name);
        if (known.compare(name, Qt::CaseInsensitive) == 0)
            return known;
    }
    return {};
}

QStringList tLogImport::Units()
{
    QStringList units;
    for (const tUnitEntry<tUnitKind> &entry : UnitCatalogue)
        if (entry.Category != tUnitCategory::Temperature && entry.Category != tUnitCategory::User)
            units << QString::fromUtf8(entry.Name);
    return units;
}

QString tLogImport::HeaderUnit(const QByteArray &pBytes)
{
    // The first line is enough: bytes beyond it are not decoded for this.
    const QByteArray firstLine = pBytes.left(pBytes.indexOf('\n') < 0 ? 4096 : pBytes.indexOf('\n'));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(firstLine);
    if (utf8.hasError())
        text = QString::fromLatin1(firstLine);
    const QChar separator = text.contains(QLatin1Char(';'))    ? QLatin1Char(';')
                            : text.contains(QLatin1Char('\t')) ? QLatin1Char('\t')
                                                                : QLatin1Char(',');
    const QList<QStringView> fields = Fields(QStringView(text).trimmed(), separator);
    if (fields.isEmpty() || ParseTime(fields.value(0)))
        return {};
    return KnownUnit(ColumnUnit(fields.value(1).toString()));
}

tRawLog tLogImport::Read(const QByteArray &pBytes, const QString &pFileName, const tOptions &pOptions)
{
    const QString fileName = QFileInfo(pFileName).fileName().left(cMostNameLength);
    auto fail = [&](qsizetype pLine, const QString &pWhat) {
        throw eException(tr("%1, Zeile %2: %3").arg(fileName).arg(pLine).arg(pWhat));
    };
    if (pBytes.size() > cMaxFileBytes)
        throw eException(tr("%1: größer als %2 MiB").arg(fileName).arg(cMaxFileBytes / (1024 * 1024)));
    // UTF-8 where the bytes are; else the western code page a desktop program writes (the "°" of the units).
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(pBytes);
    if (utf8.hasError())
        text = QString::fromLatin1(pBytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    // The lines without their ends, numbered from 1; empty ones are skipped.
    QList<std::pair<qsizetype, QStringView>> lines;
    {
        const QStringView all(text);
        qsizetype start = 0, number = 0;
        while (start < all.size()) {
            qsizetype end = all.indexOf(QLatin1Char('\n'), start);
            if (end < 0)
                end = all.size();
            ++number;
            QStringView line = all.mid(start, end - start);
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            if (!line.trimmed().isEmpty())
                lines.append({number, line});
            start = end + 1;
        }
    }
    if (lines.isEmpty())
        throw eException(tr("%1: die Datei enthält keine Werte").arg(fileName));
    const QStringView first = lines.first().second;
    const QChar separator = first.contains(QLatin1Char(';'))   ? QLatin1Char(';')
                            : first.contains(QLatin1Char('\t')) ? QLatin1Char('\t')
                                                                : QLatin1Char(',');
    const bool commaDecimal = separator != u',';

    tRecordingInfo info;
    qsizetype firstRow = 0;
    QString headerUnit, headerTemperature;
    if (const QList<QStringView> fields = Fields(first, separator); !ParseTime(fields.value(0))) {
        // A header line: the units of its columns.
        firstRow = 1;
        headerUnit = ColumnUnit(fields.value(1).toString());
        headerTemperature = ColumnUnit(fields.value(2).toString());
    }
    const QString unit = pOptions.Unit.isEmpty() ? headerUnit : pOptions.Unit;
    info.PressureUnit = KnownUnit(unit);
    if (info.PressureUnit.isEmpty())
        throw eException(unit.isEmpty() ? tr("%1: die Datei nennt keine Druckeinheit; bitte eine angeben").arg(fileName)
                                        : tr("%1: „%2“ ist keine bekannte Einheit").arg(fileName, unit));
    const QString temperature = pOptions.TemperatureUnit.isEmpty() ? headerTemperature : pOptions.TemperatureUnit;
    info.TemperatureUnit = temperature.isEmpty() ? QStringLiteral("°C") : TemperatureUnit(temperature);
    if (info.TemperatureUnit.isEmpty())
        throw eException(tr("%1: „%2“ ist keine Temperatureinheit (°C, °F, K)").arg(fileName, temperature));
    constexpr auto table = tUnitTable<tUnitKind, UnitCatalogue.size()>(UnitCatalogue);
    info.Measurand = RecordedLog::MeasurandOf(table.Category(*table.TryFromName(info.PressureUnit)), info.PressureUnit);
    info.Serial = pOptions.Serial.trimmed();
    info.SourceFile = fileName;
    info.SourceSha256 = QCryptographicHash::hash(pBytes, QCryptographicHash::Sha256).toHex();

    const qsizetype count = lines.size() - firstRow;
    if (count > RecordedLog::cMaxRows)
        throw eException(tr("%1: %2 Werte, mehr als ein Log aufnimmt (%3)").arg(fileName).arg(count).arg(RecordedLog::cMaxRows));
    if (count == 0)
        throw eException(tr("%1: die Datei enthält keine Werte").arg(fileName));
    QByteArray rows;
    rows.reserve(count * RecordedLog::cRowBytes);
    std::optional<tTimeKind> kind;
    double previous = -1, firstStep = 0;
    for (qsizetype i = firstRow; i < lines.size(); ++i) {
        const auto &[number, line] = lines.at(i);
        const QList<QStringView> fields = Fields(line, separator);
        if (fields.size() < 2)
            fail(number, tr("Zeit und Druck erwartet, durch „%1“ getrennt").arg(separator == u'\t' ? QStringLiteral("Tab") : QString(separator)));
        const std::optional<tTime> time = ParseTime(fields.at(0));
        if (!time)
            fail(number, tr("„%1“ ist keine Zeit (JJJJ-MM-TT hh:mm:ss, auch mit Zeitzone, TT.MM.JJJJ hh:mm:ss, "
                            "h:mm:ss oder Sekunden)").arg(fields.at(0).trimmed().toString()));
        // Seconds and h:mm:ss both count from the start.
        const bool relative = time->Kind != tTimeKind::Date;
        if (kind && (*kind == tTimeKind::Date) == relative)
            fail(number, tr("die Zeit ist anders geschrieben als in der ersten Zeile"));
        kind = time->Kind;
        const double stamp = relative ? time->Value / cSecondsPerDay : time->Value;
        if (stamp < previous)
            fail(number, tr("die Zeit läuft zurück"));
        if (i == firstRow + 1)
            firstStep = stamp - previous;
        previous = stamp;
        const std::optional<double> pressure = Value(fields.at(1), commaDecimal);
        if (!pressure)
            fail(number, tr("„%1“ ist kein Druck").arg(fields.at(1).trimmed().toString()));
        std::optional<double> temperatureValue = tLiveSample::cNone;
        if (fields.size() > 2) {
            temperatureValue = Value(fields.at(2), commaDecimal);
            if (!temperatureValue)
                fail(number, tr("„%1“ ist keine Temperatur").arg(fields.at(2).trimmed().toString()));
        }
        RecordedLog::AppendRow(rows, tLiveSample{stamp, *pressure, *temperatureValue});
    }
    info.Relative = kind != tTimeKind::Date;
    info.IntervalMs = int(std::clamp(std::round(firstStep * cMSecsPerDay), 0.0, 1e9));

    tRawLog log;
    log.Family = tDevice::Tesmo;
    log.Origin = tLogOrigin::Imported;
    log.Header = RecordedLog::Header(info);
    log.Records = tLogRecords(rows);
    return log;
}
