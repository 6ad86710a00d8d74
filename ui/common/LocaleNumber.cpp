#include "ui/common/LocaleNumber.h"

#include <QLocale>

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
    bool ok = false;
    const double value = UserLocale().toDouble(pText.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
