#pragma once

#include <cstddef>

// Numbers of the CSV file: fixed-point with exactly five decimals, as the C library's "%.5f" writes them (the exact
// binary value rounded to the nearest, a tie to the even neighbour; a minus sign whenever the sign bit is set, so
// negative zero and a small negative value read "-0.00000"). Written straight into a byte buffer, without the
// round trip through the library's general conversion for the values a log holds, which makes an export of a
// million rows several times faster.
namespace FixedFive
{
// Room a buffer needs for one number.
constexpr std::size_t cMaxLength = 128;

// Writes pValue to pOut with pDecimal in place of the point and returns the end. A value the library cannot write
// in cMaxLength characters reads "NAN", as the file has always had it.
char *Write(char *pOut, long double pValue, char pDecimal);

// The same for a single-precision value (widened, it is the same number): the way a stored value that needs no
// conversion is written, with no wider arithmetic than 64 bits.
char *Write(char *pOut, float pValue, char pDecimal);

// The same through the library's conversion alone: what Write is checked against.
char *WriteByLibrary(char *pOut, long double pValue, char pDecimal);
} // namespace FixedFive
