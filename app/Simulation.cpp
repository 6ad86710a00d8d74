#include "app/Simulation.h"

#include <QCoreApplication>

struct tSimulation::tPrivate
{
    int TesmoPort = 0;
};

tSimulation::tSimulation() : d(std::make_unique<tPrivate>()) {}

tSimulation::~tSimulation() = default;

bool tSimulation::Available()
{
    // SIMULATION HOOK: the simulated instruments (library velk_sim) are not part of this build yet.
    return false;
}

bool tSimulation::Start(QString &pError)
{
    // SIMULATION HOOK: start the simulated Tesmo on a pseudo-terminal and publish it as a COM port here.
    pError = QCoreApplication::translate("tSimulation", "Die simulierten Geräte sind in dieser Version des Programms "
                                                        "nicht enthalten.");
    return false;
}

int tSimulation::TesmoPort() const
{
    return d->TesmoPort;
}
