/*
 * Keeps one pressure, either a held value or a curve interpolated over the monotonic clock, behind
 * a mutex so that instruments on different threads can read it. It also parses and loads curve
 * files, and turns a pressure into a sensor reading with gain, offset and play. Finally it reads
 * the line options from the command line and builds a source from them. SetCurve and SetPressure
 * replace the source's state, and PressureBar and SlopeBarPerSecond read it.
 */
#include "sim/SimPressureSource.h"

#include "core/Exception.h"
#include "core/InputFile.h"
#include "core/TickCounter.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr qsizetype cMaxPoints = 100000;
constexpr double cMaxSeconds = 7.0 * 24 * 3600;
constexpr double cMaxBar = 10000.0;
// Files above this size are refused.
constexpr qsizetype cMaxFileBytes = 4 * 1024 * 1024;
constexpr int cFileTimeoutMs = 10000;

std::optional<double> ParseNumber(QByteArray pField)
{
    // The decimal comma is turned into a point first, so "0,5" is read as 0.5.
    pField.replace(',', '.');
    bool ok = false;
    const double value = pField.toDouble(&ok);
    // Infinite and NaN values are refused, so every limit check after this compares finite
    // numbers.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::shared_ptr<tSimPressureSource> tSimPressureSource::Create(double pBar)
{
    // The constructor is private, so the object is made with new here rather than with
    // make_shared.
    std::shared_ptr<tSimPressureSource> source(new tSimPressureSource);
    source->mHoldBar = pBar;
    return source;
}

void tSimPressureSource::SetCurve(const QList<tSimCurvePoint> &pCurve, qint64 pStartMs)
{
    const qint64 now = MonotonicMs();
    std::lock_guard guard(mLock);
    // The pressure of the moment, taken from the old curve or the held value, becomes the held
    // value. An empty new curve therefore keeps it, because PressureAtLocked returns mHoldBar when
    // there is no curve.
    mHoldBar = PressureAtLocked(now);
    mCurve = pCurve;
    // Any negative start, not only -1, means now.
    mStartMs = pStartMs < 0 ? now : pStartMs;
}

void tSimPressureSource::SetPressure(double pBar)
{
    std::lock_guard guard(mLock);
    mCurve.clear();
    mHoldBar = pBar;
}

double tSimPressureSource::PressureAtLocked(qint64 pNowMs) const
{
    if (mCurve.isEmpty())
        return mHoldBar;
    // Example: a curve started at 10000 ms and read at 14000 ms gives t = 4.0.
    const double t = double(pNowMs - mStartMs) / 1000.0;
    if (t <= mCurve.constFirst().Seconds)
        return mCurve.constFirst().Bar;
    if (t >= mCurve.constLast().Seconds)
        return mCurve.constLast().Bar;
    // The first point later than t; the one before it is at or before t.
    const auto next = std::upper_bound(mCurve.cbegin(), mCurve.cend(), t,
                                       [](double pT, const tSimCurvePoint &pPoint) { return pT < pPoint.Seconds; });
    // Both clamps above put t strictly between the first and last points, so next is neither the
    // first element nor the end, and next - 1 is valid.
    const tSimCurvePoint &b = *next;
    const tSimCurvePoint &a = *(next - 1);
    // Example: points (0 s, 1 bar) and (10 s, 3 bar) at t = 4 give 1 + 2 * 4 / 10 = 1.8 bar.
    return a.Bar + (b.Bar - a.Bar) * (t - a.Seconds) / (b.Seconds - a.Seconds);
}

double tSimPressureSource::PressureBar(qint64 pNowMs) const
{
    std::lock_guard guard(mLock);
    return PressureAtLocked(pNowMs);
}

double tSimPressureSource::SlopeBarPerSecond(qint64 pNowMs) const
{
    std::lock_guard guard(mLock);
    if (mCurve.size() < 2)
        return 0.0;
    const double t = double(pNowMs - mStartMs) / 1000.0;
    // The slope is 0 before the first point and from the last one on, where the pressure holds; at
    // exactly the first point's time it is the first segment's slope.
    if (t < mCurve.constFirst().Seconds || t >= mCurve.constLast().Seconds)
        return 0.0;
    const auto next = std::upper_bound(mCurve.cbegin(), mCurve.cend(), t,
                                       [](double pT, const tSimCurvePoint &pPoint) { return pT < pPoint.Seconds; });
    const tSimCurvePoint &b = *next;
    const tSimCurvePoint &a = *(next - 1);
    // For the points above: (3 - 1) / 10 = 0.2 bar a second.
    return (b.Bar - a.Bar) / (b.Seconds - a.Seconds);
}

double tSimPressureSource::CurveSeconds() const
{
    std::lock_guard guard(mLock);
    return mCurve.isEmpty() ? 0.0 : mCurve.constLast().Seconds;
}

std::optional<QList<tSimCurvePoint>> tSimPressureSource::ParseCurve(const QByteArray &pText, QString &pError)
{
    // Runs of blanks, tabs and semicolons count as one separator, and SkipEmptyParts drops leading
    // ones.
    static const QRegularExpression separators(QStringLiteral("[ \\t;]+"));
    QList<tSimCurvePoint> curve;
    const QList<QByteArray> lines = pText.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Trimming also removes the CR of files with CR LF line ends.
        const QByteArray line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // Line numbers count from 1 and include skipped lines, so they match the file as an editor
        // shows it.
        const auto where = [&] { return QStringLiteral("line %1: ").arg(i + 1); };
        const QStringList fields = QString::fromLatin1(line).split(separators, Qt::SkipEmptyParts);
        if (fields.size() != 2) {
            pError = where() + QStringLiteral("expected \"SECONDS PRESSURE_BAR\"");
            return std::nullopt;
        }
        const auto seconds = ParseNumber(fields[0].toLatin1());
        const auto bar = ParseNumber(fields[1].toLatin1());
        if (!seconds || *seconds < 0 || *seconds > cMaxSeconds) {
            pError = where() + QStringLiteral("the time must be a number of seconds from 0 to 604800");
            return std::nullopt;
        }
        if (!bar || std::abs(*bar) > cMaxBar) {
            pError = where() + QStringLiteral("the pressure must be a number of bar from -10000 to 10000");
            return std::nullopt;
        }
        // Times must rise strictly, which also keeps the divisor of the interpolation above zero.
        if (!curve.isEmpty() && *seconds <= curve.constLast().Seconds) {
            pError = where() + QStringLiteral("the times must rise from line to line");
            return std::nullopt;
        }
        // The check runs before the append, so point 100001 is refused and point 100000 is kept.
        if (curve.size() >= cMaxPoints) {
            pError = where() + QStringLiteral("more than 100000 points");
            return std::nullopt;
        }
        curve.append({*seconds, *bar});
    }
    // A file with only comments or blank lines ends here.
    if (curve.isEmpty()) {
        pError = QStringLiteral("no points");
        return std::nullopt;
    }
    return curve;
}

std::optional<QList<tSimCurvePoint>> tSimPressureSource::LoadCurve(const QString &pPath, QString &pError)
{
    QByteArray text;
    try {
        text = tInputFile::Read(pPath, cMaxFileBytes, cFileTimeoutMs);
    } catch (const eException &e) {
        pError = QStringLiteral("%1: %2").arg(pPath, e.Message());
        return std::nullopt;
    }
    // Any text longer than 4 MiB that Read returns is refused here.
    if (text.size() > cMaxFileBytes) {
        pError = QStringLiteral("%1: larger than 4 MiB").arg(pPath);
        return std::nullopt;
    }
    auto curve = ParseCurve(text, pError);
    if (!curve)
        pError = QStringLiteral("%1: %2").arg(pPath, pError);
    return curve;
}

double tSimSensorError::Read(double pBar) const
{
    double position = pBar;
    // Without play the position is the pressure itself.
    if (HysteresisBar > 0.0) {
        const double half = HysteresisBar / 2.0;
        if (!mHasPosition) {
            mHasPosition = true;
            // A fresh sensor reads as if the pressure had risen to p.
            mPositionBar = pBar - half;
        } else if (pBar > mPositionBar + half) {
            // Example with a play of 0.2: a first reading at 5 puts the position at 4.9; 5.05
            // moves it to 4.95; 4.95 leaves it there; 4.7 moves it to 4.8.
            mPositionBar = pBar - half;
        } else if (pBar < mPositionBar - half) {
            mPositionBar = pBar + half;
        }
        position = mPositionBar;
    }
    // Read is const but moves the mutable position, so each copy of a tSimSensorError keeps its
    // own play.
    return Gain * position + OffsetBar;
}

bool tSimLineOptions::IsOption(const QString &pArg)
{
    static const QStringList options {QStringLiteral("--curve"), QStringLiteral("--pressure"),
                                      QStringLiteral("--sensor-offset"), QStringLiteral("--sensor-gain"),
                                      QStringLiteral("--sensor-hysteresis")};
    return options.contains(pArg);
}

bool tSimLineOptions::Apply(const QString &pArg, const QString &pValue, QString &pError)
{
    if (pArg == QLatin1String("--curve")) {
        Curve = tSimPressureSource::LoadCurve(pValue, pError);
        return Curve.has_value();
    }
    // Every option but --curve is numeric, so the value is parsed once here and checked per
    // option.
    const auto number = ParseNumber(pValue.toLatin1());
    if (pArg == QLatin1String("--pressure")) {
        if (!number || std::abs(*number) > cMaxBar) {
            pError = QStringLiteral("--pressure needs a number of bar from -10000 to 10000");
            return false;
        }
        PressureBar = *number;
    } else if (pArg == QLatin1String("--sensor-offset")) {
        if (!number || std::abs(*number) > cMaxBar) {
            pError = QStringLiteral("--sensor-offset needs a number of bar from -10000 to 10000");
            return false;
        }
        SensorError.OffsetBar = *number;
    } else if (pArg == QLatin1String("--sensor-gain")) {
        if (!number || *number < 0.5 || *number > 2.0) {
            pError = QStringLiteral("--sensor-gain needs a factor from 0.5 to 2");
            return false;
        }
        SensorError.Gain = *number;
    } else if (pArg == QLatin1String("--sensor-hysteresis")) {
        if (!number || *number < 0 || *number > cMaxBar) {
            pError = QStringLiteral("--sensor-hysteresis needs a number of bar from 0 to 10000");
            return false;
        }
        SensorError.HysteresisBar = *number;
    }
    return true;
}

const char *tSimLineOptions::Usage()
{
    return "           [--curve FILE] [--pressure BAR] [--sensor-offset BAR] [--sensor-gain FACTOR]\n"
           "           [--sensor-hysteresis BAR]\n"
           "           --curve: the pressure follows FILE's points (\"SECONDS BAR\" a line, linear between them,\n"
           "           the last one held), counted from when the instrument is served; --pressure holds one; the\n"
           "           sensor options give the simulated sensor's error against it.\n";
}

std::shared_ptr<tSimPressureSource> tSimLineOptions::StartSource() const
{
    // Without a source the instrument uses its own sine about the base (SimLiveValues::LineBar).
    if (!Curve && !PressureBar)
        return nullptr;
    // A parsed curve always has at least one point and covers every moment, so the held pressure
    // only shows when no --curve is given.
    auto source = tSimPressureSource::Create(PressureBar.value_or(0.0));
    if (Curve)
        source->SetCurve(*Curve);
    return source;
}
