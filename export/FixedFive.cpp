#include "export/FixedFive.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace FixedFive
{
namespace
{
// "00" to "99".
constexpr char cDigitPairs[201] = "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
                                  "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

// A hundred thousand times the value, rounded, as "-whole.ddddd".
char *Digits(char *pOut, bool pNegative, std::uint64_t pScaled, char pDecimal)
{
    char *out = pOut;
    if (pNegative)
        *out++ = '-';
    std::uint64_t whole = pScaled / 100000;
    const auto decimals = static_cast<std::uint32_t>(pScaled - whole * 100000);
    if (whole < 100) {
        if (whole >= 10)
            *out++ = cDigitPairs[2 * whole];
        *out++ = cDigitPairs[2 * whole + 1];
    } else {
        char digits[24];
        int n = 0;
        do {
            digits[n++] = char('0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
        while (n > 0)
            *out++ = digits[--n];
    }
    *out++ = pDecimal;
    const std::uint32_t high = decimals / 10000, middle = decimals / 100 % 100, low = decimals % 100;
    out[0] = char('0' + high);
    out[1] = cDigitPairs[2 * middle];
    out[2] = cDigitPairs[2 * middle + 1];
    out[3] = cDigitPairs[2 * low];
    out[4] = cDigitPairs[2 * low + 1];
    return out + 5;
}
} // namespace

char *WriteByLibrary(char *pOut, long double pValue, char pDecimal)
{
    const auto result = std::to_chars(pOut, pOut + cMaxLength, pValue, std::chars_format::fixed, 5);
    if (result.ec != std::errc()) {
        std::memcpy(pOut, "NAN", 3);
        return pOut + 3;
    }
    for (char *c = pOut; c != result.ptr; ++c)
        if (*c == '.')
            *c = pDecimal;
    return result.ptr;
}

char *Write(char *pOut, long double pValue, char pDecimal)
{
    // The exact way reads the x87 extended format (64-bit significand with its leading bit, 15-bit exponent, sign);
    // elsewhere the library writes every number.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__SIZEOF_INT128__)
    static_assert(std::numeric_limits<long double>::digits == 64);
    unsigned char bits[sizeof(long double)];
    std::memcpy(bits, &pValue, sizeof bits);
    std::uint64_t significand;
    std::memcpy(&significand, bits, 8);
    const unsigned signAndExponent = unsigned(bits[8]) | unsigned(bits[9]) << 8;
    const int exponent = int(signAndExponent & 0x7FFF);
    // pValue = significand * 2^(exponent - 16383 - 63) (a subnormal: exponent 1), so pValue * 10^5 is
    // significand * 5^5 * 2^-shift. Below 2^46 (7e13) a hundred thousand times the value fits 64 bits.
    if (exponent <= 16383 + 45) {
        const int shift = 16441 - (exponent == 0 ? 1 : exponent); // at least 13
        std::uint64_t scaled = 0;
        if (shift < 100) {
            const unsigned __int128 product = static_cast<unsigned __int128>(significand) * 3125u;
            const unsigned __int128 quotient = product >> shift;
            const unsigned __int128 remainder = product - (quotient << shift);
            const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
            scaled = static_cast<std::uint64_t>(quotient);
            // To the nearest, a tie to the even neighbour.
            if (remainder > half || (remainder == half && (scaled & 1)))
                ++scaled;
        } // else below 2^-40: rounds to zero

        return Digits(pOut, signAndExponent & 0x8000, scaled, pDecimal);
    }
#endif
    return WriteByLibrary(pOut, pValue, pDecimal);
}

char *Write(char *pOut, float pValue, char pDecimal)
{
    std::uint32_t bits;
    std::memcpy(&bits, &pValue, 4);
    const int exponent = int(bits >> 23 & 0xFF);
    // pValue = significand * 2^(exponent - 150) (a subnormal: exponent 1, no leading bit), so pValue * 10^5 is
    // significand * 5^5 * 2^-shift; below 2^46 as above.
    if (exponent <= 127 + 45) {
        const std::uint64_t significand = (bits & 0x7FFFFF) | (exponent == 0 ? 0 : 0x800000);
        const std::uint64_t product = significand * 3125u; // below 2^36
        const int shift = 145 - (exponent == 0 ? 1 : exponent); // 10^5 = 5^5 * 2^5
        std::uint64_t scaled = 0;
        if (shift <= 0) {
            scaled = product << -shift;
        } else if (shift < 40) {
            scaled = product >> shift;
            const std::uint64_t remainder = product - (scaled << shift);
            const std::uint64_t half = std::uint64_t(1) << (shift - 1);
            if (remainder > half || (remainder == half && (scaled & 1)))
                ++scaled;
        } // else below 2^-21: rounds to zero
        return Digits(pOut, bits >> 31, scaled, pDecimal);
    }
    return Write(pOut, static_cast<long double>(pValue), pDecimal);
}
} // namespace FixedFive
