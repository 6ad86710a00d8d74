#pragma once

#include "hardware/protocol/LogValue.h"

#include <QList>

// A value of a log downloaded from a Vorla or VorlaSF6.
class tVorlaLogValue : public tLogValue
{
public:
    using tLogValue::tLogValue;
    tVorlaLogValue() = default;
    explicit tVorlaLogValue(const tLogValue &pValue) : tLogValue(pValue) {}
};

// The values of one log; the list owns them.
using tVorlaLogValueList = QList<tVorlaLogValue>;
