// register: the equipment register in the log archive (sites, objects, measuring points, SF6 gas added and
// recovered, leak checks, logs assigned to their point) and its record sheet for the authority.

#include "archive/EquipmentRegister.h"
#include "archive/LeakRateTrend.h"
#include "cli/CliArchive.h"
#include "cli/CliCommand.h"
#include "cli/CliContext.h"
#include "cli/CliFiles.h"
#include "cli/CliLanguage.h"
#include "cli/CliOutput.h"
#include "cli/CliUsageError.h"
#include "core/OutputFile.h"
#include "profiles/SettingValues.h"
#include "report/RegisterSheet.h"
#include "services/ProgramVersion.h"
#include "cli/CliText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

// Its own namespace: the command line is built as a unity build, beside the other commands' List, Show and Export.
namespace RegisterCli {
namespace {

// Reads the positional word at pIndex as a qint64. A missing word reads as empty and fails to
// parse. A negative number is refused; zero is accepted. The error names the action, the word and
// pWhat; for example, "register show abc" says that "abc" is no measuring point.
qint64 IdWord(tCliContext &pContext, int pIndex, const QString &pWhat)
{
    bool ok = false;
    const qint64 id = pContext.Positional().value(pIndex).toLongLong(&ok);
    if (!ok || id < 0)
        throw eCliUsageError(CliText::tr("register %1: \"%2\" is no %3")
                                 .arg(pContext.Positional().value(0), pContext.Positional().value(pIndex), pWhat));
    return id;
}

// A number option: "0.2" and "0,2" alike.
std::optional<double> Number(const tCliArguments &pArguments, const QString &pName)
{
    // An unset option gives nullopt, so callers keep their own default or their earlier value. A
    // number the parser rejects becomes a usage error carrying its message, which names the option
    // with its "--".
    if (!pArguments.IsSet(pName))
        return std::nullopt;
    try {
        return double(tSettingValues::ParseNumber(pArguments.Value(pName), QStringLiteral("--") + pName));
    } catch (const eException &error) {
        throw eCliUsageError(error.Message());
    }
}

// Only the ISO form is accepted: "2024-3-5" is not a valid date, while "2024-03-05" is. Without
// --date, pDefault comes back unchanged, and that may be an invalid QDate for an entry that never
// had one.
QDate DateOption(const tCliArguments &pArguments, const QDate &pDefault)
{
    if (!pArguments.IsSet(QStringLiteral("date")))
        return pDefault;
    const QDate date = QDate::fromString(pArguments.Value(QStringLiteral("date")), Qt::ISODate);
    if (!date.isValid())
        throw eCliUsageError(CliText::tr("--date: \"%1\" is no date (YYYY-MM-DD)").arg(pArguments.Value(QStringLiteral("date"))));
    return date;
}

void Print(const QJsonValue &pValue)
{
    // An array is printed as an array. Every other value goes through toObject, so callers pass
    // only arrays or objects.
    const QJsonDocument document = pValue.isArray() ? QJsonDocument(pValue.toArray()) : QJsonDocument(pValue.toObject());
    tCliOutput::Raw(tCliOutput::TerminalSafeJson(document.toJson(QJsonDocument::Indented)));
}

// The three gas totals as JSON numbers in kg, shared by the point, object and list output.
QJsonObject Totals(const tGasTotals &pTotals)
{
    return {{QStringLiteral("chargeKg"), pTotals.ChargeKg},
            {QStringLiteral("addedKg"), pTotals.AddedKg},
            {QStringLiteral("recoveredKg"), pTotals.RecoveredKg}};
}

// The fields every versioned row carries. A zero in Corrects or CorrectedBy becomes JSON null, so
// "no link" is told apart from a link. deleted reflects Hidden.
QJsonObject Row(const tRegisterRow &pRow)
{
    return {{QStringLiteral("id"), pRow.Id},
            {QStringLiteral("current"), pRow.Current()},
            {QStringLiteral("corrects"), pRow.Corrects ? QJsonValue(pRow.Corrects) : QJsonValue()},
            {QStringLiteral("correctedBy"), pRow.CorrectedBy ? QJsonValue(pRow.CorrectedBy) : QJsonValue()},
            {QStringLiteral("deleted"), pRow.Hidden},
            {QStringLiteral("reason"), pRow.Reason},
            {QStringLiteral("writtenBy"), pRow.WrittenBy},
            {QStringLiteral("written"), pRow.Written.toString(Qt::ISODate)}};
}

// id is the Root, which stays the same across corrections; version is the Row.Id of this
// particular version. An SF6 point carries its gas data and totals, and every other kind carries
// volume and material, so a consumer must check kind before reading these keys.
QJsonObject PointJson(const tRegister &pRegister, const tMeasuringPoint &pPoint)
{
    QJsonObject point{{QStringLiteral("id"), pPoint.Row.Root},
                      {QStringLiteral("version"), pPoint.Row.Id},
                      {QStringLiteral("object"), pPoint.ObjectId},
                      {QStringLiteral("kind"), pPoint.Kind},
                      {QStringLiteral("name"), pPoint.Name},
                      {QStringLiteral("tag"), pPoint.Tag}};
    if (pPoint.IsSf6()) {
        point.insert(QStringLiteral("gas"), pPoint.Gas);
        point.insert(QStringLiteral("nominalKg"), pPoint.NominalKg);
        point.insert(QStringLiteral("ratedDensity"), pPoint.RatedDensity);
        point.insert(QStringLiteral("alarmDensity"), pPoint.AlarmDensity);
        point.insert(QStringLiteral("totals"), Totals(pRegister.Totals(pPoint.Row.Root)));
    } else {
        point.insert(QStringLiteral("volumeLitres"), pPoint.VolumeLitres);
        point.insert(QStringLiteral("material"), pPoint.Material);
    }
    return point;
}

// Every version of the site, object or point pRoot, oldest first: what each said, and what corrected it and why.
template <class T> QJsonArray Versions(const QList<T> &pRows, qint64 pRoot)
{
    // Keeps the rows whose Root matches, in the order pRows holds them. The requires-expressions
    // add address only for row types that have one, and the point's fields only for types with
    // NominalKg. One template therefore serves sites, objects and points.
    QJsonArray versions;
    for (const T &row : pRows)
        if (row.Row.Root == pRoot) {
            QJsonObject version = Row(row.Row);
            version.insert(QStringLiteral("name"), row.Name);
            if constexpr (requires { row.Address; })
                version.insert(QStringLiteral("address"), row.Address);
            if constexpr (requires { row.NominalKg; }) {
                version.insert(QStringLiteral("tag"), row.Tag);
                version.insert(QStringLiteral("nominalKg"), row.NominalKg);
                version.insert(QStringLiteral("ratedDensity"), row.RatedDensity);
                version.insert(QStringLiteral("alarmDensity"), row.AlarmDensity);
                version.insert(QStringLiteral("volumeLitres"), row.VolumeLitres);
            }
            versions.append(version);
        }
    return versions;
}

void List(tCliContext &pContext)
{
    // Reads the whole register once from an archive opened read-only. Both the text and the JSON
    // are built from this single snapshot.
    const tRegister reg = tEquipmentRegister(*tCliArchive::OpenForCommand(tArchiveAccess::Read)).Read();
    QJsonArray sites;
    // The text lines and the JSON are built in the same pass, and only one of them is printed at
    // the end.
    QStringList lines{CliText::tr("Point\tSite\tObject\tName\tKind\tTag\tCharge kg\tAdded kg\tRecovered kg")};
    for (const tRegisterSite &site : reg.Sites) {
        // Only the current version of a site is listed. Its older versions appear inside
        // "versions".
        if (!site.Row.Current())
            continue;
        QJsonArray objects;
        // ObjectsOf and PointsOf look up by Root, the stable number that list shows as the point's
        // number.
        for (const tRegisterObject *object : reg.ObjectsOf(site.Row.Root)) {
            QJsonArray points;
            for (const tMeasuringPoint *point : reg.PointsOf(object->Row.Root)) {
                points.append(PointJson(reg, *point));
                const tGasTotals totals = reg.Totals(point->Row.Root);
                // One text row per point, so a site or object without points gives no text row but
                // still appears in the JSON. For non-SF6 points the three kg columns stay empty.
                // The kg values have three decimals; for example, 1.5 prints as "1.500".
                lines << QStringList{QString::number(point->Row.Root), site.Name, object->Name, point->Name, point->Kind,
                                     point->Tag, point->IsSf6() ? QString::number(totals.ChargeKg, 'f', 3) : QString(),
                                     point->IsSf6() ? QString::number(totals.AddedKg, 'f', 3) : QString(),
                                     point->IsSf6() ? QString::number(totals.RecoveredKg, 'f', 3) : QString()}
                             .join(QLatin1Char('\t'));
            }
            objects.append(QJsonObject{{QStringLiteral("id"), object->Row.Root},
                                       {QStringLiteral("kind"), object->Kind},
                                       {QStringLiteral("name"), object->Name},
                                       {QStringLiteral("totals"), Totals(reg.ObjectTotals(object->Row.Root))},
                                       {QStringLiteral("versions"), Versions(reg.Objects, object->Row.Root)},
                                       {QStringLiteral("points"), points}});
        }
        sites.append(QJsonObject{{QStringLiteral("id"), site.Row.Root},
                                 {QStringLiteral("name"), site.Name},
                                 {QStringLiteral("address"), site.Address},
                                 {QStringLiteral("versions"), Versions(reg.Sites, site.Row.Root)},
                                 {QStringLiteral("objects"), objects}});
    }
    // --json prints the array of sites. Otherwise the header is printed even when the register is
    // empty.
    if (pContext.Arguments().IsSet(QStringLiteral("json")))
        Print(sites);
    else
        for (const QString &line : lines)
            tCliOutput::Line(line);
}

void Show(tCliContext &pContext)
{
    // The point number is parsed before the archive is opened, so a bad word fails without
    // touching the archive.
    const qint64 root = IdWord(pContext, 1, CliText::tr("measuring point"));
    const tRegister reg = tEquipmentRegister(*tCliArchive::OpenForCommand(tArchiveAccess::Read)).Read();
    // reg.Point looks up by Root. An unknown number, or one that is not a point's, is an error
    // rather than an empty result.
    const tMeasuringPoint *point = reg.Point(root);
    if (!point)
        throw eException(CliText::tr("the register holds no measuring point %1").arg(root));
    QJsonArray gas;
    // Takes every gas entry of the point with no filter on currency, so deleted and corrected
    // versions are listed too. The text table tells them apart by state.
    for (const tGasEntry &entry : reg.Gas)
        if (entry.PointId == root) {
            QJsonObject object = Row(entry.Row);
            object.insert(QStringLiteral("kind"), tGasEntry::KindCode(entry.Kind));
            object.insert(QStringLiteral("kg"), entry.Kg);
            object.insert(QStringLiteral("date"), entry.Date.toString(Qt::ISODate));
            object.insert(QStringLiteral("cylinder"), entry.Cylinder);
            object.insert(QStringLiteral("company"), entry.Company);
            object.insert(QStringLiteral("certificate"), entry.Certificate);
            gas.append(object);
        }
    QJsonArray checks;
    // Leak checks are collected the same way, with optional values as null when absent.
    for (const tLeakCheck &check : reg.Checks)
        if (check.PointId == root) {
            QJsonObject object = Row(check.Row);
            object.insert(QStringLiteral("date"), check.Date.toString(Qt::ISODate));
            object.insert(QStringLiteral("method"), check.Method);
            object.insert(QStringLiteral("result"), check.Tight ? QStringLiteral("tight") : QStringLiteral("leaking"));
            object.insert(QStringLiteral("ratePercentPerYear"),
                          check.RatePercentPerYear ? QJsonValue(*check.RatePercentPerYear) : QJsonValue());
            object.insert(QStringLiteral("density"), check.Density ? QJsonValue(*check.Density) : QJsonValue());
            object.insert(QStringLiteral("protocol"), check.ProtocolId ? QJsonValue(check.ProtocolId) : QJsonValue());
            object.insert(QStringLiteral("log"), check.LogId ? QJsonValue(check.LogId) : QJsonValue());
            checks.append(object);
        }
    // The trend is computed from the point and its own checks and gas entries only.
    const tLeakRateTrend trend = tLeakRateTrend::Of(*point, reg.ChecksOf(root), reg.GasOf(root));
    QJsonArray years;
    for (const auto &[year, rate] : trend.Years)
        years.append(QJsonObject{{QStringLiteral("year"), year}, {QStringLiteral("ratePercentPerYear"), rate}});
    QJsonArray logs;
    for (const qint64 log : reg.LogsOf(root))
        logs.append(log);
    QJsonObject result = PointJson(reg, *point);
    result.insert(QStringLiteral("gasEntries"), gas);
    result.insert(QStringLiteral("leakChecks"), checks);
    result.insert(QStringLiteral("trend"),
                  QJsonObject{{QStringLiteral("years"), years},
                              {QStringLiteral("slopePerYear"), trend.SlopePerYear ? QJsonValue(*trend.SlopePerYear) : QJsonValue()},
                              {QStringLiteral("rateNow"), trend.RateNow ? QJsonValue(*trend.RateNow) : QJsonValue()},
                              {QStringLiteral("alarmDate"), trend.AlarmDate ? QJsonValue(trend.AlarmDate->toString(Qt::ISODate))
                                                                            : QJsonValue()}});
    result.insert(QStringLiteral("logs"), logs);
    result.insert(QStringLiteral("versions"), Versions(reg.Points, root));
    // The JSON carries everything. The text form shows only the summary fields and the gas table;
    // checks, trend years, logs and versions are JSON-only.
    if (pContext.Arguments().IsSet(QStringLiteral("json"))) {
        Print(result);
        return;
    }
    const tGasTotals totals = reg.Totals(root);
    // arg(root) fills %1 first, then arg(name, kind) fills %2 and %3. Example: point 7 named "Q1"
    // of kind "sf6" reads "7 Q1 (sf6)".
    tCliOutput::Fields({{CliText::tr("Point"), QStringLiteral("%1 %2 (%3)").arg(root).arg(point->Name, point->Kind)},
                        {CliText::tr("Tag"), point->Tag},
                        {CliText::tr("Gas"), point->Gas},
                        {CliText::tr("Nominal charge"), QStringLiteral("%1 kg").arg(point->NominalKg, 0, 'f', 3)},
                        {CliText::tr("Rated density"), QStringLiteral("%1 kg/m³").arg(point->RatedDensity, 0, 'f', 2)},
                        {CliText::tr("Alarm density"), QStringLiteral("%1 kg/m³").arg(point->AlarmDensity, 0, 'f', 2)},
                        {CliText::tr("Added"), QStringLiteral("%1 kg").arg(totals.AddedKg, 0, 'f', 3)},
                        {CliText::tr("Recovered"), QStringLiteral("%1 kg").arg(totals.RecoveredKg, 0, 'f', 3)},
                        {CliText::tr("Alarm date"), trend.AlarmDate ? trend.AlarmDate->toString(Qt::ISODate)
                                                                       : CliText::tr("not in sight")}});
    tCliOutput::Line(CliText::tr("Entry\tDate\tKind\tkg\tCylinder\tCompany\tCertificate\tState"));
    // The rows are read back from the gas JSON built above, so text and JSON cannot disagree. The
    // state is "valid" or "deleted", replaced by "corrected by N" whenever correctedBy is set.
    // Example: entry 12 corrected by entry 15 shows "corrected by 15".
    for (const QJsonValue &value : gas) {
        const QJsonObject entry = value.toObject();
        QString state = entry.value("current").toBool() ? CliText::tr("valid") : CliText::tr("deleted");
        if (!entry.value("correctedBy").isNull())
            state = CliText::tr("corrected by %1").arg(entry.value("correctedBy").toInteger());
        tCliOutput::Line(QStringList{QString::number(entry.value("id").toInteger()), entry.value("date").toString(),
                                     entry.value("kind").toString(), QString::number(entry.value("kg").toDouble(), 'f', 3),
                                     entry.value("cylinder").toString(), entry.value("company").toString(),
                                     entry.value("certificate").toString(), state}
                             .join(QLatin1Char('\t')));
    }
}

// Reports the number the register returned for the new entry, either as {"id": N} or as an "Entry"
// field.
void Added(qint64 pId, bool pJson)
{
    if (pJson)
        Print(QJsonObject{{QStringLiteral("id"), pId}});
    else
        tCliOutput::Fields({{CliText::tr("Entry"), QString::number(pId)}});
}

// Starts from pEntry and overwrites only the options that are given. The same function fills a new
// entry for add-gas and recover-gas, and a copy of the old version for correct-gas.
tGasEntry GasFromOptions(const tCliArguments &pArguments, tGasEntry pEntry)
{
    if (const std::optional<double> kg = Number(pArguments, QStringLiteral("kg")))
        pEntry.Kg = *kg;
    pEntry.Date = DateOption(pArguments, pEntry.Date);
    // Pairs each option name with the member it fills. The pairs are iterated as a braced list,
    // which keeps the pointers into this local copy.
    for (const auto &[name, field] : {std::pair{"cylinder", &pEntry.Cylinder}, std::pair{"company", &pEntry.Company},
                                      std::pair{"certificate", &pEntry.Certificate}, std::pair{"note", &pEntry.Note}})
        if (pArguments.IsSet(QLatin1String(name)))
            *field = pArguments.Value(QLatin1String(name));
    return pEntry;
}

// The text options pNames given, into the fields they name; the others keep their values.
void TextOptions(const tCliArguments &pArguments, const QList<std::pair<const char *, QString *>> &pFields)
{
    for (const auto &[name, field] : pFields)
        if (pArguments.IsSet(QLatin1String(name)))
            *field = pArguments.Value(QLatin1String(name));
}

// Numbers go through Number, so "0,2" and "0.2" are read alike, and an unparsable value is a usage
// error.
void NumberOptions(const tCliArguments &pArguments, const QList<std::pair<const char *, double *>> &pFields)
{
    for (const auto &[name, field] : pFields)
        if (const std::optional<double> number = Number(pArguments, QLatin1String(name)))
            *field = *number;
}

// Starts from pCheck and keeps everything not given. --leaking and --tight together is a usage
// error. Only one of them sets Tight: --tight makes it true, --leaking false. Neither leaves the
// old result, which is what a correction needs.
tLeakCheck CheckFromOptions(const tCliArguments &pArguments, tLeakCheck pCheck)
{
    if (pArguments.IsSet(QStringLiteral("leaking")) && pArguments.IsSet(QStringLiteral("tight")))
        throw eCliUsageError(CliText::tr("--leaking and --tight: one or the other"));
    pCheck.Date = DateOption(pArguments, pCheck.Date);
    if (pArguments.IsSet(QStringLiteral("leaking")) || pArguments.IsSet(QStringLiteral("tight")))
        pCheck.Tight = pArguments.IsSet(QStringLiteral("tight"));
    // Rate and density are replaced only when given, so a correction cannot clear a recorded value
    // back to empty.
    if (pArguments.IsSet(QStringLiteral("rate")))
        pCheck.RatePercentPerYear = Number(pArguments, QStringLiteral("rate"));
    if (pArguments.IsSet(QStringLiteral("density")))
        pCheck.Density = Number(pArguments, QStringLiteral("density"));
    for (const auto &[name, field] : {std::pair{"protocol", &pCheck.ProtocolId}, std::pair{"log", &pCheck.LogId}})
        if (const std::optional<double> id = Number(pArguments, QLatin1String(name))) {
            // Archive ids come through the number parser, so they must be whole, non-negative and
            // no more than 1e15 before the cast to qint64. Example: --log 7.5 and --log -3 are
            // refused.
            if (*id < 0 || *id != std::floor(*id) || *id > 1e15)
                throw eCliUsageError(CliText::tr("--%1: \"%2\" is no entry of the archive")
                                         .arg(QLatin1String(name), pArguments.Value(QLatin1String(name))));
            *field = qint64(*id);
        }
    TextOptions(pArguments, {{"method", &pCheck.Method}, {"note", &pCheck.Note}});
    return pCheck;
}

// "correct-site", "correct-object", "correct-point", "correct-gas", "correct-check": a new version of the entry,
// with the options given and the rest as they were, naming the version it corrects and why. A site, an object and a
// point are named by the number the register lists them by (their current version is corrected); gas entries and
// leak checks by the entry's number, which must be its current version. The new version's key, and the entry's
// number where it has one.
void Correct(tCliContext &pContext, const QString &pAction)
{
    const tCliArguments &arguments = pContext.Arguments();
    const bool json = arguments.IsSet(QStringLiteral("json"));
    // The entry number is parsed before the archive is opened for writing.
    const qint64 id = IdWord(pContext, 1, CliText::tr("register entry"));
    const QString reason = arguments.Value(QStringLiteral("reason"));
    const auto archive = tCliArchive::OpenForCommand(tArchiveAccess::Write);
    tEquipmentRegister reg(*archive);
    // The register is read once. The found pointers below point into books and stay valid while it
    // lives.
    const tRegister books = reg.Read();
    // Prints the new version's key together with the entry it belongs to. The entry is the Root
    // for gas entries and checks, and the number given for sites, objects and points.
    const auto corrected = [&](qint64 pVersion, qint64 pRoot) {
        if (json)
            Print(QJsonObject{{QStringLiteral("id"), pVersion}, {QStringLiteral("entry"), pRoot}});
        else
            tCliOutput::Fields({{CliText::tr("Entry"), QString::number(pRoot)}, {CliText::tr("Version"), QString::number(pVersion)}});
    };
    const auto missing = [&](const QString &pWhat) {
        return eException(CliText::tr("the register holds no current %1 %2").arg(pWhat).arg(id));
    };
    if (pAction == u"correct-site") {
        const tRegisterSite *found = books.Site(id);
        if (!found)
            throw missing(QStringLiteral("site"));
        // A copy of the current version takes the given options. Write receives the corrected
        // version's Row.Id and the reason, and returns the new version's key.
        tRegisterSite site = *found;
        TextOptions(arguments, {{"name", &site.Name}, {"address", &site.Address}, {"note", &site.Note}});
        return corrected(reg.Write(site, found->Row.Id, reason), id);
    }
    if (pAction == u"correct-object") {
        const tRegisterObject *found = books.Object(id);
        if (!found)
            throw missing(QStringLiteral("object"));
        tRegisterObject object = *found;
        TextOptions(arguments, {{"name", &object.Name}, {"kind", &object.Kind}, {"note", &object.Note}});
        return corrected(reg.Write(object, found->Row.Id, reason), id);
    }
    if (pAction == u"correct-point") {
        const tMeasuringPoint *found = books.Point(id);
        if (!found)
            throw missing(CliText::tr("measuring point"));
        // Its gas entries and checks belong to what it is: a compartment stays a compartment, a line a line.
        if (arguments.IsSet(QStringLiteral("kind")) && arguments.Value(QStringLiteral("kind")) != found->Kind)
            throw eCliUsageError(CliText::tr("register correct-point: the kind of a measuring point is not "
                                                "corrected; delete it and add the point anew"));
        tMeasuringPoint point = *found;
        TextOptions(arguments, {{"name", &point.Name}, {"tag", &point.Tag}, {"gas", &point.Gas},
                                {"material", &point.Material}, {"note", &point.Note}});
        NumberOptions(arguments, {{"nominal-kg", &point.NominalKg}, {"rated-density", &point.RatedDensity},
                                  {"alarm-density", &point.AlarmDensity}, {"volume", &point.VolumeLitres}});
        return corrected(reg.Write(point, found->Row.Id, reason), id);
    }
    if (pAction == u"correct-gas") {
        // Gas entries are found by Row.Id, the number of one version, not by Root. Any version
        // that show lists can be named here; this code does not check whether it is current.
        const auto found = std::find_if(books.Gas.cbegin(), books.Gas.cend(), [&](const tGasEntry &e) { return e.Row.Id == id; });
        if (found == books.Gas.cend())
            throw eException(CliText::tr("the register holds no gas entry %1").arg(id));
        return corrected(reg.Write(GasFromOptions(arguments, *found), id, reason), found->Row.Root);
    }
    // Only the five correct- names reach Correct, so anything left here is correct-check.
    const auto found = std::find_if(books.Checks.cbegin(), books.Checks.cend(), [&](const tLeakCheck &e) { return e.Row.Id == id; });
    if (found == books.Checks.cend())
        throw eException(CliText::tr("the register holds no leak check %1").arg(id));
    return corrected(reg.Write(CheckFromOptions(arguments, *found), id, reason), found->Row.Root);
}

void RunRegister(tCliContext &pContext)
{
    const tCliArguments &arguments = pContext.Arguments();
    // Each action is matched together with its count of positional words. A known action with the
    // wrong count falls through to the usage text at the end.
    const QString action = pContext.Positional().value(0);
    const int words = int(pContext.Positional().size());
    const bool json = arguments.IsSet(QStringLiteral("json"));
    if (action == u"list" && words == 1)
        return List(pContext);
    if (action == u"show" && words == 2)
        return Show(pContext);
    // The archive is opened for writing only inside each branch, after its own checks, so a usage
    // error never opens it.
    const auto writer = [] { return tCliArchive::OpenForCommand(tArchiveAccess::Write); };
    if (action == u"add-site" && words == 2) {
        const auto archive = writer();
        tRegisterSite site;
        // The site's name is the positional word. Address and note come from their options.
        site.Name = pContext.Positional().at(1);
        site.Address = arguments.Value(QStringLiteral("address"));
        site.Note = arguments.Value(QStringLiteral("note"));
        return Added(tEquipmentRegister(*archive).Write(site), json);
    }
    if (action == u"add-object" && words == 3) {
        const auto archive = writer();
        tRegisterObject object;
        object.SiteId = IdWord(pContext, 1, QStringLiteral("site"));
        object.Name = pContext.Positional().at(2);
        // Objects default to kind "bay", and points below to "sf6".
        object.Kind = arguments.Value(QStringLiteral("kind"), QStringLiteral("bay"));
        object.Note = arguments.Value(QStringLiteral("note"));
        return Added(tEquipmentRegister(*archive).Write(object), json);
    }
    if (action == u"add-point" && words == 3) {
        const auto archive = writer();
        tMeasuringPoint point;
        point.ObjectId = IdWord(pContext, 1, QStringLiteral("object"));
        point.Name = pContext.Positional().at(2);
        point.Kind = arguments.Value(QStringLiteral("kind"), QStringLiteral("sf6"));
        point.Tag = arguments.Value(QStringLiteral("tag"));
        point.Gas = arguments.Value(QStringLiteral("gas"));
        // Numbers not given become 0.
        point.NominalKg = Number(arguments, QStringLiteral("nominal-kg")).value_or(0);
        point.RatedDensity = Number(arguments, QStringLiteral("rated-density")).value_or(0);
        point.AlarmDensity = Number(arguments, QStringLiteral("alarm-density")).value_or(0);
        point.VolumeLitres = Number(arguments, QStringLiteral("volume")).value_or(0);
        point.Material = arguments.Value(QStringLiteral("material"));
        point.Note = arguments.Value(QStringLiteral("note"));
        return Added(tEquipmentRegister(*archive).Write(point), json);
    }
    if ((action == u"add-gas" || action == u"recover-gas") && words == 2) {
        tGasEntry entry;
        entry.PointId = IdWord(pContext, 1, CliText::tr("measuring point"));
        entry.Kind = action == u"add-gas" ? tGasEntry::Added : tGasEntry::Recovered;
        // --kg is required before GasFromOptions runs. When --date is not given, the date is still
        // invalid afterwards and becomes today.
        if (!arguments.IsSet(QStringLiteral("kg")))
            throw eCliUsageError(CliText::tr("register %1: --kg KG is needed").arg(action));
        entry = GasFromOptions(arguments, entry);
        if (!entry.Date.isValid())
            entry.Date = QDate::currentDate();
        const auto archive = writer();
        return Added(tEquipmentRegister(*archive).Write(entry), json);
    }
    // Only the five exact correct- names reach Correct, each with one number. Any other correct-
    // word gets the usage text.
    if (action.startsWith(QLatin1String("correct-")) && words == 2 &&
        QStringList{"correct-site", "correct-object", "correct-point", "correct-gas", "correct-check"}.contains(action))
        return Correct(pContext, action);
    if (action == u"leak-check" && words == 2) {
        tLeakCheck check;
        check.PointId = IdWord(pContext, 1, CliText::tr("measuring point"));
        check = CheckFromOptions(arguments, check);
        // The date becomes today only when --date is not given, because CheckFromOptions kept the
        // new check's empty date.
        if (!arguments.IsSet(QStringLiteral("date")))
            check.Date = QDate::currentDate();
        const auto archive = writer();
        return Added(tEquipmentRegister(*archive).Write(check), json);
    }
    // With only LOG, the point is taken from the log itself. With POINT, that number is used as
    // given.
    if (action == u"assign" && (words == 2 || words == 3)) {
        const qint64 log = IdWord(pContext, 1, CliText::tr("archive id"));
        const auto archive = writer();
        tEquipmentRegister reg(*archive);
        qint64 point = 0;
        if (words == 3) {
            point = IdWord(pContext, 2, CliText::tr("measuring point"));
        } else {
            // The point the log's tag proposes.
            for (const tArchiveEntry &entry : archive->List())
                if (entry.Id == log)
                    point = reg.Read().ProposedPoint(entry.Instrument.Tag.isEmpty() ? entry.LogName : entry.Instrument.Tag);
            if (point == 0)
                throw eException(CliText::tr("log %1: its tag names no single measuring point; give POINT").arg(log));
        }
        // The assignment is written with the optional --note, and the log and point are then
        // printed.
        reg.Assign(log, point, arguments.Value(QStringLiteral("note")));
        if (json)
            Print(QJsonObject{{QStringLiteral("log"), log}, {QStringLiteral("point"), point}});
        else
            tCliOutput::Fields({{CliText::tr("Log"), QString::number(log)}, {CliText::tr("Point"), QString::number(point)}});
        return;
    }
    if (action == u"delete" && words == 3) {
        // --yes and a reason that is not blank after trimming are both required before the archive
        // is opened. Example: --reason "  " is refused.
        if (!arguments.IsSet(QStringLiteral("yes")))
            throw eCliUsageError(CliText::tr("register delete hides the entry for good: add --yes to go ahead"));
        tDeletion deletion{arguments.Value(QStringLiteral("reason")).trimmed(), arguments.IsSet(QStringLiteral("within-retention"))};
        if (deletion.Reason.isEmpty())
            throw eCliUsageError(CliText::tr("register delete: --reason TEXT is needed, the journal records why"));
        const auto archive = writer();
        // The table word is passed on unchecked. The ID is parsed after the archive is opened, so
        // a bad ID fails only then.
        tEquipmentRegister(*archive).Delete(pContext.Positional().at(1), IdWord(pContext, 2, CliText::tr("register entry")),
                                            deletion);
        return;
    }
    // Reached by any unknown action or wrong word count, and lists every form the command takes.
    throw eCliUsageError(CliText::tr("register: list, show POINT, add-site NAME, add-object SITE NAME, add-point "
                                        "OBJECT NAME, add-gas POINT, recover-gas POINT, leak-check POINT, correct-site SITE, "
                                        "correct-object OBJECT, correct-point POINT, correct-gas ENTRY, correct-check "
                                        "ENTRY, assign LOG [POINT], delete TABLE ID or export [OBJECT...]"));
}

// Needs --pdf, --csv or both, and a --csv of "-" means standard output. Every further positional
// word is an object number; with none, data.Objects stays empty. Writable targets are checked
// before the archive is opened.
void Export(tCliContext &pContext)
{
    const tCliArguments &arguments = pContext.Arguments();
    const QString pdf = arguments.Value(QStringLiteral("pdf"));
    const QString csv = arguments.Value(QStringLiteral("csv"));
    if (pdf.isEmpty() && csv.isEmpty())
        throw eCliUsageError(CliText::tr("register export: --pdf FILE and/or --csv FILE (\"-\": standard output)"));
    tRegisterSheetData data;
    for (int i = 1; i < pContext.Positional().size(); ++i)
        data.Objects << IdWord(pContext, i, QStringLiteral("object"));
    if (!pdf.isEmpty())
        CliFiles::CheckWritableFile(pdf);
    if (!csv.isEmpty() && csv != u"-")
        CliFiles::CheckWritableFile(csv);
    const std::unique_ptr<tLogArchive> archive = tCliArchive::OpenForCommand(tArchiveAccess::Read);
    data.Register = tEquipmentRegister(*archive).Read();
    // Every object named must exist in the register, or nothing is written.
    for (const qint64 object : data.Objects)
        if (!data.Register.Object(object))
            throw eException(CliText::tr("the register holds no object %1").arg(object));
    // The journal as it stands, checked: its last entry's digest closes the sheet.
    const tJournalCheck journal = archive->CheckJournal();
    // The journal's last sequence number, its digest and whether the check passed go into the
    // sheet.
    data.JournalSeq = journal.HeadSeq;
    data.JournalSha256 = journal.Head;
    data.JournalSound = journal.Sound();
    data.Created = QDateTime::currentDateTime();
    data.ProgramVersion = ProgramVersion::Text();
    {
        // The language object lives only in this block, around the PDF write. The CSV is produced
        // after the block ends.
        const CliLanguage::tReportLanguage language(CliLanguage::ReportLanguage(arguments.Value(QStringLiteral("language"))));
        if (!pdf.isEmpty())
            tRegisterSheet::WritePdf(pdf, data);
    }
    // The PDF is written before the CSV, and "-" sends the CSV raw to standard output.
    if (csv == u"-")
        tCliOutput::Raw(tRegisterSheet::Csv(data));
    else if (!csv.isEmpty())
        tOutputFile::WriteWhole(csv, tRegisterSheet::Csv(data));
    // A journal that fails its check does not stop the export. The sheets are already written, and
    // its findings go to the error output, joined with "; ".
    if (!journal.Sound())
        tCliOutput::ErrorLine(CliText::tr("the archive's journal differs from what it recorded: %1")
                                  .arg(journal.Texts().join(QStringLiteral("; "))));
}

void Run(tCliContext &pContext)
{
    // export is dispatched separately because it takes any number of object words, while
    // RunRegister matches exact counts.
    if (pContext.Positional().value(0) == u"export")
        Export(pContext);
    else
        RunRegister(pContext);
}

} // namespace
} // namespace RegisterCli

QList<tCliCommand> RegisterCommands()
{
    tCliCommand reg;
    reg.Name = QStringLiteral("register");
    // The usage line lists every action and the positional words each takes.
    reg.Arguments = QStringLiteral("list|show POINT|add-site NAME|add-object SITE NAME|add-point OBJECT NAME|add-gas "
                                   "POINT|recover-gas POINT|leak-check POINT|correct-site SITE|correct-object "
                                   "OBJECT|correct-point POINT|correct-gas ENTRY|correct-check ENTRY|assign LOG "
                                   "[POINT]|delete TABLE ID|export [OBJECT...]");
    reg.Summary = CliText::tr("the equipment register: sites, objects, measuring points, SF6 gas added and "
                                 "recovered, leak checks, and its record sheet for the authority");
    reg.Details = CliText::tr(
        "The register lives in the log archive: sites, objects (a switchgear bay, a gas line, a water main section)\n"
        "and their measuring points (an SF6 compartment with its nominal charge in kg, rated filling and alarm\n"
        "density in kg/m³; a line with its volume and material). \"add-gas\" and \"recover-gas\" record a quantity\n"
        "of gas (--kg, --date, --cylinder, --company, --certificate), \"leak-check\" a check (--date, --method,\n"
        "--leaking, --rate %/year, --density, --protocol ID, --log ID), \"assign LOG [POINT]\" a log of the archive\n"
        "to its point (without POINT: the point whose tag the log carries). Nothing is changed in place:\n"
        "\"correct-site SITE\", \"correct-object OBJECT\", \"correct-point POINT\" (the numbers \"list\" gives),\n"
        "\"correct-gas ENTRY\" and \"correct-check ENTRY\" (the entries' numbers \"show\" gives) with --reason TEXT\n"
        "write a new version that names the one it corrects (--name and the options of the entry's kind; options\n"
        "not given keep their values), \"delete TABLE ID --yes --reason TEXT\" hides an entry (tables sites, objects, points,\n"
        "gas, leak_checks; within five years also --within-retention); the journal records every act. \"show\"\n"
        "gives a point's entries, totals, the leak rate's trend and the day it would reach its alarm density.\n"
        "\"export [OBJECT...] --pdf FILE --csv FILE\" writes the record sheet of the objects named (or of all) with\n"
        "the journal's last entry and its SHA-256 at its end. Numbers take \"0.2\" and \"0,2\" alike.");
    // One option table serves every action. Each action reads only the options it uses.
    reg.Options = QList<tCliOption>{
        {QStringLiteral("json"), {}, CliText::tr("one JSON value instead of text")},
        {QStringLiteral("name"), QStringLiteral("NAME"), CliText::tr("correct-site, -object, -point: the new name")},
        {QStringLiteral("address"), QStringLiteral("TEXT"), CliText::tr("add-site: the site's address")},
        {QStringLiteral("kind"), QStringLiteral("KIND"),
         CliText::tr("add-object: bay, gas-line, water-main (bay); add-point: sf6 or line (sf6)")},
        {QStringLiteral("tag"), QStringLiteral("TAG"), CliText::tr("add-point: the tag an instrument carries there")},
        {QStringLiteral("gas"), QStringLiteral("GAS"), CliText::tr("add-point: the gas (SF6)")},
        {QStringLiteral("nominal-kg"), QStringLiteral("KG"), CliText::tr("add-point: nominal charge")},
        {QStringLiteral("rated-density"), QStringLiteral("KG/M3"), CliText::tr("add-point: rated filling density")},
        {QStringLiteral("alarm-density"), QStringLiteral("KG/M3"), CliText::tr("add-point: density of the alarm level")},
        {QStringLiteral("volume"), QStringLiteral("L"), CliText::tr("add-point: a line's volume in litres")},
        {QStringLiteral("material"), QStringLiteral("TEXT"), CliText::tr("add-point: a line's material")},
        {QStringLiteral("kg"), QStringLiteral("KG"), CliText::tr("add-gas, recover-gas, correct-gas: the quantity")},
        {QStringLiteral("date"), QStringLiteral("DATE"), CliText::tr("the day of the work, YYYY-MM-DD (today)")},
        {QStringLiteral("cylinder"), QStringLiteral("TEXT"), CliText::tr("the gas cylinder")},
        {QStringLiteral("company"), QStringLiteral("TEXT"), CliText::tr("the company that did the work")},
        {QStringLiteral("certificate"), QStringLiteral("TEXT"), CliText::tr("the company's certificate")},
        {QStringLiteral("method"), QStringLiteral("TEXT"), CliText::tr("leak-check: the method")},
        {QStringLiteral("leaking"), {}, CliText::tr("leak-check: the result was a leak")},
        {QStringLiteral("tight"), {}, CliText::tr("correct-check: the result was tight after all")},
        {QStringLiteral("rate"), QStringLiteral("P"), CliText::tr("leak-check: leak rate, % of the charge a year")},
        {QStringLiteral("density"), QStringLiteral("KG/M3"), CliText::tr("leak-check: density measured at 20 °C")},
        {QStringLiteral("protocol"), QStringLiteral("ID"), CliText::tr("leak-check: the archive's protocol")},
        {QStringLiteral("log"), QStringLiteral("ID"), CliText::tr("leak-check: the archive's log")},
        {QStringLiteral("note"), QStringLiteral("TEXT"), CliText::tr("a note")},
        {QStringLiteral("reason"), QStringLiteral("TEXT"), CliText::tr("correct-…, delete: why (required)")},
        {QStringLiteral("yes"), {}, CliText::tr("delete: really delete (required)")},
        {QStringLiteral("within-retention"), {},
         CliText::tr("delete: confirm again for an entry less than five years old")},
        {QStringLiteral("pdf"), QStringLiteral("FILE"), CliText::tr("export: the record sheet")},
        {QStringLiteral("csv"), QStringLiteral("FILE"), CliText::tr("export: the CSV file (\"-\": standard output)")},
        {QStringLiteral("language"), CliLanguage::Languages().join(QLatin1Char('|')), CliText::tr("export: language of the record sheet")},
    };
    // At least the action word is needed. The maximum only bounds export's list of objects, and
    // RunRegister checks each action's exact count.
    reg.MinArguments = 1;
    reg.MaxArguments = 1000;
    // Run sends export to Export and every other action to RunRegister.
    reg.Run = RegisterCli::Run;
    return {reg};
}
