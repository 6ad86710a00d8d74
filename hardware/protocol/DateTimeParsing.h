#pragma once

#include "core/DateTime.h"
#include "hardware/protocol/VorlaSettings.h"

#include <QString>

// Dates and times in answers. Every failure (wrong separator, missing part, impossible date or time) raises
// eConvertError; the device classes turn it into their own exception with the command's error text.

// A time of day h:m:s or h:m (one or two digits each, ":" between them), as the fraction of a day.
tDateTime ParseTime(const QString &pText);

// A date in the pattern of pFormat: day and month with one or two digits, the year with four.
tDateTime ParseDate(const QString &pText, tVorlaDateFormat pFormat);

// "dd.mm.yyyy": the Tesmo's dates ("INFO.DOM?", "SENS.DOC?").
tDateTime ParseDotDate(const QString &pText);

// A Vorla date answer "code;date": the code (0 to 3) says how the date is written and is handed back too.
struct tVorlaDate
{
    tDateTime Date = 0;
    tVorlaDateFormat Format = tVorlaDateFormat::dfDayMonthYearDot;
};
tVorlaDate ParseVorlaDate(const QString &pAnswer);
