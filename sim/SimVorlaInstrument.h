#pragma once

#include "sim/SimAnswer.h"
#include "sim/SimVorlaService.h"
#include "sim/SimVorlaState.h"

#include <QByteArrayList>
#include <QDateTime>
#include <functional>
#include <vector>

// The command interpreter of a simulated Vorla or VorlaSF6: one complete command in, one answer out, with the
// instrument's state in between. No threads and no link: tSimVorla serves it on the virtual Bluetooth air, the
// velk-qvt-sim console on standard input.
//
// How it answers, as the instrument side of the command protocol:
//   queries            the value, e.g. "44001234", "1.234567E+00;007", "TRUE;FALS;FALS;FALS;FALS", "0;24.12.2024";
//   settings           "TRUE" when taken; when refused or malformed "FALS" and a second line with the reason
//                      ("FALS\rINVALID ARGUMENT\r"), as the instrument always explains a refusal;
//   echo settings      (units, rate unit, sample rate, display digits, filter, second display) the value now in
//                      force, so a refused or malformed value is answered with the old one;
//   "SET.PIN", "SET.PINA"  the new PIN when taken, "FALS" otherwise; "SET.RST;TRUE" answers "TRUE";
//   "LOG.INFO;nnn"     76 header bytes, "LOG.READ;nnn" 5 bytes per record, both without terminator;
//   "PROT." and "PROD." the service commands (sim/SimVorlaService.h);
//   unknown commands, refused queries, commands the firmware does not have yet and the logger commands of an
//   instrument without logger: "ERROR".
// Every text answer ends with a carriage return.
//
// Firmware generations: below 01.01.005 there is no offset and span adjustment ("SENS.OFST", "SENS.SPAN") and no
// firmware update; below 01.01.007 there are no logger and adjustment locks and no administrator PIN, and
// "SET.WPST?" answers three Booleans instead of five.
class tSimVorlaInstrument
{
public:
    tSimVorlaInstrument(const tSimVorlaState &pFactory, const QByteArray &pAccessCode);
    tSimVorlaInstrument(const tSimVorlaInstrument &) = delete;
    tSimVorlaInstrument &operator=(const tSimVorlaInstrument &) = delete;

    tSimVorlaState &State() { return mState; }
    const tSimVorlaState &State() const { return mState; }
    const tSimVorlaService &Service() const { return mService; }

    // Commands that begin with pCommandPrefix are refused, each in the way of its kind (above); pTimes refusals,
    // or every one until ClearRefusals() when negative.
    void Refuse(const QByteArray &pCommandPrefix, int pTimes = -1);
    void ClearRefusals();

    // Carries out one command (without terminator). pNowMs is the instrument's monotonic clock in milliseconds;
    // the live values and a running recording follow it.
    tSimAnswer Execute(const QByteArray &pCommand, qint64 pNowMs);
    // The link to the program closed: protected access ends with it.
    void SessionEnded();

private:
    enum class tKind { Query, Set, Echo, Equality, Binary };
    using tArgs = QByteArrayList;
    struct tRow
    {
        QByteArray Head;        // "INFO.SN?", "UNIT.MAIN;", "MEAS.PKCL"
        tKind Kind;
        bool Logger;            // only on an instrument with logger
        QByteArray MinFirmware; // only from this firmware version on; empty: always
        std::function<tSimAnswer(const tArgs &)> Run;
        QByteArray EchoQuery;   // echo rows: the query that tells the value in force
    };
    struct tRefusal
    {
        QByteArray Prefix;
        int Left;
    };

    tSimVorlaState mState;
    tSimVorlaState mFactory;
    tSimVorlaService mService;
    std::vector<tRow> mRows;
    QList<tRefusal> mRefusals;
    qint64 mNowMs = 0;
    qint64 mClockStartMs = -1;
    QDateTime mRunStart;
    qint64 mRunStartMs = 0;
    QDateTime mLastLookWall;

    void BuildRows();
    void BuildMeasuringRows();
    void BuildLoggerRows();
    // A query row answering pValue() and a setting row answering whether pTake took the arguments.
    void AddQuery(const char *pHead, std::function<QByteArray()> pValue, bool pLogger, const char *pMinFirmware);
    void AddSet(const char *pHead, std::function<bool(const tArgs &)> pTake, bool pLogger, const char *pMinFirmware);
    const tRow *FindRow(const QByteArray &pHead) const;
    bool Available(const tRow &pRow) const;
    bool TakeRefusal(const QByteArray &pCommand);
    tSimAnswer Refusal(const QByteArray &pCommand);

    // Units
    bool PressureLike(int pCode) const;
    bool MainUnitAllowed(int pCode) const;
    bool ToBar(double pValue, int pCode, double &pBar) const;
    double FromBar(double pBar, int pCode) const;
    QByteArray PressureAnswer(double pBar) const;
    QByteArray DateAnswer(const QDate &pDate) const;

    // Live values
    double Phase() const;
    double MeasuredBar() const;
    double ShownBar();
    double TemperatureC() const;
    QDateTime Clock() const;

    // Logger
    void FollowRecording();
    void FinishRecording(qint64 pEndMs);
    tSimAnswer LogHeader(const tArgs &pArgs) const;
    tSimAnswer LogData(const tArgs &pArgs) const;
};
