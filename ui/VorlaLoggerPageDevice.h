#pragma once

#include "export/VorlaLogDownload.h"
#include "ui/LoggerPageDevice.h"

class tVorla;

// The logger page's view of a Vorla or VorlaSF6 (one device class; the family decides the rows of a log and the
// page's few differences). Holds the header and the raw records of the log last downloaded.
class tVorlaLoggerPageDevice : public iLoggerPageDevice
{
public:
    // pVorla must outlive this object.
    tVorlaLoggerPageDevice(tVorla &pVorla, bool pSF6);

    tLoggerFamily Family() const override
    {
        return mDownload.IsSF6() ? tLoggerFamily::VorlaSF6 : tLoggerFamily::Vorla;
    }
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

    const tVorlaLogDataHeader &LogHeader() const { return mDownload.LogHeader(); }
    const tVorlaLogValueList &Messwertliste() const { return mDownload.Messwertliste(); }

private:
    tVorla &mVorla;
    tVorlaLogDownload mDownload;
};
