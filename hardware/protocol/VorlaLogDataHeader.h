#pragma once

#include "hardware/protocol/LogDataHeaderFields.h"
#include "hardware/protocol/VorlaSettings.h"
#include "hardware/protocol/VorlaUnits.h"

#include <QByteArray>
#include <QString>

// The header of a log stored in a Vorla or VorlaSF6: the 76 bytes the instrument answers to "LOG.INFO;nnn",
// decoded.
class tVorlaLogDataHeader : public tLogDataHeaderFields<tVorlaUnit, tVorlaSampleRate>
{
public:
    tVorlaLogDataHeader() : tLogDataHeaderFields(VorlaDefaultPressureUnit, VorlaDefaultTemperatureUnit) {}

    // Fills the fields in order from an answer of at least 75 bytes (the last header byte is not read). Unlike a
    // Tesmo header, a start, stop or calibration date or time that cannot exist is an error: eConvertError, as for
    // a short answer. Unit codes the Vorla does not know give bar (pressure) and °C (temperature). The fields
    // decoded before an error stay.
    void Decode(const QByteArray &pData);
    // The answer last given to Decode, as it came (also when decoding it failed).
    const QByteArray &Raw() const { return FRaw; }

    const QString &TagName() const { return FTagName; }
    void SetTagName(const QString &pValue) { FTagName = pValue; }

private:
    QByteArray FRaw;
    QString FTagName;
};
