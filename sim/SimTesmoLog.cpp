/*
 * Describes one logger recording and yields its record kinds, values and stop time. A log either
 * holds raw Records bytes, cRecordSize per record with the kind first and a float after it, or
 * holds only a ValueCount, in which case kinds and values are generated from a fixed pattern and
 * sine curves. Header and data bytes are built by SimLogBytes from these accessors.
 */
#include "sim/SimTesmoLog.h"

#include "sim/SimLogBytes.h"

#include <cmath>
#include <numbers>

namespace {

// Seconds between two pressure records when the log runs at the sample rate.
double SamplePeriod(std::uint8_t pSampleRate)
{
    // Rate codes above 2 all give one second.
    switch (pSampleRate) {
    case 0: return 0.1;
    case 1: return 0.25;
    case 2: return 0.5;
    default: return 1.0;
    }
}

} // namespace

// Leaves Records empty, so every record of the log is generated.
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
    // Raw bytes count in whole records; a generated log uses ValueCount.
    return Records.isEmpty() ? ValueCount : static_cast<std::uint32_t>(Records.size() / cRecordSize);
}

QDateTime tSimTesmoLog::Stop() const
{
    // The time stamp of the last pressure record.
    std::uint32_t rows = 0;
    if (Records.isEmpty()) {
        // The first two values precede the pressure rows.
        const std::uint32_t data = ValueCount > 2 ? ValueCount - 2 : 0;
        const std::uint32_t perTen = MinMax ? 7 : 9;
        // In each ten values, nine are pressure rows, or seven with MinMax, e.g. 22 values give 18
        // + 2 = 20 rows.
        rows = data / 10 * perTen + std::min(data % 10, perTen);
    } else {
        // With raw records, only kind 0x40 counts, with the top bit ignored.
        for (std::uint32_t i = 0; i < RecordCount(); ++i)
            rows += (Kind(i) & 0x7F) == 0x40;
    }
    const double period = IntervalSeconds ? IntervalSeconds : SamplePeriod(SampleRate);
    // Stamp of the last row: 20 rows at interval 10 give start + 190 s; no rows give the start.
    return Start.addSecs(rows ? static_cast<qint64>(std::floor((rows - 1) * period)) : 0);
}

QByteArray tSimTesmoLog::Header(std::uint32_t pSerialNumber, const QDate &pCalibrationDate) const
{
    return SimLogBytes::Header(*this, LogName, pSerialNumber, pCalibrationDate);
}

std::uint8_t tSimTesmoLog::Kind(std::uint32_t pIndex) const
{
    if (!Records.isEmpty())
        return static_cast<std::uint8_t>(Records.at(qsizetype(pIndex) * cRecordSize));
    if (pIndex == 0)
        return 0x10;
    if (pIndex == 1)
        return 0x20;
    // Groups of ten after index 1: positions 0..6 are 0x40, positions 7 and 8 are 0x08 and 0x04
    // with MinMax, and position 9 is 0x20.
    switch ((pIndex - 2) % 10) {
    case 9: return 0x20;
    case 8: return MinMax ? 0x04 : 0x40;
    case 7: return MinMax ? 0x08 : 0x40;
    default: return 0x40;
    }
}

float tSimTesmoLog::Value(std::uint32_t pIndex) const
{
    // The float follows the kind byte of each record.
    if (!Records.isEmpty())
        return SimLogBytes::GetFloat(Records.constData() + qsizetype(pIndex) * cRecordSize + 1);
    constexpr double twoPi = 2.0 * std::numbers::pi;
    if (pIndex == 0)
        return ZeroValue;
    // j drives both curves: temperature repeats every 3600 records, pressure every 600.
    const double j = pIndex == 1 ? 0.0 : double(pIndex - 2);
    const std::uint8_t kind = Kind(pIndex);
    if (kind == 0x20)
        return static_cast<float>(TemperatureBaseC + 0.5 * std::sin(twoPi * j / 3600.0));
    // 0x08 records read 0.01 below the curve and 0x04 records 0.01 above it.
    const double pressure = PressureBaseBar + PressureSwingBar * std::sin(twoPi * j / 600.0);
    return static_cast<float>(kind == 0x08 ? pressure - 0.01 : kind == 0x04 ? pressure + 0.01 : pressure);
}

QByteArray tSimTesmoLog::Data(qint64 pOffset, qint64 pMaxBytes) const
{
    return SimLogBytes::Data(*this, pOffset, pMaxBytes);
}

QByteArray tSimTesmoLog::RecordBytes(std::uint8_t pKind, float pValue)
{
    return SimLogBytes::RecordBytes(pKind, pValue);
}
