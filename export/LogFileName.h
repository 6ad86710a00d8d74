#pragma once

#include "core/DateTime.h"

#include <QString>

// The name a log's CSV file is proposed under: model, serial number, log number and start date, so that files of
// many instruments in one folder neither collide nor need renaming ("HTM4400 44001234 Log 3 2026-12-13.csv").
// Characters a file name must not hold ("/", control characters, and those other systems refuse) become "_";
// parts that are empty are left out; a log without a date (a Tesmo log) has none.
QString ProposedLogFileName(const QString &pModel, const QString &pSerial, int pLogNumber, tDateTime pStart);
