#pragma once

#include "core/ConvertError.h"
#include "hardware/protocol/EnumNames.h"
#include "hardware/protocol/NumberParsing.h"
#include "hardware/protocol/UnitTable.h"
#include "hardware/protocol/UserUnits.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <cstddef>
#include <limits>

// Reading structured answers. Fields are separated by ";" and nothing else: a blank is an ordinary character.
// A missing field, a number that does not convert or a word that is not allowed raises eConvertError; the device
// class catches it and raises its own exception with the command's error text (ParseAnswer in AnswerChecks.h).
//
//   "7", "0"                   ParseInteger (NumberParsing.h), ParseOrdinal<tEnum>
//   "1.5E+00"                  ParseReal (NumberParsing.h)
//   "TRUE;true;FALS"           ParseBoolean, ParseBooleans (never fails on a word, only on a missing field)
//   "abs" / "rel"              ParsePressureType<tPType>
//   "007"                      ParseUnitCode (unknown codes give the command's default unit)
//   "1.5E+00;007"              ParseValueWithUnit
//   "1.5E+00;007;1"            ParseRateValue
//   "TRUE;1.5E+00"             ParseTare
//   "1.5E+00;psi"              ParseUserUnit
//   "01;0A;FF"                 AppendErrorCodes (hexadecimal; a bad item raises eConvertError on purpose)
//   "01:051:16"                ParseOperationHours
//   dates and times            DateTimeParsing.h;  "LOG.SETG?"  LoggerSettings.h

// The ";"-separated fields of pAnswer; fewer than pMinCount raises eConvertError. Further fields are kept.
QStringList SplitFields(const QString &pAnswer, int pMinCount);

// True when the field equals "TRUE" (by default ignoring case); any other text is false, never an error.
bool ParseBoolean(const QString &pField, Qt::CaseSensitivity pCase = Qt::CaseInsensitive);
// The first pCount fields of pAnswer as Booleans.
QList<bool> ParseBooleans(const QString &pAnswer, int pCount, Qt::CaseSensitivity pCase = Qt::CaseInsensitive);

// An enumerated setting's ordinal (0 to 255). An ordinal the program has no name for is passed on as it is:
// the instrument is the judge of its settings; EnumName() gives no text for it.
template <class tEnum>
tEnum ParseOrdinal(const QString &pAnswer)
{
    const qint32 value = ParseInteger(pAnswer);
    if (value < 0 || value > std::numeric_limits<std::underlying_type_t<tEnum>>::max())
        throw eConvertError(QStringLiteral("'%1' is not a valid setting").arg(pAnswer));
    return static_cast<tEnum>(value);
}

// "abs" gives the first value (ptAbs), "rel" the second (ptGauge), ignoring case; anything else fails.
bool IsAbsolutePressureWord(const QString &pAnswer);
template <class tPType>
tPType ParsePressureType(const QString &pAnswer)
{
    return IsAbsolutePressureWord(pAnswer) ? static_cast<tPType>(0) : static_cast<tPType>(1);
}

// A unit code field; a code the family does not know gives pDefault, a field that is no number fails.
template <class tUnit, std::size_t N>
tUnit ParseUnitCode(const QString &pField, const tUnitTable<tUnit, N> &pUnits, tUnit pDefault)
{
    return pUnits.FromCode(ParseInteger(pField), pDefault);
}

template <class tUnit>
struct tValueWithUnit
{
    long double Value = 0;
    tUnit Unit{};
};

// "value;unit": a measured value, limit or range end and the unit it is given in.
template <class tUnit, std::size_t N>
tValueWithUnit<tUnit> ParseValueWithUnit(const QString &pAnswer, const tUnitTable<tUnit, N> &pUnits,
                                         tUnit pDefault)
{
    const QStringList fields = SplitFields(pAnswer, 2);
    return {ParseReal(fields.at(0)), ParseUnitCode(fields.at(1), pUnits, pDefault)};
}

template <class tUnit, class tRateUnit>
struct tRateValue
{
    long double Value = 0;
    tUnit Unit{};
    tRateUnit RateUnit{};
};

// "value;unit;rate unit": the rate of change of a Vorla.
template <class tRateUnit, class tUnit, std::size_t N>
tRateValue<tUnit, tRateUnit> ParseRateValue(const QString &pAnswer, const tUnitTable<tUnit, N> &pUnits,
                                            tUnit pDefault)
{
    const QStringList fields = SplitFields(pAnswer, 3);
    return {ParseReal(fields.at(0)), ParseUnitCode(fields.at(1), pUnits, pDefault),
            ParseOrdinal<tRateUnit>(fields.at(2))};
}

struct tTare
{
    bool Active = false;
    long double Value = 0;
};
// "Boolean;value".
tTare ParseTare(const QString &pAnswer);

// "factor;name"; the name is kept as the instrument sends it (a Tesmo's is padded with spaces).
tUserUnit ParseUserUnit(const QString &pAnswer);

// "INFO.ERR?": each ";"-separated hexadecimal item appended to pCodes as one byte, in order. An item that is not
// hexadecimal (an empty answer included) raises eConvertError, which the device classes let through unchanged;
// the bytes before the bad item stay appended.
void AppendErrorCodes(const QString &pAnswer, QList<quint8> &pCodes);

// "years:days:hours" as total hours, years × 8760 + days × 24 + hours. Negative parts or a total beyond 32 bits
// fail.
quint32 ParseOperationHours(const QString &pAnswer);
