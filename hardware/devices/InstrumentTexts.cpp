/*
 * Turns the fixed names of the instrument tables into display texts in three steps: an exact match
 * in the word table, translated with tr; a time pattern rewritten with a short unit symbol; or
 * "User unit N" handed to UserUnit. Any other name comes back unchanged.
 */
#include "hardware/devices/InstrumentTexts.h"

#include <QRegularExpression>

#include <array>
#include <utility>

namespace {

// The words of the tables, with the text shown for each (translated when shown).
constexpr std::array<std::pair<const char *, const char *>, 9> cWords{{
    {"Off", QT_TRANSLATE_NOOP("tInstrumentTexts", "Aus")},
    {"Log Rate", QT_TRANSLATE_NOOP("tInstrumentTexts", "Lograte")},
    {"Pressure", QT_TRANSLATE_NOOP("tInstrumentTexts", "Druck")},
    {"Height", QT_TRANSLATE_NOOP("tInstrumentTexts", "Höhe")},
    {"Density", QT_TRANSLATE_NOOP("tInstrumentTexts", "Dichte")},
    {"SF6Density", QT_TRANSLATE_NOOP("tInstrumentTexts", "SF6-Dichte")},
    {"User-defined unit", QT_TRANSLATE_NOOP("tInstrumentTexts", "Benutzerdefinierte Einheit")},
    {"SF6 Pressure abs", QT_TRANSLATE_NOOP("tInstrumentTexts", "SF6-Druck abs")},
    {"SF6 Pressure g", QT_TRANSLATE_NOOP("tInstrumentTexts", "SF6-Druck g")},
}};

}  // namespace

QString tInstrumentTexts::Shown(const QString &pName)
{
    // The comparison is exact and case-sensitive, so "off" or "Pressure " fall through to the
    // patterns below and usually come back as given.
    for (const auto &[name, shown] : cWords) {
        if (pName == QLatin1String(name))
            return tr(shown);
    }
    // "30sec", "5min", "/sec": a time written with its unit's symbol.
    static const QRegularExpression time(QStringLiteral("^(\\d+|/)(sec|min)$"));
    // Worked example: "30sec" captures "30" and "sec", which becomes "30 s"; "/min" captures "/"
    // and "min", which becomes "/min" with no space.
    if (const QRegularExpressionMatch match = time.match(pName); match.hasMatch()) {
        const QString symbol = match.captured(2) == QLatin1String("sec") ? QStringLiteral("s") : QStringLiteral("min");
        return match.captured(1) == QLatin1String("/") ? QLatin1Char('/') + symbol
                                                        : match.captured(1) + QLatin1Char(' ') + symbol;
    }
    // Only a single digit matches, so "User unit 12" is returned unchanged rather than rewritten.
    static const QRegularExpression userUnit(QStringLiteral("^User unit (\\d)$"));
    if (const QRegularExpressionMatch match = userUnit.match(pName); match.hasMatch())
        return UserUnit(match.captured(1).toInt());
    return pName;
}

QString tInstrumentTexts::UserUnit(int pRow)
{
    // The German text is the tr source key, so translation catalogs must use this exact string
    // with its %1 placeholder.
    return tr("Benutzereinheit %1").arg(pRow);
}
