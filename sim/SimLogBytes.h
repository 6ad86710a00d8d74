#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <cstring>

// The byte layout both families use for a stored log: the 76-byte header and the 5-byte value records (a kind
// byte, then a little-endian float). The simulated logs of Tesmo and Vorla share it through these helpers.
namespace SimLogBytes {

inline void PutFloat(char *pTo, float pValue)
{
    std::uint32_t bits;
    std::memcpy(&bits, &pValue, sizeof bits);
    qToLittleEndian<std::uint32_t>(bits, pTo);
}

inline float GetFloat(const char *pFrom)
{
    const std::uint32_t bits = qFromLittleEndian<std::uint32_t>(pFrom);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

inline void PutDateTime(char *pTo, const QDate &pDate, const QTime &pTime)
{
    qToLittleEndian<std::uint16_t>(static_cast<std::uint16_t>(pDate.year()), pTo);
    pTo[2] = static_cast<char>(pDate.month());
    pTo[3] = static_cast<char>(pDate.day());
    pTo[4] = static_cast<char>(pTime.hour());
    pTo[5] = static_cast<char>(pTime.minute());
    pTo[6] = static_cast<char>(pTime.second());
}

// pText in a field of pSize bytes, cut to fit; the rest of the field stays as it is (zero bytes).
inline void PutText(char *pTo, const QByteArray &pText, int pSize)
{
    std::memcpy(pTo, pText.constData(), static_cast<size_t>(std::min<qsizetype>(pText.size(), pSize)));
}

inline QByteArray RecordBytes(std::uint8_t pKind, float pValue)
{
    QByteArray record(5, '\0');
    record[0] = static_cast<char>(pKind);
    PutFloat(record.data() + 1, pValue);
    return record;
}

// The header of pLog as "LOG.INFO;nnn" answers it; pName is the log's name (16 bytes at the end), the serial number
// and calibration date are the instrument's.
template <class tLog>
QByteArray Header(const tLog &pLog, const QByteArray &pName, std::uint32_t pSerialNumber,
                  const QDate &pCalibrationDate)
{
    QByteArray h(tLog::cHeaderSize, '\0');
    char *d = h.data();
    PutDateTime(d + 0, pLog.Start.date(), pLog.Start.time());
    const QDateTime stop = pLog.Stop();
    PutDateTime(d + 7, stop.date(), stop.time());
    qToLittleEndian<std::uint32_t>(pLog.RecordCount(), d + 14);
    d[18] = static_cast<char>(pLog.ErrorCode);
    qToLittleEndian<std::uint32_t>(pSerialNumber, d + 19);
    qToLittleEndian<std::uint16_t>(static_cast<std::uint16_t>(pCalibrationDate.year()), d + 23);
    d[25] = static_cast<char>(pCalibrationDate.month());
    d[26] = static_cast<char>(pCalibrationDate.day());
    PutFloat(d + 27, pLog.TareValue);
    PutFloat(d + 31, pLog.DensityValue);
    PutFloat(d + 35, pLog.ZeroValue);
    qToLittleEndian<std::uint16_t>(pLog.IntervalSeconds, d + 39);
    d[41] = static_cast<char>(pLog.SampleRate);
    d[42] = static_cast<char>(pLog.PressureUnitCode);
    d[43] = static_cast<char>(pLog.TemperatureUnitCode);
    d[44] = static_cast<char>(pLog.Measurand);
    PutFloat(d + 45, pLog.CustomUnitFactor);
    PutText(d + 49, pLog.CustomUnitName, 10);
    PutText(d + 59, pName, 16);
    return h;
}

// pMaxBytes of pLog's value data starting at byte pOffset (fewer at the end): its explicit Records, or the records
// its Kind() and Value() compute for the indexes the range touches.
template <class tLog>
QByteArray Data(const tLog &pLog, qint64 pOffset, qint64 pMaxBytes)
{
    constexpr int size = tLog::cRecordSize;
    const qint64 end = std::min(pLog.DataLength(), pOffset + std::max<qint64>(pMaxBytes, 0));
    if (pOffset >= end)
        return {};
    if (!pLog.Records.isEmpty())
        return pLog.Records.mid(pOffset, end - pOffset);
    const std::uint32_t first = static_cast<std::uint32_t>(pOffset / size);
    const std::uint32_t last = static_cast<std::uint32_t>((end - 1) / size);
    QByteArray bytes(qsizetype(last - first + 1) * size, '\0');
    char *to = bytes.data();
    for (std::uint32_t i = first; i <= last; ++i, to += size) {
        to[0] = static_cast<char>(pLog.Kind(i));
        PutFloat(to + 1, pLog.Value(i));
    }
    const qint64 skip = pOffset - qint64(first) * size;
    return bytes.mid(skip, end - pOffset);
}

} // namespace SimLogBytes
