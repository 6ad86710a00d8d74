#pragma once

#include <QString>

#include <optional>

// Numbers as the user's regional settings write them (QLocale()), without thousands separators: what a page shows
// and what it reads back from an edit box.
class tLocaleNumber
{
public:
    // The shortest text that reads back as the same value ("0,25", "14,5037738", "16").
    static QString Shortest(long double pValue);
    // Fixed-point with pDigits decimals.
    static QString Fixed(long double pValue, int pDigits);
    // A figure of a table: fixed-point with pDigits decimals, never "-0,000" for one that rounds to nothing, and "–"
    // where there is none (not finite).
    static QString Figure(double pValue, int pDigits);
    // The number in pText (blanks around it allowed; a point is a decimal separator too); nothing when the text is
    // no number.
    static std::optional<long double> Parse(const QString &pText);
    // Decimals that suit a measuring range from pLow to pHigh (core/RangeDecimals.h).
    static int DecimalsForRange(long double pLow, long double pHigh);
};
