#pragma once

#include <QByteArray>
#include <QFile>

// The peak memory of this process so far (VmHWM of /proc/self/status) in KiB; -1 when it cannot be read.
inline long PeakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}
