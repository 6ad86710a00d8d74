#pragma once

#include "core/Exception.h"
#include "hardware/devices/Tesmo.h"

#include <QString>

#include <memory>
#include <utility>

class tTesmoSerialCommunicationLayer;

// A Tesmo on its COM port for one run of the command line: opened and identified on first use, and every operation
// run through Call, which turns the device layer's exceptions into one line that names what failed:
//   "no answer from COM65 within 5000 ms", "instrument refused SET.LANG;2",
//   "COM65: invalid unit (abc) (answer to UNIT.MAIN?)".
class tCliTesmo
{
public:
    using tDeviceClass = tTesmo;
    using tUnit = tTesmoUnit;
    static const auto &Units() { return TesmoUnits; }

    static constexpr int cBaudrate = 115200;

    explicit tCliTesmo(int pPortNumber);
    ~tCliTesmo();

    // "COM65"
    QString PortName() const;
    // The identified instrument; the first call opens the port and checks the identification.
    tTesmo &Device();
    // The identification answer of the instrument (after Device()).
    const QString &Identification() const { return mIdentification; }

    // Runs pOperation on the device; any failure raises eException with a message that names it.
    template <class tOperation>
    auto Call(tOperation &&pOperation) -> decltype(pOperation(std::declval<tTesmo &>()))
    {
        tTesmo &device = Device();
        try {
            return pOperation(device);
        } catch (const eException &error) {
            throw eException(Explain(error.Message()));
        }
    }

    // A text query of the INFO group. The instrument's text answers are taken as they come, so an answer that never
    // came would read as an empty text: here it raises as the missing answer it is.
    QString Text(QString (tTesmo::*pQuery)());

private:
    void Open();
    QString Explain(const QString &pMessage) const;

    int mPortNumber;
    std::shared_ptr<tTesmoSerialCommunicationLayer> mLayer;
    std::unique_ptr<tTesmo> mDevice;
    QString mIdentification;
};
