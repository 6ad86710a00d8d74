#pragma once

#include "core/DateTime.h"

#include <QDate>
#include <QString>

// The name a log's CSV file is proposed under, without its extension: instrument, serial number, log number and
// start date, so that files of many instruments in one folder neither collide nor need renaming
// ("RXD-700-M_70001234_Log2_2026-03-03"). Letters, digits, "-" and "." stay; anything else (a blank, "/", ":", a
// byte a header brought along) becomes "_", so the name is one the file systems of every platform take; empty
// parts are left out, and a log without a date (a Tesmo log) has none.
QString ProposedLogFileName(const QString &pInstrument, const QString &pSerial, int pLogNumber, tDateTime pStart);

// The one pattern of every file name the program proposes: instrument, serial number, what the file holds and a
// date, joined by "_" ("HTM4400_44001234_Profil_2026-12-14"); pInstrument and pSerial made safe as above, pWhat
// (the program's own words) kept as it is, an invalid date left out.
QString ProposedFileName(const QString &pInstrument, const QString &pSerial, const QString &pWhat, const QDate &pDate);
