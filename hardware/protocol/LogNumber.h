#pragma once

#include <QString>
#include <cstdint>

// Log numbers count from 1 and travel as three digits; a negative number is no log of the instrument and raises
// tFamilyException.
template <class tFamilyException>
std::uint32_t CheckedLogNumber(int pLogNumber)
{
    if (pLogNumber < 0)
        throw tFamilyException(QStringLiteral("invalid log number %1").arg(pLogNumber));
    return std::uint32_t(pLogNumber);
}
