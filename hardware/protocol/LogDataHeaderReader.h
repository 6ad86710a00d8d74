#pragma once

#include "core/DateTime.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// Reads the fields of the 76-byte log header that both families send for "LOG.INFO;nnn": numbers least
// significant byte first, reals IEEE 754 single precision, texts plain ASCII. Each family's header class takes
// the fields it needs from here and decides what an impossible date means for it.
//
// A read that would reach past the end of the answer raises eConvertError, so a short answer can never be read
// past its end; the caller turns that into its own "invalid data (...)" error.
class tLogDataHeaderReader
{
public:
    static constexpr int cHeaderSize = 76;

    // Field offsets in the header.
    static constexpr int cStart = 0;         // year (2), month, day, hour, minute, second
    static constexpr int cStop = 7;          // same layout
    static constexpr int cValueCount = 14;   // 4
    static constexpr int cErrorcode = 18;    // 1
    static constexpr int cSerial = 19;       // 4, shown as decimal text
    static constexpr int cCalDate = 23;      // year (2), month, day
    static constexpr int cTareValue = 27;    // 4, real
    static constexpr int cDensityValue = 31; // 4, real
    static constexpr int cZeroValue = 35;    // 4, real
    static constexpr int cInterval = 39;     // 2, seconds
    static constexpr int cSampleRate = 41;   // 1, ordinal
    static constexpr int cPressureUnit = 42; // 1, device unit code
    static constexpr int cTemperatureUnit = 43;
    static constexpr int cMeasurand = 44;                    // 1, 1 to 9
    static constexpr int cCustomUnitFactorToBar = 45;        // 4, real
    static constexpr int cCustomUnitName = 49;               // 10, ASCII
    static constexpr int cCustomUnitNameLength = 10;
    static constexpr int cName = 59;                         // 16, ASCII: tag name or log name
    static constexpr int cNameLength = 16;

    explicit tLogDataHeaderReader(const QByteArray &pData) : mData(pData) {}

    std::uint8_t Byte(int pOffset) const;
    std::uint16_t Word(int pOffset) const;
    std::uint32_t LongWord(int pOffset) const;
    float Single(int pOffset) const;
    // The bytes as they stand, padding included; a byte above 127 becomes "?".
    QString Ascii(int pOffset, int pLength) const;
    // Date and time of day (7 bytes); false when the instrument wrote a date or time that cannot exist.
    bool DateTime(int pOffset, tDateTime &pResult) const;
    // Date only (4 bytes); false when it cannot exist.
    bool Date(int pOffset, tDateTime &pResult) const;

private:
    void Need(int pOffset, int pLength) const;

    const QByteArray &mData;
};
