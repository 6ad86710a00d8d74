#pragma once

#include "analysis/TestEvaluation.h"
#include "archive/LogArchive.h"
#include "export/LogHeaderInfo.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QPageSize>
#include <QString>

#include <optional>

class QIODevice;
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

// Where a log came from, as its protocol names it: the instrument, the log's number on it (0: a recording of the
// live values, which has none), and the archive's entry that keeps it with the digest of the whole raw log (hex).
struct tProtocolOrigin
{
    tArchivedInstrument Instrument;
    int LogNumber = 0;
    QByteArray Sha256;
    qint64 ArchiveId = 0;       // 0: not in the archive, whose digest then nobody can check
    bool DigestRenewed = false; // the archive computed the digest when it took the new format on
};

// The file of the log's values written beside a protocol (the export's CSV): what the customer checks the
// protocol's figures against, by its SHA-256 (what sha256sum prints for it).
struct tProtocolEvidence
{
    QString FileName; // its name, without the folder
    QByteArray Sha256; // hex
};

// The instrument's last calibration check as the log archive keeps it: what the protocol names where the instrument
// tells no calibration date.
struct tProtocolCalibrationCheck
{
    QDate Date;          // the day of the check, local time
    QString Certificate; // the certificate's number
};

// Everything a test protocol shows: the parties, the instrument and its log, the evaluated period and what proves
// the data's origin: the archive's entry of the log, and the file of its values beside the protocol.
struct tProtocolData
{
    tProtocolParties Parties;
    tArchivedInstrument Instrument;
    int LogNumber = 0;          // 0: a recording of the live values, which has none
    tLogHeaderInfo Header;
    const tLogValueLists *Lists = nullptr; // not owned
    tTestEvaluation Evaluation;
    // The archive's entry of the log and its digest; a digest is printed only with the entry that can check it.
    qint64 ArchiveId = 0;
    QByteArray Sha256;          // hex
    bool DigestRenewed = false;
    // The CSV of the values written beside the protocol; none: the protocol says that no such file was written.
    std::optional<tProtocolEvidence> Evidence;
    // The instrument's last calibration check in the archive, where the log tells no calibration date.
    std::optional<tProtocolCalibrationCheck> CalibrationCheck;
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
// stroke per column as on the screen), optionally the value table, the evidence of the data (the archive's entry,
// the file of the values and their digests), lines for place, date and signature; the digest a reader can check,
// the program version and the creation time in every page's footer with "page / pages". Times of the log are the
// instrument's wall-clock times in the language's style; the creation time is the local time with its zone.
class tTestProtocol
{
    Q_DECLARE_TR_FUNCTIONS(tTestProtocol)

public:
    // The protocol of an evaluated period of a log, made now by this version of the program: what the window and
    // the command line start from before the value table and the page size are chosen. pLists is not copied.
    static tProtocolData Data(const tProtocolParties &pParties, const tProtocolOrigin &pOrigin,
                              const tLogHeaderInfo &pHeader, const tLogValueLists &pLists,
                              const tTestEvaluation &pEvaluation);
    // Writes the protocol to pFile: into a temporary file in the same folder, renamed once complete, so a failure
    // leaves no half-written file. Raises eException with a message that names the file.
    static void WritePdf(const QString &pFile, const tProtocolData &pData);
    // The protocol's PDF file as bytes (what the archive keeps). Raises eException.
    static QByteArray PdfBytes(const tProtocolData &pData);
    // The file of the values that goes beside the protocol pPdfFile: the same name with ".csv" for ".pdf".
    static QString EvidenceFileName(const QString &pPdfFile);
    // Paints the protocol onto a paged device (a PDF writer or a printer); the number of pages.
    static int Paint(QPagedPaintDevice &pDevice, const tProtocolData &pData);
    static QPageSize DefaultPageSize();

    // Where the log tells no calibration date: the latest calibration check the archive keeps of the instrument (its
    // family and serial number) into pData.CalibrationCheck. Raises eArchiveError.
    static void LookUpCalibration(tProtocolData &pData, tLogArchive &pArchive);

    // What the protocol of a test program must carry and pData leaves empty, each by its name on the protocol (the
    // tester, the serial number, a text the program asks for): a rule book's protocol is not written without it.
    static QStringList MissingFields(const tProtocolData &pData);
    // The name a field of the protocol has on it ("technician": "Prüfer").
    static QString FieldLabel(const QString &pField, const tTestEvaluation &pEvaluation);
private:
    // Paints the protocol as a PDF file into pDevice.
    static void Render(QIODevice &pDevice, const tProtocolData &pData);
};
