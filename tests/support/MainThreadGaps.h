#pragma once

#include <QElapsedTimer>
#include <QTimer>

// The longest time the calling thread's events went without turning, from the object's making to Longest(): what a
// user sees as a window that froze. A timer every 20 ms notes how long since it last ran.
class tMainThreadGaps
{
public:
    tMainThreadGaps()
    {
        QObject::connect(&mTicks, &QTimer::timeout, [this] { mLongest = qMax(mLongest, mSinceTick.restart()); });
        mTicks.start(20);
        mSinceTick.start();
    }

    qint64 Longest() const { return qMax(mLongest, mSinceTick.elapsed()); }

private:
    QTimer mTicks;
    QElapsedTimer mSinceTick;
    qint64 mLongest = 0;
};
