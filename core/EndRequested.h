#pragma once

#include "core/Exception.h"

// A wait of the program's own (a pipe that takes no more, a pipe that brings nothing yet) left because a signal
// asked the program to end (core/EndSignals.h): the caller ends as it ends on that signal, not as on a failure.
class eEndRequested : public eException
{
public:
    explicit eEndRequested(int pSignal)
        : eException(QStringLiteral("ended by signal %1").arg(pSignal)), mSignal(pSignal)
    {
    }
    int Signal() const noexcept { return mSignal; }

private:
    int mSignal;
};
