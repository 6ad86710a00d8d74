#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

// The shared pressure source of the simulated instruments: the pressure "in the line" that every simulated
// instrument connected to it measures, each through its own sensor error (tSimSensorError). Several instruments on
// one source see the same pressure at the same moment, as gauges on one manifold do; a test or velk-qvt-sim
// --curve makes it follow a scripted curve.
//
// A curve is a list of points (seconds since the curve started, pressure in bar), linear between the points; before
// the first point the pressure is the first point's, after the last one the last point's. The curve starts when it
// is set (SetCurve) or at the clock value given.
//
// Thread-safe: the Tesmo serves on a thread of its own, the Vorla instruments on the virtual radio's.
struct tSimCurvePoint
{
    double Seconds = 0.0;
    double Bar = 0.0;
    bool operator==(const tSimCurvePoint &) const = default;
};

class tSimPressureSource
{
public:
    // A source holding pBar until a curve is set.
    static std::shared_ptr<tSimPressureSource> Create(double pBar = 0.0);

    // Follows pCurve from pStartMs (the monotonic clock of core/TickCounter.h, MonotonicMs()); -1 starts it now.
    // An empty curve holds the pressure of the moment.
    void SetCurve(const QList<tSimCurvePoint> &pCurve, qint64 pStartMs = -1);
    // Holds pBar from now on (the curve is forgotten).
    void SetPressure(double pBar);
    // The pressure at pNowMs on the monotonic clock.
    double PressureBar(qint64 pNowMs) const;
    // Its slope in bar a second at pNowMs (0 where the curve holds).
    double SlopeBarPerSecond(qint64 pNowMs) const;
    // Seconds from the curve's start to its last point (0 without a curve).
    double CurveSeconds() const;

    // A curve file: one point a line, "SECONDS PRESSURE_BAR" separated by blanks, tabs or ';' (a decimal comma or
    // point alike: "0,5" and "0.5"); empty lines and lines starting with '#' are skipped. Times must rise
    // and lie within a week, pressures within ±10000 bar; at most 100000 points. nullopt with pError (naming the
    // line) otherwise.
    static std::optional<QList<tSimCurvePoint>> ParseCurve(const QByteArray &pText, QString &pError);
    // Reads and parses the file pPath (at most 4 MiB).
    static std::optional<QList<tSimCurvePoint>> LoadCurve(const QString &pPath, QString &pError);

private:
    tSimPressureSource() = default;
    double PressureAtLocked(qint64 pNowMs) const;

    mutable std::mutex mLock;
    QList<tSimCurvePoint> mCurve;
    qint64 mStartMs = 0;
    double mHoldBar = 0.0;
};

// The error of one simulated sensor against the source's pressure p: reading = Gain * h(p) + OffsetBar, where h
// follows p with a play of HysteresisBar (a rising pressure is read HysteresisBar/2 low, a falling one
// HysteresisBar/2 high, and a turn of less than the play does not move the reading). The default reads p exactly.
struct tSimSensorError
{
    double OffsetBar = 0.0;
    double Gain = 1.0;
    double HysteresisBar = 0.0;

    // The reading for the pressure pBar; moves the remembered position of the play.
    double Read(double pBar) const;

private:
    mutable bool mHasPosition = false;
    mutable double mPositionBar = 0.0;
};

// The line options both families of velk-qvt-sim take:
//   --curve FILE              the pressure follows the curve in FILE (see ParseCurve), from when the instrument is
//                             served; after its last point it holds the last pressure
//   --pressure BAR            a fixed pressure in the line
//   --sensor-offset BAR       the sensor's error (tSimSensorError): offset,
//   --sensor-gain FACTOR      gain
//   --sensor-hysteresis BAR   and play
struct tSimLineOptions
{
    enum tResult { NotMine, Taken, Bad };
    std::optional<QList<tSimCurvePoint>> Curve;
    std::optional<double> PressureBar;
    tSimSensorError SensorError;

    // Takes pArg (and its value through pValue) if it is one of the options above; Bad with pError set.
    template <class tValue>
    tResult Take(const QString &pArg, tValue pValue, QString &pError)
    {
        if (!IsOption(pArg))
            return NotMine;
        return Apply(pArg, pValue(), pError) ? Taken : Bad;
    }
    static bool IsOption(const QString &pArg);
    bool Apply(const QString &pArg, const QString &pValue, QString &pError);
    static const char *Usage();
    // The source the options ask for, its curve starting now; null without --curve and --pressure.
    std::shared_ptr<tSimPressureSource> StartSource() const;
};
