#pragma once

#include "core/DateTime.h"
#include "archive/LogArchive.h"
#include "export/LogDownload.h"

#include <QString>
#include <cstdint>
#include <optional>

// Which family's logger the page looks after; the few differences of the page follow it.
enum class tLoggerFamily { Tesmo, Vorla, VorlaSF6 };

// What the logger page asks of an instrument. Each operation is one or more synchronous command exchanges and
// raises an eException (or a subclass) with a short message on failure. tTesmoLoggerPageDevice adapts tTesmo,
// tVorlaLoggerPageDevice tVorla; the log download itself is the export module's (export/LogDownload.h), the same
// code the command line runs.
class iLoggerPageDevice
{
public:
    virtual ~iLoggerPageDevice() = default;

    virtual tLoggerFamily Family() const = 0;
    // The instrument's model name ("HTM4100", "RXD-700-M"), for the names of exported files.
    virtual QString InstrumentName() const;

    virtual int GetLogCount() = 0;
    virtual int GetLogMemoryUsage() = 0;
    virtual void GetLogSettings(bool &pIsRunning, int &pInterval, bool &pDurationOn, bool &pAutoStartOn,
                                int &pDurationHours, int &pDurationMinutes, int &pDurationSeconds,
                                tDateTime &pAutoStartTime) = 0;
    // pValue written as the settings catalogue writes the logger's setting pKey ("log-interval", "log-duration",
    // "log-auto-start"), checked first: eSettingValueError in the window's words before anything is sent.
    virtual void SendSetting(const char *pKey, const QString &pValue) = 0;
    virtual void StartLog() = 0;
    virtual void StopLog() = 0;
    virtual void ClearLastLog() = 0;
    virtual void ClearAllLogs() = 0;

    // The header of log pLogNumber (1-based). The device side keeps the header as this read left it (also after a
    // failure) for the value download that follows.
    virtual void GetLogHeader(int pLogNumber, tLogHeaderInfo &pHeader) = 0;
    // The values of log pLogNumber, turned into pLists (emptied first); pProgress during the transfer. On failure
    // pLists hold what was built before it.
    virtual void GetLogValues(int pLogNumber, tLogValueLists &pLists, const tLogDownloadProgress &pProgress) = 0;

    // The header answer and the records of the log downloaded last, as they came (what the archive keeps).
    virtual tRawLog RawLog() const = 0;
    // Model, serial number and firmware of the instrument, for the archive (asked once, then remembered).
    virtual tArchivedInstrument Identity() = 0;
    // The instrument's clock against the computer's now, in seconds (ahead: positive), kept with a downloaded log;
    // none for an instrument without a clock or one that did not tell it.
    virtual std::optional<double> ClockOffsetSeconds() { return std::nullopt; }

    // Whether a download may be left in the middle: pProgress raises, and the link lets the rest of the transfer
    // pass before the next command, so that command gets its own answer.
    virtual bool CanCancelDownload() const { return false; }
};
