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
        // Every event loop ends, a box's and a dialog's too, and none starts any more: the flow around them unwinds
        // to the main loop as after a refused question. quit() would instead close the windows one by one from in
        // here, inside whatever loop the signal came in: a window may ask first (a transfer under way), and one that
        // goes while its own pairing waits below (the wireless monitor behind the pairing prompt) pulls the
        // pairing's link away under it, which then waits for the Bluetooth thread that waits for the prompt.
        QCoreApplication::exit(0);
    });
}

tSignalQuit::~tSignalQuit()
{
    delete mNotifier;
    mNotifier = nullptr;
    tEndSignals::Uninstall();
}

int tSignalQuit::Received() { return tEndSignals::Received(); }
