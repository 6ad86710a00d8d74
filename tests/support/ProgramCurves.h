#pragma once

// Synthetic pressure curves for every shipped test program, each with the verdict the rule book gives it: passed,
// failed, extended then passed or failed, a gap in a phase, an instrument unfit for the test, a rise that proves
// nothing. The analysis test judges them in its process, the command line's test through an import and "report".

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>
#include <optional>
#include <utility>

// A stretch of the curve: from the value the stretch before ended at, linearly to To over Seconds; Missing leaves
// its values out (a logger that lost them).
struct tCurveStretch
{
    double Seconds = 0;
    double To = 0;
    bool Missing = false;
};

struct tProgramCurve
{
    QString Unit = QStringLiteral("mbar");
    double StepSeconds = 5;
    double Quantum = 0; // the instrument's step (0: values as computed)
    double From = 0;
    QList<tCurveStretch> Stretches;
    // The logger goes on this long after the last stretch, at its value.
    double TailSeconds = 0;

    // Seconds from the start and the value, one pair per logged reading.
    QList<std::pair<double, double>> Values() const
    {
        QList<std::pair<double, double>> values;
        double at = 0, value = From;
        auto add = [&](double pAt, double pValue) {
            const double shown = Quantum > 0 ? std::round(pValue / Quantum) * Quantum : pValue;
            values.append({pAt, shown});
        };
        add(0, From);
        QList<tCurveStretch> stretches = Stretches;
        if (TailSeconds > 0)
            stretches.append({TailSeconds, stretches.isEmpty() ? From : stretches.last().To});
        for (const tCurveStretch &stretch : stretches) {
            const double begin = at, first = value;
            // The readings on the logger's grid inside the stretch.
            double next = (std::floor(begin / StepSeconds + 1e-9) + 1) * StepSeconds;
            for (; next <= begin + stretch.Seconds + 1e-9; next += StepSeconds)
                if (!stretch.Missing)
                    add(next, first + (stretch.To - first) * (next - begin) / stretch.Seconds);
            at = begin + stretch.Seconds;
            value = stretch.To;
        }
        return values;
    }
};

struct tProgramCase
{
    QString Name;
    QString Program;
    QHash<QString, double> Inputs;
    QHash<QString, QString> Texts;
    std::optional<double> Range;    // the log's unit
    std::optional<double> Accuracy; // the log's unit
    tProgramCurve Curve;
    QString Verdict;                // "pass", "fail", "undetermined"
    int Extensions = 0;             // extensions the decisive phase took
};

inline QList<tProgramCase> ProgramCases()
{
    QList<tProgramCase> cases;
    auto minutes = [](double pMinutes) { return pMinutes * 60; };

    // Gas installation, tightness test: 50 l, so 10 min settling and 10 min test; 0.1 mbar instrument.
    {
        tProgramCase base;
        base.Program = QStringLiteral("trgi-tightness");
        base.Inputs = {{QStringLiteral("volume"), 50}};
        base.Texts = {{QStringLiteral("section"), QStringLiteral("Keller")}};
        base.Range = 500;
        base.Curve.Quantum = 0.1;
        base.Curve.Stretches = {{60, 151.0}, {minutes(10), 150.6}, {minutes(10), 150.6}, {minutes(2), 150.5}};
        tProgramCase pass = base;
        pass.Name = QStringLiteral("gas tightness passes");
        pass.Verdict = QStringLiteral("pass");
        cases << pass;
        tProgramCase fail = base;
        fail.Name = QStringLiteral("gas tightness fails");
        fail.Curve.Stretches[2].To = 149.0;
        fail.Verdict = QStringLiteral("fail");
        cases << fail;
        tProgramCase gap = base;
        gap.Name = QStringLiteral("gas tightness with a gap");
        gap.Curve.Stretches = {{60, 151.0}, {minutes(10), 150.6}, {minutes(4), 150.6}, {minutes(3), 150.6, true},
                               {minutes(3), 150.6}, {minutes(2), 150.5}};
        gap.Verdict = QStringLiteral("undetermined");
        cases << gap;
        tProgramCase coarse = base;
        coarse.Name = QStringLiteral("gas tightness on a 1 mbar instrument");
        coarse.Curve.Quantum = 1;
        coarse.Verdict = QStringLiteral("undetermined");
        cases << coarse;
        tProgramCase low = base;
        low.Name = QStringLiteral("gas tightness below 150 mbar");
        for (tCurveStretch &stretch : low.Curve.Stretches)
            stretch.To -= 30;
        low.Verdict = QStringLiteral("undetermined");
        cases << low;
    }
    // Gas installation, strength test: 1 bar for 10 min, 100 mbar instrument.
    {
        tProgramCase base;
        base.Program = QStringLiteral("trgi-strength");
        base.Texts = {{QStringLiteral("section"), QStringLiteral("Steigleitung")}};
        base.Range = 2000;
        base.Curve.Quantum = 1;
        base.Curve.Stretches = {{60, 1010}, {minutes(10), 1008}, {minutes(2), 1008}};
        tProgramCase pass = base;
        pass.Name = QStringLiteral("gas strength passes");
        pass.Verdict = QStringLiteral("pass");
        cases << pass;
        tProgramCase fail = base;
        fail.Name = QStringLiteral("gas strength fails");
        fail.Curve.Stretches[1].To = 700;
        fail.Curve.Stretches[2].To = 690;
        fail.Verdict = QStringLiteral("fail");
        cases << fail;
        tProgramCase small = base;
        small.Name = QStringLiteral("gas strength on an 800 mbar sensor");
        small.Range = 800;
        small.Verdict = QStringLiteral("undetermined");
        cases << small;
    }
    // Water main, contraction method: MDP 10 bar, STP 15 bar, SDR 11 (release 3.2 bar), 1 mbar instrument of 25 bar.
    {
        tProgramCase base;
        base.Program = QStringLiteral("w400-contraction");
        base.Inputs = {{QStringLiteral("mdp"), 10}, {QStringLiteral("length"), 100},
                       {QStringLiteral("drainedVolume"), 500}, {QStringLiteral("allowedVolumePerMetre"), 10}};
        base.Texts = {{QStringLiteral("section"), QStringLiteral("Los 3")},
                      {QStringLiteral("competentPerson"), QStringLiteral("A. Meister")}};
        base.Range = 25;
        base.Accuracy = 0.025;
        base.Curve.Unit = QStringLiteral("bar");
        base.Curve.StepSeconds = 10;
        base.Curve.Quantum = 0.001;
        base.Curve.TailSeconds = 300;
        // Pressurising, 30 min held, 60 min rest losing 2 bar, 5 min, the release, the main test.
        base.Curve.Stretches = {{minutes(5), 15},    {minutes(30), 15},  {minutes(60), 13},
                                {minutes(5), 12.98}, {minutes(1), 9.78}, {minutes(30), 9.80},
                                {minutes(60), 9.81}};
        tProgramCase pass = base;
        pass.Name = QStringLiteral("contraction passes (the pipe contracts)");
        pass.Verdict = QStringLiteral("pass");
        cases << pass;
        tProgramCase extendedPass = base;
        extendedPass.Name = QStringLiteral("contraction extended then passes");
        extendedPass.Curve.Stretches[5].To = 9.78 - 0.2 / 3;
        extendedPass.Curve.Stretches[6].To = 9.58;
        extendedPass.Verdict = QStringLiteral("pass");
        extendedPass.Extensions = 1;
        cases << extendedPass;
        tProgramCase extendedFail = base;
        extendedFail.Name = QStringLiteral("contraction extended then fails");
        extendedFail.Curve.Stretches[5].To = 9.78 - 0.4 / 3;
        extendedFail.Curve.Stretches[6].To = 9.38;
        extendedFail.Verdict = QStringLiteral("fail");
        extendedFail.Extensions = 1;
        cases << extendedFail;
        tProgramCase air = base;
        air.Name = QStringLiteral("contraction with air in the line");
        air.Curve.Stretches[2].To = 14.5;
        air.Curve.Stretches[3].To = 14.48;
        air.Curve.Stretches[4].To = 11.28;
        air.Curve.Stretches[5].To = 11.30;
        air.Curve.Stretches[6].To = 11.31;
        air.Verdict = QStringLiteral("fail");
        cases << air;
        tProgramCase gap = base;
        gap.Name = QStringLiteral("contraction with a gap in the main test");
        gap.Curve.Stretches = {{minutes(5), 15},    {minutes(30), 15},  {minutes(60), 13},     {minutes(5), 12.98},
                               {minutes(1), 9.78},  {minutes(10), 9.79}, {minutes(5), 9.79, true}, {minutes(15), 9.80},
                               {minutes(60), 9.81}};
        gap.Verdict = QStringLiteral("undetermined");
        cases << gap;
        tProgramCase wide = base;
        wide.Name = QStringLiteral("contraction on a 60 bar sensor");
        wide.Range = 60;
        wide.Accuracy = 0.06;
        wide.Verdict = QStringLiteral("undetermined");
        cases << wide;
    }
    // Water main, standard method: STP 15 bar, other material, 30 min pre-test, 60 min main test, 0.1 bar allowed.
    {
        tProgramCase base;
        base.Program = QStringLiteral("w400-standard");
        base.Inputs = {{QStringLiteral("mdp"), 10}, {QStringLiteral("preMinutes"), 30},
                       {QStringLiteral("mainMinutes"), 60}, {QStringLiteral("allowedDrop"), 0.1}};
        base.Texts = {{QStringLiteral("section"), QStringLiteral("Los 4")},
                      {QStringLiteral("competentPerson"), QStringLiteral("A. Meister")}};
        base.Range = 25;
        base.Accuracy = 0.02;
        base.Curve.Unit = QStringLiteral("bar");
        base.Curve.StepSeconds = 10;
        base.Curve.Quantum = 0.001;
        base.Curve.Stretches = {{minutes(5), 15}, {minutes(30), 14.9}, {minutes(1), 14.95}, {minutes(59), 14.9},
                                {minutes(5), 14.9}};
        tProgramCase pass = base;
        pass.Name = QStringLiteral("standard method passes");
        pass.Verdict = QStringLiteral("pass");
        cases << pass;
        tProgramCase fail = base;
        fail.Name = QStringLiteral("standard method fails");
        fail.Curve.Stretches[3].To = 14.7;
        fail.Curve.Stretches[4].To = 14.69;
        fail.Verdict = QStringLiteral("fail");
        cases << fail;
        tProgramCase pe = base;
        pe.Name = QStringLiteral("standard method, PE with its release");
        pe.Inputs.insert(QStringLiteral("material"), 1);
        pe.Curve.Stretches = {{minutes(5), 15},  {minutes(30), 14.9}, {minutes(1), 12.9},
                              {minutes(60), 12.92}, {minutes(5), 12.92}};
        pe.Verdict = QStringLiteral("pass");
        cases << pe;
    }
    // Sewer, air test LC: 100 mbar, 15 mbar allowed, DN 300: 5 min test after 5 min settling.
    {
        tProgramCase base;
        base.Program = QStringLiteral("en1610-air");
        base.Inputs = {{QStringLiteral("method"), 3}, {QStringLiteral("dn"), 300}};
        base.Texts = {{QStringLiteral("section"), QStringLiteral("Haltung 12")}};
        base.Accuracy = 0.5;
        base.Curve.StepSeconds = 1;
        base.Curve.Quantum = 0.1;
        base.Curve.Stretches = {{30, 105}, {minutes(5), 104}, {minutes(5), 99}, {minutes(1), 98.8}};
        tProgramCase pass = base;
        pass.Name = QStringLiteral("sewer LC passes");
        pass.Verdict = QStringLiteral("pass");
        cases << pass;
        tProgramCase fail = base;
        fail.Name = QStringLiteral("sewer LC fails");
        fail.Curve.Stretches[2].To = 84;
        fail.Curve.Stretches[3].To = 83;
        fail.Verdict = QStringLiteral("fail");
        cases << fail;
        tProgramCase gap = base;
        gap.Name = QStringLiteral("sewer LC with a gap");
        gap.Curve.Stretches = {{30, 105}, {minutes(5), 104}, {minutes(2), 102}, {30, 101.5, true}, {150, 99},
                               {minutes(1), 98.8}};
        gap.Verdict = QStringLiteral("undetermined");
        cases << gap;
        tProgramCase rough = base;
        rough.Name = QStringLiteral("sewer LC with a 2 mbar instrument");
        rough.Accuracy = 2;
        rough.Verdict = QStringLiteral("undetermined");
        cases << rough;
    }
    // Drinking water with water: MDP 10 bar, test at 11 bar for 30 min, 0.2 bar allowed, 0.01 bar instrument.
    {
        tProgramCase base;
        base.Program = QStringLiteral("en806-water");
        base.Inputs = {{QStringLiteral("allowedDrop"), 0.2}};
        base.Texts = {{QStringLiteral("section"), QStringLiteral("Bad OG")}};
        base.Range = 16;
        base.Curve.Unit = QStringLiteral("bar");
        base.Curve.StepSeconds = 10;
        base.Curve.Quantum = 0.01;
        base.Curve.Stretches = {{minutes(2), 11.05}, {minutes(30), 10.95}, {minutes(2), 10.95}};
        tProgramCase pass = base;
        pass.Name = QStringLiteral("drinking water passes");
        pass.Verdict = QStringLiteral("pass");
        cases << pass;
        tProgramCase fail = base;
        fail.Name = QStringLiteral("drinking water fails");
        fail.Curve.Stretches[1].To = 10.7;
        fail.Curve.Stretches[2].To = 10.7;
        fail.Verdict = QStringLiteral("fail");
        cases << fail;
        tProgramCase warm = base;
        warm.Name = QStringLiteral("drinking water warming up proves nothing");
        warm.Curve.Stretches[1].To = 11.35;
        warm.Curve.Stretches[2].To = 11.35;
        warm.Verdict = QStringLiteral("undetermined");
        cases << warm;
        tProgramCase coarse = base;
        coarse.Name = QStringLiteral("drinking water on a 0.5 bar instrument");
        coarse.Curve.Quantum = 0.5;
        coarse.Verdict = QStringLiteral("undetermined");
        cases << coarse;
        tProgramCase cold = base;
        cold.Name = QStringLiteral("drinking water, 30 min for the temperature first");
        cold.Inputs.insert(QStringLiteral("temperatureDifference"), 15);
        cold.Curve.Stretches = {{minutes(2), 11.05}, {minutes(30), 11.05}, {minutes(30), 10.95}, {minutes(2), 10.95}};
        cold.Verdict = QStringLiteral("pass");
        cases << cold;
    }
    // Drinking water with air: 150 mbar, 5 min settling, 10 min test, 1 mbar allowed.
    {
        tProgramCase base;
        base.Program = QStringLiteral("en806-air");
        base.Inputs = {{QStringLiteral("testPressure"), 150}, {QStringLiteral("volume"), 40},
                       {QStringLiteral("settleMinutes"), 5},  {QStringLiteral("testMinutes"), 10},
                       {QStringLiteral("allowedDrop"), 1},     {QStringLiteral("ambientTemperature"), 20},
                       {QStringLiteral("mediumTemperature"), 18}, {QStringLiteral("atmosphericPressure"), 1013}};
        base.Texts = {{QStringLiteral("section"), QStringLiteral("Küche")}};
        base.Range = 500;
        base.Curve.StepSeconds = 2;
        base.Curve.Quantum = 0.1;
        base.Curve.Stretches = {{30, 152}, {minutes(5), 151.5}, {minutes(10), 151.0}, {minutes(1), 151.0}};
        tProgramCase pass = base;
        pass.Name = QStringLiteral("drinking water with air passes");
        pass.Verdict = QStringLiteral("pass");
        cases << pass;
        tProgramCase fail = base;
        fail.Name = QStringLiteral("drinking water with air fails");
        fail.Curve.Stretches[2].To = 149;
        fail.Curve.Stretches[3].To = 149;
        fail.Verdict = QStringLiteral("fail");
        cases << fail;
        tProgramCase small = base;
        small.Name = QStringLiteral("drinking water with air on a 100 mbar sensor");
        small.Range = 100;
        small.Verdict = QStringLiteral("undetermined");
        cases << small;
    }
    // SF6 compartment: 30 kg/m³ logged hourly for a year by a 0.001 kg/m³ instrument, held 8000 h against 0.5 %/year
    // (a density gauge cannot tell 0.1 %/year in a year).
    {
        tProgramCase base;
        base.Program = QStringLiteral("sf6-compartment");
        base.Inputs = {{QStringLiteral("holdHours"), 8000}, {QStringLiteral("limit"), 0.5}};
        base.Texts = {{QStringLiteral("compartment"), QStringLiteral("Feld 4, Sammelschiene")}};
        base.Curve.Unit = QStringLiteral("kg/m³ SF6");
        base.Curve.StepSeconds = 3600;
        base.Curve.Quantum = 0.001;
        base.Curve.From = 30;
        const double hours = 8760;
        auto after = [](double pHours, double pPercentPerYear) {
            return 30 * (1 - pPercentPerYear / 100 * pHours / 8766);
        };
        base.Curve.Stretches = {{hours * 3600, after(hours, 0.1)}};
        tProgramCase pass = base;
        pass.Name = QStringLiteral("SF6 compartment passes");
        pass.Verdict = QStringLiteral("pass");
        cases << pass;
        tProgramCase fail = base;
        fail.Name = QStringLiteral("SF6 compartment fails");
        fail.Curve.Stretches = {{hours * 3600, after(hours, 2)}};
        fail.Verdict = QStringLiteral("fail");
        cases << fail;
        tProgramCase gap = base;
        gap.Name = QStringLiteral("SF6 compartment with a gap");
        gap.Curve.Stretches = {{4000 * 3600, after(4000, 0.1)}, {3 * 3600, after(4003, 0.1), true},
                               {(hours - 4003) * 3600, after(hours, 0.1)}};
        gap.Verdict = QStringLiteral("undetermined");
        cases << gap;
    }
    // The free hold test: 60 min, 0.05 bar allowed.
    {
        tProgramCase base;
        base.Program = QStringLiteral("free-hold");
        base.Inputs = {{QStringLiteral("holdMinutes"), 60}, {QStringLiteral("allowedDrop"), 0.05}};
        base.Curve.Unit = QStringLiteral("bar");
        base.Curve.StepSeconds = 30;
        base.Curve.Quantum = 0.001;
        base.Curve.Stretches = {{minutes(2), 6}, {minutes(60), 5.98}, {minutes(2), 5.98}};
        tProgramCase pass = base;
        pass.Name = QStringLiteral("free hold passes");
        pass.Verdict = QStringLiteral("pass");
        cases << pass;
        tProgramCase fail = base;
        fail.Name = QStringLiteral("free hold fails");
        fail.Curve.Stretches[1].To = 5.9;
        fail.Curve.Stretches[2].To = 5.9;
        fail.Verdict = QStringLiteral("fail");
        cases << fail;
    }
    return cases;
}
