/*
 * Each byte is XORed into the high byte, then eight shifts apply the polynomial wherever the top
 * bit was set.
 */
#include "hardware/protocol/Crc16.h"

quint16 Crc16CcittFalse(const QByteArray &pBytes)
{
    quint16 crc = 0xFFFF;
    for (const char byte : pBytes) {
        crc ^= quint16(quint8(byte)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return crc;
}
