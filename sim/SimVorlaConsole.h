#pragma once

#include <QByteArray>
#include <QStringList>
#include <cstdio>

// "velk-qvt-sim vorla | vorla-le | vorlasf6": a simulated Vorla or VorlaSF6 on standard input and output, for
// trying the protocol by hand. Each line read is one command (the line end is its terminator); "\xHH" puts a
// binary byte into it ("PROT.WREN;\x5A\xC3"), "\r", "\n" and "\\" the usual characters. Each answer is printed on
// one line with the same escapes, so "TRUE\r" shows as TRUE\r and a log header as its bytes.
//
// The virtual Bluetooth backend lives inside the program's process, so a simulator of its own cannot serve the
// program's Bluetooth: over Bluetooth the simulated instruments run inside "velk-qvt --simulate"
// (sim/SimBluetoothInstruments.h).
class tSimVorlaConsole
{
public:
    // pFamily: "vorla", "vorla-le" or "vorlasf6"; pArgs: the options after it. Returns the exit code.
    static int Run(const QString &pFamily, const QStringList &pArgs, std::FILE *pIn, std::FILE *pOut);
    static void PrintUsage(std::FILE *pTo);

    static QByteArray Decode(const QByteArray &pLine);
    static QByteArray Encode(const QByteArray &pAnswer, qsizetype pMaxBytes = 512);
};
