#pragma once

#include <QAbstractButton>
#include <QSignalBlocker>

// Detaches the click handlers of a check box while the program sets its state from a value read from the
// instrument, so that reading never writes back; they are attached again when the guard goes out of scope, on
// errors too.
class tClickHandlerGuard
{
public:
    explicit tClickHandlerGuard(QAbstractButton *pButton) : mBlocker(pButton) {}

    // Sets the state without running a handler.
    static void SetChecked(QAbstractButton *pButton, bool pChecked)
    {
        const tClickHandlerGuard guard(pButton);
        pButton->setChecked(pChecked);
    }

private:
    QSignalBlocker mBlocker;
};
