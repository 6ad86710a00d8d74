#pragma once

#include "core/Exception.h"
#include "cli/CliText.h"

// Standard output did not take what was written to it (the disk is full, the file size limit, a descriptor that
// is closed or read-only): the command ends with this and exit status 1, never with a result cut short that looks
// complete. Raised by tCliOutput; whoever writes a result that is useless when cut (a CSV) names it, so the user
// learns that what arrived is incomplete.
//
//   cannot write to standard output: The disk is full.
//   cannot write to standard output, the CSV is incomplete: The disk is full.
class eCliOutputError : public eException
{
public:
    explicit eCliOutputError(QString pReason, QString pCut = {})
        : eException(pCut.isEmpty() ? CliText::tr("cannot write to standard output: %1").arg(pReason)
                                    : CliText::tr("cannot write to standard output, %1 is incomplete: %2")
                                          .arg(pCut, pReason)),
          mReason(std::move(pReason))
    {
    }

    // The same failure, naming the result it cut short ("the CSV").
    eCliOutputError Cutting(const QString &pWhat) const { return eCliOutputError(mReason, pWhat); }

private:
    QString mReason;
};
