#pragma once

#include "hardware/protocol/LogValue.h"

#include <QList>

// A value of a log downloaded from a Tesmo.
class tTesmoLogValue : public tLogValue
{
public:
    using tLogValue::tLogValue;
    tTesmoLogValue() = default;
    explicit tTesmoLogValue(const tLogValue &pValue) : tLogValue(pValue) {}
};

// The values of one log; the list owns them.
using tTesmoLogValueList = QList<tTesmoLogValue>;
