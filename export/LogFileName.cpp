#include "export/LogFileName.h"

#include <QStringList>

namespace {
QString Safe(QString pText)
{
    pText.replace(QChar(u'\0'), QChar(u' '));
    for (QChar &c : pText)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || QStringLiteral("/\\\\:*?\"<>|").contains(c))
            c = QChar(u'_');
    return pText.simplified();
}
}

QString ProposedLogFileName(const QString &pModel, const QString &pSerial, int pLogNumber, tDateTime pStart)
{
    QStringList parts{Safe(pModel), Safe(pSerial), QStringLiteral("Log %1").arg(pLogNumber)};
    if (pStart > 0) {
        const QDateTime start = DateTimeToQDateTime(pStart);
        if (start.isValid())
            parts << start.toString(QStringLiteral("yyyy-MM-dd"));
    }
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' ')) + QStringLiteral(".csv");
}
