#include "cli/CliContext.h"

#include "sim/Simulation.h"
#include "cli/CliTesmo.h"
#include "cli/CliUsageError.h"
#include "cli/CliVorla.h"
#include "core/Exception.h"
#include "export/TesmoLogDownload.h"
#include "export/VorlaLogDownload.h"
#include "cli/CliText.h"

#include <QRegularExpression>

tCliContext::tCliContext(const QString &pCommandName, tCliArguments pArguments)
    : mCommandName(pCommandName), mArguments(std::move(pArguments))
{
}

tCliContext::~tCliContext()
{
    // The instrument's link closes before the simulated instrument behind it goes away.
    mLogDownload.reset();
    mTesmo.reset();
    mVorla.reset();
    mSimulation.reset();
}

void tCliContext::StartSimulation()
{
    if (!mArguments.IsSet(QStringLiteral("simulate")) || mSimulation)
        return;
    auto simulation = std::make_unique<tSimulation>();
    QString error;
    if (!simulation->Start(error, mArguments.Value(QStringLiteral("curve"))))
        throw eException(error);
    mSimulation = std::move(simulation);
}

int tCliContext::SimulatedTesmoPort() const
{
    return mSimulation ? mSimulation->TesmoPort() : 0;
}

bool tCliContext::IsVorla()
{
    const bool port = mArguments.IsSet(QStringLiteral("port"));
    const bool address = mArguments.IsSet(QStringLiteral("address"));
    const bool family = mArguments.IsSet(QStringLiteral("family"));
    if (port && (address || family))
        throw eCliUsageError(CliText::tr("give either --port (Tesmo) or --address with --family (Vorla), not both"));
    if (!address && !family) {
        if (mArguments.IsSet(QStringLiteral("accept-pairing")))
            throw eCliUsageError(CliText::tr("--accept-pairing belongs to a Vorla instrument (--address)"));
        return false;
    }
    if (!address || !family)
        throw eCliUsageError(CliText::tr("a Vorla instrument needs both --address and --family"));
    const QString familyName = mArguments.Value(QStringLiteral("family"));
    if (familyName != u"vorla" && familyName != u"vorlasf6")
        throw eCliUsageError(CliText::tr("--family: \"%1\" is not one of vorla, vorlasf6").arg(familyName));
    static const QRegularExpression addressPattern(QStringLiteral("^[0-9A-Fa-f]{2}(:[0-9A-Fa-f]{2}){5}$"));
    const QString addressText = mArguments.Value(QStringLiteral("address"));
    if (!addressPattern.match(addressText).hasMatch())
        throw eCliUsageError(CliText::tr("--address: \"%1\" is not a Bluetooth address AA:BB:CC:DD:EE:FF")
                                 .arg(addressText));
    if (mArguments.IsSet(QStringLiteral("accept-pairing"))) {
        static const QRegularExpression codePattern(QStringLiteral("^\\d{1,6}$"));
        const QString code = mArguments.Value(QStringLiteral("accept-pairing"));
        if (!codePattern.match(code).hasMatch())
            throw eCliUsageError(CliText::tr("--accept-pairing: \"%1\" is not the six-digit code the instrument "
                                                "shows").arg(code));
    }
    return true;
}

tCliTesmo &tCliContext::Tesmo()
{
    if (mTesmo)
        return *mTesmo;
    if (IsVorla())
        throw eCliUsageError(CliText::tr("%1 is a command for a Tesmo (--port)").arg(mCommandName));
    int number = 0;
    if (mArguments.IsSet(QStringLiteral("port")))
        number = *mArguments.IntValue(QStringLiteral("port"), 1, 255);
    else if (SimulatedTesmoPort() != 0)
        number = SimulatedTesmoPort();
    else
        throw eCliUsageError(CliText::tr("no instrument given: use --port N (Tesmo) or --address "
                                            "AA:BB:CC:DD:EE:FF --family vorla|vorlasf6"));
    mTesmo = std::make_unique<tCliTesmo>(number);
    return *mTesmo;
}

tCliVorla &tCliContext::Vorla()
{
    if (mVorla)
        return *mVorla;
    if (!IsVorla())
        throw eCliUsageError(CliText::tr("%1 is a command for a Vorla instrument (--address, --family)")
                                 .arg(mCommandName));
    const tDevice family =
        mArguments.Value(QStringLiteral("family")) == u"vorlasf6" ? tDevice::VorlaSF6 : tDevice::Vorla;
    std::optional<quint32> accept;
    if (mArguments.IsSet(QStringLiteral("accept-pairing")))
        accept = mArguments.Value(QStringLiteral("accept-pairing")).toUInt();
    mVorla = std::make_unique<tCliVorla>(BluetoothAddressFromText(mArguments.Value(QStringLiteral("address"))),
                                         family, accept);
    return *mVorla;
}

iLogDownload &tCliContext::LogDownload()
{
    if (!mLogDownload) {
        if (IsVorla())
            mLogDownload = std::make_unique<tVorlaLogDownload>(Vorla().Device(), Vorla().IsSF6());
        else
            mLogDownload = std::make_unique<tTesmoLogDownload>(Tesmo().Device());
    }
    return *mLogDownload;
}
