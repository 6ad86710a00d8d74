#pragma once

// Shared by the test programs that run tTesmo on a real pseudo-terminal against the simulated Tesmo.

#include "sim/SimTesmo.h"

#include <QTest>

// Starts pSim and publishes it as COM<pPort>; a failure fails the test function.
inline void StartSimOnPort(tSimTesmo &pSim, int pPort)
{
    QVERIFY2(pSim.Start(), qPrintable(pSim.ErrorText()));
    QVERIFY(pSim.Publish(pPort));
}

// What every test function begins with: the instrument running on its port (again, if a test took it away), no
// faults or refusals, the state pState and no commands received yet.
inline void ResetSim(tSimTesmo &pSim, int pPort, const tSimTesmoState &pState)
{
    if (!pSim.IsRunning())
        StartSimOnPort(pSim, pPort);
    pSim.ClearFaults();
    pSim.ClearRefusals();
    pSim.UpdateState([&](tSimTesmoState &pCurrent) { pCurrent = pState; });
    pSim.ClearReceivedCommands();
}
