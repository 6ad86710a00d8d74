#pragma once

#include "sim/SimAnswer.h"
#include "sim/SimTesmoState.h"

#include <QByteArrayList>
#include <QDateTime>
#include <functional>
#include <vector>

// The simulated Tesmo's command interpreter: one complete command in, one answer out, with the instrument's state
// in between. No threads and no link: tSimTesmo serves it on a pseudo-terminal.
//
// How it answers, as the instrument side of the command protocol:
//   queries            the value, e.g. "41001234", "1.234567E+00;007", "TRUE;FALS";
//   settings           "TRUE" when taken, "FALS" when refused or malformed;
//   echo settings      (units, sample rate, display filter, second display) the value now in force, so a refused
//                      or malformed value is answered with the old one;
//   "SET.PIN"          the new PIN when taken, "FALS" otherwise;
//   "LOG.INFO;nnn"     76 header bytes, "LOG.READ;nnn" 5 bytes per record, both without terminator;
//   unknown commands, refused queries and the logger commands of an instrument without logger: "ERROR".
// Every text answer ends with a carriage return.
class tSimTesmoInstrument
{
public:
    explicit tSimTesmoInstrument(const tSimTesmoState &pFactory);
    // The command rows point into the instrument's own state.
    tSimTesmoInstrument(const tSimTesmoInstrument &) = delete;
    tSimTesmoInstrument &operator=(const tSimTesmoInstrument &) = delete;

    tSimTesmoState &State() { return mState; }
    const tSimTesmoState &State() const { return mState; }

    // Commands that begin with one of these are refused, each in the way of its kind (above).
    QByteArrayList RefusedPrefixes;

    // Carries out one command (without terminator). pNowMs is the instrument's monotonic clock in milliseconds;
    // the live values and a running recording follow it.
    tSimAnswer Execute(const QByteArray &pCommand, qint64 pNowMs);

private:
    enum class tKind { Query, Set, Echo, Equality, Binary };
    using tArgs = QByteArrayList;
    struct tRow
    {
        QByteArray Head;        // "INFO.SN?", "UNIT.MAIN;", "MEAS.PKCL"
        tKind Kind;
        bool Logger;            // only on an instrument with logger
        std::function<tSimAnswer(const tArgs &)> Run;
        QByteArray EchoQuery;   // echo rows: the query that tells the value in force
    };

    tSimTesmoState mState;
    tSimTesmoState mFactory;
    std::vector<tRow> mRows;
    qint64 mNowMs = 0;
    qint64 mClockStartMs = -1;
    QDateTime mRunStart;
    qint64 mRunStartMs = 0;
    QDateTime mLastLookWall;

    void BuildRows();
    const tRow *FindRow(const QByteArray &pHead) const;
    tSimAnswer Refusal(const tRow &pRow);

    // Units
    bool FullClass() const;
    bool MainUnitAllowed(int pCode) const;
    bool ToBar(double pValue, int pCode, double &pBar) const;
    double FromBar(double pBar, int pCode) const;
    QByteArray PressureAnswer(double pBar) const;

    // Live values
    double Phase() const;
    double MeasuredBar() const;
    double ShownBar();
    double TemperatureC() const;

    // Logger and firmware
    // Starts and ends a recording the way the auto-start time and the duration ask.
    void FollowRecording();
    void StartRecording(const QDateTime &pStart, qint64 pStartMs);
    void FinishRecording(qint64 pEndMs);
    tSimAnswer LogHeader(const tArgs &pArgs) const;
    tSimAnswer LogData(const tArgs &pArgs) const;
    tSimAnswer FirmwareBlock(const QByteArray &pPayload);
};
