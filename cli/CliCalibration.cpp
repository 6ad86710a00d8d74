#include "cli/CliCalibration.h"

#include "archive/ProgramArchive.h"
#include "cli/CliContext.h"
#include "cli/CliLanguage.h"
#include "cli/CliOutput.h"
#include "core/OutputFile.h"
#include "report/KeptCalibrations.h"
#include "services/ProgramVersion.h"
#include "cli/CliText.h"

QString CliCalibration::Keep(tCliContext &pContext, const tCalibrationRecord &pRecord)
{
    const QString file = pContext.Arguments().Value(QStringLiteral("certificate"));
    // The certificate in the language asked for, with its numbers, and the command line's lines with it.
    const CliLanguage::tReportLanguage language(CliLanguage::ReportLanguage(pContext.Arguments().Value(QStringLiteral("language"))));
    tCertificateData data;
    data.Record = pRecord;
    data.ProgramVersion = ProgramVersion::Display(ProgramVersion::Text());
    data.Created = QDateTime::currentDateTime();
    QString number;
    QByteArray pdf;
    try {
        std::unique_ptr<tLogArchive> archive = ProgramArchive::Open(tArchiveAccess::Write);
        if (!archive) {
            tCliOutput::ErrorLine(CliText::tr("not archived: the log archive is switched off"));
        } else {
            const tKeptCalibration kept = tKeptCalibrations::Keep(*archive, pRecord, [&](const QString &pNumber) {
                data.Number = pNumber;
                return tCalibrationCertificate::PdfBytes(data);
            });
            number = kept.Number;
            pdf = kept.Pdf;
            tCliOutput::ErrorLine(CliText::tr("kept in the log archive as calibration %1, certificate %2")
                                      .arg(kept.Id)
                                      .arg(kept.Number));
        }
    } catch (const eException &error) {
        tCliOutput::ErrorLine(CliText::tr("not archived: %1").arg(error.Message()));
    }
    if (number.isEmpty()) {
        // Without the archive the moment makes the number unique.
        number = tCalibrationCertificate::Number(pRecord.Instrument.Serial, pRecord.Finished.toUTC().date(),
                                                 pRecord.Finished.toUTC().time().msecsSinceStartOfDay() / 1000);
        data.Number = number;
        if (!file.isEmpty())
            pdf = tCalibrationCertificate::PdfBytes(data);
    }
    if (!file.isEmpty()) {
        tOutputFile::WriteWhole(file, pdf);
        tCliOutput::ErrorLine(CliText::tr("certificate %1 written to %2").arg(number, file));
    }
    return number;
}
