/*
 * Maps the three temperature units to their symbols and back, and converts values between them. A
 * symbol table indexed by the enum's ordinal serves both lookups. IsKnown guards each use of an
 * ordinal, so an enum value outside the three raises the "not implemented" exception instead of
 * reading past the table. Conversion returns equal units unchanged and otherwise picks one direct
 * formula per pair.
 */
#include "hardware/protocol/TemperaturEinheit.h"

#include "core/Exception.h"

#include <QCoreApplication>

#include <array>

namespace {

// The order must match the enum (0 gradC, 1 gradF, 2 Kelvin), because both Einheit overloads cast
// between ordinal and index.
const std::array<QString, 3> cSymbols{QStringLiteral("°C"), QStringLiteral("°F"), QStringLiteral("K")};

[[noreturn]] void NotImplemented()
{
    throw eException(QCoreApplication::translate("tTemperaturEinheit", "Umrechnung nicht implementiert!"));
}

// An enum value cast from a number of 3 or more is refused here.
bool IsKnown(tTemperaturEinheiten pEinheit)
{
    return static_cast<std::size_t>(pEinheit) < cSymbols.size();
}

} // namespace

QString tTemperaturEinheit::Einheit(tTemperaturEinheiten pEinheit)
{
    if (!IsKnown(pEinheit))
        NotImplemented();
    return cSymbols[static_cast<std::size_t>(pEinheit)];
}

tTemperaturEinheiten tTemperaturEinheit::Einheit(const QString &pEinheit)
{
    // " °C " matches "°C", but the comparison below is exact, so "°c" or "C" does not.
    const QString symbol = pEinheit.trimmed();
    for (std::size_t i = 0; i < cSymbols.size(); ++i)
        if (symbol == cSymbols[i])
            return static_cast<tTemperaturEinheiten>(i);
    throw eException(
        QCoreApplication::translate("tTemperaturEinheit", "Einheit %1 nicht unterstützt!").arg(symbol));
}

long double tTemperaturEinheit::Umrechnen(long double pIstWert, tTemperaturEinheiten pIstEinheit,
                                         tTemperaturEinheiten pZielEinheit)
{
    if (!IsKnown(pIstEinheit) || !IsKnown(pZielEinheit))
        NotImplemented();
    // Equal units give the value back untouched, with no rounding through a formula.
    if (pIstEinheit == pZielEinheit)
        return pIstWert;
    // The direct formulas keep the exact results technicians check by hand (100 °C = 212 °F, 0 K = -459.67 °F).
    switch (pIstEinheit) {
    case tTemperaturEinheiten::gradC:
        if (pZielEinheit == tTemperaturEinheiten::gradF)
            return pIstWert * 1.8L + 32.0L;
        if (pZielEinheit == tTemperaturEinheiten::Kelvin)
            return pIstWert + 273.15L;
        break;
    case tTemperaturEinheiten::gradF:
        if (pZielEinheit == tTemperaturEinheiten::gradC)
            return (pIstWert - 32.0L) / 1.8L;
        if (pZielEinheit == tTemperaturEinheiten::Kelvin)
            return (pIstWert + 459.67L) * 0.5555555555555555556L;
        break;
    case tTemperaturEinheiten::Kelvin:
        if (pZielEinheit == tTemperaturEinheiten::gradC)
            return pIstWert - 273.15L;
        if (pZielEinheit == tTemperaturEinheiten::gradF)
            return pIstWert * 1.8L - 459.67L;
        break;
    }
    // Each of the six pairs of distinct known units returns above. This call also keeps the
    // function from ending without a value.
    NotImplemented();
}
