#pragma once

#include <QtGlobal>

#include <algorithm>
#include <vector>

// Walks the rows of a period in order and tells which of them are error readings, without a search per row.
class tErrorCursor
{
public:
    tErrorCursor(const std::vector<qsizetype> &pErrors, qsizetype pFirst)
        : mIt(std::lower_bound(pErrors.begin(), pErrors.end(), pFirst)), mEnd(pErrors.end())
    {
    }
    bool IsError(qsizetype pRow)
    {
        while (mIt != mEnd && *mIt < pRow)
            ++mIt;
        return mIt != mEnd && *mIt == pRow;
    }

private:
    std::vector<qsizetype>::const_iterator mIt, mEnd;
};
