#pragma once

#include "export/TesmoLogDownload.h"
#include "ui/logger/LoggerPageDeviceAdapter.h"

class tTesmo;

// Its members are built once, in LoggerPageDeviceAdapter.cpp.
extern template class tLoggerPageDeviceAdapter<tTesmo, tTesmoLogDownload>;

// The logger page's view of a Tesmo. Holds the header and the raw records of the log last downloaded.
class tTesmoLoggerPageDevice : public tLoggerPageDeviceAdapter<tTesmo, tTesmoLogDownload>
{
public:
    // pTesmo must outlive this object.
    explicit tTesmoLoggerPageDevice(tTesmo &pTesmo) : tLoggerPageDeviceAdapter(pTesmo) {}

    tLoggerFamily Family() const override { return tLoggerFamily::Tesmo; }
    // The serial link drops the rest of a transfer that was left (tSerialCommandLink).
    bool CanCancelDownload() const override { return true; }

    const tTesmoLogDataHeader &LogHeader() const { return Download().LogHeader(); }
    const tLogRecords &Messwertliste() const { return Download().Messwertliste(); }
};
