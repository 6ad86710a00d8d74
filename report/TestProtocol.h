#pragma once

#include "analysis/TestEvaluation.h"
#include "archive/LogArchive.h"
#include "export/LogHeaderInfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPageSize>
#include <QString>

#include <optional>

class QPagedPaintDevice;
class tLogValueLists;

// Who the test was done for and by, as the protocol names them.
struct tProtocolParties
{
    QString Company;
    QString Technician;
    QString Customer;
    QString Site;
    QString Object;
};

// Everything a test protocol shows: the parties, the instrument and its log, the evaluated period and what proves
// the data's origin (the SHA-256 of the raw records as the archive keeps them).
struct tProtocolData
{
    tProtocolParties Parties;
    tArchivedInstrument Instrument;
    int LogNumber = 0;          // 0: a recording of the live values, which has none
    tLogHeaderInfo Header;
    const tLogValueLists *Lists = nullptr; // not owned
    tTestSettings Settings;
    tTestEvaluation Evaluation;
    QByteArray Sha256;          // hex
    QString ProgramVersion;
    QDateTime Created;
    // The value table of the period, thinned to one row per step.
    bool ValueTable = false;
    double TableStepSeconds = 60;
    // Unset: A4, or Letter where the locale measures in US units.
    std::optional<QPageSize> PageSize;
};

// The PDF protocol of a test period, in the language of the interface: title and test type, parties, instrument,
// log header, period, figures and verdicts, the chart of the whole log with the period marked (as vectors, one
// stroke per column as on the screen), optionally the value table, lines for place, date and signature; the hash,
// the program version and the creation time in every page's footer with "page / pages".
class tTestProtocol
{
    Q_DECLARE_TR_FUNCTIONS(tTestProtocol)

public:
    // Writes the protocol to pFile: into a temporary file in the same folder, renamed once complete, so a failure
    // leaves no half-written file. Raises eException with a message that names the file.
    static void WritePdf(const QString &pFile, const tProtocolData &pData);
    // Paints the protocol onto a paged device (a PDF writer or a printer); the number of pages.
    static int Paint(QPagedPaintDevice &pDevice, const tProtocolData &pData);
    static QPageSize DefaultPageSize();
    // "Druckprüfung", "SF6-Dichtheitsprüfung", "Auswertung eines Logs".
    static QString TestType(const tProtocolData &pData);
};
