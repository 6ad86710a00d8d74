#include "sim/SimTesmoLog.h"

#include <QtEndian>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {

void PutFloat(char *pTo, float pValue)
{
    std::uint32_t bits;
    std::memcpy(&bits, &pValue, sizeof bits);
    qToLittleEndian<std::uint32_t>(bits, pTo);
}

void PutDateTime(char *pTo, const QDate &pDate, const QTime &pTime)
{
    qToLittleEndian<std::uint16_t>(static_cast<std::uint16_t>(pDate.year()), pTo);
    pTo[2] = static_cast<char>(pDate.month());
    pTo[3] = static_cast<char>(pDate.day());
    pTo[4] = static_cast<char>(pTime.hour());
    pTo[5] = static_cast<char>(pTime.minute());
    pTo[6] = static_cast<char>(pTime.second());
}

void PutText(char *pTo, const QByteArray &pText, int pSize)
{
    std::memcpy(pTo, pText.constData(), static_cast<size_t>(std::min<qsizetype>(pText.size(), pSize)));
}

// Seconds between two pressure records when the log runs at the sample rate.
double SamplePeriod(std::uint8_t pSampleRate)
{
    switch (pSampleRate) {
    case 0: return 0.1;
    case 1: return 0.25;
    case 2: return 0.5;
    default: return 1.0;
    }
}

} // namespace

tSimTesmoLog tSimTesmoLog::Generated(const QDateTime &pStart, std::uint32_t pValueCount,
                                     std::uint16_t pIntervalSeconds, const QByteArray &pLogName)
{
    tSimTesmoLog log;
    log.Start = pStart;
    log.ValueCount = pValueCount;
    log.IntervalSeconds = pIntervalSeconds;
    log.LogName = pLogName;
    return log;
}

std::uint32_t tSimTesmoLog::RecordCount() const
{
    return Records.isEmpty() ? ValueCount : static_cast<std::uint32_t>(Records.size() / cRecordSize);
}

QDateTime tSimTesmoLog::Stop() const
{
    // The time stamp of the last pressure record.
    std::uint32_t rows = 0;
    if (Records.isEmpty()) {
        const std::uint32_t data = ValueCount > 2 ? ValueCount - 2 : 0;
        const std::uint32_t perTen = MinMax ? 7 : 9;
        rows = data / 10 * perTen + std::min(data % 10, perTen);
    } else {
        for (std::uint32_t i = 0; i < RecordCount(); ++i)
            rows += (Kind(i) & 0x7F) == 0x40;
    }
    const double period = IntervalSeconds ? IntervalSeconds : SamplePeriod(SampleRate);
    return Start.addSecs(rows ? static_cast<qint64>(std::floor((rows - 1) * period)) : 0);
}

QByteArray tSimTesmoLog::Header(std::uint32_t pSerialNumber, const QDate &pCalibrationDate) const
{
    QByteArray h(cHeaderSize, '\0');
    char *d = h.data();
    PutDateTime(d + 0, Start.date(), Start.time());
    const QDateTime stop = Stop();
    PutDateTime(d + 7, stop.date(), stop.time());
    qToLittleEndian<std::uint32_t>(RecordCount(), d + 14);
    d[18] = static_cast<char>(ErrorCode);
    qToLittleEndian<std::uint32_t>(pSerialNumber, d + 19);
    qToLittleEndian<std::uint16_t>(static_cast<std::uint16_t>(pCalibrationDate.year()), d + 23);
    d[25] = static_cast<char>(pCalibrationDate.month());
    d[26] = static_cast<char>(pCalibrationDate.day());
    PutFloat(d + 27, TareValue);
    PutFloat(d + 31, DensityValue);
    PutFloat(d + 35, ZeroValue);
    qToLittleEndian<std::uint16_t>(IntervalSeconds, d + 39);
    d[41] = static_cast<char>(SampleRate);
    d[42] = static_cast<char>(PressureUnitCode);
    d[43] = static_cast<char>(TemperatureUnitCode);
    d[44] = static_cast<char>(Measurand);
    PutFloat(d + 45, CustomUnitFactor);
    PutText(d + 49, CustomUnitName, 10);
    PutText(d + 59, LogName, 16);
    return h;
}

std::uint8_t tSimTesmoLog::Kind(std::uint32_t pIndex) const
{
    if (!Records.isEmpty())
        return static_cast<std::uint8_t>(Records.at(qsizetype(pIndex) * cRecordSize));
    if (pIndex == 0)
        return 0x10;
    if (pIndex == 1)
        return 0x20;
    switch ((pIndex - 2) % 10) {
    case 9: return 0x20;
    case 8: return MinMax ? 0x04 : 0x40;
    case 7: return MinMax ? 0x08 : 0x40;
    default: return 0x40;
    }
}

float tSimTesmoLog::Value(std::uint32_t pIndex) const
{
    if (!Records.isEmpty()) {
        float value;
        const std::uint32_t bits = qFromLittleEndian<std::uint32_t>(Records.constData() + qsizetype(pIndex) * cRecordSize + 1);
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    constexpr double twoPi = 2.0 * std::numbers::pi;
    if (pIndex == 0)
        return ZeroValue;
    const double j = pIndex == 1 ? 0.0 : double(pIndex - 2);
    const std::uint8_t kind = Kind(pIndex);
    if (kind == 0x20)
        return static_cast<float>(TemperatureBaseC + 0.5 * std::sin(twoPi * j / 3600.0));
    const double pressure = PressureBaseBar + PressureSwingBar * std::sin(twoPi * j / 600.0);
    return static_cast<float>(kind == 0x08 ? pressure - 0.01 : kind == 0x04 ? pressure + 0.01 : pressure);
}

QByteArray tSimTesmoLog::Data(qint64 pOffset, qint64 pMaxBytes) const
{
    const qint64 end = std::min(DataLength(), pOffset + std::max<qint64>(pMaxBytes, 0));
    if (pOffset >= end)
        return {};
    if (!Records.isEmpty())
        return Records.mid(pOffset, end - pOffset);
    const std::uint32_t first = static_cast<std::uint32_t>(pOffset / cRecordSize);
    const std::uint32_t last = static_cast<std::uint32_t>((end - 1) / cRecordSize);
    QByteArray bytes(qsizetype(last - first + 1) * cRecordSize, '\0');
    char *to = bytes.data();
    for (std::uint32_t i = first; i <= last; ++i, to += cRecordSize) {
        to[0] = static_cast<char>(Kind(i));
        PutFloat(to + 1, Value(i));
    }
    const qint64 skip = pOffset - qint64(first) * cRecordSize;
    return bytes.mid(skip, end - pOffset);
}

QByteArray tSimTesmoLog::RecordBytes(std::uint8_t pKind, float pValue)
{
    QByteArray record(cRecordSize, '\0');
    record[0] = static_cast<char>(pKind);
    PutFloat(record.data() + 1, pValue);
    return record;
}
