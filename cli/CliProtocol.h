#pragma once

#include "report/KeptProtocols.h"
#include "report/TestProtocol.h"

#include <QList>
#include <QString>

#include <optional>

class tCliArguments;
struct tCliOption;

// The PDF protocol as "report" and "test run" write it: the parties from the options, and the protocol of an
// archived log kept in the archive.
namespace CliProtocol {

// The options that name the parties (--company, --technician, --customer, --site, --object).
QList<tCliOption> PartyOptions();
// The parties the options name; eCliUsageError for a name longer than a line of the order block.
tProtocolParties Parties(const tCliArguments &pArguments);
// Where the log tells no calibration date: the instrument's last calibration check from the archive into pData. An
// archive that cannot be read is told, and the protocol says the date is not known; a switched-off one has none.
void LookUpCalibration(tProtocolData &pData);
// Writes the protocol of an archived log as the archive keeps it: the same protocol made before is that file again,
// byte for byte; a new one is kept first. An archive that cannot keep it is told, and the file is written all the
// same.
std::optional<tKeptProtocol> WriteKept(const QString &pFile, const tProtocolData &pData);

} // namespace CliProtocol
