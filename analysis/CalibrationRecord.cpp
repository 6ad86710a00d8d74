/*
 * Turns a calibration record into JSON and builds a digest of its raw readings. The record holds
 * the instrument and reference parties, the as-found run, an optional as-left run and the
 * adjustment. A run's JSON extends tCalibrationCheck::Json of its result with the run's name,
 * times and raw readings, and the record's JSON nests the runs, the parties and the check's
 * figures. A party can also be read back from JSON with its strings capped. Non-finite numbers
 * become null. Times are written as UTC ISO text with milliseconds, or as an empty string when
 * invalid.
 */
#include "analysis/CalibrationRecord.h"

#include "analysis/ProgramStep.h"

#include <QCryptographicHash>
#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace
{
QJsonValue JsonNumber(double pValue)
{
    return std::isfinite(pValue) ? QJsonValue(pValue) : QJsonValue();
}

// UTC makes the same moment give the same text on every machine, which the digest text depends on.
QString JsonTime(const QDateTime &pTime)
{
    return pTime.isValid() ? pTime.toUTC().toString(Qt::ISODateWithMs) : QString();
}

// A figure as the digest's text has it: every digit a double holds, the same on every machine.
QByteArray Exact(double pValue)
{
    // Seventeen significant digits are enough to give back the exact double. A non-finite value,
    // such as an unknown temperature, is written as "-".
    return std::isfinite(pValue) ? QByteArray::number(pValue, 'g', 17) : QByteArray("-");
}
} // namespace

// The accuracy counts as the half-width (in percent of span) of a rectangle, whose standard
// uncertainty a/√3 is doubled to k = 2. The span is converted to pUnit, or used as it is where no
// factor is known. Example: accuracy 0.1 over 0 to 10 gives 2·0.1·10/100/√3 ≈ 0.0115.
double tCalibrationParty::UncertaintyOfAccuracy(const QString &pUnit) const
{
    const double span = (RangeHigh - std::max(RangeLow, 0.0)) * tProgramStep::UnitFactor(Unit, pUnit).value_or(1);
    return 2.0 * Accuracy * span / 100.0 / std::sqrt(3.0);
}

QJsonObject tCalibrationParty::Json() const
{
    // The family is written as its integer value, which FromJson maps back.
    return QJsonObject{{QStringLiteral("family"), int(Family)},
                       {QStringLiteral("model"), Model},
                       {QStringLiteral("serial"), Serial},
                       {QStringLiteral("firmware"), Firmware},
                       {QStringLiteral("calibrationDate"), CalibrationDate},
                       {QStringLiteral("certificate"), Certificate},
                       {QStringLiteral("unit"), Unit},
                       {QStringLiteral("rangeLow"), JsonNumber(RangeLow)},
                       {QStringLiteral("rangeHigh"), JsonNumber(RangeHigh)},
                       {QStringLiteral("accuracy"), JsonNumber(Accuracy)},
                       {QStringLiteral("uncertainty"), JsonNumber(Uncertainty)},
                       {QStringLiteral("uncertaintyFromAccuracy"), UncertaintyFromAccuracy}};
}

tCalibrationParty tCalibrationParty::FromJson(const QJsonObject &pObject)
{
    tCalibrationParty party;
    // Any family number other than those of the two Vorla families, a missing one included, is
    // read as Tesmo.
    const int family = pObject.value(QStringLiteral("family")).toInt();
    party.Family = family == int(tDevice::Vorla) ? tDevice::Vorla
                   : family == int(tDevice::VorlaSF6) ? tDevice::VorlaSF6
                                                      : tDevice::Tesmo;
    // Strings are cut to 200 characters, or 40 for date and unit, so a large file cannot inflate a
    // record.
    party.Model = pObject.value(QStringLiteral("model")).toString().left(200);
    party.Serial = pObject.value(QStringLiteral("serial")).toString().left(200);
    party.Firmware = pObject.value(QStringLiteral("firmware")).toString().left(200);
    party.CalibrationDate = pObject.value(QStringLiteral("calibrationDate")).toString().left(40);
    party.Certificate = pObject.value(QStringLiteral("certificate")).toString().left(200);
    party.Unit = pObject.value(QStringLiteral("unit")).toString().left(40);
    // Missing or non-numeric figures read as 0, and a missing flag as false.
    party.RangeLow = pObject.value(QStringLiteral("rangeLow")).toDouble();
    party.RangeHigh = pObject.value(QStringLiteral("rangeHigh")).toDouble();
    party.Accuracy = pObject.value(QStringLiteral("accuracy")).toDouble();
    party.Uncertainty = pObject.value(QStringLiteral("uncertainty")).toDouble();
    party.UncertaintyFromAccuracy = pObject.value(QStringLiteral("uncertaintyFromAccuracy")).toBool();
    return party;
}

QJsonObject tCalibrationRunRecord::Json() const
{
    QJsonArray readings;
    // Readings are written in the run's stored order, with the direction as "up" or "down".
    for (const tCalibrationReading &reading : Readings)
        readings.append(QJsonObject{
            {QStringLiteral("point"), reading.Point},
            {QStringLiteral("direction"),
             reading.Direction == tCalibrationSequence::tDirection::Up ? QStringLiteral("up") : QStringLiteral("down")},
            {QStringLiteral("series"), reading.Series},
            {QStringLiteral("time"), JsonTime(reading.At)},
            {QStringLiteral("reference"), JsonNumber(reading.Reference)},
            {QStringLiteral("instrument"), JsonNumber(reading.Instrument)},
            {QStringLiteral("temperature"), JsonNumber(reading.Temperature)}});
    // The check's keys come first, and the run's own keys are added beside them.
    QJsonObject object = tCalibrationCheck::Json(Result);
    object.insert(QStringLiteral("name"), Name);
    object.insert(QStringLiteral("started"), JsonTime(Started));
    object.insert(QStringLiteral("ended"), JsonTime(Ended));
    object.insert(QStringLiteral("cancelled"), Cancelled);
    object.insert(QStringLiteral("readings"), readings);
    return object;
}

std::pair<double, double> tCalibrationRunRecord::TemperatureRange() const
{
    // Both ends stay NaN where no reading has a finite temperature.
    double least = std::nan(""), most = std::nan("");
    for (const tCalibrationReading &reading : Readings) {
        if (!std::isfinite(reading.Temperature))
            continue;
        least = std::isnan(least) ? reading.Temperature : std::min(least, reading.Temperature);
        most = std::isnan(most) ? reading.Temperature : std::max(most, reading.Temperature);
    }
    return {least, most};
}

QJsonObject tCalibrationAdjustmentRecord::Json() const
{
    return QJsonObject{{QStringLiteral("oldOffset"), JsonNumber(OldOffset)},
                       {QStringLiteral("oldSpan"), JsonNumber(OldSpan)},
                       {QStringLiteral("newOffset"), JsonNumber(NewOffset)},
                       {QStringLiteral("newSpan"), JsonNumber(NewSpan)},
                       {QStringLiteral("written"), Written},
                       {QStringLiteral("writtenAt"), JsonTime(WrittenAt)},
                       {QStringLiteral("writtenOffset"), JsonNumber(WrittenOffset)},
                       {QStringLiteral("writtenSpan"), JsonNumber(WrittenSpan)},
                       {QStringLiteral("refused"), Refused}};
}

tCalibrationVerdict tCalibrationRecord::Verdict() const
{
    // The record's verdict is that of the run Last returns.
    return Last().Result.Verdict;
}

QJsonObject tCalibrationRecord::Json() const
{
    QJsonObject object{
        {QStringLiteral("instrument"), Instrument.Json()},
        {QStringLiteral("reference"), Reference.Json()},
        {QStringLiteral("manualReference"), ManualReference},
        {QStringLiteral("sequence"), QJsonObject{{QStringLiteral("id"), Sequence.Id},
                                                 {QStringLiteral("name"), Sequence.Name.Shown()},
                                                 {QStringLiteral("method"), Sequence.Method.Shown()},
                                                 {QStringLiteral("origin"), Sequence.Origin}}},
        {QStringLiteral("unit"), Figures.Unit},
        {QStringLiteral("rangeLow"), JsonNumber(Figures.RangeLow)},
        {QStringLiteral("rangeHigh"), JsonNumber(Figures.RangeHigh)},
        {QStringLiteral("tolerance"), JsonNumber(Figures.Tolerance)},
        {QStringLiteral("resolution"), JsonNumber(Figures.Resolution)},
        {QStringLiteral("referenceUncertainty"), JsonNumber(Figures.ReferenceUncertainty)},
        {QStringLiteral("rule"), tCalibrationCheck::RuleCode(Figures.Rule)},
        {QStringLiteral("stability"), Stability.Text(Figures.Unit)},
        {QStringLiteral("stableSeconds"), Stability.WindowSeconds},
        {QStringLiteral("technician"), Technician},
        {QStringLiteral("customer"), Customer},
        {QStringLiteral("company"), Company},
        {QStringLiteral("asFound"), AsFound.Json()},
        {QStringLiteral("adjustment"), Adjustment.Offered() || !Adjustment.Refused.isEmpty() ? Adjustment.Json() : QJsonObject()},
        {QStringLiteral("finished"), JsonTime(Finished)},
        {QStringLiteral("intervalDays"), IntervalDays},
        {QStringLiteral("nextDue"), NextDue().toString(Qt::ISODate)},
        {QStringLiteral("verdict"), tCalibrationCheck::VerdictCode(Verdict())},
        {QStringLiteral("readingsSha256"), QString::fromLatin1(ReadingsSha256())}};
    // asLeft appears only where a second run exists.
    if (AsLeft)
        object.insert(QStringLiteral("asLeft"), AsLeft->Json());
    return object;
}

QByteArray tCalibrationRecord::ReadingsText() const
{
    QByteArray text;
    // Each reading becomes one line: run name, point, direction, series, time, reference,
    // instrument and temperature, separated by semicolons.
    auto add = [&](const tCalibrationRunRecord &pRun, const char *pName) {
        for (const tCalibrationReading &reading : pRun.Readings)
            text += QByteArray(pName) + ';' + QByteArray::number(reading.Point) + ';' +
                    (reading.Direction == tCalibrationSequence::tDirection::Up ? "up" : "down") + ';' +
                    QByteArray::number(reading.Series) + ';' + JsonTime(reading.At).toLatin1() + ';' +
                    Exact(reading.Reference) + ';' + Exact(reading.Instrument) + ';' + Exact(reading.Temperature) +
                    '\n';
    };
    // As-found lines come before as-left ones. Changing that order, or any field's formatting,
    // changes the digest of the same readings.
    add(AsFound, "as-found");
    if (AsLeft)
        add(*AsLeft, "as-left");
    return text;
}

QByteArray tCalibrationRecord::ReadingsSha256() const
{
    // Gives the 32-byte digest as 64 lowercase hex characters.
    return QCryptographicHash::hash(ReadingsText(), QCryptographicHash::Sha256).toHex();
}
