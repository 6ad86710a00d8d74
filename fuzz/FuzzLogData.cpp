// Stored logs as the instruments answer them: the 76-byte header of "LOG.INFO;nnn" of both families and the 5-byte
// value records of "LOG.READ;nnn". A short or (Vorla) damaged header raises eConvertError and nothing else; a full
// Tesmo header always decodes (impossible dates become the date origin), unknown units give the family's default.
// Value records are read whole, numbered on from the list's end, and a torn last record is not read.

#include "core/ConvertError.h"
#include "fuzz/FuzzInput.h"
#include "hardware/protocol/LogDataHeaderReader.h"
#include "hardware/protocol/TesmoLogDataHeader.h"
#include "hardware/protocol/TesmoLogValue.h"
#include "hardware/protocol/VorlaLogDataHeader.h"
#include "hardware/protocol/VorlaLogValue.h"

namespace {

template <class tList>
void CheckValues(const QByteArray &pBytes, qsizetype pAlready)
{
    tList values(pAlready);
    AppendLogValues(pBytes, values);
    FUZZ_ASSERT(values.size() == pAlready + pBytes.size() / tLogValue::cRecordSize);
    for (qsizetype i = pAlready; i < values.size(); ++i) {
        FUZZ_ASSERT(values.at(i).Number() == std::uint32_t(i + 1));
        FUZZ_ASSERT(values.at(i).ValueKind() <= vkSF6Error);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *pData, std::size_t pSize)
{
    const tFuzzInput input(pData, pSize);
    const QByteArray &bytes = input.Bytes();

    switch (input.Selector() & 3) {
    case 1: {
        tTesmoLogDataHeader header;
        try {
            header.Decode(bytes);
            // The last of the 76 header bytes is not read by either family; the counted exchange insists on all 76.
            FUZZ_ASSERT(bytes.size() >= tLogDataHeaderReader::cHeaderSize - 1);
            FUZZ_ASSERT(TesmoUnits.Contains(header.PressureUnit()) && TesmoUnits.Contains(header.TemperatureUnit()));
            FUZZ_ASSERT(header.LogName().size() == tLogDataHeaderReader::cNameLength);
            FUZZ_ASSERT(header.CustomUnitName().size() == tLogDataHeaderReader::cCustomUnitNameLength);
        } catch (const eConvertError &) {
            FUZZ_ASSERT(bytes.size() < tLogDataHeaderReader::cHeaderSize - 1);
        }
        break;
    }
    case 3: {
        tVorlaLogDataHeader header;
        try {
            header.Decode(bytes);
            FUZZ_ASSERT(bytes.size() >= tLogDataHeaderReader::cHeaderSize - 1);
            FUZZ_ASSERT(VorlaUnits.Contains(header.PressureUnit()) && VorlaUnits.Contains(header.TemperatureUnit()));
        } catch (const eConvertError &) {
        }
        break;
    }
    case 0:
        CheckValues<tTesmoLogValueList>(bytes, input.Selector() >> 2);
        break;
    default:
        CheckValues<tVorlaLogValueList>(bytes, input.Selector() >> 2);
        break;
    }
    return 0;
}
