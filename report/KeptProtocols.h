#pragma once

#include "report/TestProtocol.h"

#include <QByteArray>
#include <QDateTime>
#include <QCoreApplication>
#include <QString>

class tLogArchive;

// A protocol as the archive keeps it: the PDF to hand out and what the journal says of it.
struct tKeptProtocol
{
    qint64 Id = 0;       // the archive's entry of the protocol
    qint64 Replaces = 0; // the protocol of the same log it replaces (0: none)
    // The same protocol was made before: Pdf is the file kept then, byte for byte.
    bool MadeBefore = false;
    QByteArray Pdf;
    QByteArray Sha256; // of Pdf, hex
    // When the kept protocol was made, as its footer says (a printed copy of it is painted with this time).
    QDateTime MadeAt;
};

// The archive keeps every PDF protocol of an archived log with its digest. A protocol made again that says the same
// (the log, the period and its figures, the parties, the options, the language and the program's version: all but
// the moment it is made) is the file kept before, byte for byte, and the journal records that it was handed out
// again; one that says something else is kept as a new entry that names the one it replaces, the newest of the same
// log.
class tKeptProtocols
{
    Q_DECLARE_TR_FUNCTIONS(tKeptProtocols)

public:
    // The digest (hex) of what the protocol pData says.
    static QByteArray Key(const tProtocolData &pData);

    // Keeps pPdf, made from pData (a log of the archive: pData.ArchiveId), in pArchive, unless the same protocol is
    // kept already and still matches its digest; journals either. pFileName: the file's name without its folder, empty
    // for a printed protocol. Raises eArchiveError.
    static tKeptProtocol Keep(tLogArchive &pArchive, const tProtocolData &pData, const QByteArray &pPdf,
                              const QString &pFileName);
};
