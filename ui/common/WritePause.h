#pragma once

#include <QThread>

// After a write the instrument needs a moment before the value reads back changed.
constexpr unsigned long cWritePauseMs = 10;

inline void WaitAfterWrite()
{
    QThread::msleep(cWritePauseMs);
}
