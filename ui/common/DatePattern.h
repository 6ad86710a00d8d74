#pragma once

#include <QLocale>
#include <QString>

// The short date pattern of pLocale with the full year ("dd.MM.yyyy" in German, "M/d/yyyy" in American English):
// the dates of the instruments are shown as the language writes them, never with two-digit years.
QString LocaleDatePattern(const QLocale &pLocale = QLocale());
