#pragma once

#include "hardware/protocol/LogDataHeaderFields.h"
#include "hardware/protocol/TesmoSettings.h"
#include "hardware/protocol/TesmoUnits.h"

#include <QByteArray>
#include <QString>

// The header of a log stored in a Tesmo: the 76 bytes the instrument answers to "LOG.INFO;nnn", decoded.
class tTesmoLogDataHeader : public tLogDataHeaderFields<tTesmoUnit, tTesmoSampleRate>
{
public:
    tTesmoLogDataHeader() : tLogDataHeaderFields(TesmoDefaultPressureUnit, TesmoDefaultTemperatureUnit) {}

    // Fills the fields in order from an answer of at least 76 bytes. A start, stop or calibration date or time
    // that cannot exist makes that field zero (30.12.1899) and the decoding goes on; unit codes the Tesmo does not
    // know give bar (pressure) and °C (temperature). A shorter answer raises eConvertError; the fields decoded
    // before it stay.
    void Decode(const QByteArray &pData);
    // The answer last given to Decode, as it came (also when decoding it failed).
    const QByteArray &Raw() const { return FRaw; }

    const QString &LogName() const { return FLogName; }
    void SetLogName(const QString &pValue) { FLogName = pValue; }

private:
    QByteArray FRaw;
    QString FLogName;
};
