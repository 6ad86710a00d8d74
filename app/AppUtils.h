#pragma once

#include "core/DateTime.h"

#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;

// The application's utility object: one instance for the whole run. It knows the program's version and build
// date, and it holds the single-instance lock, so that a technician who starts the program a second time gets the
// window that is already open instead of a second one fighting for the same COM port.
class tAppUtils : public QObject
{
    Q_OBJECT

public:
    // The restore request a second start sends to the first: message 0x463 with the system command "restore".
    static constexpr quint32 WM_RESTORE_REQUEST = 0x463;
    static constexpr quint32 SC_RESTORE = 0xF120;
    // The first instance's answer to a restore request, and how long a second start waits for it.
    static constexpr char cRestoreConfirmation = 0x06;
    static constexpr int cConfirmationWaitMs = 3000;

    tAppUtils();
    ~tAppUtils() override;

    // Single-instance check. The first instance of pName takes the lock (a lock file in the user's runtime folder)
    // and listens for restore requests; a later one sends the first its restore request and gets false.
    // A name that is no identifier (letter or underscore, then letters, digits, underscores) throws eException.
    // A later one that gets no confirmation from the first (stuck or stopped) gets false as well, and
    // OtherInstanceSilent tells it, so the user learns why no window appears.
    bool IsFirstInstance(const QString &pName);
    bool OtherInstanceSilent() const { return mOtherInstanceSilent; }
    static QString OtherInstanceSilentText();

    // File version of the program, "1.0.0.0"; "(Keine Versionsinfo)" when the build carries none.
    QString VersionText() const { return FVersionText; }
    // Last modification of the executable, local time, to two seconds; 0 when the file cannot be found.
    tDateTime BuildDate() const { return FBuildDate; }

    // Folder of the lock file and the rendezvous socket: $XDG_RUNTIME_DIR (or Qt's fallback for it).
    static QString RuntimeFolder();

    static bool IsValidIdentifier(const QString &pName);

signals:
    // A second start asked for the window: restore it from the minimised state and bring it to the front.
    void RestoreRequested();

private:
    void ReadVersionInformation();

    QString FVersionText;
    bool mOtherInstanceSilent = false;
    tDateTime FBuildDate = 0;
    std::unique_ptr<QLockFile> mLock;
    QLocalServer *mServer = nullptr;
};
