#include "ui/common/DatePattern.h"

QString LocaleDatePattern(const QLocale &pLocale)
{
    QString pattern = pLocale.dateFormat(QLocale::ShortFormat);
    if (!pattern.contains(QStringLiteral("yyyy")))
        pattern.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return pattern;
}
