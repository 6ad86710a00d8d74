#pragma once

#include "cli/CliInterrupt.h"
#include "core/Exception.h"
#include "hardware/protocol/LogTransferCut.h"
#include "profiles/SettingValues.h"
#include "cli/CliText.h"

#include <QByteArray>
#include <QString>

#include <utility>

// "COM5: the transfer stopped after 10000 of 8000000 values (nothing more came for 5000 ms)".
inline QString CliTransferCutText(const QString &pWhere, const iLogTransferCut &pCut, std::uint32_t pSilenceMs)
{
    return CliText::tr("%1: the transfer stopped after %2 of %3 values (%4)")
        .arg(pWhere)
        .arg(pCut.ReceivedValues())
        .arg(pCut.ExpectedValues())
        .arg(pCut.LinkLost() ? CliText::tr("the link dropped")
                             : CliText::tr("nothing more came for %1 ms").arg(pSilenceMs));
}

// The command as a person reads it: binary parts (log numbers, a tag's padding, firmware blocks) shown as
// hexadecimal escapes.
QString CliPrintableCommand(const QByteArray &pBytes);

// What the command line's instruments of every family do alike: run an operation on the identified device and turn
// the device layer's exceptions into the one line tDerived::Explain makes of them. tDerived provides Device(), which
// opens and identifies the instrument on first use, and Explain(message), which may be private with this class as a
// friend, and cWaitsLeavable: whether its link's waits may be left by an exception when a signal asks the program to
// end (CliInterrupt::tLeavableWaits); otherwise the link's waits end by themselves within a slice of the signal
// (core/EndSignals.h) and the command ends with the failure that follows.
template <class tDerived, class tInstrumentDevice>
class tCliInstrument
{
public:
    // Runs pOperation on the device; any failure raises eException with a message that names it. Once a signal asked
    // the program to end, eCliInterrupted instead.
    template <class tOperation>
    auto Call(tOperation &&pOperation) -> decltype(pOperation(std::declval<tInstrumentDevice &>()))
    {
        CliInterrupt::Check();
        const CliInterrupt::tLeavableWaits leavable(tDerived::cWaitsLeavable);
        tInstrumentDevice &device = Self().Device();
        try {
            return pOperation(device);
        } catch (const eSettingValueError &) {
            // The value asked for, not the instrument (an alarm beyond the sensor's range it reported): wrong usage.
            throw;
        } catch (const eException &error) {
            // A wait the signal ended (core/EndSignals.h) is the end the user asked for, not a failure.
            CliInterrupt::Check();
            // A log transfer that stopped part-way says how far it got, not that nothing came.
            if (const iLogTransferCut *cut = AsLogTransferCut(error))
                throw eException(Self().TransferCut(*cut));
            throw eException(Self().Explain(error.Message()));
        }
    }

    // A text query the device class leaves unchecked: the instrument's text answers are taken as they come, so an
    // answer that never came would read as an empty text. Here it raises as the missing answer it is.
    QString Text(QString (tInstrumentDevice::*pQuery)())
    {
        QByteArray received;
        const QString answer = Call([&](tInstrumentDevice &pDevice) {
            QString text = (pDevice.*pQuery)();
            QByteArray sent;
            pDevice.GetDataSentReceived(sent, received);
            return text;
        });
        if (received.isEmpty())
            throw eException(Self().Explain(QString()));
        return answer;
    }

private:
    tDerived &Self() { return static_cast<tDerived &>(*this); }
};
