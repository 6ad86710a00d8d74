#pragma once

#include "cli/CliInstrument.h"
#include "hardware/devices/Tesmo.h"

#include <QString>

#include <memory>

// A Tesmo on its COM port for one run of the command line: opened and identified on first use, and every operation
// run through Call (tCliInstrument), which turns the device layer's exceptions into one line that names what failed:
//   "no answer from COM65 within 5000 ms (command INFO.SN?)", "COM65 closed the link after 0.2 s, before the answer
//   was complete (command LOG.READ;001)", "answer from COM65 too long: more than 1024 bytes without an end
//   (command SET.IDN?)", "instrument refused SET.LANG;2", "COM65: invalid unit (abc) (answer to UNIT.MAIN?)".
class tCliTesmo : public tCliInstrument<tCliTesmo, tTesmo>
{
public:
    using tDeviceClass = tTesmo;
    using tUnit = tTesmoUnit;
    static const auto &Units() { return TesmoUnits; }

    static constexpr int cBaudrate = 115200;
    // The serial link's waits end cleanly on an exception (as on a cancelled transfer).
    static constexpr bool cWaitsLeavable = true;

    explicit tCliTesmo(int pPortNumber);
    ~tCliTesmo();

    // "COM65"
    QString PortName() const;
    // The identified instrument; the first call opens the port and checks the identification.
    tTesmo &Device();
    // The identification answer of the instrument (after Device()).
    const QString &Identification() const { return mIdentification; }

private:
    friend class tCliInstrument<tCliTesmo, tTesmo>;

    void Open();
    QString Explain(const QString &pMessage) const;
    QString TransferCut(const iLogTransferCut &pCut) const { return CliTransferCutText(PortName(), pCut, tTesmo::cTimeoutMs); }

    int mPortNumber;
    std::shared_ptr<iCommandLink> mLayer;
    // The bound the link gave for waiting out an earlier transfer, when it met one.
    std::uint32_t mEarlierTransferBoundMs = 0;
    std::unique_ptr<tTesmo> mDevice;
    QString mIdentification;
};
