#include "cli/CliProtocol.h"

#include "cli/CliArchive.h"
#include "cli/CliArguments.h"
#include "cli/CliOutput.h"
#include "cli/CliUsageError.h"
#include "archive/ProgramArchive.h"
#include "core/OutputFile.h"
#include "cli/CliText.h"

#include <QFileInfo>

namespace {

// A line of the protocol's order block: a name, not a text of pages.
QString Party(const tCliArguments &pArguments, const QString &pOption)
{
    constexpr int cLongest = 200;
    const QString text = pArguments.Value(pOption);
    if (text.size() > cLongest)
        throw eCliUsageError(CliText::tr("--%1: at most %2 characters").arg(pOption).arg(cLongest));
    return text;
}

} // namespace

QList<tCliOption> CliProtocol::PartyOptions()
{
    return {
        {QStringLiteral("company"), QStringLiteral("TEXT"), CliText::tr("PDF: company")},
        {QStringLiteral("technician"), QStringLiteral("TEXT"), CliText::tr("PDF: technician")},
        {QStringLiteral("customer"), QStringLiteral("TEXT"), CliText::tr("PDF: customer")},
        {QStringLiteral("site"), QStringLiteral("TEXT"), CliText::tr("PDF: site")},
        {QStringLiteral("object"), QStringLiteral("TEXT"), CliText::tr("PDF: test object")},
    };
}

tProtocolParties CliProtocol::Parties(const tCliArguments &pArguments)
{
    return {Party(pArguments, QStringLiteral("company")), Party(pArguments, QStringLiteral("technician")),
            Party(pArguments, QStringLiteral("customer")), Party(pArguments, QStringLiteral("site")),
            Party(pArguments, QStringLiteral("object"))};
}

void CliProtocol::LookUpCalibration(tProtocolData &pData)
{
    if (pData.Header.CalDate > 0)
        return;
    try {
        if (const std::unique_ptr<tLogArchive> archive = ProgramArchive::Open(tArchiveAccess::Read))
            tTestProtocol::LookUpCalibration(pData, *archive);
    } catch (const eException &error) {
        tCliOutput::ErrorLine(CliText::tr("velk-qvt-cli: the calibration checks in the archive cannot be read: %1")
                                  .arg(error.Message()));
    }
}

std::optional<tKeptProtocol> CliProtocol::WriteKept(const QString &pFile, const tProtocolData &pData)
{
    QByteArray pdf = tTestProtocol::PdfBytes(pData);
    std::optional<tKeptProtocol> kept;
    try {
        kept = tKeptProtocols::Keep(*tCliArchive::OpenForCommand(tArchiveAccess::Write), pData, pdf,
                                    QFileInfo(pFile).fileName());
        pdf = kept->Pdf;
    } catch (const eException &error) {
        tCliOutput::ErrorLine(CliText::tr("the protocol is not kept in the archive: %1").arg(error.Message()));
    }
    tOutputFile::WriteWhole(pFile, pdf);
    return kept;
}
