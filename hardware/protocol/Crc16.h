#pragma once

#include <QByteArray>
#include <QtGlobal>

// CRC-16/CCITT-FALSE (also catalogued as CRC-16/IBM-3740): polynomial 1021 hex, initial value FFFF hex, no
// reflection, no final XOR. The sensor module of a Vorla guards its tunnel frames with it. "123456789" gives 29B1 hex.
quint16 Crc16CcittFalse(const QByteArray &pBytes);
