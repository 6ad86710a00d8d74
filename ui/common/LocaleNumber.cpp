#include "ui/common/LocaleNumber.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

QLocale UserLocale()
{
    QLocale locale;
    // A separator inside a number would turn "1.5" into 15 in a German setting; none is written, none is read.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

}  // namespace

QString tLocaleNumber::Shortest(long double pValue)
{
    return UserLocale().toString(static_cast<double>(pValue), 'g', QLocale::FloatingPointShortest);
}

QString tLocaleNumber::Fixed(long double pValue, int pDigits)
{
    return UserLocale().toString(static_cast<double>(pValue), 'f', pDigits);
}

std::optional<long double> tLocaleNumber::Parse(const QString &pText)
{
    const QLocale locale = UserLocale();
    QString text = pText.trimmed();
    // A point typed where the language writes a comma (the keypad's key, or habit) is meant as the decimal
    // separator: no group separator is ever read.
    if (locale.decimalPoint() != QStringLiteral(".") && !text.contains(locale.decimalPoint()))
        text.replace(QLatin1Char('.'), locale.decimalPoint());
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int tLocaleNumber::DecimalsForRange(long double pLow, long double pHigh)
{
    const long double span = pHigh - pLow;
    if (span == 0)
        return 5;
    const double logarithm = std::log10(std::fabs(static_cast<double>(span)));
    if (!std::isfinite(logarithm))
        return 2;
    const int exponent = static_cast<int>(std::floor(logarithm));
    if (exponent >= 6)
        return 0;
    // A span far below any real sensor would ask for hundreds of decimals.
    return std::min(5 - exponent, 15);
}
