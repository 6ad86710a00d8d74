#pragma once

#include <QString>

// Temperature units of the live values and the logger page, and their conversion. Unlike the other units a
// temperature is not a multiple of a base unit, so it is converted here rather than by a factor.
enum class tTemperaturEinheiten { gradC, gradF, Kelvin };

class tTemperaturEinheit
{
public:
    // "°C", "°F", "K".
    static QString Einheit(tTemperaturEinheiten pEinheit);
    // The unit of a symbol; surrounding blanks are ignored, case is not. An unknown symbol raises eException
    // "Einheit %1 nicht unterstützt!".
    static tTemperaturEinheiten Einheit(const QString &pEinheit);
    // pIstWert in pIstEinheit expressed in pZielEinheit.
    static long double Umrechnen(long double pIstWert, tTemperaturEinheiten pIstEinheit,
                                 tTemperaturEinheiten pZielEinheit);
};
