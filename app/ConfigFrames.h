#pragma once

#include <QString>

#include <functional>

class TfrmConfigBase;

// Builds the Tesmo configuration frame for the chosen port. Until the Tesmo frame is part of the program, a frame
// that says so stands in its place.
TfrmConfigBase *CreateConfigFrameTesmo(int pComPort, quint32 pBaudrate, const QString &pDeviceName);

// Tests put their own frame builder in (a frame that fails while it is built, for instance); nullptr restores
// the program's own.
using tConfigFrameFactory = std::function<TfrmConfigBase *(int pComPort, quint32 pBaudrate, const QString &pDeviceName)>;
void SetConfigFrameFactoryTesmo(tConfigFrameFactory pFactory);
