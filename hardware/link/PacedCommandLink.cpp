#include "hardware/link/PacedCommandLink.h"

#include <thread>

tPacedCommandLink::tPacedCommandLink(std::unique_ptr<iCommandLink> pLink, std::chrono::milliseconds pGap)
    : mLink(std::move(pLink)), mGap(pGap)
{
}

bool tPacedCommandLink::Connect(std::uint32_t pTimeoutMs, const tPairingNumberComparisonNotification &pPairingCallback)
{
    return mLink->Connect(pTimeoutMs, pPairingCallback);
}

void tPacedCommandLink::Disconnect() { mLink->Disconnect(); }

bool tPacedCommandLink::IsConnected() { return mLink->IsConnected(); }

QByteArray tPacedCommandLink::Exchange(const QByteArray &pCommand, std::uint32_t pTimeoutMs,
                                       const tCompletion &pCompletion)
{
    // Sleeps for what is left of the gap; exchanges run on one thread, so nothing else can send meanwhile.
    if (mLastCommandTimestamp)
        std::this_thread::sleep_until(*mLastCommandTimestamp + mGap);
    QByteArray answer = mLink->Exchange(pCommand, pTimeoutMs, pCompletion);
    mLastCommandTimestamp = std::chrono::steady_clock::now();
    return answer;
}

void tPacedCommandLink::AbandonTransfer(std::uint32_t pRestBytes) { mLink->AbandonTransfer(pRestBytes); }
std::uint32_t tPacedCommandLink::AbandonedBytes() const { return mLink->AbandonedBytes(); }
bool tPacedCommandLink::DropStaleInput(std::uint32_t pTimeoutMs) { return mLink->DropStaleInput(pTimeoutMs); }
tExchangeResult tPacedCommandLink::LastResult() const { return mLink->LastResult(); }
std::uint32_t tPacedCommandLink::LastReceivedBytes() const { return mLink->LastReceivedBytes(); }
bool tPacedCommandLink::LastLostLink() const { return mLink->LastLostLink(); }
std::uint32_t tPacedCommandLink::LastElapsedMs() const { return mLink->LastElapsedMs(); }
QString tPacedCommandLink::LastLinkError() const { return mLink->LastLinkError(); }
iLinkPairing *tPacedCommandLink::Pairing() { return mLink->Pairing(); }
bool tPacedCommandLink::IsLowEnergy() const { return mLink->IsLowEnergy(); }
