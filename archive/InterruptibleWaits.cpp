#include "archive/InterruptibleWaits.h"

#include "core/EndSignals.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include <libpq-fe.h>
#include <poll.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

// The PostgreSQL connections open now, each with what cancels its statement, and whether the thread that watches
// for the signal runs. Made once and never destroyed: that thread may look at it until the program's very end.
struct tRegistry
{
    std::mutex Mutex;
    std::vector<std::pair<QString, PGcancel *>> Cancels;
    bool Watching = false;
};
tRegistry &Registry()
{
    static tRegistry *registry = new tRegistry;
    return *registry;
}

// Waits for the signal's byte, then cancels the statements under way; the program's later statements (putting away
// what it has on the way out) run as usual.
void Watch(int pWake)
{
    pollfd wake{pWake, POLLIN, 0};
    while (::poll(&wake, 1, -1) < 0) {
    }
    ::close(pWake);
    // The descriptor went away without a signal (the handling was uninstalled): nothing to cancel.
    if (tEndSignals::Received() == 0)
        return;
    tRegistry &registry = Registry();
    const std::lock_guard lock(registry.Mutex);
    for (const auto &[name, cancel] : registry.Cancels) {
        char error[256];
        PQcancel(cancel, error, sizeof error);
    }
}

// SQLite's wait for a lock (pSeconds at most), left at once when a signal comes during it. A program that goes on
// after the signal to put away what it has (a recording's archive copy) still waits as usual. A thread waits for
// one lock at a time, so the wait's start is the thread's.
thread_local std::chrono::steady_clock::time_point gWaitStart;
thread_local bool gSignalBefore = false;

int SqliteBusy(void *pSeconds, int pTries)
{
    if (pTries == 0) {
        gWaitStart = std::chrono::steady_clock::now();
        gSignalBefore = InterruptibleWaits::Interrupted();
    }
    const auto left = [] { return InterruptibleWaits::Interrupted() && !gSignalBefore; };
    if (left() || std::chrono::steady_clock::now() - gWaitStart >= std::chrono::seconds(reinterpret_cast<std::intptr_t>(pSeconds)))
        return 0;
    // Woken by the signal's byte; otherwise the lock is tried again after a moment, as SQLite's own wait does.
    pollfd wake{gSignalBefore ? -1 : tEndSignals::WakeDescriptor(), POLLIN, 0};
    ::poll(&wake, wake.fd >= 0 ? 1 : 0, 20);
    return left() ? 0 : 1;
}

// The engine's own handle of a connection, by the name Qt's driver gives its type.
template <class tHandle>
tHandle *HandleOf(const QSqlDatabase &pDatabase, std::initializer_list<const char *> pTypeNames)
{
    const QVariant handle = pDatabase.driver() ? pDatabase.driver()->handle() : QVariant();
    if (!handle.isValid())
        return nullptr;
    for (const char *name : pTypeNames)
        if (qstrcmp(handle.typeName(), name) == 0)
            return *static_cast<tHandle *const *>(handle.constData());
    return nullptr;
}

} // namespace

void InterruptibleWaits::Attach(const QSqlDatabase &pDatabase, int pWaitSeconds)
{
    if (sqlite3 *sqlite = HandleOf<sqlite3>(pDatabase, {"sqlite3*"})) {
        sqlite3_busy_handler(sqlite, SqliteBusy, reinterpret_cast<void *>(std::intptr_t(pWaitSeconds)));
        return;
    }
    PGconn *connection = HandleOf<PGconn>(pDatabase, {"pg_conn*", "PGconn*"});
    if (!connection)
        return;
    tRegistry &registry = Registry();
    const std::lock_guard lock(registry.Mutex);
    if (PGcancel *cancel = PQgetCancel(connection))
        registry.Cancels.emplace_back(pDatabase.connectionName(), cancel);
    if (!registry.Watching && tEndSignals::WakeDescriptor() >= 0) {
        const int wake = ::dup(tEndSignals::WakeDescriptor());
        if (wake >= 0) {
            registry.Watching = true;
            std::thread(Watch, wake).detach();
        }
    }
}

void InterruptibleWaits::Detach(const QSqlDatabase &pDatabase)
{
    tRegistry &registry = Registry();
    const std::lock_guard lock(registry.Mutex);
    for (auto it = registry.Cancels.begin(); it != registry.Cancels.end(); ++it)
        if (it->first == pDatabase.connectionName()) {
            PQfreeCancel(it->second);
            registry.Cancels.erase(it);
            return;
        }
}

bool InterruptibleWaits::Interrupted()
{
    return tEndSignals::Received() != 0;
}
