/*
 * Adapts a tTesmo to the logger page's device interface. Log counts, settings, and the start, stop
 * and clear commands go straight to the device. Header and value reads go through the
 * tTesmoLogDownload member, which is built on the same device. Each method only forwards its call
 * and adds no checks, so value ranges and error handling are those of tTesmo and
 * tTesmoLogDownload.
 */
#include "ui/TesmoLoggerPageDevice.h"

#include "hardware/devices/Tesmo.h"

// Both members refer to the same device, and mDownload is constructed from it here.
tTesmoLoggerPageDevice::tTesmoLoggerPageDevice(tTesmo &pTesmo) : mTesmo(pTesmo), mDownload(pTesmo)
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
    // Fills all eight outputs from the device in one call.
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
    // Hours, minutes and seconds pass through unchanged, with no range check here.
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
    mDownload.GetLogHeader(pLogNumber, pHeader);
}

void tTesmoLoggerPageDevice::GetLogValues(int pLogNumber, tLogValueLists &pLists,
                                          const tLogDownloadProgress &pProgress)
{
    // pProgress is handed to mDownload unchanged.
    mDownload.GetLogValues(pLogNumber, pLists, pProgress);
}
