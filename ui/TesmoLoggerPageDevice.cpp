#include "ui/TesmoLoggerPageDevice.h"

#include "export/TesmoLogListBuilder.h"
#include "hardware/devices/Tesmo.h"

tTesmoLoggerPageDevice::tTesmoLoggerPageDevice(tTesmo &pTesmo) : mTesmo(pTesmo)
{
}

int tTesmoLoggerPageDevice::GetLogCount()
{
    return mTesmo.GetLogCount();
}

int tTesmoLoggerPageDevice::GetLogMemoryUsage()
{
    return mTesmo.GetLogMemoryUsage();
}

void tTesmoLoggerPageDevice::GetLogSettings(bool &pIsRunning, int &pInterval, bool &pDurationOn, bool &pAutoStartOn,
                                            int &pDurationHours, int &pDurationMinutes, int &pDurationSeconds,
                                            tDateTime &pAutoStartTime)
{
    mTesmo.GetLogSettings(pIsRunning, pInterval, pDurationOn, pAutoStartOn, pDurationHours, pDurationMinutes,
                          pDurationSeconds, pAutoStartTime);
}

void tTesmoLoggerPageDevice::SetLogInterval(std::uint32_t pValue)
{
    mTesmo.SetLogInterval(pValue);
}

void tTesmoLoggerPageDevice::SetLogDuration(bool pActive, std::uint32_t pHours, std::uint32_t pMinutes,
                                            std::uint32_t pSeconds)
{
    mTesmo.SetLogDuration(pActive, pHours, pMinutes, pSeconds);
}

void tTesmoLoggerPageDevice::SetLogAutoStartTime(bool pActive, tDateTime pTime)
{
    mTesmo.SetLogAutoStartTime(pActive, pTime);
}

void tTesmoLoggerPageDevice::StartLog()
{
    mTesmo.StartLog();
}

void tTesmoLoggerPageDevice::StopLog()
{
    mTesmo.StopLog();
}

void tTesmoLoggerPageDevice::ClearLastLog()
{
    mTesmo.ClearLastLog();
}

void tTesmoLoggerPageDevice::ClearAllLogs()
{
    mTesmo.ClearAllLogs();
}

void tTesmoLoggerPageDevice::GetLogHeader(int pLogNumber, tLogHeaderInfo &pHeader)
{
    mTesmo.GetLogHeader(pLogNumber, &mLogHeader);
    pHeader = tTesmoLogListBuilder::HeaderInfo(mLogHeader);
}

void tTesmoLoggerPageDevice::GetLogValues(int pLogNumber, tLogValueLists &pLists,
                                          const tLogDownloadProgress &pProgress)
{
    pLists.Clear();
    tTesmoLogListBuilder::PrepareLists(mLogHeader, pLists);
    // The progress handler is the page's only while this download runs.
    struct tProgressGuard
    {
        tTesmo &Tesmo;
        tOnProgress Previous;
        ~tProgressGuard() { Tesmo.SetOnProgress(Previous); }
    } guard{mTesmo, mTesmo.OnProgress()};
    mTesmo.SetOnProgress([pProgress](int pPercent) {
        if (pProgress)
            pProgress(std::uint32_t(qBound(0, pPercent, 100)), 100);
    });
    const std::uint32_t valueCount = mLogHeader.ValueCount();
    mTesmo.GetLogValues(pLogNumber, valueCount, valueCount / 20, &mMesswertliste);
    tTesmoLogListBuilder::Build(mLogHeader, mMesswertliste, pLists);
}
