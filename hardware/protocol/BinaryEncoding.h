#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Raw bytes some commands carry after their text part: the tag name of a Vorla, the firmware blocks of a Tesmo.
// Which byte order a command uses is part of the protocol and differs between commands, so it is always named.

void AppendLittleEndian16(QByteArray &pBytes, quint16 pValue);
void AppendLittleEndian32(QByteArray &pBytes, quint32 pValue);
void AppendBigEndian32(QByteArray &pBytes, quint32 pValue);

// IEEE 754 single precision, least significant byte first (the reals of the service commands and of the
// sensor-module tunnel). RealAt reads the four bytes at pOffset; the caller has checked there are four.
void AppendReal(QByteArray &pBytes, float pValue);
float RealAt(const QByteArray &pBytes, qsizetype pOffset);

// pBytes followed by zero bytes up to pMinLength; a longer array is kept whole.
QByteArray ZeroPadded(const QByteArray &pBytes, qsizetype pMinLength);

// "SET.TAG;" takes the tag as ASCII, padded with zero bytes to 16; a longer tag is sent whole.
inline constexpr qsizetype TagNameLength = 16;
QByteArray EncodeTagName(const QString &pTagName);

// One block of a Tesmo firmware upload after "SET.HEX;": the block's offset in the image (4 bytes, least
// significant first), its length (2 bytes, least significant first) and its bytes.
QByteArray EncodeTesmoFirmwareBlock(quint32 pOffset, const QByteArray &pBlock);
