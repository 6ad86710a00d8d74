#pragma once

#include <QString>

#include <memory>

// "--simulate": instruments simulated inside the program, so a person without instruments can try every page.
// The simulated Tesmo is served on a pseudo-terminal and published as a COM port, so the connection dialog lists
// it like an instrument on USB (COM200 or the next free number up to COM255). The Vorla families are reached through
// the virtual Bluetooth radio, with a Vorla (classic), a Vorla (Low Energy) and a VorlaSF6 in range.
class tSimulation
{
public:
    tSimulation();
    ~tSimulation();

    // Starts the simulated instruments; false with pError set when they cannot be started. With pCurveFile (see
    // sim/SimPressureSource.h) every simulated instrument measures one shared line whose pressure follows the
    // curve from now on, as gauges on one manifold do.
    bool Start(QString &pError, const QString &pCurveFile = {});

    // The port the simulated Tesmo is published on, 0 while none runs.
    int TesmoPort() const;

private:
    struct tPrivate;
    std::unique_ptr<tPrivate> d;
};
