#pragma once

#include "services/VersionException.h"

#include <QList>
#include <QString>

#include <cstdint>

// A dotted version number such as 2.3.1.15, read into its whole-number components and compared component by
// component, numerically: 01.01.007 equals 1.1.7 and 10.0 is newer than 9.9.
//
// Splitting is lenient about blanks and line ends, as a version text read from a file or an instrument needs:
// every character from code 1 to 32 is skipped around a component and also ends one, so "2.3.1.16\r\n" has four
// components and "1 2" reads like "1.2". Two dots in a row, or a dot as the very last character, give an empty
// component, which is no number. Each component is an optional sign and decimal digits (leading zeros allowed)
// within the signed 32-bit range.
class tVersionNumber
{
public:
    // Raises eVersionException "Invalid version no." for a component that is no number and for a text without
    // any component (empty, or blanks only).
    explicit tVersionNumber(const QString &pVersion);

    // The text exactly as given, blanks, line ends and leading zeros included.
    const QString &Version() const { return mVersion; }
    const QList<std::int32_t> &VersionList() const { return mVersionList; }
    // All components but the last, without leading zeros, joined by "."; empty with fewer than two components.
    QString VersionShort() const;

    // -1 when this version is older than pOther, 0 when equal, +1 when newer. Raises eVersionException
    // "Incompatible version no." when the component counts differ: 2.3.1 against 2.3.1.0 is not padded.
    std::int8_t CompareTo(const tVersionNumber &pOther) const;

private:
    QString mVersion;
    QList<std::int32_t> mVersionList;
};
