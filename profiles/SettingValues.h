#pragma once

#include "core/DateTime.h"
#include "core/Exception.h"
#include "hardware/protocol/EnumNames.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

// A setting's value that cannot be taken as written: not a number, not one of the choices, a unit the instrument
// does not offer. Raised before anything is sent; the message names the setting and the value.
class eSettingValueError : public eException
{
public:
    using eException::eException;
};

// Setting values as a technician types and reads them: numbers with a point (a comma is taken as well), display
// texts of the protocol module's tables ("psi", "15min"), times as hh:mm:ss.
class tSettingValues
{
public:
    static QString Number(long double pValue);
    // A number inside a refusal's message: as Number writes it, unless the program that shows the messages writes
    // numbers in the user's language and has said how (once, before the first message; the windows do).
    static QString ShownNumber(long double pValue);
    static void SetShownNumbers(QString (*pNumber)(long double));
    static long double ParseNumber(const QString &pText, const QString &pWhat);
    static QString Date(tDateTime pValue);
    // "yyyy-mm-dd", a date that exists.
    static tDateTime ParseDate(const QString &pText, const QString &pWhat);
    static QString TimeOfDay(tDateTime pValue);
    // "hh:mm" or "hh:mm:ss", a time of day.
    static tDateTime ParseTimeOfDay(const QString &pText, const QString &pWhat);
    // The logger's duration and auto-start as they are shown: "off", or "H:MM:SS" and "hh:mm:ss".
    static QString LogDuration(bool pOn, int pHours, int pMinutes, int pSeconds);
    static QString LogAutoStart(bool pOn, tDateTime pTime);
    // "on"/"off" and their usual spellings.
    static std::optional<bool> ParseSwitch(const QString &pText);
    // pText as a whole number within pMin..pMax.
    static int ParseWhole(const QString &pText, int pMin, int pMax, const QString &pWhat);
    // A user unit "NAME:FACTOR": a name of 1 to pMaxNameLength printable ASCII characters without blanks and without
    // the commands' field separator ';', a factor above 0.
    static std::pair<QString, long double> ParseUserUnit(const QString &pText, int pMaxNameLength, const QString &pWhat);
    // Refuses pValue (in pUnit) outside pLow..pHigh (the sensor's range in the same unit), allowing what the ten
    // digits of a shown number leave open at the ends.
    static void CheckInRange(long double pValue, long double pLow, long double pHigh, const QString &pUnit,
                             const QString &pWhat);

    // The entry of pNames that is pText (exactly, else ignoring case); eSettingValueError listing the choices.
    template <class tEnum, std::size_t N>
    static tEnum ParseChoice(const std::array<const char *, N> &pNames, const QString &pText, const QString &pWhat)
    {
        if (auto value = EnumFromName<tEnum>(pNames, pText))
            return *value;
        QStringList choices;
        for (std::size_t i = 0; i < N; ++i) {
            choices << QString::fromUtf8(pNames[i]);
            if (choices.last().compare(pText, Qt::CaseInsensitive) == 0)
                return static_cast<tEnum>(i);
        }
        throw ChoiceError(pWhat, pText, choices);
    }
    static eSettingValueError ChoiceError(const QString &pWhat, const QString &pText, const QStringList &pChoices);
};
