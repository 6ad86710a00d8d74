#pragma once

#include <QString>

// A pseudo-terminal as a simulated serial instrument needs it: the master side belongs to the instrument, the
// slave device is what the program opens as its serial port. The slave is switched to raw mode (no echo, no
// line editing, no CR/LF translation), and one slave descriptor stays open here for the whole life of the pair:
// without it the master would report a hang-up whenever the program has the port closed, and the line settings
// would be lost between two openings.
class tPseudoTerminal
{
public:
    tPseudoTerminal() = default;
    ~tPseudoTerminal();
    tPseudoTerminal(const tPseudoTerminal &) = delete;
    tPseudoTerminal &operator=(const tPseudoTerminal &) = delete;

    // Opens a new pair; false (with the reason in ErrorText) when the system has none to give.
    bool Open();
    // Closes both sides: whoever has the slave open sees the line go away.
    void Close();

    bool IsOpen() const { return mMaster >= 0; }
    int MasterHandle() const { return mMaster; }
    // Discards what the instrument wrote and nobody read yet.
    void DiscardUnread();
    // Waits, at most pTimeoutMs, until the other side has read everything the instrument wrote.
    void WaitUntilRead(int pTimeoutMs);
    const QString &SlavePath() const { return mSlavePath; }
    const QString &ErrorText() const { return mErrorText; }

private:
    int mMaster = -1;
    int mSlave = -1;
    QString mSlavePath;
    QString mErrorText;
};
