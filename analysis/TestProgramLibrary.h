#pragma once

#include "analysis/TestProgram.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The test programs there are to choose from: those the program ships in its resources, those of a folder a team
// shares (named by a setting, or by VELKQVT_TEST_PROGRAMS), and the user's own in
// ~/.local/share/velk-qvt/test-programs/. A program of a later folder with the id of one before it replaces it, so a
// company corrects a shipped figure with a file of its own. A file that is not a program (bad JSON, an unknown
// version, a wrong key) is left out whole and told with its line and column.
class tTestProgramLibrary
{
    Q_DECLARE_TR_FUNCTIONS(tTestProgramLibrary)

public:
    // The environment variable that names the shared folder (it wins over the setting).
    static constexpr char cSharedFolderVariable[] = "VELKQVT_TEST_PROGRAMS";

    // The shipped programs, then those of pSharedFolder (empty: none), then the user's.
    static tTestProgramLibrary Load(const QString &pSharedFolder);
    // The programs of the given folders in this order, after the shipped ones (for tests).
    static tTestProgramLibrary LoadFolders(const QStringList &pFolders);

    // The user's own folder.
    static QString UserFolder();
    // The shared folder: VELKQVT_TEST_PROGRAMS where it is set, else pSetting.
    static QString SharedFolder(const QString &pSetting);

    const QList<std::shared_ptr<const tTestProgram>> &Programs() const { return mPrograms; }
    // The program with pId, or nullptr.
    std::shared_ptr<const tTestProgram> Find(const QString &pId) const;
    // Why files were left out: one line each, with the file's name, line and column.
    const QStringList &Errors() const { return mErrors; }

private:
    void Add(const QString &pFolder);

    QList<std::shared_ptr<const tTestProgram>> mPrograms;
    QStringList mErrors;
};
