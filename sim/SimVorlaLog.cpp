/*
 * Supplies a simulated log's records and their timing: either from the explicit Records bytes (a
 * kind byte followed by a float) or, when Records is empty, from a repeating cycle of kind bytes
 * whose values are computed from the record index. Kind and Value read whichever source is in use.
 * RowsBefore counts the records that are rows (SF6 or pressure), and Stop turns that count into an
 * end time. Byte encoding is left to SimLogBytes.
 */
#include "sim/SimVorlaLog.h"

#include "sim/SimLogBytes.h"

#include <cmath>
#include <numbers>

namespace {

// Seconds between two rows when the log takes every sample.
double SamplePeriod(std::uint8_t pSampleRate)
{
    // Any rate code above 2 is treated as one sample per second, the same fallback RowsPerSecond
    // uses.
    switch (pSampleRate) {
    case 0: return 0.02;
    case 1: return 0.1;
    case 2: return 1.0 / 3.0;
    default: return 1.0;
    }
}

} // namespace

QByteArray tSimVorlaLog::PressureCycle()
{
    // Ten records: one temperature, then nine pressures, so nine rows per cycle.
    return QByteArray(1, char(kTemperature)) + QByteArray(9, char(kPressure));
}

QByteArray tSimVorlaLog::Sf6Cycle()
{
    QByteArray cycle = QByteArray(1, char(kTemperature)) + QByteArray(9, char(kSF6));
    // Index 6 carries the error flag, so Value gives 0 there.
    cycle[6] = char(kSF6 | kError);
    return cycle;
}

QByteArray tSimVorlaLog::MixedCycle()
{
    // The cycle has 21 records, and six of them are pressure rows once the error flag is ignored.
    const char p = char(kPressure), mn = char(kMin), mx = char(kMax);
    QByteArray cycle;
    cycle += char(kTemperature);
    for (int i = 0; i < 4; ++i)
        cycle += QByteArray() + p + mn + mx;
    cycle += char(kMarker);
    cycle += QByteArray() + char(kPressure | kError) + char(kMin | kError) + char(kMax | kError);
    cycle += QByteArray() + p + mn + mx;
    cycle += char(kTemperature | kError);
    return cycle;
}

int tSimVorlaLog::RowsPerSecond(std::uint8_t pSampleRate)
{
    switch (pSampleRate) {
    case 0: return 50;
    case 1: return 10;
    case 2: return 3;
    default: return 1;
    }
}

QByteArray tSimVorlaLog::EverySampleCycle(std::uint8_t pSampleRate, std::uint8_t pRowKind)
{
    // For example, rate 1 gives one temperature plus ten row records, so 11 in all.
    return QByteArray(1, char(kTemperature)) + QByteArray(RowsPerSecond(pSampleRate), char(pRowKind));
}

QByteArray tSimVorlaLog::EffectiveCycle() const
{
    // An empty Cycle falls back to the pressure cycle, so the cycle size is never zero.
    return Cycle.isEmpty() ? PressureCycle() : Cycle;
}

bool tSimVorlaLog::IsRow(std::uint8_t pKind) const
{
    // A VorlaSF6 logs its gas density: its rows (and so its stop time) are the SF6 records; a Vorla's are the
    // pressures.
    const std::uint8_t plain = pKind & ~std::uint8_t(kError);
    return plain == (Sf6Rows ? kSF6 : kPressure);
}

std::uint32_t tSimVorlaLog::RecordCount() const
{
    // Without explicit records, ValueCount alone sets the length.
    return Records.isEmpty() ? ValueCount : static_cast<std::uint32_t>(Records.size() / cRecordSize);
}

std::uint32_t tSimVorlaLog::RowsBefore(std::uint32_t pCount) const
{
    if (!Records.isEmpty()) {
        std::uint32_t rows = 0;
        for (std::uint32_t i = 0; i < std::min(pCount, RecordCount()); ++i)
            rows += IsRow(Kind(i));
        return rows;
    }
    const QByteArray cycle = EffectiveCycle();
    std::uint32_t perCycle = 0;
    for (char kind : cycle)
        perCycle += IsRow(std::uint8_t(kind));
    const std::uint32_t size = std::uint32_t(cycle.size());
    // Whole cycles times rows per cycle, then the partial cycle. Pressure cycle, pCount 25: 2 × 9
    // = 18, then indices 0 to 4 add 4 pressures, giving 22.
    std::uint32_t rows = pCount / size * perCycle;
    for (std::uint32_t i = 0; i < pCount % size; ++i)
        rows += IsRow(std::uint8_t(cycle[i]));
    return rows;
}

QDateTime tSimVorlaLog::Stop() const
{
    const std::uint32_t rows = RowsBefore(RecordCount());
    const double period = IntervalSeconds ? IntervalSeconds : SamplePeriod(SampleRate);
    // The first row sits at Start. With 22 rows at rate code 1 (0.1 s), the stop is floor(2.1) = 2
    // s later. A nonzero IntervalSeconds replaces the sample period.
    return Start.addSecs(rows ? static_cast<qint64>(std::floor((rows - 1) * period)) : 0);
}

QByteArray tSimVorlaLog::Header(std::uint32_t pSerialNumber, const QDate &pCalibrationDate) const
{
    return SimLogBytes::Header(*this, TagName, pSerialNumber, pCalibrationDate);
}

std::uint8_t tSimVorlaLog::Kind(std::uint32_t pIndex) const
{
    if (!Records.isEmpty())
        return static_cast<std::uint8_t>(Records.at(qsizetype(pIndex) * cRecordSize));
    const QByteArray cycle = EffectiveCycle();
    return static_cast<std::uint8_t>(cycle[qsizetype(pIndex % std::uint32_t(cycle.size()))]);
}

float tSimVorlaLog::Value(std::uint32_t pIndex) const
{
    if (!Records.isEmpty())
        return SimLogBytes::GetFloat(Records.constData() + qsizetype(pIndex) * cRecordSize + 1);
    constexpr double twoPi = 2.0 * std::numbers::pi;
    const std::uint8_t kind = Kind(pIndex);
    if (kind & kError)
        return 0.0f;
    // Pressure and SF6 follow a sine over 600 record indices, not over time.
    const double pressure = PressureBaseBar + PressureSwingBar * std::sin(twoPi * pIndex / 600.0);
    const std::uint32_t cycleSize = std::uint32_t(EffectiveCycle().size());
    switch (kind) {
    case kPressure: return static_cast<float>(pressure);
    case kMin: return static_cast<float>(pressure - MinMaxSpreadBar);
    case kMax: return static_cast<float>(pressure + MinMaxSpreadBar);
    case kTemperature:
        // The integer division by cycleSize gives every record in one cycle the same temperature,
        // with a period of 360 cycles.
        return static_cast<float>(TemperatureBaseC + 0.5 * std::sin(twoPi * (pIndex / cycleSize) / 360.0));
    case kSF6: return static_cast<float>(Sf6Base + Sf6Swing * std::sin(twoPi * pIndex / 600.0));
    case kZero: return ZeroValue;
    case kMarker: {
        const QByteArray cycle = EffectiveCycle();
        // A marker's value is its ordinal: the markers before it plus one, so the first is 1.
        const std::uint32_t perCycle = std::uint32_t(cycle.count(char(kMarker)));
        std::uint32_t before = pIndex / cycleSize * perCycle;
        for (std::uint32_t i = 0; i < pIndex % cycleSize; ++i)
            before += cycle[i] == char(kMarker);
        return static_cast<float>(before + 1);
    }
    default: return 0.0f;
    }
}

QByteArray tSimVorlaLog::Data(qint64 pOffset, qint64 pMaxBytes) const
{
    return SimLogBytes::Data(*this, pOffset, pMaxBytes);
}

QByteArray tSimVorlaLog::RecordBytes(std::uint8_t pKind, float pValue)
{
    return SimLogBytes::RecordBytes(pKind, pValue);
}
