// Firmware images as Intel HEX text (tIntelHexFile.Load). A damaged image raises eException (a checksum, digits,
// a short line, an unknown record type, a doubled address) and nothing else, and what was read before the fault
// is described truthfully: MaxAddress is the largest address Data holds.

#include "core/Exception.h"
#include "fuzz/FuzzInput.h"
#include "hardware/devices/IntelHexFile.h"

#include <QBuffer>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *pData, std::size_t pSize)
{
    const QByteArray text(reinterpret_cast<const char *>(pData), qsizetype(pSize));
    tIntelHexFile file;
    // A file loaded once before: a second load must not keep anything of the first.
    if (pSize > 0 && (pData[0] & 1))
        file.LoadFromBytes(":0400000001020304F2\n:04FFF000AABBCCDDFF\n");
    try {
        file.LoadFromBytes(text);
    } catch (const eException &) {
    }
    const auto &data = file.Data();
    // Every byte stored came from two hexadecimal digits of this text.
    FUZZ_ASSERT(data.size() <= text.size() / 2);
    FUZZ_ASSERT(file.MaxAddress() == (data.isEmpty() ? 0 : std::max(0, data.lastKey())));
    return 0;
}
