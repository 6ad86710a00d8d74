#pragma once

#include <QByteArray>
#include <QString>

// File names are bytes; they need not be UTF-8. A byte that is not part of a valid UTF-8 sequence travels through
// the program as the lone surrogate U+DC80..U+DCFF and is turned back into that byte where the file is opened, so a
// name given on the command line reaches the file system unchanged (tCliOutput::Printable shows such a byte as \xHH).
// A name without such bytes is plain UTF-8 both ways, as QFile encodes it.
namespace FileName {

// The bytes of a file name decoded as above.
QString Decode(const QByteArray &pBytes);
// And back.
QByteArray Encode(const QString &pName);

} // namespace FileName
