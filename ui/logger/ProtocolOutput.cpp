#include "ui/logger/ProtocolOutput.h"

#include "archive/ArchiveWorker.h"
#include "archive/ProgramArchive.h"
#include "core/OutputFile.h"
#include "export/CsvWriter.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/WaitCursor.h"
#include "ui/logger/FrmProtocol.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

tProtocolOutput::tPrintDialogHook gPrintDialogHook;

} // namespace

void tProtocolOutput::SetPrintDialogHook(tPrintDialogHook pHook)
{
    gPrintDialogHook = std::move(pHook);
}

std::optional<tKeptProtocol> tProtocolOutput::Keep(QWidget *pParent, const tProtocolData &pData, const QByteArray &pPdf,
                                                   const QString &pFileName)
{
    try {
        const tArchiveLocation location = ProgramArchive::Location();
        if (location.Kind == tArchiveLocation::Off)
            return std::nullopt;
        std::optional<tKeptProtocol> kept;
        ProgramArchive::Worker().Call(location, tArchiveAccess::Write, [&](tLogArchive &pArchive) {
            kept = tKeptProtocols::Keep(pArchive, pData, pPdf, pFileName);
        });
        return kept;
    } catch (const eException &error) {
        ShowMessage(pParent, tr("Das Protokoll wurde nicht im Archiv abgelegt: %1").arg(error.Message()));
    }
    return std::nullopt;
}

bool tProtocolOutput::WriteEvidence(const QString &pFile, tProtocolData &pData, QString &pError)
{
    try {
        tWaitCursor wait;
        // As the logger page's export writes it with the dialog's defaults, so the file reads as every CSV of a log.
        const QByteArray digest = tCsvWriter::Export(pFile, *pData.Lists, tCsvExportSettings::Defaults());
        pData.Evidence = tProtocolEvidence{QFileInfo(pFile).fileName(), digest};
        return true;
    } catch (const std::exception &error) {
        pError = QString::fromUtf8(error.what());
    }
    return false;
}

bool tProtocolOutput::WriteProtocol(QWidget *pParent, const QString &pFile, const tProtocolData &pData, QString &pError)
{
    try {
        tWaitCursor wait;
        if (pData.ArchiveId <= 0) {
            tTestProtocol::WritePdf(pFile, pData);
            return true;
        }
        // The protocol of an archived log is kept there: the same protocol made before is that file again.
        QByteArray pdf = tTestProtocol::PdfBytes(pData);
        if (const std::optional<tKeptProtocol> kept = Keep(pParent, pData, pdf, QFileInfo(pFile).fileName()))
            pdf = kept->Pdf;
        tOutputFile::WriteWhole(pFile, pdf);
        return true;
    } catch (const std::exception &error) {
        pError = QString::fromUtf8(error.what());
    }
    return false;
}

void tProtocolOutput::Print(QWidget *pParent, QPrinter &pPrinter, tProtocolData &pData)
{
    tWaitCursor wait;
    // Kept as a PDF too; the same protocol printed again carries the time it was first made.
    if (pData.ArchiveId > 0)
        if (const std::optional<tKeptProtocol> kept = Keep(pParent, pData, tTestProtocol::PdfBytes(pData), QString());
            kept && kept->MadeBefore)
            pData.Created = kept->MadeAt.toLocalTime();
    tTestProtocol::Paint(pPrinter, pData);
}

void tProtocolOutput::LookUpCalibration(QWidget *pParent, tProtocolData &pData)
{
    if (pData.Header.CalDate > 0)
        return;
    try {
        const tArchiveLocation location = ProgramArchive::Location();
        if (location.Kind == tArchiveLocation::Off)
            return;
        ProgramArchive::Worker().Call(location, tArchiveAccess::Read, [&](tLogArchive &pArchive) {
            tTestProtocol::LookUpCalibration(pData, pArchive);
        });
    } catch (const eException &error) {
        ShowMessage(pParent, tr("Die Kalibrierprüfungen im Archiv können nicht gelesen werden: %1").arg(error.Message()));
    }
}

bool tProtocolOutput::Deliver(QWidget *pParent, const TfrmProtocol &pDialog, tProtocolData &pData,
                              const QString &pProposedName)
{
    if (pDialog.Action() == TfrmProtocol::Cancel)
        return false;
    pData.Parties = pDialog.Parties();
    pData.ValueTable = pDialog.ValueTable();
    pData.TableStepSeconds = pDialog.TableStepSeconds();
    LookUpCalibration(pParent, pData);
    // A rule book's protocol is complete or not made: what it lacks is named first.
    if (const QStringList missing = tTestProtocol::MissingFields(pData); !missing.isEmpty()) {
        ShowMessage(pParent,
                    tr("Das Protokoll des Prüfprogramms verlangt noch: %1").arg(missing.join(QStringLiteral(", "))));
        return false;
    }
    if (pDialog.Action() == TfrmProtocol::Print) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageSize(pData.PageSize.value_or(tTestProtocol::DefaultPageSize()));
        if (gPrintDialogHook) {
            if (!gPrintDialogHook(printer))
                return false;
        } else {
            QPrintDialog print(&printer, pParent);
            if (print.exec() != QDialog::Accepted)
                return false;
        }
        try {
            Print(pParent, printer, pData);
            return true;
        } catch (const std::exception &error) {
            ShowErrorBox(pParent, tr("Das Protokoll wurde nicht gedruckt: %1").arg(QString::fromUtf8(error.what())));
        }
        return false;
    }
    const QString proposed =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(pProposedName);
    const QString file =
        QFileDialog::getSaveFileName(pParent, tr("Prüfprotokoll speichern"), proposed, tr("PDF-Dateien (*.pdf)"));
    if (file.isEmpty())
        return false;
    QString error;
    if (pDialog.WriteCsv()) {
        const QString csv = tTestProtocol::EvidenceFileName(file);
        // The file dialog asked about the PDF only.
        if (QFileInfo::exists(csv) &&
            !AskYesNo(pParent,
                      tr("%1 existiert bereits.\nSoll die Datei ersetzt werden?").arg(QFileInfo(csv).fileName()), false))
            return false;
        if (!WriteEvidence(csv, pData, error)) {
            ShowErrorBox(pParent, tr("Das Protokoll wurde nicht geschrieben: %1").arg(error));
            return false;
        }
    }
    if (!WriteProtocol(pParent, file, pData, error)) {
        ShowErrorBox(pParent, error);
        return false;
    }
    return true;
}
