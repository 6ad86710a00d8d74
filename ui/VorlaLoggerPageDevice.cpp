/*
 * Adapts a tVorla to the logger page's device interface for both the plain and the SF6 variant.
 * Log counts, settings and commands go straight to the device. Header and value reads go through
 * the tVorlaLogDownload member, the only part that holds the SF6 flag and so decides the family.
 * Each method only forwards its call and adds no checks, so ranges and errors are those of tVorla
 * and tVorlaLogDownload.
 */
#include "ui/VorlaLoggerPageDevice.h"

#include "hardware/devices/Vorla.h"

// pSF6 goes only to mDownload, and Family reads it back from there.
tVorlaLoggerPageDevice::tVorlaLoggerPageDevice(tVorla &pVorla, bool pSF6) : mVorla(pVorla), mDownload(pVorla, pSF6)
{
}

int tVorlaLoggerPageDevice::GetLogCount()
{
    return mVorla.GetLogCount();
}

int tVorlaLoggerPageDevice::GetLogMemoryUsage()
{
    return mVorla.GetLogMemoryUsage();
}

void tVorlaLoggerPageDevice::GetLogSettings(bool &pIsRunning, int &pInterval, bool &pDurationOn, bool &pAutoStartOn,
                                            int &pDurationHours, int &pDurationMinutes, int &pDurationSeconds,
                                            tDateTime &pAutoStartTime)
{
    // Fills all eight outputs from the device in one call.
    mVorla.GetLogSettings(pIsRunning, pInterval, pDurationOn, pAutoStartOn, pDurationHours, pDurationMinutes,
                          pDurationSeconds, pAutoStartTime);
}

void tVorlaLoggerPageDevice::SetLogInterval(std::uint32_t pValue)
{
    mVorla.SetLogInterval(pValue);
}

void tVorlaLoggerPageDevice::SetLogDuration(bool pActive, std::uint32_t pHours, std::uint32_t pMinutes,
                                            std::uint32_t pSeconds)
{
    // Hours, minutes and seconds pass through unchanged, with no range check here.
    mVorla.SetLogDuration(pActive, pHours, pMinutes, pSeconds);
}

void tVorlaLoggerPageDevice::SetLogAutoStartTime(bool pActive, tDateTime pTime)
{
    mVorla.SetLogAutoStartTime(pActive, pTime);
}

void tVorlaLoggerPageDevice::StartLog()
{
    mVorla.StartLog();
}

void tVorlaLoggerPageDevice::StopLog()
{
    mVorla.StopLog();
}

void tVorlaLoggerPageDevice::ClearLastLog()
{
    mVorla.ClearLastLog();
}

void tVorlaLoggerPageDevice::ClearAllLogs()
{
    mVorla.ClearAllLogs();
}

void tVorlaLoggerPageDevice::GetLogHeader(int pLogNumber, tLogHeaderInfo &pHeader)
{
    mDownload.GetLogHeader(pLogNumber, pHeader);
}

void tVorlaLoggerPageDevice::GetLogValues(int pLogNumber, tLogValueLists &pLists,
                                          const tLogDownloadProgress &pProgress)
{
    // pProgress is handed to mDownload unchanged.
    mDownload.GetLogValues(pLogNumber, pLists, pProgress);
}
