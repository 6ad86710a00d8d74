// The answer to "LOG.SETG?" ("FALS;0010;TRUE;0001:30:00;FALS;14:05"): a bad answer raises eConvertError and
// nothing else.

#include "core/ConvertError.h"
#include "fuzz/FuzzInput.h"
#include "hardware/protocol/LoggerSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *pData, std::size_t pSize)
{
    const tFuzzInput input(pData, pSize);
    try {
        const tLoggerSettings settings = ParseLoggerSettings(input.Text());
        FUZZ_ASSERT(settings.AutoStartTime >= 0 && settings.AutoStartTime < 1);
    } catch (const eConvertError &) {
    }
    return 0;
}
