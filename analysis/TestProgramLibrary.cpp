#include "analysis/TestProgramLibrary.h"

#include "core/EndRequested.h"
#include "core/InputFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitProgramResources()
{
    Q_INIT_RESOURCE(test_programs);
}

namespace
{
// A program file comes from a folder of the user's or a team's; a pipe put there must not hold the program.
constexpr int cReadTimeoutMs = 2000;
// Files a folder may offer: more is no folder of programs.
constexpr qsizetype cMaxFiles = 500;
} // namespace

QString tTestProgramLibrary::UserFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/velk-qvt/test-programs");
}

QString tTestProgramLibrary::SharedFolder(const QString &pSetting)
{
    const QString variable = qEnvironmentVariable(cSharedFolderVariable);
    return variable.isEmpty() ? pSetting : variable;
}

tTestProgramLibrary tTestProgramLibrary::Load(const QString &pSharedFolder)
{
    QStringList folders;
    if (!pSharedFolder.isEmpty())
        folders << pSharedFolder;
    folders << UserFolder();
    return LoadFolders(folders);
}

tTestProgramLibrary tTestProgramLibrary::LoadFolders(const QStringList &pFolders)
{
    static const bool initialised = [] {
        InitProgramResources();
        return true;
    }();
    Q_UNUSED(initialised);
    tTestProgramLibrary library;
    library.Add(QStringLiteral(":/test-programs"));
    for (const QString &folder : pFolders)
        library.Add(folder);
    std::stable_sort(library.mPrograms.begin(), library.mPrograms.end(),
                     [](const auto &pFirst, const auto &pSecond) { return pFirst->Id < pSecond->Id; });
    return library;
}

void tTestProgramLibrary::Add(const QString &pFolder)
{
    const bool shipped = pFolder.startsWith(QLatin1Char(':'));
    const QDir folder(pFolder);
    if (!folder.exists())
        return;
    const QStringList names = folder.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Readable, QDir::Name);
    if (names.size() > cMaxFiles) {
        mErrors << tr("%1: mehr als %2 Dateien; der Ordner wird nicht gelesen").arg(pFolder).arg(cMaxFiles);
        return;
    }
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        try {
            QByteArray bytes;
            if (shipped) {
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly))
                    throw eException(file.errorString());
                bytes = file.readAll();
            } else {
                bytes = tInputFile::Read(path, tTestProgram::cMaxFileBytes, cReadTimeoutMs);
            }
            tTestProgram read = tTestProgram::Read(bytes, shipped ? name : path);
            read.Origin = shipped ? QStringLiteral("resource") : path;
            auto program = std::make_shared<const tTestProgram>(std::move(read));
            const auto same = std::find_if(mPrograms.begin(), mPrograms.end(),
                                           [&](const auto &pOther) { return pOther->Id == program->Id; });
            if (same != mPrograms.end())
                *same = program;
            else
                mPrograms.append(program);
        } catch (const eEndRequested &) {
            throw;
        } catch (const eTestProgramError &error) {
            mErrors << error.Message();
        } catch (const eException &error) {
            mErrors << tr("%1: kann nicht gelesen werden (%2)").arg(path, error.Message());
        }
    }
}

std::shared_ptr<const tTestProgram> tTestProgramLibrary::Find(const QString &pId) const
{
    for (const auto &program : mPrograms)
        if (program->Id == pId)
            return program;
    return nullptr;
}
