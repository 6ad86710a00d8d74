#pragma once

#include "hardware/link/CommandLink.h"

#include <chrono>
#include <memory>
#include <optional>

// Paces the commands on a link: at least the gap passes from the end of one exchange to the start of the next,
// because an instrument's radio module drops a command that follows its last answer too closely. The wait
// sleeps. Everything else goes to the link unchanged.
class tPacedCommandLink : public iCommandLink
{
public:
    tPacedCommandLink(std::unique_ptr<iCommandLink> pLink, std::chrono::milliseconds pGap);

    bool Connect(std::uint32_t pTimeoutMs, const tPairingNumberComparisonNotification &pPairingCallback = {}) override;
    void Disconnect() override;
    bool IsConnected() override;
    QByteArray Exchange(const QByteArray &pCommand, std::uint32_t pTimeoutMs, const tCompletion &pCompletion) override;
    void AbandonTransfer(std::uint32_t pRestBytes) override;
    std::uint32_t AbandonedBytes() const override;
    bool DropStaleInput(std::uint32_t pTimeoutMs) override;
    tExchangeResult LastResult() const override;
    std::uint32_t LastReceivedBytes() const override;
    bool LastLostLink() const override;
    std::uint32_t LastElapsedMs() const override;
    QString LastLinkError() const override;
    iLinkPairing *Pairing() override;
    bool IsLowEnergy() const override;

    // The paced link.
    iCommandLink &Link() { return *mLink; }

private:
    std::unique_ptr<iCommandLink> mLink;
    std::chrono::milliseconds mGap;
    // End of the last exchange; none before the first one.
    std::optional<std::chrono::steady_clock::time_point> mLastCommandTimestamp;
};
