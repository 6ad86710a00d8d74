#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstdint>

// One fuzz input split into a selector (which parser, which variant) and the bytes an instrument or a file would
// deliver. The first byte is the selector; an input without it selects 0 and delivers nothing.
class tFuzzInput
{
public:
    tFuzzInput(const std::uint8_t *pData, std::size_t pSize)
        : mSelector(pSize > 0 ? pData[0] : 0),
          mBytes(pSize > 1 ? QByteArray(reinterpret_cast<const char *>(pData + 1), qsizetype(pSize - 1))
                           : QByteArray())
    {
    }

    std::uint8_t Selector() const { return mSelector; }
    const QByteArray &Bytes() const { return mBytes; }

    // The bytes as text: one character per byte (Latin-1, a superset of what the device classes make of an
    // answer), or with the selector's top bit set read as UTF-8, so the parsers also meet characters beyond
    // ASCII and broken sequences that a caller could hand them from elsewhere (a user's text, a file).
    QString Text() const { return (mSelector & 0x80) ? QString::fromUtf8(mBytes) : QString::fromLatin1(mBytes); }

private:
    std::uint8_t mSelector;
    QByteArray mBytes;
};

// Fuzz targets stop the run on a broken promise of the code under test, not only on a crash.
#define FUZZ_ASSERT(pCondition)                                                                                   \
    do {                                                                                                          \
        if (!(pCondition)) {                                                                                      \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #pCondition);                         \
            std::abort();                                                                                         \
        }                                                                                                         \
    } while (false)
