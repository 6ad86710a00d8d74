// Numbers in answers: integers (decimal, "$"/"0x" hexadecimal), reals with "." whatever the locale, and the
// hexadecimal bytes of "INFO.ERR?". A bad number must raise eConvertError and nothing else; a good one must read
// back the same when written again.

#include "core/ConvertError.h"
#include "fuzz/FuzzInput.h"
#include "hardware/protocol/AnswerChecks.h"
#include "hardware/protocol/NumberParsing.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *pData, std::size_t pSize)
{
    const tFuzzInput input(pData, pSize);
    const QString text = input.Text();

    switch (input.Selector() & 0x03) {
    case 0:
        try {
            const qint32 value = ParseInteger(text);
            // Decimal answers read back as written; hexadecimal ones are 32-bit patterns.
            if (!text.contains(u'$') && !text.contains(u'x', Qt::CaseInsensitive))
                FUZZ_ASSERT(ParseInteger(QString::number(value)) == value);
            FUZZ_ASSERT(EchoMatches(text, static_cast<quint32>(value)) == (value >= 0));
        } catch (const eConvertError &) {
            FUZZ_ASSERT(!EchoMatches(text, 0));
        }
        break;
    case 1:
        try {
            const long double value = ParseReal(text);
            FUZZ_ASSERT(std::isfinite(value));
        } catch (const eConvertError &) {
        }
        break;
    case 2:
        try {
            const quint8 value = ParseHexByte(text);
            FUZZ_ASSERT(ParseHexByte(QString::number(value, 16)) == value);
        } catch (const eConvertError &) {
        }
        break;
    default: {
        // The echo check never raises, whatever the instrument answers to whatever was sent.
        const quint32 sent = input.Bytes().isEmpty() ? 0u : quint8(input.Bytes().at(0)) * 0x01010101u;
        (void)EchoMatches(text, sent);
        break;
    }
    }
    return 0;
}
