#pragma once

#include "export/VorlaLogDownload.h"
#include "ui/logger/LoggerPageDeviceAdapter.h"

class tVorla;

// Its members are built once, in LoggerPageDeviceAdapter.cpp.
extern template class tLoggerPageDeviceAdapter<tVorla, tVorlaLogDownload>;

// The logger page's view of a Vorla or VorlaSF6 (one device class; the family decides the rows of a log and the
// page's few differences). Holds the header and the raw records of the log last downloaded.
class tVorlaLoggerPageDevice : public tLoggerPageDeviceAdapter<tVorla, tVorlaLogDownload>
{
public:
    // pVorla must outlive this object.
    tVorlaLoggerPageDevice(tVorla &pVorla, bool pSF6) : tLoggerPageDeviceAdapter(pVorla, pSF6) {}

    tLoggerFamily Family() const override
    {
        return Download().IsSF6() ? tLoggerFamily::VorlaSF6 : tLoggerFamily::Vorla;
    }

    // The Bluetooth link drops the rest of a transfer that was left (iCommandLink::AbandonTransfer).
    bool CanCancelDownload() const override { return true; }

    const tVorlaLogDataHeader &LogHeader() const { return Download().LogHeader(); }
    const tLogRecords &Messwertliste() const { return Download().Messwertliste(); }
};
