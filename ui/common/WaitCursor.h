#pragma once

#include <QApplication>

// The hourglass while the instrument is asked, back to normal on every way out.
class tWaitCursor
{
public:
    tWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~tWaitCursor() { QApplication::restoreOverrideCursor(); }
    tWaitCursor(const tWaitCursor &) = delete;
    tWaitCursor &operator=(const tWaitCursor &) = delete;
};
