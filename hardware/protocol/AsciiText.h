#pragma once

#include <QByteArray>
#include <QString>

// Commands and answers are 7-bit ASCII. Whatever the user typed (a tag, a PIN, a user-unit name) is sent as ASCII,
// every other character becoming "?"; answers are read back the same way, so a byte above 127 from a confused
// instrument shows as "?" instead of being taken for a character of some code page.

// One byte per character; each character outside 7-bit ASCII (a surrogate pair counts as one) becomes "?".
QByteArray ToAscii(const QString &pText);

// One character per byte; bytes above 127 become "?". Zero bytes stay (padding in log headers is kept as is).
QString FromAscii(const QByteArray &pBytes);
