#include "export/LogFileName.h"

#include <QCoreApplication>
#include <QStringList>

QString ProposedLogFileName(const QString &pInstrument, const QString &pSerial, int pLogNumber, tDateTime pStart)
{
    const auto safe = [](const QString &pText) {
        QString out;
        for (QChar c : pText.trimmed()) {
            const bool keep = (c.unicode() < 0x80 && c.isLetterOrNumber()) || c == u'-' || c == u'.';
            out += keep ? c : QChar(u'_');
        }
        while (out.startsWith(u'.'))
            out.remove(0, 1);
        return out;
    };
    QStringList parts;
    if (!safe(pInstrument).isEmpty())
        parts << safe(pInstrument);
    if (!safe(pSerial).isEmpty())
        parts << safe(pSerial);
    // A recording of the live values has no log number.
    parts << (pLogNumber > 0 ? QStringLiteral("Log%1").arg(pLogNumber)
                             : safe(QCoreApplication::translate("tLogFileName", "Aufzeichnung")));
    if (pStart > 0)
        parts << DateOf(pStart).toString(Qt::ISODate);
    return parts.join(u'_');
}
