#pragma once

#include <QList>
#include <QPointer>

#include <functional>

class QAction;
class QWidget;

// The controls of a frame that send commands on their own: the switch-off button, the page control (or its tab
// row), the "Aktualisieren" menu and the live-value timer. While a download or an upload runs they are all locked,
// so nothing can send a command into the middle of the transfer. Locks nest; the last Unlock gives every control
// back the state it had before the first Lock.
class tCommandLock
{
public:
    void AddWidget(QWidget *pWidget);
    void AddAction(QAction *pAction);
    // Run at the first Lock and at the last Unlock (a frame pauses and resumes its live values there).
    void SetAround(std::function<void()> pOnLock, std::function<void()> pOnUnlock);

    void Lock();
    void Unlock();
    bool IsLocked() const { return mDepth > 0; }

private:
    QList<QPointer<QWidget>> mWidgets;
    QList<QPointer<QAction>> mActions;
    QList<bool> mWidgetStates;
    QList<bool> mActionStates;
    std::function<void()> mOnLock;
    std::function<void()> mOnUnlock;
    int mDepth = 0;
};

// Holds a frame's command lock for one transfer (a firmware upload, a log download), also when it raises.
class tTransferGuard
{
public:
    explicit tTransferGuard(tCommandLock &pLock) : mLock(pLock) { mLock.Lock(); }
    ~tTransferGuard() { mLock.Unlock(); }
    tTransferGuard(const tTransferGuard &) = delete;
    tTransferGuard &operator=(const tTransferGuard &) = delete;

private:
    tCommandLock &mLock;
};
