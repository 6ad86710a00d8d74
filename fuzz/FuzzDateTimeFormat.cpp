// The date-time pattern formatter with hostile patterns and values: patterns that name themselves through the
// settings (ShortDateFormat = "ddddd"), long runs of one letter, unterminated quotes, lone am/pm markers, and
// date-time values that are NaN, infinite or far outside the calendar. Formatting never raises, never recurses
// without end and never gives more than cMaxFormattedLength characters.

#include "core/DateTimeFormat.h"
#include "fuzz/FuzzInput.h"

#include <cstring>

namespace {

const tFormatSettings &German()
{
    static const tFormatSettings settings = tFormatSettings::FromLocale(QLocale(QLocale::German, QLocale::Germany));
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *pData, std::size_t pSize)
{
    const tFuzzInput input(pData, pSize);
    const std::uint8_t selector = input.Selector();
    QByteArray bytes = input.Bytes();

    // With bit 0 the first eight bytes are the value itself, any bit pattern a double can hold.
    tDateTime value = 45000.5 + selector;
    if ((selector & 1) && bytes.size() >= qsizetype(sizeof value)) {
        std::memcpy(&value, bytes.constData(), sizeof value);
        bytes.remove(0, sizeof value);
    }
    const QString pattern = (selector & 0x80) ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);

    // With bit 2 the settings are a default record: no month or day names.
    tFormatSettings settings = (selector & 4) ? tFormatSettings() : German();
    // With bit 1 every pattern of the settings is the pattern itself, so expansions name themselves.
    if (selector & 2) {
        settings.ShortDateFormat = settings.LongDateFormat = pattern;
        settings.ShortTimeFormat = settings.LongTimeFormat = pattern;
    }
    if (selector & 8)
        settings.DateSeparator = settings.TimeSeparator = QChar();

    const QString result = FormatDateTime(pattern, value, settings);
    FUZZ_ASSERT(result.size() <= cMaxFormattedLength);
    return 0;
}
