#pragma once

#include "ui/logger/LoggerPageDevice.h"

#include <optional>
#include <utility>

// The logger page's view of one family's device class: the logger commands go to tInstrument, which has the same
// calls for every family, and the log download to the family's download (export/), which keeps the header and the
// raw records of the log last downloaded. A family's adapter adds its Family() and typed access to that download.
// The members are instantiated in LoggerPageDeviceAdapter.cpp for the families there are.
template <class tInstrument, class tDownload>
class tLoggerPageDeviceAdapter : public iLoggerPageDevice
{
public:
    // pInstrument must outlive this object; pDownloadArguments follow it into the download's constructor.
    template <class... tArguments>
    explicit tLoggerPageDeviceAdapter(tInstrument &pInstrument, tArguments &&...pDownloadArguments)
        : mInstrument(pInstrument), mDownload(pInstrument, std::forward<tArguments>(pDownloadArguments)...)
    {
    }

    int GetLogCount() override;
    int GetLogMemoryUsage() override;
    void GetLogSettings(bool &pIsRunning, int &pInterval, bool &pDurationOn, bool &pAutoStartOn, int &pDurationHours,
                        int &pDurationMinutes, int &pDurationSeconds, tDateTime &pAutoStartTime) override;
    void SendSetting(const char *pKey, const QString &pValue) override;
    void StartLog() override;
    void StopLog() override;
    void ClearLastLog() override;
    void ClearAllLogs() override;
    void GetLogHeader(int pLogNumber, tLogHeaderInfo &pHeader) override;
    void GetLogValues(int pLogNumber, tLogValueLists &pLists, const tLogDownloadProgress &pProgress) override;
    tRawLog RawLog() const override { return mDownload.RawLog(); }
    tArchivedInstrument Identity() override;
    std::optional<double> ClockOffsetSeconds() override;

protected:
    const tDownload &Download() const { return mDownload; }

private:
    tInstrument &mInstrument;
    tDownload mDownload;
    std::optional<tArchivedInstrument> mIdentity;
};
