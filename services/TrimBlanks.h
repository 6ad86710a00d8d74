#pragma once

#include <QString>

// Removes the characters from code 0 to 32 (blanks, tabs, line ends, other control characters) at both ends,
// the trimming the log file and the folder names use; Unicode spaces beyond that range stay.
inline QString TrimBlanks(const QString &pText)
{
    qsizetype first = 0;
    qsizetype last = pText.size();
    while (first < last && pText[first].unicode() <= 32)
        ++first;
    while (last > first && pText[last - 1].unicode() <= 32)
        --last;
    return pText.mid(first, last - first);
}
