#include "hardware/protocol/BinaryEncoding.h"

#include "core/ConvertError.h"
#include "hardware/protocol/AsciiText.h"

#include <QtEndian>
#include <cstring>

void AppendLittleEndian16(QByteArray &pBytes, quint16 pValue)
{
    pBytes.append(static_cast<char>(pValue & 0xFF));
    pBytes.append(static_cast<char>(pValue >> 8));
}

void AppendLittleEndian32(QByteArray &pBytes, quint32 pValue)
{
    for (int shift = 0; shift < 32; shift += 8)
        pBytes.append(static_cast<char>((pValue >> shift) & 0xFF));
}

void AppendBigEndian32(QByteArray &pBytes, quint32 pValue)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        pBytes.append(static_cast<char>((pValue >> shift) & 0xFF));
}

QByteArray ZeroPadded(const QByteArray &pBytes, qsizetype pMinLength)
{
    QByteArray result = pBytes;
    if (result.size() < pMinLength)
        result.append(pMinLength - result.size(), '\0');
    return result;
}

QByteArray EncodeTagName(const QString &pTagName)
{
    return ZeroPadded(ToAscii(pTagName), TagNameLength);
}

QByteArray EncodeTesmoFirmwareBlock(quint32 pOffset, const QByteArray &pBlock)
{
    if (pBlock.size() > 0xFFFF)
        throw eConvertError(QStringLiteral("Firmware block of %1 bytes is too long").arg(pBlock.size()));
    QByteArray result;
    result.reserve(6 + pBlock.size());
    AppendLittleEndian32(result, pOffset);
    AppendLittleEndian16(result, static_cast<quint16>(pBlock.size()));
    result.append(pBlock);
    return result;
}

void AppendReal(QByteArray &pBytes, float pValue)
{
    quint32 bits;
    std::memcpy(&bits, &pValue, sizeof bits);
    AppendLittleEndian32(pBytes, bits);
}

float RealAt(const QByteArray &pBytes, qsizetype pOffset)
{
    const quint32 bits = qFromLittleEndian<quint32>(pBytes.constData() + pOffset);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
