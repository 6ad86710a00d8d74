/*
 * Buffers the bytes a simulated Tesmo receives, with the time of the last non-empty arrival, and
 * cuts complete commands off the front. The caller appends what came in, then calls Next until it
 * returns nullopt; when bytes are left, Deadline says when Next should be tried again, because
 * quiet time alone can end a command. Take is the only place bytes leave the buffer.
 */
#include "sim/SimCommandFramer.h"

#include <QRegularExpression>
#include <QtEndian>

namespace {

const QByteArray cHexBlock = "SET.HEX;";
// The header is the 8 bytes of "SET.HEX;", a 4-byte offset and a 2-byte data length, so the length
// field sits at byte 12.
constexpr int cHexHeader = 8 + 4 + 2;

// Commands that cannot grow any further once these bytes are in.
bool IsClosedForm(const QByteArray &pText)
{
    // Matches the whole buffer only, so "UNIT.MAIN;00" stays open until its third digit arrives.
    // The last branch has a number of free width, so it closes only once the three digits after
    // its second ';' are in.
    static const QRegularExpression closed(
        QStringLiteral("^(?:MEAS\\.PKCL|LOG\\.RUN|LOG\\.STOP|SET\\.FLSH"
                       "|(?:UNIT\\.(?:MAIN|DENS|TEMP)|LOG\\.(?:INFO|READ));\\d{3}"
                       "|(?:SET\\.(?:LANG|AOFT|LOFT)|SENS\\.RATE|DISP\\.(?:FILT|SEC));\\d"
                       "|LOG\\.RATE;\\d{4}"
                       "|INFO\\.OPHR;\\d{2}:\\d{3}:\\d{2}"
                       "|LOG\\.DURA;(?:TRUE|FALS);\\d{4}:\\d{2}:\\d{2}"
                       "|(?:LOG\\.CLR\\.(?:LAST|ALL)|SET\\.(?:RST|PWOF)|SET\\.BTLE);(?:TRUE|FALS)"
                       "|(?:MEAS\\.(?:DENS|ALLO|ALHI)|SENS\\.(?:OFST|ZERO));[-+.0-9Ee]+;\\d{3})$"));
    return closed.match(QString::fromLatin1(pText)).hasMatch();
}

} // namespace

void tSimCommandFramer::Append(const QByteArray &pBytes, qint64 pNowMs)
{
    if (pBytes.isEmpty())
        return;
    mBuffer += pBytes;
    // Only non-empty appends move the time, so an empty read does not restart the quiet gap.
    mLastByteMs = pNowMs;
}

void tSimCommandFramer::SkipLineEnds()
{
    qsizetype n = 0;
    while (n < mBuffer.size() && (mBuffer[n] == '\r' || mBuffer[n] == '\n'))
        ++n;
    // Drops line ends left before a command, for example the LF of a CR LF pair whose CR already
    // ended the previous command.
    mBuffer.remove(0, n);
}

QByteArray tSimCommandFramer::Take(qsizetype pCount, qsizetype pSkip)
{
    const QByteArray command = mBuffer.left(pCount);
    // pSkip removes the terminator with the command, but it is never returned.
    mBuffer.remove(0, pCount + pSkip);
    return command;
}

std::optional<QByteArray> tSimCommandFramer::Next(qint64 pNowMs)
{
    SkipLineEnds();
    if (mBuffer.isEmpty())
        return std::nullopt;
    const qint64 quiet = pNowMs - mLastByteMs;

    if (mBuffer.startsWith(cHexBlock)) {
        if (mBuffer.size() >= cHexHeader) {
            // Example: a length field of 256 gives 14 + 256 = 270 bytes. The firmware check comes
            // before the line-end scan, so CR or LF bytes inside the data do not cut the block.
            const qsizetype total = cHexHeader + qFromLittleEndian<quint16>(mBuffer.constData() + 12);
            if (mBuffer.size() >= total)
                return Take(total);
        }
        // An unfinished block is handed on as it is once the line has been quiet long enough,
        // rather than held forever.
        if (quiet >= BinaryWaitMs)
            return Take(mBuffer.size());
        return std::nullopt;
    }

    for (qsizetype i = 0; i < mBuffer.size(); ++i) {
        if (mBuffer[i] == '\r' || mBuffer[i] == '\n')
            return Take(i, 1);
    }
    if (!mBuffer.contains(';') && mBuffer.endsWith('?'))
        return Take(mBuffer.size());
    // The size cap ends a command that never matches a closed form and never pauses, so the buffer
    // cannot grow without limit.
    if (IsClosedForm(mBuffer) || quiet >= GapMs || mBuffer.size() >= cMaxCommandBytes)
        return Take(mBuffer.size());
    return std::nullopt;
}

qint64 tSimCommandFramer::Deadline() const
{
    // This repeats SkipLineEnds without changing the buffer, since Deadline is const; a buffer of
    // only line ends has no pending command.
    qsizetype n = 0;
    while (n < mBuffer.size() && (mBuffer[n] == '\r' || mBuffer[n] == '\n'))
        ++n;
    if (n == mBuffer.size())
        return -1;
    // Example: last byte at 5000 ms gives 5010 for an ordinary command, or 6000 when the bytes
    // start a firmware block.
    return mLastByteMs + (mBuffer.mid(n).startsWith(cHexBlock) ? BinaryWaitMs : GapMs);
}
