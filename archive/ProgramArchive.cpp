#include "archive/ProgramArchive.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
// The held archive lives as long as the application object: closed with it, while the database drivers are still
// there (a plain static would close it after them, at the program's very end).
class tArchiveHolder : public QObject
{
public:
    using QObject::QObject;
    std::unique_ptr<tLogArchive> Archive;
};
QPointer<tArchiveHolder> gHolder;

std::unique_ptr<tLogArchive> &HeldArchive()
{
    if (!gHolder)
        gHolder = new tArchiveHolder(QCoreApplication::instance());
    return gHolder->Archive;
}

bool SameLocation(const tArchiveLocation &pOne, const tArchiveLocation &pOther)
{
    return pOne.Describe() == pOther.Describe() && pOne.User == pOther.User;
}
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

tLogArchive *ProgramArchive::Held()
{
    const tArchiveLocation location = Location();
    std::unique_ptr<tLogArchive> &archive = HeldArchive();
    if (!archive || !SameLocation(archive->Location(), location))
        archive = Open(location, tArchiveAccess::Write);
    return archive.get();
}

void ProgramArchive::Forget()
{
    if (gHolder)
        gHolder->Archive.reset();
}
