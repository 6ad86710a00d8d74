#include "archive/ProgramArchive.h"

#include "archive/ArchiveWorker.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
// The worker lives as long as the application object: ended with it, while the database drivers are still there (a
// plain static would end it after them, at the program's very end).
QPointer<tArchiveWorker> gWorker;
} // namespace

tArchiveLocation ProgramArchive::Location()
{
    QString error;
    const tArchiveLocation location = tArchiveLocation::Current(&error);
    if (!error.isEmpty())
        throw eArchiveLocationError(error);
    return location;
}

std::unique_ptr<tLogArchive> ProgramArchive::Open(const tArchiveLocation &pLocation, tArchiveAccess pAccess)
{
    if (pLocation.Kind == tArchiveLocation::Off)
        return nullptr;
    return std::make_unique<tLogArchive>(pLocation, pAccess);
}

std::unique_ptr<tLogArchive> ProgramArchive::Open(tArchiveAccess pAccess)
{
    return Open(Location(), pAccess);
}

tArchiveWorker &ProgramArchive::Worker()
{
    if (!gWorker)
        gWorker = new tArchiveWorker(QCoreApplication::instance());
    return *gWorker;
}
