#include "sim/SimTesmo.h"

#include "core/PortFolder.h"
#include "core/TickCounter.h"
#include "sim/PseudoTerminal.h"
#include "sim/SimCommandFramer.h"
#include "sim/SimTesmoInstrument.h"

#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

namespace {

// An answer on its way out.
struct tOutgoing
{
    tSimAnswer Answer;
    qint64 Produced = 0;      // bytes taken from the answer so far
    QByteArray Pending;       // taken but not yet written
    qint64 Sent = 0;
    qint64 DueMs = 0;
    int ChunkBytes = 0;
    int ChunkGapMs = 0;
    qint64 VanishAt = -1;
    qint64 LastProgressMs = 0;
    // > 0: the closing terminator goes out on its own, this much after the rest.
    int TerminatorApartMs = 0;
};

constexpr qint64 cPieceBytes = 64 * 1024;
// An answer nobody reads for this long (the program gave up on it and perhaps closed the port) is dropped,
// so the next session does not start with its remains.
constexpr qint64 cStalledMs = 8000;

} // namespace

class tSimTesmo::tServer
{
public:
    explicit tServer(const tSimTesmoState &pState) : mInstrument(pState) {}
    ~tServer() { Stop(); }

    bool Start();
    void Stop();
    void Serve();
    void Wake();

    mutable std::mutex mLock;
    mutable std::condition_variable mChanged;
    tSimTesmoInstrument mInstrument;
    QList<tSimTesmoFaults> mFaults;
    QList<QByteArray> mCommands;
    int mAnswersSent = 0;
    int mPublishedPort = 0;
    int mGapMs = 10;
    bool mRunning = false;
    bool mStopRequested = false;
    bool mVanishRequested = false;
    bool mVanished = false;
    QString mSlavePath;
    QString mErrorText;

    tPseudoTerminal mPty;      // used by the serving thread only while it runs
    int mWake = -1;
    std::thread mThread;

private:
    tSimCommandFramer mFramer;
    std::deque<tOutgoing> mOut;
    std::optional<QByteArray> mHeld;

    void Handle(const QByteArray &pCommand, qint64 pNow);
    void Enqueue(tSimAnswer pAnswer, const tSimTesmoFaults *pFault, qint64 pNow);
    // Writes what is due; returns true when the line is full and POLLOUT must be awaited. pWakeAt gets the time of
    // the next piece that waits for its moment.
    bool WriteDue(qint64 pNow, qint64 &pWakeAt);
    void DoVanish();
};

bool tSimTesmo::tServer::Start()
{
    Stop();
    std::lock_guard guard(mLock);
    if (!mPty.Open()) {
        mErrorText = mPty.ErrorText();
        return false;
    }
    mWake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (mWake < 0) {
        mErrorText = QStringLiteral("eventfd failed");
        mPty.Close();
        return false;
    }
    mSlavePath = mPty.SlavePath();
    mErrorText.clear();
    mStopRequested = mVanishRequested = mVanished = false;
    mFramer = tSimCommandFramer();
    mFramer.GapMs = mGapMs;
    mOut.clear();
    mHeld.reset();
    mRunning = true;
    mThread = std::thread([this] { Serve(); });
    return true;
}

void tSimTesmo::tServer::Stop()
{
    {
        std::lock_guard guard(mLock);
        if (!mThread.joinable())
            return;
        mStopRequested = true;
    }
    Wake();
    mThread.join();
    std::lock_guard guard(mLock);
    mPty.Close();
    ::close(mWake);
    mWake = -1;
    mRunning = false;
    if (mPublishedPort > 0)
        UnpublishPort(mPublishedPort, mSlavePath);
    mPublishedPort = 0;
    mChanged.notify_all();
}

void tSimTesmo::tServer::Wake()
{
    const std::uint64_t one = 1;
    if (mWake >= 0)
        [[maybe_unused]] const ssize_t n = ::write(mWake, &one, sizeof one);
}

void tSimTesmo::tServer::DoVanish()
{
    mOut.clear();
    mHeld.reset();
    mFramer.Clear();
    // Closed under the lock, so whoever sees the line gone and asks Vanished() gets true.
    std::lock_guard guard(mLock);
    mPty.Close();
    mVanished = true;
    mVanishRequested = false;
    // Like a USB instrument that is unplugged: its port is gone from the list.
    if (mPublishedPort > 0)
        UnpublishPort(mPublishedPort, mSlavePath);
    mPublishedPort = 0;
    mChanged.notify_all();
}

void tSimTesmo::tServer::Handle(const QByteArray &pCommand, qint64 pNow)
{
    tSimAnswer answer;
    std::optional<tSimTesmoFaults> fault;
    {
        std::lock_guard guard(mLock);
        answer = mInstrument.Execute(pCommand, pNow);
        for (qsizetype i = 0; i < mFaults.size(); ++i) {
            if (pCommand.startsWith(mFaults[i].CommandPrefix)) {
                fault = mFaults[i];
                if (!fault->Persistent)
                    mFaults.removeAt(i);
                break;
            }
        }
    }
    Enqueue(std::move(answer), fault ? &*fault : nullptr, pNow);
    // Logged last, so a test that waits for the command finds its answer already on its way.
    std::lock_guard guard(mLock);
    mCommands << pCommand;
    mChanged.notify_all();
}

void tSimTesmo::tServer::Enqueue(tSimAnswer pAnswer, const tSimTesmoFaults *pFault, qint64 pNow)
{
    tOutgoing out;
    out.DueMs = pNow;
    out.LastProgressMs = pNow;
    if (pFault) {
        if (pFault->Silent)
            return;
        if (pFault->OverlongBy > 0) {
            if (pAnswer.StreamLength == 0 && pAnswer.Tail.isEmpty() && pAnswer.Head.endsWith('\r'))
                pAnswer.Head.insert(pAnswer.Head.size() - 1, QByteArray(pFault->OverlongBy, '0'));
            else
                pAnswer.Tail += QByteArray(pFault->OverlongBy, '\0');
        }
        pAnswer.Head.prepend(pFault->Garbage);
        if (pFault->MergeWithNext) {
            mHeld = mHeld.value_or(QByteArray()) + pAnswer.Read(0, pAnswer.Length());
            return;
        }
        out.DueMs = SimDueMs(pNow, pFault->DelayMs);
        out.ChunkBytes = std::max(0, pFault->ChunkBytes);
        out.ChunkGapMs = std::max(0, pFault->ChunkGapMs);
        out.VanishAt = pFault->VanishAfterBytes;
        if (pFault->TerminatorApartMs > 0 && pAnswer.Length() > 1 && pAnswer.Read(pAnswer.Length() - 1, 1) == "\r")
            out.TerminatorApartMs = pFault->TerminatorApartMs;
    }
    if (mHeld) {
        pAnswer.Head.prepend(*mHeld);
        mHeld.reset();
    }
    out.Answer = std::move(pAnswer);
    mOut.push_back(std::move(out));
}

bool tSimTesmo::tServer::WriteDue(qint64 pNow, qint64 &pWakeAt)
{
    while (!mOut.empty() && mPty.IsOpen()) {
        tOutgoing &o = mOut.front();
        if (o.DueMs > pNow) {
            pWakeAt = o.DueMs;
            return false;
        }
        if (o.VanishAt >= 0 && o.Sent >= o.VanishAt) {
            // The bytes sent before the cable was pulled reach the other side.
            mPty.WaitUntilRead(1000);
            DoVanish();
            return false;
        }
        if (o.Pending.isEmpty()) {
            if (o.Produced >= o.Answer.Length()) {
                mOut.pop_front();
                {
                    std::lock_guard guard(mLock);
                    ++mAnswersSent;
                }
                mChanged.notify_all();
                continue;
            }
            qint64 want = o.ChunkBytes > 0 ? o.ChunkBytes : cPieceBytes;
            if (o.VanishAt >= 0)
                want = std::min(want, o.VanishAt - o.Produced);
            if (o.TerminatorApartMs > 0 && o.Produced < o.Answer.Length() - 1)
                want = std::min(want, o.Answer.Length() - 1 - o.Produced);
            o.Pending = o.Answer.Read(o.Produced, want);
            o.Produced += o.Pending.size();
        }
        const ssize_t n = ::write(mPty.MasterHandle(), o.Pending.constData(), size_t(o.Pending.size()));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                mOut.clear();
                return false;
            }
            if (pNow - o.LastProgressMs >= cStalledMs) {
                mOut.clear();
                mPty.DiscardUnread();
                return false;
            }
            return true;
        }
        o.Pending.remove(0, n);
        o.Sent += n;
        o.LastProgressMs = pNow;
        if (!o.Pending.isEmpty())
            return true;
        if (o.TerminatorApartMs > 0 && o.Produced == o.Answer.Length() - 1) {
            o.DueMs = SimDueMs(pNow, o.TerminatorApartMs);
            pWakeAt = o.DueMs;
            return false;
        }
        if (o.ChunkBytes > 0 && o.ChunkGapMs > 0 && o.Produced < o.Answer.Length()) {
            o.DueMs = SimDueMs(pNow, o.ChunkGapMs);
            pWakeAt = o.DueMs;
            return false;
        }
    }
    return false;
}

void tSimTesmo::tServer::Serve()
{
    char buffer[4096];
    for (;;) {
        {
            std::lock_guard guard(mLock);
            if (mStopRequested)
                return;
            mFramer.GapMs = mGapMs;
        }
        bool vanish;
        {
            std::lock_guard guard(mLock);
            vanish = mVanishRequested;
        }
        if (vanish && mPty.IsOpen())
            DoVanish();

        qint64 now = MonotonicMs();
        while (mPty.IsOpen()) {
            const auto command = mFramer.Next(now);
            if (!command)
                break;
            Handle(*command, now);
        }
        qint64 wakeAt = -1;
        const bool waitWritable = WriteDue(now, wakeAt);

        pollfd fds[2] = {{mWake, POLLIN, 0}, {mPty.MasterHandle(), short(POLLIN | (waitWritable ? POLLOUT : 0)), 0}};
        const int count = mPty.IsOpen() ? 2 : 1;
        qint64 deadline = wakeAt;
        const qint64 framerDeadline = mFramer.Deadline();
        if (framerDeadline >= 0 && (deadline < 0 || framerDeadline < deadline))
            deadline = framerDeadline;
        if (waitWritable && (deadline < 0 || now + cStalledMs < deadline))
            deadline = now + cStalledMs;
        const int timeout = deadline < 0 ? -1 : int(std::clamp<qint64>(deadline - now, 0, 60000));
        if (::poll(fds, nfds_t(count), timeout) < 0 && errno != EINTR)
            return;
        if (fds[0].revents & POLLIN) {
            std::uint64_t value;
            [[maybe_unused]] const ssize_t n = ::read(mWake, &value, sizeof value);
        }
        if (count == 2 && (fds[1].revents & POLLIN)) {
            const ssize_t n = ::read(mPty.MasterHandle(), buffer, sizeof buffer);
            if (n > 0)
                mFramer.Append(QByteArray(buffer, n), MonotonicMs());
            else if (n == 0 || (errno != EAGAIN && errno != EINTR))
                DoVanish(); // a broken line: never poll it again
        } else if (count == 2 && (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL))) {
            DoVanish();
        }
    }
}

// ----------------------------------------------------------------------------------------------------------------

tSimTesmo::tSimTesmo(const tSimTesmoState &pState) : mServer(std::make_unique<tServer>(pState)) {}

tSimTesmo::~tSimTesmo() = default;

bool tSimTesmo::Start()
{
    return mServer->Start();
}

void tSimTesmo::Stop()
{
    mServer->Stop();
}

bool tSimTesmo::IsRunning() const
{
    std::lock_guard guard(mServer->mLock);
    return mServer->mRunning && !mServer->mVanished;
}

QString tSimTesmo::SlavePath() const
{
    std::lock_guard guard(mServer->mLock);
    return mServer->mSlavePath;
}

QString tSimTesmo::ErrorText() const
{
    std::lock_guard guard(mServer->mLock);
    return mServer->mErrorText;
}

bool tSimTesmo::Publish(int pPortNumber)
{
    std::lock_guard guard(mServer->mLock);
    if (!mServer->mRunning || mServer->mVanished)
        return false;
    if (mServer->mPublishedPort > 0 && mServer->mPublishedPort != pPortNumber)
        UnpublishPort(mServer->mPublishedPort, mServer->mSlavePath);
    if (!PublishPort(pPortNumber, mServer->mSlavePath)) {
        mServer->mPublishedPort = 0;
        return false;
    }
    mServer->mPublishedPort = pPortNumber;
    return true;
}

int tSimTesmo::PublishOnFreePort(int pFirst, int pLast)
{
    for (int port = std::max(1, pFirst); port <= pLast; ++port) {
        const QFileInfo link(UserPortFolders().constFirst() + QLatin1Char('/') + PortLinkName(port));
        if ((!link.isSymLink() || !QFileInfo::exists(link.symLinkTarget())) && Publish(port))
            return port;
    }
    return 0;
}

int tSimTesmo::PublishedPort() const
{
    std::lock_guard guard(mServer->mLock);
    return mServer->mPublishedPort;
}

tSimTesmoState tSimTesmo::State() const
{
    std::lock_guard guard(mServer->mLock);
    return mServer->mInstrument.State();
}

void tSimTesmo::UpdateState(const std::function<void(tSimTesmoState &)> &pChange)
{
    std::lock_guard guard(mServer->mLock);
    pChange(mServer->mInstrument.State());
}

void tSimTesmo::Refuse(const QByteArray &pCommandPrefix)
{
    std::lock_guard guard(mServer->mLock);
    mServer->mInstrument.RefusedPrefixes << pCommandPrefix;
}

void tSimTesmo::ClearRefusals()
{
    std::lock_guard guard(mServer->mLock);
    mServer->mInstrument.RefusedPrefixes.clear();
}

void tSimTesmo::InjectFault(const tSimTesmoFaults &pFault)
{
    std::lock_guard guard(mServer->mLock);
    mServer->mFaults << pFault;
}

void tSimTesmo::ClearFaults()
{
    std::lock_guard guard(mServer->mLock);
    mServer->mFaults.clear();
}

void tSimTesmo::Vanish()
{
    {
        std::lock_guard guard(mServer->mLock);
        if (!mServer->mRunning || mServer->mVanished)
            return;
        mServer->mVanishRequested = true;
    }
    mServer->Wake();
    std::unique_lock lock(mServer->mLock);
    mServer->mChanged.wait(lock, [this] { return mServer->mVanished || !mServer->mRunning; });
}

bool tSimTesmo::Vanished() const
{
    std::lock_guard guard(mServer->mLock);
    return mServer->mVanished;
}

QList<QByteArray> tSimTesmo::ReceivedCommands() const
{
    std::lock_guard guard(mServer->mLock);
    return mServer->mCommands;
}

void tSimTesmo::ClearReceivedCommands()
{
    std::lock_guard guard(mServer->mLock);
    mServer->mCommands.clear();
}

bool tSimTesmo::WaitForCommands(int pCount, int pTimeoutMs) const
{
    std::unique_lock lock(mServer->mLock);
    return mServer->mChanged.wait_for(lock, std::chrono::milliseconds(pTimeoutMs),
                                      [&] { return mServer->mCommands.size() >= pCount; });
}

bool tSimTesmo::WaitForAnswers(int pCount, int pTimeoutMs) const
{
    std::unique_lock lock(mServer->mLock);
    return mServer->mChanged.wait_for(lock, std::chrono::milliseconds(pTimeoutMs),
                                      [&] { return mServer->mAnswersSent >= pCount; });
}

int tSimTesmo::AnswersSent() const
{
    std::lock_guard guard(mServer->mLock);
    return mServer->mAnswersSent;
}

void tSimTesmo::SetCommandGapMs(int pMilliseconds)
{
    {
        std::lock_guard guard(mServer->mLock);
        mServer->mGapMs = std::max(1, pMilliseconds);
    }
    mServer->Wake();
}
