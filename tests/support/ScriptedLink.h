#pragma once

// A command link that answers from a script and records what was sent, so a device object can be tested without a
// port or a radio. An exhausted script answers like a silent instrument: empty.

#include "hardware/link/CommandLink.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <deque>

class tScriptedLink : public iCommandLink
{
public:
    std::deque<QByteArray> Answers;
    QList<QByteArray> Sent;
    QList<std::uint32_t> ExpectedCounts;
    // With SilentWhenExhausted an exhausted script reports its empty answers as time-outs, as the links do.
    bool SilentWhenExhausted = false;

    bool Connect(std::uint32_t, const tPairingNumberComparisonNotification &) override { return true; }
    void Disconnect() override {}
    bool IsConnected() override { return true; }
    QByteArray Exchange(const QByteArray &pCommand, std::uint32_t, const tCompletion &pCompletion) override
    {
        if (pCompletion.Rule == tCompletion::tRule::Counted)
            ExpectedCounts << pCompletion.ExpectedBytes;
        const QByteArray answer = Next(pCommand);
        if (pCompletion.Progress && pCompletion.ExpectedBytes > 0)
            pCompletion.Progress(int(std::uint64_t(answer.size()) * 100 / pCompletion.ExpectedBytes));
        return answer;
    }
    void AbandonTransfer(std::uint32_t) override {}
    std::uint32_t AbandonedBytes() const override { return 0; }
    bool DropStaleInput(std::uint32_t) override { return true; }
    tExchangeResult LastResult() const override { return mResult; }
    std::uint32_t LastReceivedBytes() const override { return mReceived; }
    bool LastLostLink() const override { return false; }

private:
    QByteArray Next(const QByteArray &pCommand)
    {
        Sent << pCommand;
        mResult = tExchangeResult::Answered;
        mReceived = 0;
        if (Answers.empty()) {
            if (SilentWhenExhausted)
                mResult = tExchangeResult::NoAnswer;
            return {};
        }
        QByteArray answer = Answers.front();
        Answers.pop_front();
        mReceived = std::uint32_t(answer.size());
        return answer;
    }

    tExchangeResult mResult = tExchangeResult::Answered;
    std::uint32_t mReceived = 0;
};
