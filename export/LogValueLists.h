#pragma once

#include "core/DateTime.h"
#include "hardware/protocol/LogValueKind.h"

#include <QList>
#include <QString>
#include <cstdint>

using tExtended = long double;

// The measured values of one downloaded log as parallel lists: one time stamp, pressure and temperature per row
// of the value list, and the minimum and maximum records apart. The value list, the chart and the CSV export all
// read them; the family's list builder fills them.
class tLogValueLists
{
public:
    QList<tDateTime> mMesswertlisteZeit;        // days; Tesmo: from the start of the log, without a date
    QList<tExtended> mMesswertlisteDruck;       // in the log's pressure unit
    QList<tExtended> mMesswertlisteTemperatur;  // in the log's temperature unit
    QList<tExtended> mMesswertlisteDruckMin;
    QList<tExtended> mMesswertlisteDruckMax;
    std::uint16_t mLoggedCategories = 0;        // one bit per value kind that occurred

    // How the family's logs read: Tesmo time stamps count from 0 and carry no date, and a Tesmo file and list
    // always have the temperature column.
    bool RelativeTime = false;
    bool TemperatureAlways = false;
    QString PressureUnitName;    // table names, for the CSV titles
    QString TemperatureUnitName;
    QString PressureCaption;     // the list's unit caption: the custom name for a user-defined unit

    // Empties the lists and the categories; the family flags and names stay.
    void Clear();
    qsizetype RowCount() const { return mMesswertlisteZeit.size(); }

    void AddCategory(tLogValueKind pKind) { mLoggedCategories |= std::uint16_t(1u << (pKind & 15)); }
    bool Logged(tLogValueKind pKind) const { return mLoggedCategories & (1u << (pKind & 15)); }
    bool TemperatureLogged() const { return Logged(vkTemp); }
    bool MinMaxLogged() const { return Logged(vkMin) && Logged(vkMax); }
    // Whether rows carry a temperature: always for a Tesmo, else only when temperature was logged.
    bool ShowsTemperature() const { return TemperatureAlways || TemperatureLogged(); }
};
