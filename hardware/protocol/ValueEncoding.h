#pragma once

#include "core/DateTime.h"
#include "hardware/protocol/VorlaSettings.h"

#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <array>

// How the program writes values into a command. Every encoder gives the argument text only; the command is put
// together from its format in CommandTable.h (BuildCommand) and turned into bytes with ToAscii.
// Numbers never follow the user's locale: a German PC must still send "1.500000E+00", never "1,500000E+00".
//
//   Booleans                      EncodeBoolean        "TRUE" / "FALS"
//   %u, enumeration ordinals      EncodeUnsigned       "2"
//   %.2u %.3u %.4u, unit codes    EncodePadded         "007", "0010"
//   real numbers                  EncodeReal           "1.500000E+00", "-1.230000E-02"
//   time of day, Vorla            EncodeTime           "14:05:00"
//   time of day, Tesmo auto-start EncodeShortTime      "14:05"
//   date, Vorla (with its code)   EncodeVorlaDate      "24.12.2024", "12/24/2024" …
//   date "dd.mm.yyyy"             EncodeDotDate        "24.12.2024"
//   logger duration               EncodeDuration       "0001:30:00"
//   operation hours               EncodeOperationHours "01:051:16" for 10000 hours
//   PINs                          EncodePIN            unchanged

// Indexed by the Boolean: false gives "FALS".
inline constexpr std::array<const char *, 2> BooleanWords{"FALS", "TRUE"};

QString EncodeBoolean(bool pValue);

QString EncodeUnsigned(quint32 pValue);

// At least pDigits decimal digits, leading zeros; a longer number is written whole.
QString EncodePadded(quint32 pValue, int pDigits);

// Scientific notation with 7 significant digits: optional "-", one digit, ".", six digits, "E", a sign and at
// least two exponent digits. Zero is "0.000000E+00" (also for -0). Infinity and NaN are no value an instrument
// can take: eConvertError, nothing is sent.
QString EncodeReal(long double pValue);

// hh:mm:ss, 24 hours, of the time-of-day part of pTime.
QString EncodeTime(tDateTime pTime);

// The short time format of the Tesmo's auto-start time: hours and minutes, two digits each, 24 hours ("09:05"),
// in every locale: the instrument reads no other form.
QString ShortTimeFormat(const QLocale &pLocale = QLocale());
QString EncodeShortTime(tDateTime pTime, const QLocale &pLocale = QLocale());

// The date part of pDate in the pattern of pFormat ("dd.mm.yyyy", "dd/mm/yyyy", "mm/dd/yyyy", "yyyy-mm-dd").
QString EncodeVorlaDate(tDateTime pDate, tVorlaDateFormat pFormat);
QString EncodeDotDate(tDateTime pDate);

// %.4u:%.2u:%.2u
QString EncodeDuration(quint32 pHours, quint32 pMinutes, quint32 pSeconds);

// Total hours as years, days and hours; a year counts 8760 hours (10000 hours: 1 year, 51 days, 16 hours).
struct tOperationHours
{
    quint32 Years = 0, Days = 0, Hours = 0;
};
tOperationHours SplitOperationHours(quint32 pHours);
// The same as text, %.2u:%.3u:%.2u ("01:051:16").
QString EncodeOperationHours(quint32 pHours);

// A PIN travels exactly as entered: no padding, no trimming.
QString EncodePIN(const QString &pPIN);
