#pragma once

#include <QCoreApplication>
#include <QString>

// What the windows show for the fixed names in the instruments' tables (settings, units, measurands of a log):
// words in the user's language ("Off" is "Aus", "Pressure" "Druck", "User unit 2" "Benutzereinheit 2"), times
// with their unit's symbol ("30sec" is "30 s", "/sec" "/s"), everything else (units, sample rates, languages) as
// the instrument has it (the windows and the test protocol). The command line and the CSV files keep the tables'
// own names.
class tInstrumentTexts
{
    Q_DECLARE_TR_FUNCTIONS(tInstrumentTexts)

public:
    static QString Shown(const QString &pName);
    // The name of user-defined unit pRow (1 to 3) until the instrument's own name for it is known.
    static QString UserUnit(int pRow);
};
