#pragma once

// The bytes of a stored log as both families send them, written from the protocol's description for the tests and
// benchmarks of what keeps downloaded logs: a 5-byte record (kind byte, single-precision value, least significant
// byte first) and the 76-byte header of "LOG.INFO;nnn".

#include <QByteArray>
#include <QDateTime>
#include <QtEndian>

#include <cstdint>
#include <cstring>

inline QByteArray LogRecordBytes(quint8 pKind, float pValue)
{
    QByteArray record(5, '\0');
    record[0] = char(pKind);
    quint32 bits;
    std::memcpy(&bits, &pValue, sizeof bits);
    qToLittleEndian<quint32>(bits, record.data() + 1);
    return record;
}

// A header with start and stop, value count, serial number, a calibration date (15.01. of the start's year), the
// interval in seconds, measurand 1 (pressure) and the tag or log name.
inline QByteArray LogHeaderBytes(const QDateTime &pStart, const QDateTime &pStop, std::uint32_t pValueCount,
                                 std::uint32_t pSerial, quint16 pIntervalSeconds, const QByteArray &pName)
{
    QByteArray header(76, '\0');
    const auto put = [&header](int pOffset, const QDateTime &pTime) {
        qToLittleEndian<quint16>(quint16(pTime.date().year()), header.data() + pOffset);
        header[pOffset + 2] = char(pTime.date().month());
        header[pOffset + 3] = char(pTime.date().day());
        header[pOffset + 4] = char(pTime.time().hour());
        header[pOffset + 5] = char(pTime.time().minute());
        header[pOffset + 6] = char(pTime.time().second());
    };
    put(0, pStart);
    put(7, pStop);
    qToLittleEndian<quint32>(pValueCount, header.data() + 14);
    qToLittleEndian<quint32>(pSerial, header.data() + 19);
    qToLittleEndian<quint16>(quint16(pStart.date().year()), header.data() + 23);
    header[25] = 1;
    header[26] = 15;
    qToLittleEndian<quint16>(pIntervalSeconds, header.data() + 39);
    header[44] = 1;
    std::memcpy(header.data() + 59, pName.constData(), size_t(qMin<qsizetype>(pName.size(), 16)));
    return header;
}
