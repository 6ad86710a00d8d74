#pragma once

#include "analysis/CalibrationRecord.h"

class tCliContext;

// What becomes of a finished calibration check on the command line: kept in the log archive with its certificate
// (the number made there), and the certificate written to --certificate FILE.
namespace CliCalibration {
// Keeps pRecord (the archive switched off or failing is told on standard error, and the certificate gets a number of
// the moment); the certificate's number.
QString Keep(tCliContext &pContext, const tCalibrationRecord &pRecord);
} // namespace CliCalibration
