#pragma once

#include "sim/SimAnswer.h"
#include "sim/SimVorlaState.h"

#include <QByteArray>
#include <QDateTime>

// The service level of a simulated Vorla: the "PROT." and "PROD." commands, the firmware transfer and the tunnel
// to the sensor module. Binary arguments follow the command text directly; reals are IEEE 754 single precision,
// least significant byte first, unless said otherwise.
//
// Protected access: "PROT.WREN;" with the instrument's two-byte access code switches it on until the link closes
// (or a flash restarts the firmware). Every "PROT." command that changes something needs it; without it a setting
// is refused with "FALS\rACCESS DENIED\r", "PROT.PIN?" answers "ERROR", a firmware block or the flash command
// "FALS". Queries of values (operation hours, drag indicators, options, coefficients …) and the production
// commands ("PROD.") need no access.
//
// Firmware transfer (from firmware 01.01.005 on): "PROT.HEX;" + start address (4 bytes, most significant first)
// + length (1 byte) + the data. A block is taken when it continues the image received so far (address 0 starts a
// new image; the block just taken may come again, as after a lost answer), its length matches and the image stays
// within FirmwareMaxBytes; taken "TRUE\r", refused "FALS\r". "PROT.FLSH" takes the image over ("TRUE\r") when one
// was received, and clears the logger memory as the new firmware starts.
//
// Sensor-module tunnel: "PROT.SMU;" + identifier, payload length, payload, CRC-16/CCITT-FALSE (high byte first).
// The answer is "TRUE;" + identifier + 80 hex, length, payload, CRC, and a carriage return; a failed request
// answers identifier FF with one payload byte, the error code: 1 unknown request, 2 CRC error, 3 wrong length,
// 4 value out of range. Payloads (reals least significant byte first):
//   1  measured values    → pressure (bar), temperature (°C), status byte, counter byte
//   3  write enable       → (empty)
//   7  identification     → hardware and firmware revision (1 byte each), serial number (32 bits), baud-rate code,
//                           measuring-cell code, pressure-type code (1 byte each), range low and high (bar), unit
//                           code (1 byte), accuracy, four compensation constants
//   8  raw readings       → raw pressure and raw temperature (signed 32 bits), pressure (bar), temperature (°C)
//   25 / 26 linearisation on (1 byte 0 or 1) / → 1 byte
//   27 / 28 linearisation table: number of pairs (2 to 11, 1 byte), then the pairs of reals / → the same
//   29 / 30 zero correction (−0.2 to 0.2) and span correction (0.8 to 1.2), two reals / → the two reals
//   42 / 43 production flags, 16 bits / → 16 bits
class tSimVorlaService
{
public:
    explicit tSimVorlaService(const QByteArray &pAccessCode);

    static bool IsServiceCommand(const QByteArray &pCommand);
    // The answer a service command gets when it is refused on demand.
    static tSimAnswer RefusalFor(const QByteArray &pCommand);
    // CRC-16/CCITT-FALSE: polynomial 1021 hex, initial value FFFF hex, no reflection, no final XOR.
    static quint16 Crc16(const QByteArray &pBytes);

    // The access code of the build: the program's setting VELKQVT_SERVICE_ACCESS_CODE when the build has one
    // (a 16-bit number, high byte sent first), else a value of the simulator's own.
    static QByteArray BuildAccessCode();

    QByteArray AccessCode() const { return mAccessCode; }
    bool ProtectedAccess() const { return mProtectedAccess; }
    void EndSession() { mProtectedAccess = false; }

    // pMeasuredBar and pTemperatureC are the live values of the instrument at this moment.
    tSimAnswer Execute(tSimVorlaState &pState, const QByteArray &pCommand, double pMeasuredBar,
                       double pTemperatureC, const QDateTime &pClock);

private:
    QByteArray mAccessCode;
    bool mProtectedAccess = false;
    QDateTime mDragSince;
    double mDragPressureLow = 0.0, mDragPressureHigh = 0.0;
    double mDragTemperatureLow = 0.0, mDragTemperatureHigh = 0.0;
    QDateTime mDragPressureLowAt, mDragPressureHighAt, mDragTemperatureLowAt, mDragTemperatureHighAt;
    double mLastBar = 0.0, mLastC = 0.0;
    quint16 mSmuCounter = 0;

    tSimAnswer Query(tSimVorlaState &pState, const QByteArray &pCommand);
    tSimAnswer Set(tSimVorlaState &pState, const QByteArray &pCommand);
    tSimAnswer FirmwareBlock(tSimVorlaState &pState, const QByteArray &pPayload);
    tSimAnswer Flash(tSimVorlaState &pState);
    tSimAnswer Tunnel(tSimVorlaState &pState, const QByteArray &pFrame);
    QByteArray TunnelPayload(tSimVorlaState &pState, quint8 pId, const QByteArray &pPayload, quint8 &pError);
    void FollowDragIndicators(double pMeasuredBar, double pTemperatureC, const QDateTime &pClock);
};
