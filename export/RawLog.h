#pragma once

#include "export/LogHeaderInfo.h"
#include "export/LogRecords.h"
#include "export/LogValueLists.h"
#include "hardware/devices/Customization.h"

#include <QByteArray>

// Where a log's bytes come from: a download of a log the instrument stored, a recording of the live values or a file
// imported (whose header and records are the recording's own, see RecordedLog).
enum class tLogOrigin
{
    Download,
    Recording,
    Imported // another logger's values, or a CSV file, read from a file (kept as a recording is)
};

// A downloaded log as it came from the instrument: the family, the header answer and the value records, each as
// received. Everything the logger page shows and the CSV export writes is rebuilt from these bytes by the same code
// the download runs, so a log kept in this form gives the same value list, chart and file again.
struct tRawLog
{
    tDevice Family = tDevice::Tesmo;
    QByteArray Header;
    tLogRecords Records;
    tLogOrigin Origin = tLogOrigin::Download;

    // Rebuilds the header as the logger page shows it and the measured-value lists (emptied first) from the bytes.
    // A header that does not decode raises eConvertError, records that do not make a log eException.
    void Rebuild(tLogHeaderInfo &pHeader, tLogValueLists &pLists) const;

    // The digest of the whole log (SHA-256 as hex): what the archive keeps to tell a stored log unchanged and the
    // test protocol names. It covers everything the values are rebuilt from, so that no byte of it can change what
    // the log says unseen: the family and the origin (as their codes), the header and the records, each part
    // after its length:
    //   SHA-256( family code "\n" origin code "\n" | header length (8 bytes, big-endian) | header | records )
    QByteArray Digest() const;
    // The digests of the two parts alone (SHA-256 as hex): which of them changed, when the whole one no longer fits.
    QByteArray HeaderDigest() const;
    QByteArray RecordsDigest() const;

    // How the archive and the command line name an origin: "download", "recording", "imported".
    static QString OriginCode(tLogOrigin pOrigin);
};
