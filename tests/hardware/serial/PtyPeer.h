#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

// The instrument's end of a real pseudo-terminal, run by a small script on a thread of its own. The program's end
// (the slave device) is published as a port number, so tCOMPort finds it like any other port.
class tPtyPeer
{
public:
    struct tStep
    {
        enum tKind
        {
            Expect, // read until these bytes have come in (after everything expected so far)
            Send,   // write these bytes in one write
            Pause,  // the instrument takes its time: Ms milliseconds
            Await,  // wait until the test calls Go()
            Signal, // tell the test (WaitSignal returns)
            Close,  // the instrument vanishes: the pty's master end is closed
        };
        tKind Kind;
        QByteArray Bytes;
        int Ms = 0;
    };

    tPtyPeer();
    ~tPtyPeer();

    QString SlavePath() const { return mSlavePath; }
    int Master() const { return mMaster; }

    // Runs the steps on the peer's thread.
    void Run(QList<tStep> pSteps);
    // Lets the script go on past its next Await.
    void Go();
    // Blocks until the script has passed its next Signal (false after 5 s).
    bool WaitSignal();
    // Blocks until the script has ended; false if it failed (an Expect that never came).
    bool Finish();
    // Everything the peer has read from the program.
    QByteArray Received();

    static tStep ExpectBytes(const QByteArray &pBytes) { return {tStep::Expect, pBytes}; }
    static tStep SendBytes(const QByteArray &pBytes) { return {tStep::Send, pBytes}; }
    static tStep PauseMs(int pMs) { return {tStep::Pause, {}, pMs}; }
    static tStep AwaitGo() { return {tStep::Await, {}}; }
    static tStep SignalTest() { return {tStep::Signal, {}}; }
    static tStep CloseMaster() { return {tStep::Close, {}}; }

private:
    bool Script(const QList<tStep> &pSteps);

    int mMaster = -1;
    QString mSlavePath;
    std::thread mThread;
    std::mutex mMutex;
    std::condition_variable mChanged;
    int mGo = 0;
    int mSignals = 0;
    bool mOk = true;
    QByteArray mReceived;
};
