#include "core/FileName.h"

namespace {

// Length of the valid UTF-8 sequence at pAt, 0 when there is none.
int SequenceLength(const QByteArray &pBytes, qsizetype pAt)
{
    const auto byte = [&](qsizetype pIndex) { return static_cast<unsigned char>(pBytes.at(pIndex)); };
    const unsigned char lead = byte(pAt);
    if (lead < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0; // no overlong form
        if (lead == 0xED)
            high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        if (lead == 0xF4)
            high = 0x8F;
    } else
        return 0;
    if (pAt + length > pBytes.size())
        return 0;
    if (byte(pAt + 1) < low || byte(pAt + 1) > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if ((byte(pAt + i) & 0xC0) != 0x80)
            return 0;
    return length;
}

} // namespace

QString FileName::Decode(const QByteArray &pBytes)
{
    QString text;
    text.reserve(pBytes.size());
    qsizetype at = 0;
    while (at < pBytes.size()) {
        const int length = SequenceLength(pBytes, at);
        if (length == 0) {
            text += QChar(char16_t(0xDC00 | static_cast<unsigned char>(pBytes.at(at))));
            ++at;
            continue;
        }
        text += QString::fromUtf8(pBytes.constData() + at, length);
        at += length;
    }
    return text;
}

QByteArray FileName::Encode(const QString &pName)
{
    QByteArray bytes;
    bytes.reserve(pName.size());
    qsizetype from = 0;
    for (qsizetype i = 0; i < pName.size(); ++i) {
        const char16_t code = pName.at(i).unicode();
        const bool pairedLow = i > 0 && pName.at(i - 1).isHighSurrogate();
        if (code >= 0xDC80 && code <= 0xDCFF && !pairedLow) {
            bytes += pName.mid(from, i - from).toUtf8();
            bytes += char(code & 0xFF);
            from = i + 1;
        }
    }
    bytes += pName.mid(from).toUtf8();
    return bytes;
}
