#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QWidget>

#include <atomic>
#include <mutex>

// Every message box the program shows: its text and window, and how many have gone again. Watched through the
// application's events, so the boxes run exactly as in the program (no hook answers them). Read from any thread.
class tBoxWatch : public QObject
{
public:
    tBoxWatch();
    ~tBoxWatch() override;

    struct tBox
    {
        QString Text;
        WId Window = 0;
        // Whether the window it stands in front of is one the user sees.
        bool OwnerOnScreen = false;
    };
    QList<tBox> Shown() const;
    int Hidden() const { return mHidden; }

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    mutable std::mutex mMutex;
    QList<tBox> mShown;
    std::atomic<int> mHidden{0};
};
