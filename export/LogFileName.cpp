#include "export/LogFileName.h"

#include <QCoreApplication>
#include <QStringList>

namespace
{
// Letters, digits, "-" and "." of an outside text; anything else becomes "_", and no leading dot.
QString Safe(const QString &pText)
{
    QString out;
    for (QChar c : pText.trimmed()) {
        const bool keep = (c.unicode() < 0x80 && c.isLetterOrNumber()) || c == u'-' || c == u'.';
        out += keep ? c : QChar(u'_');
    }
    while (out.startsWith(u'.'))
        out.remove(0, 1);
    return out;
}
} // namespace

QString ProposedFileName(const QString &pInstrument, const QString &pSerial, const QString &pWhat, const QDate &pDate)
{
    QStringList parts;
    for (const QString &part : {Safe(pInstrument), Safe(pSerial)})
        if (!part.isEmpty())
            parts << part;
    if (!pWhat.isEmpty())
        parts << pWhat;
    if (pDate.isValid())
        parts << pDate.toString(Qt::ISODate);
    return parts.join(u'_');
}

QString ProposedLogFileName(const QString &pInstrument, const QString &pSerial, int pLogNumber, tDateTime pStart)
{
    // A recording of the live values has no log number.
    const QString what = pLogNumber > 0 ? QStringLiteral("Log%1").arg(pLogNumber)
                                        : Safe(QCoreApplication::translate("tLogFileName", "Aufzeichnung"));
    return ProposedFileName(pInstrument, pSerial, what, pStart > 0 ? DateOf(pStart) : QDate());
}
