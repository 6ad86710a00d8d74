/*
 * Turns the build's version macro, which is empty when the build defines none, into the text users
 * see. It splits the text into parts and moves the fourth part into a build suffix.
 */
#include "services/ProgramVersion.h"

#include <QStringList>

#ifndef VELKQVT_VERSION
#define VELKQVT_VERSION ""
#endif

QString ProgramVersion::Text()
{
    return QStringLiteral(VELKQVT_VERSION);
}

QString ProgramVersion::Display(const QString &pVersionText)
{
    QStringList parts;
    QString part;
    bool inPart = false;
    for (const QChar c : pVersionText) {
        if (c == QLatin1Char('.')) {
            // A dot ends the part even when that part is empty; empty parts are removed after the
            // loop.
            parts << part.trimmed();
            part.clear();
            inPart = false;
        } else if (c.unicode() >= 1 && c.unicode() <= 32) {
            if (inPart) {
                parts << part;
                part.clear();
                inPart = false;
            }
        } else {
            part += c;
            inPart = true;
        }
    }
    if (inPart || !part.isEmpty() || pVersionText.endsWith(QLatin1Char('.')))
        parts << part;
    parts.removeIf([](const QString &p) { return p.isEmpty(); });
    QString build;
    if (parts.size() >= 4)
        build = parts.takeAt(3);
    return QStringLiteral("%1 (Build %2)").arg(parts.join(QLatin1Char('.')), build);
}

QString ProgramVersion::VersionOutput(const QString &pProgram)
{
    return pProgram + QLatin1Char(' ') + Display(Text()) + QLatin1Char('\n');
}
