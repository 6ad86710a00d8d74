#pragma once

#include <QByteArray>
#include <QDate>
#include <QTime>
#include <optional>

// The simulated instruments' own small codec for their side of the command protocol. It is kept apart from the
// program's encoders and parsers on purpose: a fault in one of them cannot hide a fault in the other.
// Every number is written and read in the protocol's fixed form, whatever the locale of the process.

// Real number in scientific notation with seven significant digits: 1.500000E+00, -1.230000E-02.
QByteArray SimFormatReal(double pValue);
// Boolean word: TRUE or FALS.
QByteArray SimFormatBoolean(bool pValue);
// Unsigned number with at least pDigits digits: 007.
QByteArray SimFormatPadded(unsigned pValue, int pDigits);
// Date as dd.mm.yyyy.
QByteArray SimFormatDate(const QDate &pDate);

// Real number with "." as decimal point, with or without exponent; nothing else in the field.
std::optional<double> SimParseReal(const QByteArray &pField);
// Decimal digits only.
std::optional<unsigned> SimParseUnsigned(const QByteArray &pField);
// Exactly TRUE or FALS.
std::optional<bool> SimParseBoolean(const QByteArray &pField);
// Time of day as hours and minutes with ":" (seconds optional, AM/PM suffix allowed); what a user's short time
// format yields.
std::optional<QTime> SimParseTimeOfDay(const QByteArray &pField);
