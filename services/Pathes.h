#pragma once

#include "core/Exception.h"

#include <QMutex>
#include <QString>

#include <array>
#include <optional>

// Failures of tPathes: a folder that cannot be created or named.
class ePathes : public eException
{
public:
    using eException::eException;
};

enum tKnownFolder { kfCommonApp, kfLocalApp, kfProgramApp, kfCommonDesktop, kfLocalDesktop, kfLocalTemp };

// The application's standard folders and file names in them. On this platform the desktop's standard folders
// (XDG, through QStandardPaths) stand in for the shell folders:
//   shared application data  the first system-wide data folder ($XDG_DATA_DIRS, e.g. /usr/local/share) that
//                            exists, that this process may write to and that no other user can change (owned by
//                            this user or root, not writable by group or others); otherwise, as for an ordinary user,
//                            the user's data folder. A folder shared by all users and writable by each of them
//                            does not exist on Linux, so a normal user shares with nobody but remains able to
//                            write the default log file.
//   local application data   the user's data folder ($XDG_DATA_HOME, ~/.local/share)
//   program files            the folder of the executable
//   shared and user desktop  the user's desktop folder ($XDG_DESKTOP_DIR, ~/Desktop); there is no shared one
//   temporary folder         $TMPDIR or /tmp
// Paths use "/" and never end in one. Folders below the system folders (vendor, application) are created on
// first use. All members may be called from any thread.
class tPathes
{
public:
    // pExecutablePath: the program file the application name and the default file names are taken from;
    // empty means the running executable.
    explicit tPathes(const QString &pExecutablePath = QString());

    QString Vendor() const;
    // Trims the value and forgets every folder computed so far.
    void SetVendor(const QString &pVendor);
    // true (default): a folder is computed and created on first use, then remembered; false: every read computes
    // it and makes sure it exists again.
    bool CheckPathOnlyOnFirstCall() const;
    void SetCheckPathOnlyOnFirstCall(bool pValue);

    QString CommonVELK();
    QString CommonApp();
    QString LocalVELK();
    QString LocalApp();
    QString ProgramFiles();
    QString ProgramVELK();
    QString ProgramApp();
    QString CommonDesktop();
    QString LocalDesktop();
    QString LocalTemp();

    // pFileOrExt trimmed; empty means ".ini"; a text starting with "." is an extension that replaces the one of
    // the executable's file name. Returns the known folder, "/", and the file name; creates the folder where the
    // folder's own rule says so.
    QString Filename(tKnownFolder pKnownFolder, const QString &pFileOrExt);

    // The executable's name without folder and extension, trimmed; a name of more than four characters that
    // starts with S and four digits is cut to those five characters.
    QString ApplicationName() const;
    QString ExecutablePath() const { return mExecutablePath; }

private:
    enum tSlot { sCommonVELK, sCommonApp, sLocalVELK, sLocalApp, sProgramFiles, sProgramVELK, sProgramApp,
                 sCommonDesktop, sLocalDesktop, sSlotCount };

    QString Folder(tSlot pSlot);
    QString Compute(tSlot pSlot, const QString &pVendorPart);
    QString VendorPart() const;

    const QString mExecutablePath;
    mutable QMutex mLock;
    QString mVendor;
    bool mCheckPathOnlyOnFirstCall = true;
    std::array<std::optional<QString>, sSlotCount> mCache;
};
