#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

// A path the build hands a test program (a program it starts, a file of the source tree): written relative to the
// test program's own folder, so that the tests of two clones in different folders compile alike and the compiler
// cache serves both. Made whole here, once the program runs.
inline QString VelkTestPath(const char *pRelative)
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromUtf8(pRelative));
}
