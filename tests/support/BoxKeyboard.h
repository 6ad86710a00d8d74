#pragma once

#include <QString>
#include <QStringList>

#include <thread>

class tBoxWatch;
class tTestDisplay;

// Answers the next boxes from the keyboard through the X server, one key each, from a thread of its own while the
// user-interface thread is inside the box (and maybe inside an instrument wait around it). A key goes to whatever
// window the X server has focused, so a box that is not active never gets it. A box that does not come to the
// front, or does not take its key, is noted and closed, so that the test goes on and reports it.
class tBoxKeyboard
{
public:
    tBoxKeyboard(const tTestDisplay &pDisplay, tBoxWatch &pWatch, QStringList pKeys);
    ~tBoxKeyboard() { Finish(); }
    tBoxKeyboard(const tBoxKeyboard &) = delete;
    tBoxKeyboard &operator=(const tBoxKeyboard &) = delete;

    // Waits for the thread; what went wrong, empty when every box came up active and took its key.
    QString Finish();

private:
    void Run();
    void Rescue();

    const tTestDisplay &mDisplay;
    tBoxWatch &mWatch;
    const QStringList mKeys;
    int mFirst = 0;
    QString mProblem;
    std::thread mThread;
};
