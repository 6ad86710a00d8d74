#include "export/AnsiCodePage.h"

#include <QStringEncoder>

#include <array>

namespace
{
// windows-1252 at 80 to 9F hex; 0 where the code page has no character. Everything else is Latin-1.
constexpr std::array<char16_t, 32> cWindows1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

char Windows1252(char32_t pCodePoint)
{
    if (pCodePoint < 0x80 || (pCodePoint >= 0xA0 && pCodePoint <= 0xFF))
        return char(pCodePoint);
    for (std::size_t i = 0; i < cWindows1252High.size(); ++i)
        if (cWindows1252High[i] != 0 && cWindows1252High[i] == pCodePoint)
            return char(0x80 + i);
    return '?';
}

QByteArray EncodeWindows1252(const QString &pText)
{
    QByteArray result(pText.size(), Qt::Uninitialized);
    char *out = result.data();
    qsizetype n = 0;
    for (qsizetype i = 0; i < pText.size(); ++i) {
        const char16_t c = pText.at(i).unicode();
        // A character outside the basic plane (a surrogate pair) is one unmappable character.
        if (QChar::isHighSurrogate(c) && i + 1 < pText.size() && QChar::isLowSurrogate(pText.at(i + 1).unicode()))
            ++i;
        out[n++] = Windows1252(c);
    }
    result.truncate(n);
    return result;
}
} // namespace

int tAnsiCodePage::ForLocale(const QLocale &pLocale)
{
    switch (pLocale.language()) {
    case QLocale::Czech: case QLocale::Polish: case QLocale::Slovak: case QLocale::Slovenian: case QLocale::Hungarian:
    case QLocale::Croatian: case QLocale::Romanian: case QLocale::Albanian:
        return 1250;
    case QLocale::Russian: case QLocale::Ukrainian: case QLocale::Belarusian: case QLocale::Bulgarian:
    case QLocale::Serbian: case QLocale::Macedonian:
        return 1251;
    case QLocale::Greek:
        return 1253;
    case QLocale::Turkish: case QLocale::Azerbaijani:
        return 1254;
    case QLocale::Hebrew:
        return 1255;
    case QLocale::Arabic: case QLocale::Persian: case QLocale::Urdu:
        return 1256;
    case QLocale::Estonian: case QLocale::Latvian: case QLocale::Lithuanian:
        return 1257;
    case QLocale::Vietnamese:
        return 1258;
    default:
        return 1252;
    }
}

QByteArray tAnsiCodePage::Encode(const QString &pText, int pCodePage)
{
    if (pCodePage != 1252) {
        // Other code pages come from the system's converters when it has them; unmappable characters become "?".
        QStringEncoder encoder(QStringLiteral("windows-%1").arg(pCodePage).toLatin1().constData());
        if (encoder.isValid()) {
            QByteArray result = encoder.encode(pText);
            if (!encoder.hasError())
                return result;
        }
    }
    return EncodeWindows1252(pText);
}
