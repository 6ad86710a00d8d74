#include "ui/common/LocaleNumber.h"

#include "core/RangeDecimals.h"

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

QString tLocaleNumber::Figure(double pValue, int pDigits)
{
    if (!std::isfinite(pValue))
        return QStringLiteral("–");
    const double scale = std::pow(10.0, pDigits);
    const double rounded = std::round(pValue * scale) / scale;
    return Fixed(rounded == 0 ? 0.0 : rounded, pDigits);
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
    return ::DecimalsForRange(pLow, pHigh);
}
