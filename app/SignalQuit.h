#pragma once

#include <QObject>

class QSocketNotifier;

// Interrupt, terminate and hang-up end the program as its Quit menu item does: the event loops end (every one at
// once, an open box's and dialog's too, and none starts any more; no window asks first), the windows, the instrument
// links and ports close, the simulated instruments take their port links back and an export under way completes
// (it runs to its end before the loop is reached again). The signal only wakes the main thread
// (core/EndSignals.h), which picks it up at its next turn: the waits for an instrument look at the request in their
// slices and end within one.
// A second such signal ends the program at once, after giving back the ports' exclusive modes.
class tSignalQuit : public QObject
{
    Q_OBJECT

public:
    explicit tSignalQuit(QObject *pParent = nullptr);
    ~tSignalQuit() override;

    // The signal that asked the program to end, 0 while none did.
    static int Received();

private:
    QSocketNotifier *mNotifier = nullptr;
};
