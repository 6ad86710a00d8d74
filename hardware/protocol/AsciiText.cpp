#include "hardware/protocol/AsciiText.h"

QByteArray ToAscii(const QString &pText)
{
    QByteArray result;
    result.reserve(pText.size());
    for (qsizetype i = 0; i < pText.size(); ++i) {
        const QChar c = pText.at(i);
        if (c.isHighSurrogate() && i + 1 < pText.size() && pText.at(i + 1).isLowSurrogate())
            ++i; // one character, one "?"
        result.append(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?');
    }
    return result;
}

QString FromAscii(const QByteArray &pBytes)
{
    QString result(pBytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < pBytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(pBytes.at(i));
        result[i] = QChar(b < 128 ? b : u'?');
    }
    return result;
}
