#pragma once

// Shared by the preview programs that show the Tesmo frame against the simulated Tesmo.

#include "sim/SimTesmo.h"
#include "ui/frame/FrmDeviceConfig.h"
#include "ui/tesmo/FrmConfigTesmo.h"

#include <QTest>

// Starts pSim on a free pseudo-terminal and shows the Tesmo frame against it in pWindow, with time for the first
// reading; null when the simulation does not start.
inline TfrmConfigTesmo *ShowTesmoFrame(tSimTesmo &pSim, TfrmDeviceConfig &pWindow)
{
    if (!pSim.Start())
        return nullptr;
    const int port = pSim.PublishOnFreePort();
    auto *frame = new TfrmConfigTesmo(port, 115200, QStringLiteral("HTM4100"));
    pWindow.SetConfigFrame(frame);
    pWindow.show();
    QTest::qWait(1500);
    return frame;
}
