#pragma once

#include <QByteArray>
#include <optional>

// Cuts the byte stream that reaches a simulated Tesmo into commands. The program writes its commands bare,
// without a terminator, so the instrument finds the end of one from the grammar where it can:
//   - a carriage return or line feed ends a command (a terminal user may type them);
//   - a firmware block "SET.HEX;" ends after its 4-byte offset, 2-byte length and that many data bytes;
//   - a query (no ";", last character "?") and the bare commands end at once;
//   - settings whose arguments have a fixed width ("UNIT.MAIN;007", "LOG.READ;001") end when complete;
// and otherwise takes the bytes as one command once the line has been quiet for GapMs.
class tSimCommandFramer
{
public:
    int GapMs = 10;            // quiet time that ends a command of free width ("SENS.SPAN;1.000000E+00")
    int BinaryWaitMs = 1000;   // an unfinished firmware block is given up after this much quiet
    static constexpr int cMaxCommandBytes = 64 * 1024;

    void Append(const QByteArray &pBytes, qint64 pNowMs);
    // The next complete command at pNowMs, without terminator.
    std::optional<QByteArray> Next(qint64 pNowMs);
    // When the bytes held will count as a command if nothing more comes (ms of the same clock), or -1.
    qint64 Deadline() const;
    void Clear() { mBuffer.clear(); }

private:
    QByteArray mBuffer;
    qint64 mLastByteMs = 0;

    void SkipLineEnds();
    QByteArray Take(qsizetype pCount, qsizetype pSkip = 0);
};
