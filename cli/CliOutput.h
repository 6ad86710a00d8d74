#pragma once

#include <QByteArray>
#include <QString>

// Standard output carries results only (so scripts can read them); messages and the progress bar go to standard
// error. Texts are written as UTF-8.
class tCliOutput
{
public:
    static void Line(const QString &pText);
    static void Raw(const QByteArray &pBytes);
    // One line: control characters in pText are written as \xHH.
    static void ErrorLine(const QString &pText);
    // "Name: value" lines with the names padded to one width.
    static void Fields(const QList<std::pair<QString, QString>> &pFields);

    // A progress bar on standard error while it is a terminal; nothing otherwise. Done() ends its line.
    static bool ProgressShown();
    static void Progress(const QString &pLabel, int pPercent);
    static void ProgressDone();

    // Tests that run commands inside their own process collect what a run writes here instead (nullptr: the
    // streams again).
    static void CaptureInto(QByteArray *pOut, QByteArray *pErr);
};
