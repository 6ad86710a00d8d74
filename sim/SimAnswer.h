#pragma once

#include <QByteArray>
#include <algorithm>
#include <functional>

// What a simulated instrument sends back for one command: a head, an optional stream that is produced piece by
// piece while it goes out (a log of millions of values is never held whole), and a tail.
struct tSimAnswer
{
    QByteArray Head;
    qint64 StreamLength = 0;
    std::function<QByteArray(qint64 pOffset, qint64 pMaxBytes)> Stream;
    QByteArray Tail;

    static tSimAnswer Text(const QByteArray &pText) { return {pText + '\r', 0, {}, {}}; }
    static tSimAnswer Binary(const QByteArray &pBytes) { return {pBytes, 0, {}, {}}; }

    qint64 Length() const { return Head.size() + StreamLength + Tail.size(); }

    // Up to pMaxBytes from byte pOffset of the whole answer.
    QByteArray Read(qint64 pOffset, qint64 pMaxBytes) const
    {
        QByteArray bytes;
        const qint64 end = std::min(Length(), pOffset + pMaxBytes);
        qint64 at = pOffset;
        if (at < Head.size() && at < end) {
            const qint64 n = std::min<qint64>(Head.size(), end) - at;
            bytes += Head.mid(at, n);
            at += n;
        }
        const qint64 streamEnd = Head.size() + StreamLength;
        if (at >= Head.size() && at < streamEnd && at < end) {
            const qint64 n = std::min(streamEnd, end) - at;
            bytes += Stream(at - Head.size(), n);
            at += n;
        }
        if (at >= streamEnd && at < end)
            bytes += Tail.mid(at - streamEnd, end - at);
        return bytes;
    }
};
