#pragma once

#include <QString>

class tLogValueLists;

// A time of a log typed by the user, read as the log counts its stamps: "yyyy-mm-dd hh:mm:ss" (also with a "T", in
// the locale's date pattern, or to the minute) for a log with dates, h:mm:ss or seconds since the start for one
// counted from its start. The instrument's clock has no zone: the text is read as written, also in the hour summer
// time skips here.
class tLogStamp
{
public:
    // False when pText does not read as a time of pLists.
    static bool Parse(const tLogValueLists *pLists, const QString &pText, double &pStamp);
};
