#include "cli/CliContext.h"

#include "app/Simulation.h"
#include "cli/CliTesmo.h"
#include "cli/CliUsageError.h"
#include "core/Exception.h"

#include <QSet>

tCliContext::tCliContext(const QString &pCommandName, tCliArguments pArguments)
    : mCommandName(pCommandName), mArguments(std::move(pArguments))
{
}

tCliContext::~tCliContext()
{
    // The instrument's port closes before the simulated instrument behind it goes away.
    mTesmo.reset();
    mSimulation.reset();
}

void tCliContext::StartSimulation()
{
    if (!mArguments.IsSet(QStringLiteral("simulate")) || mSimulation)
        return;
    auto simulation = std::make_unique<tSimulation>();
    QString error;
    if (!simulation->Start(error))
        throw eException(error);
    mSimulation = std::move(simulation);
}

int tCliContext::SimulatedTesmoPort() const
{
    return mSimulation ? mSimulation->TesmoPort() : 0;
}

tCliTesmo &tCliContext::Tesmo()
{
    if (mTesmo)
        return *mTesmo;
    const bool port = mArguments.IsSet(QStringLiteral("port"));
    const bool address = mArguments.IsSet(QStringLiteral("address"));
    const bool family = mArguments.IsSet(QStringLiteral("family"));
    if (port && (address || family))
        throw eCliUsageError(QStringLiteral("give either --port (Tesmo) or --address with --family (Vorla), not both"));
    if (address || family) {
        if (!address || !family)
            throw eCliUsageError(QStringLiteral("a Vorla instrument needs both --address and --family"));
        const QString familyName = mArguments.Value(QStringLiteral("family"));
        if (familyName != u"vorla" && familyName != u"vorlasf6")
            throw eCliUsageError(QStringLiteral("--family: \"%1\" is not one of vorla, vorlasf6").arg(familyName));
        throw eCliUsageError(QStringLiteral("the Vorla families (--address, --family) are not available in this "
                                            "build yet"));
    }
    if (mArguments.IsSet(QStringLiteral("accept-pairing")))
        throw eCliUsageError(QStringLiteral("--accept-pairing belongs to a Vorla instrument (--address)"));
    int number = 0;
    if (port)
        number = *mArguments.IntValue(QStringLiteral("port"), 1, 255);
    else if (SimulatedTesmoPort() != 0)
        number = SimulatedTesmoPort();
    else
        throw eCliUsageError(QStringLiteral("no instrument given: use --port N (Tesmo) or --address "
                                            "AA:BB:CC:DD:EE:FF --family vorla|vorlasf6"));
    mTesmo = std::make_unique<tCliTesmo>(number);
    return *mTesmo;
}
