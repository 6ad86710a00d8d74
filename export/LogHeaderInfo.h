#pragma once

#include "core/DateTime.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

// The header of a downloaded log as the logger page shows it, the same for every family: names are already taken
// from the family's tables, numbers are kept as the instrument stored them.
struct tLogHeaderInfo
{
    // The Vorla families' header: a tag in place of a log name. Start and stop are in every family's header; a Tesmo
    // log counts its rows from the start, and an impossible date is stored as 0.
    bool HasStartStop = false;
    tDateTime TimestampStart = 0;
    tDateTime TimestampStop = 0;
    std::uint32_t ValueCount = 0;
    int Errorcode = 0;
    QString Serial;
    tDateTime CalDate = 0;
    float TareValue = 0;
    float DensityValue = 0;
    float ZeroValue = 0;
    int Interval = 0;
    QString SampleRateName;
    QString PressureUnitName;    // table name, also "User unit 1" for a user-defined unit
    QString TemperatureUnitName;
    QString MeasurandName;
    float CustomUnitFactorToBar = 0;
    QString CustomUnitName;
    QString Name;                // Tesmo: the log name; Vorla families: the tag number
    // A log imported from a file: the file's name and the SHA-256 of its bytes (hex), which its protocols show.
    QString SourceFile;
    QByteArray SourceSha256;

    // Whether the header dates the log.
    bool HasDates() const { return TimestampStart > 0; }
};
