// Stored logs as an instrument answers them: the 76-byte header of "LOG.INFO;nnn" and the 5-byte value records of
// "LOG.READ;nnn". A short header raises eConvertError and nothing else; a full one always decodes (impossible
// dates become the date origin, unknown units the family's default). Value records are read whole, numbered from
// the list's end, and a torn last record is not read.

#include "core/ConvertError.h"
#include "fuzz/FuzzInput.h"
#include "hardware/protocol/LogDataHeaderReader.h"
#include "hardware/protocol/TesmoLogDataHeader.h"
#include "hardware/protocol/TesmoLogValue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *pData, std::size_t pSize)
{
    const tFuzzInput input(pData, pSize);
    const QByteArray &bytes = input.Bytes();

    if (input.Selector() & 1) {
        tTesmoLogDataHeader header;
        try {
            header.Decode(bytes);
            FUZZ_ASSERT(bytes.size() >= tLogDataHeaderReader::cHeaderSize);
            FUZZ_ASSERT(TesmoUnits.Contains(header.PressureUnit()) && TesmoUnits.Contains(header.TemperatureUnit()));
            FUZZ_ASSERT(header.LogName().size() == tLogDataHeaderReader::cNameLength);
            FUZZ_ASSERT(header.CustomUnitName().size() == tLogDataHeaderReader::cCustomUnitNameLength);
        } catch (const eConvertError &) {
            FUZZ_ASSERT(bytes.size() < tLogDataHeaderReader::cHeaderSize);
        }
    } else {
        tTesmoLogValueList values(input.Selector() >> 1);
        const qsizetype before = values.size();
        AppendLogValues(bytes, values);
        FUZZ_ASSERT(values.size() == before + bytes.size() / tLogValue::cRecordSize);
        for (qsizetype i = before; i < values.size(); ++i) {
            FUZZ_ASSERT(values.at(i).Number() == std::uint32_t(i + 1));
            FUZZ_ASSERT(values.at(i).ValueKind() <= vkSF6Error);
        }
    }
    return 0;
}
