#include "analysis/TestEvaluation.h"

#include "export/LogHeaderInfo.h"
#include "export/LogValueLists.h"
#include "hardware/protocol/TemperaturEinheit.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr double cSecondsPerYear = 365.25 * cSecondsPerDay;
// Time stamps are compared to the millisecond: a period typed to the second still takes the row stamped with it.
constexpr double cStampTolerance = 0.5 / cMSecsPerDay;
// Rows whose time stamps are read at once for the line fit.
constexpr qsizetype cChunk = 4096;

QString Number(double pValue)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(pValue, 'f', 4);
}

// Walks the rows of a period in order and tells which of them are error readings, without a search per row.
class tErrorCursor
{
public:
    tErrorCursor(const std::vector<qsizetype> &pErrors, qsizetype pFirst)
        : mIt(std::lower_bound(pErrors.begin(), pErrors.end(), pFirst)), mEnd(pErrors.end())
    {
    }
    bool IsError(qsizetype pRow)
    {
        while (mIt != mEnd && *mIt < pRow)
            ++mIt;
        return mIt != mEnd && *mIt == pRow;
    }

private:
    std::vector<qsizetype>::const_iterator mIt, mEnd;
};

bool Contains(const QString &pText, const char *pPart)
{
    return pText.contains(QLatin1String(pPart), Qt::CaseInsensitive);
}
} // namespace

tPressureReference tTestEvaluator::ReferenceOf(const tLogHeaderInfo &pHeader, const tLogValueLists &pLists)
{
    const QString unit = pHeader.PressureUnitName.isEmpty() ? pLists.PressureUnitName : pHeader.PressureUnitName;
    if (unit.startsWith(QLatin1String("User unit")))
        return tPressureReference::UserUnit;
    // The SF6 pressure units say whether they are absolute or gauge; so does the measurand of an SF6 log.
    if (Contains(unit, " abs") || pLists.Measurand == 8)
        return tPressureReference::Absolute;
    if (Contains(unit, " rel") || pLists.Measurand == 9)
        return tPressureReference::Gauge;
    // Density, SF6 density and height are no pressures.
    if (Contains(unit, "/l") || Contains(unit, "/m³") || Contains(unit, "/dm³") || Contains(unit, "/ft³") ||
        unit == u"m" || unit == u"cm" || unit == u"mm" || unit == u"feet" || unit == u"inch")
        return tPressureReference::NoPressure;
    // bar, psi, Pa ...: the instrument measures absolute or gauge pressure in the same unit, and the log does not
    // record which.
    return tPressureReference::Unknown;
}

bool tTestEvaluator::IsSf6Log(const tLogValueLists &pLists)
{
    return pLists.SF6Rows || pLists.Measurand == 6 || pLists.Measurand == 8 || pLists.Measurand == 9;
}

QString tTestEvaluator::VerdictText(tVerdict pVerdict)
{
    switch (pVerdict) {
    case tVerdict::Pass: return tr("BESTANDEN");
    case tVerdict::Fail: return tr("NICHT BESTANDEN");
    case tVerdict::Undetermined: return tr("NICHT ENTSCHIEDEN");
    case tVerdict::None: break;
    }
    return {};
}

QString tTestEvaluator::DurationText(double pSeconds)
{
    return ::DurationText(pSeconds);
}

tTestEvaluation tTestEvaluator::Evaluate(const tLogHeaderInfo &pHeader, const tLogValueLists &pLists,
                                         const tTestSettings &pSettings)
{
    tTestEvaluation result;
    auto fail = [&](const QString &pWhy) {
        tTestEvaluation failed;
        failed.Error = pWhy;
        return failed;
    };

    // The settings first: a wrong limit is told whatever the period holds.
    if (pSettings.AllowedDrop && !(*pSettings.AllowedDrop > 0))
        return fail(tr("Der erlaubte Druckabfall muss größer als null sein."));
    if (!(pSettings.MinDurationSeconds >= 0) || !std::isfinite(pSettings.MinDurationSeconds))
        return fail(tr("Die Mindestprüfdauer darf nicht negativ sein."));
    if (!(pSettings.Sf6LimitPercentPerYear > 0) || !std::isfinite(pSettings.Sf6LimitPercentPerYear))
        return fail(tr("Der Grenzwert der SF6-Leckrate muss größer als null sein."));

    const tLogTimeColumn &times = pLists.mMesswertlisteZeit;
    const tLogValueColumn &values = pLists.mMesswertlisteDruck;
    const qsizetype rows = std::min(times.size(), values.size());
    if (rows == 0)
        return fail(tr("Der Log enthält keine Werte."));
    const tDateTime logFirst = times[0];
    const tDateTime logLast = times[rows - 1];
    const tDateTime from = pSettings.From.value_or(logFirst);
    const tDateTime to = pSettings.To.value_or(logLast);
    if (!std::isfinite(from) || !std::isfinite(to))
        return fail(tr("Beginn und Ende des Prüfzeitraums müssen Zeiten sein."));
    if (to < from)
        return fail(tr("Das Ende des Prüfzeitraums liegt vor seinem Beginn."));
    if (to < logFirst - cStampTolerance || from > logLast + cStampTolerance)
        return fail(tr("Der Prüfzeitraum liegt außerhalb des Logs."));
    result.Clipped = from < logFirst - cStampTolerance || to > logLast + cStampTolerance;

    // The rows of the period; the stamps rise with the rows.
    const auto timesBegin = times.begin();
    const auto timesEnd = timesBegin + rows;
    result.FirstRow = std::lower_bound(timesBegin, timesEnd, from - cStampTolerance) - timesBegin;
    result.EndRow = std::upper_bound(timesBegin, timesEnd, to + cStampTolerance) - timesBegin;
    result.Values = std::max<qsizetype>(0, result.EndRow - result.FirstRow);
    if (result.Values == 0)
        return fail(tr("Im Prüfzeitraum liegt kein Wert."));

    // Pass 1: error readings, count, sums, extremes, the first and the last valid row.
    const std::vector<qsizetype> &errors = values.Errors();
    for (auto it = std::lower_bound(errors.begin(), errors.end(), result.FirstRow);
         it != errors.end() && *it < result.EndRow; ++it)
        result.ErrorRows.push_back(*it);
    qsizetype firstValid = -1, lastValid = -1;
    long double sum = 0;
    double minimum = std::numeric_limits<double>::infinity(), maximum = -minimum;
    {
        tErrorCursor cursor(errors, result.FirstRow);
        for (qsizetype i = result.FirstRow; i < result.EndRow; ++i) {
            if (cursor.IsError(i))
                continue;
            const double value = double(values[i]);
            if (!std::isfinite(value)) {
                result.ErrorRows.insert(std::lower_bound(result.ErrorRows.begin(), result.ErrorRows.end(), i), i);
                continue;
            }
            if (firstValid < 0)
                firstValid = i;
            lastValid = i;
            ++result.ValidValues;
            sum += value;
            minimum = std::min(minimum, value);
            maximum = std::max(maximum, value);
        }
    }
    if (result.ValidValues == 0)
        return fail(tr("Im Prüfzeitraum liegt kein gültiger Wert (%n Fehlerwert(e)).", nullptr,
                       int(result.ErrorRows.size())));

    const qsizetype n = result.ValidValues;
    result.Start = times[firstValid];
    result.End = times[lastValid];
    // Stamps count days since 1899: a difference of two carries noise in the sub-microsecond digits. The
    // instruments log at whole milliseconds at most, so the duration is taken to the millisecond.
    result.DurationSeconds = std::round((result.End - result.Start) * cSecondsPerDay * 1000.0) / 1000.0;
    result.StartValue = double(values[firstValid]);
    result.EndValue = double(values[lastValid]);
    result.Difference = result.EndValue - result.StartValue;
    result.Drop = -result.Difference;
    if (result.DurationSeconds > 0)
        result.RatePerHour = result.Difference / (result.DurationSeconds / 3600.0);
    result.Minimum = minimum;
    result.Maximum = maximum;
    const long double mean = sum / n;
    result.Mean = double(mean);

    // Pass 2: the scatter and the least-squares line through the valid values, in sums about the means so that
    // a million values near 5 bar lose no digits.
    const bool sf6 = IsSf6Log(pLists);
    long double meanX = 0;
    if (sf6) {
        // The mean time needs a pass of its own before the centred sums.
        long double sumX = 0;
        tErrorCursor cursor(result.ErrorRows, result.FirstRow);
        tDateTime stamps[cChunk];
        for (qsizetype chunk = firstValid; chunk <= lastValid; chunk += cChunk) {
            const qsizetype count = std::min(cChunk, lastValid + 1 - chunk);
            times.Read(chunk, count, stamps);
            for (qsizetype k = 0; k < count; ++k)
                if (!cursor.IsError(chunk + k))
                    sumX += (stamps[k] - result.Start) * cSecondsPerDay;
        }
        meanX = sumX / n;
    }
    long double syy = 0, sxx = 0, sxy = 0;
    {
        tErrorCursor cursor(result.ErrorRows, result.FirstRow);
        tDateTime stamps[cChunk];
        for (qsizetype chunk = firstValid; chunk <= lastValid; chunk += cChunk) {
            const qsizetype count = std::min(cChunk, lastValid + 1 - chunk);
            if (sf6)
                times.Read(chunk, count, stamps);
            for (qsizetype k = 0; k < count; ++k) {
                const qsizetype i = chunk + k;
                if (cursor.IsError(i))
                    continue;
                const long double dy = values[i] - mean;
                syy += dy * dy;
                if (sf6) {
                    const long double dx = (stamps[k] - result.Start) * cSecondsPerDay - meanX;
                    sxx += dx * dx;
                    sxy += dx * dy;
                }
            }
        }
    }
    result.StandardDeviation = n > 1 ? double(std::sqrt(syy / (n - 1))) : 0.0;

    // Temperature at the first and the last valid value.
    const tLogValueColumn &temperatures = pLists.mMesswertlisteTemperatur;
    result.HasTemperature = pLists.TemperatureLogged() && temperatures.size() > lastValid;
    if (result.HasTemperature) {
        result.StartTemperature = double(temperatures[firstValid]);
        result.EndTemperature = double(temperatures[lastValid]);
        result.TemperatureChange = result.EndTemperature - result.StartTemperature;
    }

    // Temperature correction: p/T stays the same for an ideal gas in a closed volume, so the end pressure
    // referred to the start temperature is p_end · T_start / T_end (in kelvin). Only absolute pressure obeys it.
    result.Reference = ReferenceOf(pHeader, pLists);
    switch (result.Reference) {
    case tPressureReference::Absolute: result.CorrectionOffered = true; break;
    case tPressureReference::Gauge:
        result.CorrectionNote = tr("Keine Temperaturkorrektur: der Log ist in Relativdruck; das Gasgesetz gilt für "
                                   "den Absolutdruck.");
        break;
    case tPressureReference::Unknown:
        result.CorrectionNote = tr("Keine Temperaturkorrektur: der Log sagt nicht, ob der Druck absolut oder relativ "
                                   "gemessen wurde; das Gasgesetz gilt nur für den Absolutdruck.");
        break;
    case tPressureReference::UserUnit:
        result.CorrectionNote = tr("Keine Temperaturkorrektur: der Log ist in einer benutzerdefinierten Einheit, "
                                   "deren Nullpunkt nicht bekannt ist.");
        break;
    case tPressureReference::NoPressure:
        result.CorrectionNote = tr("Keine Temperaturkorrektur: der Log enthält keinen Druck.");
        break;
    }
    if (result.CorrectionOffered && !result.HasTemperature) {
        result.CorrectionOffered = false;
        result.CorrectionNote = tr("Keine Temperaturkorrektur: der Log enthält keine Temperatur.");
    }
    if (result.CorrectionOffered && pSettings.TemperatureCorrection) {
        try {
            const tTemperaturEinheiten unit = tTemperaturEinheit::Einheit(pLists.TemperatureUnitName);
            const double startKelvin = double(
                tTemperaturEinheit::Umrechnen(result.StartTemperature, unit, tTemperaturEinheiten::Kelvin));
            const double endKelvin = double(
                tTemperaturEinheit::Umrechnen(result.EndTemperature, unit, tTemperaturEinheiten::Kelvin));
            if (startKelvin > 0 && endKelvin > 0) {
                result.Corrected = true;
                result.CorrectedEndValue = result.EndValue * startKelvin / endKelvin;
                result.CorrectedDifference = result.CorrectedEndValue - result.StartValue;
            } else {
                result.CorrectionNote = tr("Keine Temperaturkorrektur: die Temperatur liegt nicht über dem "
                                           "absoluten Nullpunkt.");
            }
        } catch (...) {
            result.CorrectionNote = tr("Keine Temperaturkorrektur: die Temperatureinheit des Logs ist unbekannt.");
        }
    }

    // Pressure test: the drop from start to end against the allowed one, and the duration against the least.
    if (pSettings.AllowedDrop) {
        const double allowed = *pSettings.AllowedDrop;
        if (pSettings.AllowedDropInPercent && !(result.StartValue > 0)) {
            result.PressureVerdict = tVerdict::Undetermined;
            result.PressureReason = tr("Ein Abfall in Prozent braucht einen Anfangsdruck über null.");
        } else if (n < 2) {
            result.PressureVerdict = tVerdict::Undetermined;
            result.PressureReason = tr("Der Prüfzeitraum enthält nur einen gültigen Wert.");
        } else {
            const QString unit = pLists.PressureCaption;
            result.AllowedDropInUnit = pSettings.AllowedDropInPercent ? result.StartValue * allowed / 100.0 : allowed;
            QStringList failures;
            if (result.DurationSeconds + 1e-6 < pSettings.MinDurationSeconds)
                failures << tr("Prüfdauer %1 kürzer als verlangt (%2)")
                                .arg(DurationText(result.DurationSeconds), DurationText(pSettings.MinDurationSeconds));
            // A drop equal to the allowed one passes, also where the decimal values do not add up in binary.
            if (result.Drop > result.AllowedDropInUnit + 1e-9 * std::max(1.0, std::abs(result.AllowedDropInUnit)))
                failures << tr("Druckabfall %1 %3 größer als erlaubt (%2 %3)")
                                .arg(Number(result.Drop), Number(result.AllowedDropInUnit), unit);
            if (failures.isEmpty()) {
                result.PressureVerdict = tVerdict::Pass;
                result.PressureReason = tr("Druckabfall %1 %3 nicht größer als erlaubt (%2 %3), Prüfdauer %4")
                                            .arg(Number(result.Drop), Number(result.AllowedDropInUnit), unit,
                                                 DurationText(result.DurationSeconds));
            } else {
                result.PressureVerdict = tVerdict::Fail;
                result.PressureReason = failures.join(QStringLiteral("; "));
            }
        }
    }

    // SF6 leak rate: the slope of the least-squares line against the line's value at the start, per year. Its
    // uncertainty is the slope's standard error from the scatter about the line; the verdict stands only where the
    // rate and twice its uncertainty lie on one side of the limit.
    result.Sf6 = sf6;
    result.Sf6Limit = pSettings.Sf6LimitPercentPerYear;
    if (sf6) {
        const long double slope = sxx > 0 ? sxy / sxx : 0;
        const long double lineStart = mean - slope * meanX;
        if (n < 3 || !(sxx > 0)) {
            result.TooShort = true;
            result.Sf6Verdict = tVerdict::Undetermined;
            result.Sf6Reason = tr("Zeitraum zu kurz: für eine Leckrate braucht es mindestens drei gültige Werte zu "
                                  "verschiedenen Zeiten.");
        } else if (!(lineStart > 0)) {
            result.Sf6Verdict = tVerdict::Undetermined;
            result.Sf6Reason = tr("Keine Leckrate: die Ausgleichsgerade beginnt nicht über null.");
        } else {
            const long double residual = std::max<long double>(0, syy - sxy * sxy / sxx);
            const long double slopeError = n > 2 ? std::sqrt(residual / (n - 2) / sxx) : 0;
            result.Sf6Computed = true;
            result.LeakRatePercentPerYear = double(-slope * cSecondsPerYear / lineStart * 100);
            result.LeakRateUncertainty = double(slopeError * cSecondsPerYear / lineStart * 100);
            const double rate = result.LeakRatePercentPerYear;
            const double expanded = 2 * result.LeakRateUncertainty;
            const double limit = result.Sf6Limit;
            auto percent = [](double pValue) {
                QLocale locale;
                locale.setNumberOptions(QLocale::OmitGroupSeparator);
                return locale.toString(pValue, 'f', 3);
            };
            if (rate + expanded <= limit) {
                result.Sf6Verdict = tVerdict::Pass;
                result.Sf6Reason = tr("Leckrate %1 ± %2 %/Jahr unter dem Grenzwert %3 %/Jahr")
                                       .arg(percent(rate), percent(expanded), percent(limit));
            } else if (rate - expanded > limit) {
                result.Sf6Verdict = tVerdict::Fail;
                result.Sf6Reason = tr("Leckrate %1 ± %2 %/Jahr über dem Grenzwert %3 %/Jahr")
                                       .arg(percent(rate), percent(expanded), percent(limit));
            } else {
                result.TooShort = true;
                result.Sf6Verdict = tVerdict::Undetermined;
                result.Sf6Reason = tr("Zeitraum zu kurz: die Leckrate %1 ± %2 %/Jahr ist von der Streuung nicht vom "
                                      "Grenzwert %3 %/Jahr zu unterscheiden.")
                                       .arg(percent(rate), percent(expanded), percent(limit));
            }
        }
    }

    result.Valid = true;
    return result;
}
