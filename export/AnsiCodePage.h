#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

// The 8-bit code page a locale's desktop programs write text files in ("ANSI"): windows-1252 for the western
// languages, 1250, 1251, 1253 … for the others. Characters the code page lacks become "?".
class tAnsiCodePage
{
public:
    // The code page number of pLocale's language, 1252 when no other fits.
    static int ForLocale(const QLocale &pLocale = QLocale());
    // pText in code page pCodePage; a code page this system cannot encode is written as 1252.
    static QByteArray Encode(const QString &pText, int pCodePage);
};
