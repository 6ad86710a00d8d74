#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// What every row of the equipment register carries: nothing stored is changed, so a correction is a new row that
// names the one it corrects, and an entry keeps the key of its first version (Root) however often it is corrected;
// references between entries name that first version.
struct tRegisterRow
{
    qint64 Id = 0;
    qint64 Root = 0;        // the first version's key
    qint64 Corrects = 0;    // the row this one corrects; 0: a first version
    qint64 CorrectedBy = 0; // the row that corrects this one; 0: none (the current version, unless hidden)
    bool Hidden = false;    // deleted: hidden, with the reason in the journal
    QDateTime Written;      // when the journal recorded the row (UTC)
    QString WrittenBy;      // the technician (or else the login) the journal names
    QString Reason;         // of the correction, as the journal records it

    bool Current() const { return CorrectedBy == 0 && !Hidden; }
};

// A site: a substation, a works, a network area.
struct tRegisterSite
{
    tRegisterRow Row;
    QString Name;
    QString Address;
    QString Note;
};

// An object on a site: a switchgear bay, a gas line, a section of a water main. Kind: "bay", "gas-line",
// "water-main" or another word of the user's.
struct tRegisterObject
{
    tRegisterRow Row;
    qint64 SiteId = 0; // the site's first version
    QString Kind;
    QString Name;
    QString Note;
};

// A measuring point of an object: an SF6 gas compartment (Kind "sf6": the gas, its nominal charge in kg, the rated
// filling density and the density of its alarm level in kg/m³ at 20 °C) or a line (Kind "line": volume in litres,
// material). Tag: the measuring point's tag as an instrument carries it, by which a log proposes its point.
struct tMeasuringPoint
{
    tRegisterRow Row;
    qint64 ObjectId = 0;
    QString Kind;
    QString Name;
    QString Tag;
    QString Gas;
    double NominalKg = 0;
    double RatedDensity = 0;
    double AlarmDensity = 0;
    double VolumeLitres = 0;
    QString Material;
    QString Note;

    bool IsSf6() const { return Kind == QLatin1String("sf6"); }
};

// Gas added to or recovered from a compartment: how much, when, from or into which cylinder, by which company
// with which certificate.
struct tGasEntry
{
    enum tKind
    {
        Added,
        Recovered
    };
    tRegisterRow Row;
    qint64 PointId = 0;
    tKind Kind = Added;
    double Kg = 0;
    QDate Date;
    QString Cylinder;
    QString Company;
    QString Certificate;
    QString Note;

    static QString KindCode(tKind pKind) { return pKind == Added ? QStringLiteral("added") : QStringLiteral("recovered"); }
};

// A leak check of a compartment: when, how, the result, the leak rate found (% of the charge a year) and the
// density measured (kg/m³ at 20 °C), the test protocol kept in the archive and the log it was made from.
struct tLeakCheck
{
    tRegisterRow Row;
    qint64 PointId = 0;
    QDate Date;
    QString Method;
    bool Tight = true;
    std::optional<double> RatePercentPerYear;
    std::optional<double> Density;
    qint64 ProtocolId = 0;
    qint64 LogId = 0;
    QString Note;
};

// What a compartment holds on the books: its nominal charge and the sums of what was added and recovered (the
// current versions of the entries, hidden ones left out).
struct tGasTotals
{
    double ChargeKg = 0;
    double AddedKg = 0;
    double RecoveredKg = 0;
    int Entries = 0;
};

// The whole register as read at one moment: every row, corrected and hidden ones too (for the history), and the
// logs' assignments to measuring points (the newest assignment of a log counts; 0: none).
class tRegister
{
public:
    QList<tRegisterSite> Sites;
    QList<tRegisterObject> Objects;
    QList<tMeasuringPoint> Points;
    QList<tGasEntry> Gas;
    QList<tLeakCheck> Checks;
    QMap<qint64, qint64> PointOfLog;

    // The current version of the entry whose first version is pRoot (nullptr: none, or hidden).
    const tRegisterSite *Site(qint64 pRoot) const;
    const tRegisterObject *Object(qint64 pRoot) const;
    const tMeasuringPoint *Point(qint64 pRoot) const;

    QList<const tRegisterObject *> ObjectsOf(qint64 pSiteRoot) const;
    QList<const tMeasuringPoint *> PointsOf(qint64 pObjectRoot) const;
    // The current entries of a point, oldest first.
    QList<const tGasEntry *> GasOf(qint64 pPointRoot) const;
    QList<const tLeakCheck *> ChecksOf(qint64 pPointRoot) const;
    QList<qint64> LogsOf(qint64 pPointRoot) const;
    // Every version of the entry whose first version is pRoot, oldest first (a correction keeps both visible).
    QList<const tGasEntry *> GasHistory(qint64 pRoot) const;
    QList<const tLeakCheck *> CheckHistory(qint64 pRoot) const;

    tGasTotals Totals(qint64 pPointRoot) const;
    // The totals of every current compartment of an object.
    tGasTotals ObjectTotals(qint64 pObjectRoot) const;

    // The current point whose tag is pTag (letter case and surrounding blanks aside), which a log with this tag
    // is proposed for; 0: none or more than one.
    qint64 ProposedPoint(const QString &pTag) const;
};
