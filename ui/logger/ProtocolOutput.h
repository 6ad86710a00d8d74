#pragma once

#include "report/KeptProtocols.h"
#include "report/TestProtocol.h"

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;
class TfrmProtocol;

// What a test protocol becomes once its dialog is answered, the one way for the logger page's test panel and the live
// test window: the dialog's parties and table taken, the last calibration check from the archive where the
// instrument tells no calibration date, what the program requires and the protocol lacks named (and nothing made), then
// printed on the printer the print dialog chose, or written as a PDF with the values' CSV beside it when asked. A
// protocol of an archived log is kept in the archive either way, and the same protocol made again is the one kept
// then. Both the printer and the PDF are painted by tTestProtocol, one layout.
class tProtocolOutput
{
    Q_DECLARE_TR_FUNCTIONS(tProtocolOutput)

public:
    // pProposedName: the PDF's file name the save dialog proposes (in the documents folder). False: nothing was made
    // (cancelled, lacking a field, or failed; told).
    static bool Deliver(QWidget *pParent, const TfrmProtocol &pDialog, tProtocolData &pData,
                        const QString &pProposedName);
    // Paints pData onto pPrinter, kept in the archive first where its log is (a protocol printed again carries the
    // time it was first made). Raises std::exception.
    static void Print(QWidget *pParent, QPrinter &pPrinter, tProtocolData &pData);
    // Writes the protocol to pFile; false and pError on failure. An archived log's protocol is kept in the archive
    // (pData.ArchiveId): the same protocol made before is written as it was kept, byte for byte.
    static bool WriteProtocol(QWidget *pParent, const QString &pFile, const tProtocolData &pData, QString &pError);
    // Writes the values of pData's log to pFile as the CSV beside its protocol and names it with its SHA-256 in
    // pData; false and pError on failure.
    static bool WriteEvidence(const QString &pFile, tProtocolData &pData, QString &pError);

    // Where the log tells no calibration date: the instrument's last calibration check from the program's archive
    // (none where it is off; one that cannot be read is told, and the protocol says the date is not known).
    static void LookUpCalibration(QWidget *pParent, tProtocolData &pData);

    // In place of the print dialog (the tests): gets the printer, true prints on it. Unset: Qt's print dialog.
    using tPrintDialogHook = std::function<bool(QPrinter &pPrinter)>;
    static void SetPrintDialogHook(tPrintDialogHook pHook);

private:
    // Keeps pPdf of pData in the program's archive, on its thread; none when the archive is off or failed (told).
    static std::optional<tKeptProtocol> Keep(QWidget *pParent, const tProtocolData &pData, const QByteArray &pPdf,
                                             const QString &pFileName);
};
