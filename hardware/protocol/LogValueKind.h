#pragma once

#include <cstdint>

// What a 5-byte record of a stored log holds. Both families share the kinds and the kind bytes; an error kind
// is the kind byte of its plain kind with 80 hex added (the instrument flags the value as faulty).
enum tLogValueKind : std::uint8_t
{
    vkInvalid,
    vkPressure,
    vkTemp,
    vkZero,
    vkMin,
    vkMax,
    vkMarker,
    vkSF6,
    vkPressureError,
    vkTempError,
    vkMinError,
    vkMaxError,
    vkSF6Error,
};

using tTesmoLogValueKind = tLogValueKind;
using tVorlaLogValueKind = tLogValueKind;

// Kind of a record's first byte; a byte the instrument does not define gives vkInvalid.
constexpr tLogValueKind LogValueKindFromByte(std::uint8_t pKindByte)
{
    switch (pKindByte)
    {
    case 0x40: return vkPressure;
    case 0x20: return vkTemp;
    case 0x10: return vkZero;
    case 0x08: return vkMin;
    case 0x04: return vkMax;
    case 0x02: return vkMarker;
    case 0x01: return vkSF6;
    case 0xC0: return vkPressureError;
    case 0xA0: return vkTempError;
    case 0x88: return vkMinError;
    case 0x84: return vkMaxError;
    case 0x81: return vkSF6Error;
    default: return vkInvalid;
    }
}
