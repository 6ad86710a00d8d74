#pragma once

// The simulated Tesmo ("HTM4100") on a pseudo-terminal, for tests, benchmarks, "velk-qvt --simulate" and the
// velk-qvt-sim program. It speaks the instrument side of the command protocol with its own code (never the
// program's encoders or parsers), so a fault in one cannot hide a fault in the other.
//
//   tSimTesmoState state;                       // identity, settings, logs … (sim/SimTesmoState.h)
//   state.Logs = tSimTesmoState::SampleLogs({10, 1000000});
//   tSimTesmo sim(state);
//   sim.Start();                                // serves on its own thread
//   sim.Publish(200);                           // port COM200 -> sim.SlavePath(); or PublishOnFreePort()
//   … the program opens COM200 …
//   sim.ReceivedCommands();                     // what reached the instrument, in order
//   sim.Refuse("UNIT.MAIN;");                   // answered as the instrument refuses that kind of command
//   sim.InjectFault(tSimTesmoFaults::VanishAfter(100000).For("LOG.READ;")); // sim/SimTesmoFaults.h
//   sim.State().FirmwareReceived;               // the firmware image assembled from the blocks
//   sim.UpdateState([](tSimTesmoState &s) { s.AccuracyClass = "0.5"; });
//   sim.WaitForCommands(3, 2000);               // blocks until three commands have been carried out
//   sim.Vanish();                               // the cable is pulled now
//   sim.Stop();                                 // also done by the destructor; unpublishes the port
//
// How each command is answered: sim/SimTesmoInstrument.h. How commands are told apart without a terminator:
// sim/SimCommandFramer.h. All members may be called from any thread.

#include "sim/SimTesmoFaults.h"
#include "sim/SimTesmoState.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class tSimTesmo
{
public:
    explicit tSimTesmo(const tSimTesmoState &pState = tSimTesmoState());
    ~tSimTesmo();
    tSimTesmo(const tSimTesmo &) = delete;
    tSimTesmo &operator=(const tSimTesmo &) = delete;

    // Opens a new pseudo-terminal and serves it; false with ErrorText() when that fails. Starting again after
    // Stop() or after the link vanished gives a new slave device.
    bool Start();
    // Stops serving, closes the pseudo-terminal and unpublishes the port.
    void Stop();
    // Serving a line: false before Start(), after Stop() and after the line vanished.
    bool IsRunning() const;
    // The device the program opens, "/dev/pts/7".
    QString SlavePath() const;
    QString ErrorText() const;

    // Publishes the slave device as COM port pPortNumber (core/PortFolder.h) until Stop() or until it vanishes.
    bool Publish(int pPortNumber);
    // Publishes under the first free number from pFirst to pLast (a number is free when no link of it exists or its
    // device is gone) and returns it; 0 when none is free.
    int PublishOnFreePort(int pFirst = 200, int pLast = 255);
    int PublishedPort() const;

    // A copy of the instrument's state, and a change to it made under the instrument's lock.
    tSimTesmoState State() const;
    void UpdateState(const std::function<void(tSimTesmoState &)> &pChange);

    // Commands that begin with pCommandPrefix are refused from now on: settings answer "FALS", queries "ERROR",
    // echo settings the value in force.
    void Refuse(const QByteArray &pCommandPrefix);
    void ClearRefusals();

    // Faults in the answers (sim/SimTesmoFaults.h); one-shot faults are used up in the order they were given.
    void InjectFault(const tSimTesmoFaults &pFault);
    void ClearFaults();
    // The link disappears now, as if the cable were pulled.
    void Vanish();
    bool Vanished() const;

    // Every command that reached the instrument, without terminator, in order of arrival.
    QList<QByteArray> ReceivedCommands() const;
    void ClearReceivedCommands();
    // Blocks until at least pCount commands have arrived and been carried out (their answers are queued by then);
    // false after pTimeoutMs.
    bool WaitForCommands(int pCount, int pTimeoutMs) const;
    // Number of answers written out completely.
    int AnswersSent() const;
    // Blocks until at least pCount answers have been written out completely (the last bytes of one reach the other
    // side before it counts as sent); false after pTimeoutMs.
    bool WaitForAnswers(int pCount, int pTimeoutMs) const;

    // Quiet time after which bytes without a recognisable end count as one command (default 10 ms).
    void SetCommandGapMs(int pMilliseconds);

private:
    class tServer;
    std::unique_ptr<tServer> mServer;
};
