// Dates and times in answers: "14:05:00", "24.12.2024", "0;24.12.2024" and the other Vorla date formats. A bad
// text raises eConvertError and nothing else; a good one is a real calendar day or a time of day below 24 hours.

#include "core/ConvertError.h"
#include "core/DateTime.h"
#include "fuzz/FuzzInput.h"
#include "hardware/protocol/DateTimeParsing.h"
#include "hardware/protocol/EnumNames.h"

namespace {

void CheckDate(tDateTime pDate)
{
    FUZZ_ASSERT(pDate == static_cast<double>(static_cast<qint64>(pDate)));
    const tDateParts parts = DecodeDate(pDate);
    FUZZ_ASSERT(parts.Month >= 1 && parts.Month <= 12 && parts.Day >= 1 && parts.Day <= 31);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *pData, std::size_t pSize)
{
    const tFuzzInput input(pData, pSize);
    const QString text = input.Text();

    try {
        switch (input.Selector() & 0x07) {
        case 0: {
            const tDateTime time = ParseTime(text);
            FUZZ_ASSERT(time >= 0 && time < 1);
            break;
        }
        case 1:
            CheckDate(ParseDotDate(text));
            break;
        case 2: {
            const tVorlaDate date = ParseVorlaDate(text);
            FUZZ_ASSERT(Ordinal(date.Format) < int(VorlaDateFormatPatterns.size()));
            CheckDate(date.Date);
            break;
        }
        default:
            // Formats 0 to 3 and some the instrument never names: those must fail, not read a table's end.
            CheckDate(ParseDate(text, static_cast<tVorlaDateFormat>((input.Selector() & 0x07) - 3)));
            break;
        }
    } catch (const eConvertError &) {
    }
    return 0;
}
