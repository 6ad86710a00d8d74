#include "hardware/protocol/VorlaLogDataHeader.h"

#include "core/ConvertError.h"

void tVorlaLogDataHeader::Decode(const QByteArray &pData)
{
    FRaw = pData;
    using R = tLogDataHeaderReader;
    const R reader(pData);
    // A Vorla that wrote a time stamp that cannot exist sent a damaged header: the whole header is refused.
    DecodeFields(reader, VorlaUnits, VorlaDefaultPressureUnit, VorlaDefaultTemperatureUnit,
                 [](bool pValid, tDateTime pValue, const char *pField) {
                     if (!pValid)
                         throw eConvertError(QStringLiteral("log header: impossible %1").arg(QLatin1String(pField)));
                     return pValue;
                 });
    FTagName = reader.Ascii(R::cName, R::cNameLength);
}
