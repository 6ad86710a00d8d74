/*
 * Turns a 1-based user-unit index into the family's unit value after a range check, and pads Tesmo
 * user-unit names.
 */
#include "hardware/protocol/UserUnits.h"

#include "core/IndexOutOfRange.h"

tVorlaUnit VorlaUserUnit(int pIndex)
{
    if (!IsUserUnitIndex(pIndex, VorlaUserUnitCount))
        throw eIndexOutOfRange(QStringLiteral("Out of range"));
    // The user units must follow UserUnit1 at consecutive ordinals; index 1 gives UserUnit1.
    return static_cast<tVorlaUnit>(static_cast<int>(tVorlaUnit::UserUnit1) + pIndex - 1);
}

tTesmoUnit TesmoUserUnit(int pIndex)
{
    if (!IsUserUnitIndex(pIndex, TesmoUserUnitCount))
        throw eIndexOutOfRange(QStringLiteral("Out of range"));
    // Index 2 gives ordinal 25 + 1 = 26, UserUnit2.
    return static_cast<tTesmoUnit>(static_cast<int>(tTesmoUnit::UserUnit1) + pIndex - 1);
}

QString PadTesmoUserUnitName(const QString &pName)
{
    return pName.leftJustified(TesmoUserUnitNameWidth, u' ');
}
