#include "hardware/protocol/TesmoLogDataHeader.h"

void tTesmoLogDataHeader::Decode(const QByteArray &pData)
{
    FRaw = pData;
    using R = tLogDataHeaderReader;
    const R reader(pData);
    // A Tesmo that wrote an impossible time stamp still has a readable log: the stamp becomes the date-time origin.
    DecodeFields(reader, TesmoUnits, TesmoDefaultPressureUnit, TesmoDefaultTemperatureUnit,
                 [](bool pValid, tDateTime pValue, const char *) -> tDateTime { return pValid ? pValue : 0; });
    FLogName = reader.Ascii(R::cName, R::cNameLength);
}
