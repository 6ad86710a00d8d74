#pragma once

#include "sim/SimAnswer.h"

#include <QByteArray>

// The answer forms of a simulated Vorla. A refused setting always carries a second line with the reason, so the
// program knows the answer is complete only when both lines are in.

inline tSimAnswer SimVorlaText(const QByteArray &pText)
{
    return tSimAnswer::Text(pText);
}

inline tSimAnswer SimVorlaError()
{
    return tSimAnswer::Text("ERROR");
}

inline tSimAnswer SimVorlaRefused(const QByteArray &pReason)
{
    return tSimAnswer::Binary("FALS\r" + pReason + '\r');
}

inline tSimAnswer SimVorlaDone(bool pTaken, const QByteArray &pReason = "INVALID ARGUMENT")
{
    return pTaken ? tSimAnswer::Text("TRUE") : SimVorlaRefused(pReason);
}
