/*
 * Declares the Tesmo implementation of iLoggerPageDevice. It answers each interface call through a
 * borrowed tTesmo and an owned tTesmoLogDownload, and adds typed access to the last downloaded
 * log's header and value list.
 */
#pragma once

#include "export/TesmoLogDownload.h"
#include "ui/LoggerPageDevice.h"

// A forward declaration is enough because only a reference is stored.
class tTesmo;

// The logger page's view of a Tesmo. Holds the header and the raw records of the log last downloaded.
class tTesmoLoggerPageDevice : public iLoggerPageDevice
{
public:
    // pTesmo must outlive this object.
    explicit tTesmoLoggerPageDevice(tTesmo &pTesmo);

    // The family is fixed, unlike the Vorla page device, which reads it from its download object.
    tLoggerFamily Family() const override { return tLoggerFamily::Tesmo; }
    int GetLogCount() override;
    int GetLogMemoryUsage() override;
    void GetLogSettings(bool &pIsRunning, int &pInterval, bool &pDurationOn, bool &pAutoStartOn, int &pDurationHours,
                        int &pDurationMinutes, int &pDurationSeconds, tDateTime &pAutoStartTime) override;
    void SetLogInterval(std::uint32_t pValue) override;
    void SetLogDuration(bool pActive, std::uint32_t pHours, std::uint32_t pMinutes, std::uint32_t pSeconds) override;
    void SetLogAutoStartTime(bool pActive, tDateTime pTime) override;
    void StartLog() override;
    void StopLog() override;
    void ClearLastLog() override;
    void ClearAllLogs() override;
    void GetLogHeader(int pLogNumber, tLogHeaderInfo &pHeader) override;
    void GetLogValues(int pLogNumber, tLogValueLists &pLists, const tLogDownloadProgress &pProgress) override;

    // Both accessors read from mDownload, so the returned references stay valid only while this
    // object lives.
    const tTesmoLogDataHeader &LogHeader() const { return mDownload.LogHeader(); }
    const tTesmoLogValueList &Messwertliste() const { return mDownload.Messwertliste(); }

private:
    tTesmo &mTesmo;
    // Declared after mTesmo, so it is initialised after it, in the order of the constructor's
    // list.
    tTesmoLogDownload mDownload;
};
