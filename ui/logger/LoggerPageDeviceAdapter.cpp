#include "ui/logger/LoggerPageDeviceAdapter.h"

#include "export/TesmoLogDownload.h"
#include "export/VorlaLogDownload.h"
#include "hardware/devices/Customization.h"
#include "hardware/devices/Tesmo.h"
#include "hardware/devices/Vorla.h"
#include "ui/common/SettingTexts.h"

QString iLoggerPageDevice::InstrumentName() const
{
    switch (Family()) {
    case tLoggerFamily::Tesmo: return DeviceModelNames[tDevice::Tesmo];
    case tLoggerFamily::Vorla: return DeviceModelNames[tDevice::Vorla];
    case tLoggerFamily::VorlaSF6: return DeviceModelNames[tDevice::VorlaSF6];
    }
    return {};
}

template <class tInstrument, class tDownload>
tArchivedInstrument tLoggerPageDeviceAdapter<tInstrument, tDownload>::Identity()
{
    if (!mIdentity) {
        tArchivedInstrument identity;
        identity.Family = RawLog().Family;
        identity.Model = DeviceModelNames[identity.Family];
        identity.Serial = mInstrument.GetSerialnumber().trimmed();
        identity.Firmware = mInstrument.GetFWVersionAWE().trimmed();
        mIdentity = identity;
    }
    return *mIdentity;
}

template <class tInstrument, class tDownload>
std::optional<double> tLoggerPageDeviceAdapter<tInstrument, tDownload>::ClockOffsetSeconds()
{
    if constexpr (requires { mInstrument.ClockOffsetSeconds(); }) {
        try {
            return mInstrument.ClockOffsetSeconds();
        } catch (const eException &) {
            // An instrument that does not tell its clock leaves the log's offset unknown; the log is kept all the same.
        }
    }
    return std::nullopt;
}

template <class tInstrument, class tDownload>
int tLoggerPageDeviceAdapter<tInstrument, tDownload>::GetLogCount()
{
    return mInstrument.GetLogCount();
}

template <class tInstrument, class tDownload>
int tLoggerPageDeviceAdapter<tInstrument, tDownload>::GetLogMemoryUsage()
{
    return mInstrument.GetLogMemoryUsage();
}

template <class tInstrument, class tDownload>
void tLoggerPageDeviceAdapter<tInstrument, tDownload>::GetLogSettings(bool &pIsRunning, int &pInterval,
                                                                      bool &pDurationOn, bool &pAutoStartOn,
                                                                      int &pDurationHours, int &pDurationMinutes,
                                                                      int &pDurationSeconds,
                                                                      tDateTime &pAutoStartTime)
{
    mInstrument.GetLogSettings(pIsRunning, pInterval, pDurationOn, pAutoStartOn, pDurationHours, pDurationMinutes,
                               pDurationSeconds, pAutoStartTime);
}

template <class tInstrument, class tDownload>
void tLoggerPageDeviceAdapter<tInstrument, tDownload>::SendSetting(const char *pKey, const QString &pValue)
{
    // The logger's settings depend on no unit or class of the instrument: its family is all the checks need.
    tSettingTarget target;
    target.Family = Family() == tLoggerFamily::Tesmo  ? tDevice::Tesmo
                    : Family() == tLoggerFamily::Vorla ? tDevice::Vorla
                                                       : tDevice::VorlaSF6;
    WriteSetting(mInstrument, pKey, pValue, target);
}

template <class tInstrument, class tDownload>
void tLoggerPageDeviceAdapter<tInstrument, tDownload>::StartLog()
{
    mInstrument.StartLog();
}

template <class tInstrument, class tDownload>
void tLoggerPageDeviceAdapter<tInstrument, tDownload>::StopLog()
{
    mInstrument.StopLog();
}

template <class tInstrument, class tDownload>
void tLoggerPageDeviceAdapter<tInstrument, tDownload>::ClearLastLog()
{
    mInstrument.ClearLastLog();
}

template <class tInstrument, class tDownload>
void tLoggerPageDeviceAdapter<tInstrument, tDownload>::ClearAllLogs()
{
    mInstrument.ClearAllLogs();
}

template <class tInstrument, class tDownload>
void tLoggerPageDeviceAdapter<tInstrument, tDownload>::GetLogHeader(int pLogNumber, tLogHeaderInfo &pHeader)
{
    mDownload.GetLogHeader(pLogNumber, pHeader);
}

template <class tInstrument, class tDownload>
void tLoggerPageDeviceAdapter<tInstrument, tDownload>::GetLogValues(int pLogNumber, tLogValueLists &pLists,
                                                                    const tLogDownloadProgress &pProgress)
{
    mDownload.GetLogValues(pLogNumber, pLists, pProgress);
}

template class tLoggerPageDeviceAdapter<tTesmo, tTesmoLogDownload>;
template class tLoggerPageDeviceAdapter<tVorla, tVorlaLogDownload>;
