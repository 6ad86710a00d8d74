#pragma once

#include "core/DateTime.h"

#include <QString>
#include <QtGlobal>

// The logger settings as "LOG.SETG?" reports them: six ";"-separated fields
//   running ; interval ; duration on ; hours:minutes:seconds ; auto-start on ; auto-start time
// e.g. "FALS;0010;TRUE;0001:30:00;FALS;14:05". Here a Boolean is true only when it is exactly "TRUE": a
// lower-case "true" in the running field reports a logger that is not running.
struct tLoggerSettings
{
    bool IsRunning = false;
    qint32 Interval = 0; // seconds
    bool DurationOn = false;
    qint32 DurationHours = 0;
    qint32 DurationMinutes = 0;
    qint32 DurationSeconds = 0;
    bool AutoStartOn = false;
    tDateTime AutoStartTime = 0; // time of day

    // The fields one by one, in the order of the device classes' GetLogSettings.
    void CopyTo(bool &pIsRunning, int &pInterval, bool &pDurationOn, bool &pAutoStartOn, int &pDurationHours,
                int &pDurationMinutes, int &pDurationSeconds, tDateTime &pAutoStartTime) const
    {
        pIsRunning = IsRunning;
        pInterval = Interval;
        pDurationOn = DurationOn;
        pAutoStartOn = AutoStartOn;
        pDurationHours = DurationHours;
        pDurationMinutes = DurationMinutes;
        pDurationSeconds = DurationSeconds;
        pAutoStartTime = AutoStartTime;
    }
};

// A missing field, a duration without three numbers or an unreadable time raises eConvertError.
tLoggerSettings ParseLoggerSettings(const QString &pAnswer);
