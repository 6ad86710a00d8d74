#include "app/SignalQuit.h"

#include "core/EndSignals.h"
#include "core/LoggingCategories.h"
#include "hardware/serial/COMPort.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <unistd.h>

tSignalQuit::tSignalQuit(QObject *pParent) : QObject(pParent)
{
    if (!tEndSignals::Install({&tCOMPort::ReleaseExclusiveModes})) {
        qCWarning(lcUi) << "no socket pair for the end signals: they end the program at once";
        return;
    }
    const int wake = tEndSignals::WakeDescriptor();
    mNotifier = new QSocketNotifier(wake, QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, [this, wake] {
        char byte = 0;
        (void)::read(wake, &byte, 1);
        mNotifier->setEnabled(false);
        qCInfo(lcUi) << "ending on signal" << int(byte);
        QCoreApplication::quit();
    });
}

tSignalQuit::~tSignalQuit()
{
    delete mNotifier;
    mNotifier = nullptr;
    tEndSignals::Uninstall();
}

int tSignalQuit::Received() { return tEndSignals::Received(); }
