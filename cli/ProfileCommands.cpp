// profile: an instrument's settings saved to a file, compared with another instrument and written to it.

#include "cli/CliCommand.h"
#include "cli/CliContext.h"
#include "cli/CliFiles.h"
#include "cli/CliOutput.h"
#include "cli/CliSettings.h"
#include "cli/CliTesmo.h"
#include "cli/CliUsageError.h"
#include "cli/CliVorla.h"
#include "profiles/ProfileRun.h"
#include "cli/CliText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
using tState = tProfileItem::tState;

// Turns the comma-separated --include list into OR-ed flag bits. Empty items, such as those from
// "tag,,adjustment", are skipped, and each word is trimmed. Example: " tag, adjustment" gives
// IncludeAdjustment | IncludeTag. A duplicate word only sets its bit again. Any other word is a
// usage error. Without the option the result is IncludeNothing.
int IncludeOption(const tCliArguments &pArguments)
{
    int include = IncludeNothing;
    if (!pArguments.IsSet(QStringLiteral("include")))
        return include;
    for (const QString &word : pArguments.Value(QStringLiteral("include")).split(u',', Qt::SkipEmptyParts)) {
        if (word.trimmed() == u"adjustment")
            include |= IncludeAdjustment;
        else if (word.trimmed() == u"tag")
            include |= IncludeTag;
        else
            throw eCliUsageError(
                CliText::tr("--include: \"%1\" is not one of adjustment, tag").arg(word.trimmed()));
    }
    return include;
}

// The instrument's operations for ProfileRun: each through Call, which names what failed.
template <class tCli>
auto Caller(tCli &pCli)
{
    // The lambda holds pCli by reference, so it must not outlive the instrument object it was
    // built from. Every operation ProfileRun passes in runs through pCli.Call.
    return [&pCli](auto &&pOperation) { return pCli.Call(pOperation); };
}

template <class tCli>
auto NoAnswer(tCli &pCli)
{
    // Wraps the device's NoAnswer query behind Call in the same way. Only Apply receives it.
    return [&pCli] { return pCli.Call([](typename tCli::tDeviceClass &pDevice) { return pDevice.NoAnswer(); }); };
}

// The profile checked against the instrument: refused as a whole (eProfileError) when it does not fit.
template <class tCli>
QList<tProfileItem> Checked(tCli &pCli, const tProfile &pProfile)
{
    // The order matters. CheckProfileFits throws for the whole profile before any item is built.
    // CheckProfile then gives each item its state against the target. Compare reads the
    // instrument's current values into the items last, so nothing is read from a profile that does
    // not fit.
    const tSettingTarget target = CliSettings::Target(pCli);
    CheckProfileFits(pProfile, target);
    QList<tProfileItem> items = CheckProfile(pProfile, target);
    ProfileRun::Compare<typename tCli::tDeviceClass>(items, Caller(pCli));
    return items;
}

// With pAll false, Unchanged items are dropped, so diff's array holds only what differs or cannot
// be written. The instrument's value is left out when the item has no setting, or when its state
// is NotOffered or Unknown. The message key appears only when a message exists.
QJsonArray ItemsJson(const QList<tProfileItem> &pItems, bool pAll)
{
    QJsonArray array;
    for (const tProfileItem &item : pItems) {
        if (!pAll && item.State == tState::Unchanged)
            continue;
        QJsonObject object{{QStringLiteral("key"), item.Key},
                           {QStringLiteral("profile"), item.Profile},
                           {QStringLiteral("status"), tProfileItem::StateWord(item.State)}};
        if (item.Setting != nullptr && item.State != tState::NotOffered && item.State != tState::Unknown)
            object.insert(QStringLiteral("instrument"), item.Instrument);
        if (!item.Message.isEmpty())
            object.insert(QStringLiteral("message"), item.Message);
        array.append(object);
    }
    return array;
}

void WriteJson(const QJsonArray &pArray)
{
    // The array is indented and passed through TerminalSafeJson before raw output, so every action
    // prints JSON the same way.
    tCliOutput::Raw(tCliOutput::TerminalSafeJson(QJsonDocument(pArray).toJson(QJsonDocument::Indented)));
}

// "unit-main: bar -> psi", or the reason it cannot be written.
QString DiffLine(const tProfileItem &pItem)
{
    // Only a difference or one of the five refusal states gives a line. Every other state gives an
    // empty string, which Diff skips.
    switch (pItem.State) {
    case tState::Differs:
        return QStringLiteral("%1: %2 -> %3").arg(pItem.Key, pItem.Instrument, pItem.Profile);
    case tState::Unknown:
    case tState::NotOffered:
    case tState::Locked:
    case tState::Invalid:
    case tState::Unreadable:
        return QStringLiteral("%1: %2 (%3)").arg(pItem.Key, tProfileItem::StateWord(pItem.State), pItem.Message);
    default:
        return QString();
    }
}

QString ResultLine(const tProfileItem &pItem)
{
    // After Apply, a Differs item can only remain when --dry-run skipped the writing, so it is
    // reported as what would be written. Every state other than the three named ones is printed
    // with its state word and message.
    switch (pItem.State) {
    case tState::Unchanged:
        return QString();
    case tState::Written:
        return CliText::tr("%1: written (%2)").arg(pItem.Key, pItem.Instrument);
    case tState::Differs:
        return CliText::tr("%1: would be written (%2 -> %3)").arg(pItem.Key, pItem.Instrument, pItem.Profile);
    default:
        return QStringLiteral("%1: %2 (%3)").arg(pItem.Key, tProfileItem::StateWord(pItem.State), pItem.Message);
    }
}

template <class tCli>
void Save(tCliContext &pContext, tCli &pCli)
{
    // The include flags were already checked in RunProfile, so this parse cannot throw here.
    const int include = IncludeOption(pContext.Arguments());
    const tSettingTarget target = CliSettings::Target(pCli);
    const tProfile profile = ProfileRun::Read<typename tCli::tDeviceClass>(Caller(pCli), target, include);
    // The file's writability was checked before the port was opened. Saving happens before
    // anything is printed, so a failing save prints no settings.
    profile.Save(pContext.Positional().at(1));
    // Prints each saved setting as "key: value" in the order the profile's map iterates.
    for (auto it = profile.Settings.cbegin(); it != profile.Settings.cend(); ++it)
        tCliOutput::Line(QStringLiteral("%1: %2").arg(it.key(), it.value()));
}

template <class tCli>
void Diff(tCliContext &pContext, tCli &pCli, const tProfile &pProfile)
{
    // Checked throws before any output when the profile does not fit.
    const QList<tProfileItem> items = Checked(pCli, pProfile);
    if (pContext.Arguments().IsSet(QStringLiteral("json"))) {
        const QJsonArray array = ItemsJson(items, false);
        // A matching instrument gives an empty array, which prints nothing. Diff is then silent
        // both as JSON and as text.
        if (!array.isEmpty())
            WriteJson(array);
        return;
    }
    for (const tProfileItem &item : items)
        if (const QString line = DiffLine(item); !line.isEmpty())
            tCliOutput::Line(line);
}

template <class tCli>
void Apply(tCliContext &pContext, tCli &pCli, const tProfile &pProfile)
{
    QList<tProfileItem> items = Checked(pCli, pProfile);
    // With --dry-run nothing is sent, and the items keep the states Compare gave them.
    if (!pContext.Arguments().IsSet(QStringLiteral("dry-run")))
        ProfileRun::Apply<typename tCli::tDeviceClass>(items, {}, Caller(pCli), NoAnswer(pCli));
    // Every item is printed in JSON, including Unchanged ones, unlike diff.
    if (pContext.Arguments().IsSet(QStringLiteral("json")))
        WriteJson(ItemsJson(items, true));
    else
        for (const tProfileItem &item : items)
            if (const QString line = ResultLine(item); !line.isEmpty())
                tCliOutput::Line(line);
    // Counts the items that do not hold, leaving Differs out, so a dry run is not counted as
    // failing for settings it merely would write. Example: 10 items with 2 Locked gives "2 of 10
    // settings …". The exception comes after the output, so the listing is always complete.
    int failed = 0;
    for (const tProfileItem &item : items)
        failed += !item.Holds() && item.State != tState::Differs;
    if (failed > 0)
        throw eException(CliText::tr("%1 of %2 settings of the profile do not hold on the instrument")
                             .arg(failed)
                             .arg(items.size()));
}

void RunProfile(tCliContext &pContext)
{
    // Any first word other than the three actions is refused with the short usage text.
    const QString action = pContext.Positional().value(0);
    if (action != u"save" && action != u"diff" && action != u"apply")
        throw eCliUsageError(CliText::tr("profile: save, diff or apply, then FILE"));
    const tCliArguments &arguments = pContext.Arguments();
    // Each option belongs to exactly one or two actions, and using it with another is a usage
    // error rather than being ignored.
    if (action != u"save" && arguments.IsSet(QStringLiteral("include")))
        throw eCliUsageError(CliText::tr("--include is for profile save"));
    if (action != u"apply" && arguments.IsSet(QStringLiteral("dry-run")))
        throw eCliUsageError(CliText::tr("--dry-run is for profile apply"));
    if (action == u"save" && arguments.IsSet(QStringLiteral("json")))
        throw eCliUsageError(CliText::tr("--json is for profile diff and apply"));
    // Called only to reject a bad --include list early; its result is not kept. This way the error
    // comes before the file is touched or the port is opened.
    IncludeOption(arguments);
    // MinArguments and MaxArguments are both 2, so index 1 always exists here.
    const QString file = pContext.Positional().at(1);
    // The file is read, or found writable, before the instrument's port is opened: a pipe nobody writes into or
    // reads from is told without holding the port.
    tProfile profile;
    if (action == u"save")
        CliFiles::CheckWritableFile(file);
    else
        profile = tProfile::Load(file);
    // WithDevice hands over the connected instrument as whatever type it is. The generic lambda
    // instantiates Save, Diff or Apply for that type, so each action works for every instrument
    // class that has a tDeviceClass.
    pContext.WithDevice([&](auto &pInstrument) {
        if (action == u"save")
            Save(pContext, pInstrument);
        else if (action == u"diff")
            Diff(pContext, pInstrument, profile);
        else
            Apply(pContext, pInstrument, profile);
    });
}
} // namespace

QList<tCliCommand> ProfileCommands()
{
    tCliCommand profile;
    profile.Name = QStringLiteral("profile");
    // The action word and FILE are the two positional words the MinArguments and MaxArguments
    // below require.
    profile.Arguments = QStringLiteral("save|diff|apply FILE");
    profile.Summary = CliText::tr("the instrument's settings saved to a file, compared with it, written from it");
    profile.Details = CliText::tr(
        "\"profile save FILE\" reads every setting of the instrument that a profile holds (units, alarms, logger,\n"
        "auto-off, language …; never PINs, serial number, date or time) into the JSON file FILE; --include adds the\n"
        "sensor adjustment (offset, span) and the tag, which belong to one instrument. Its origin record names the\n"
        "instrument's serial number and firmware, the time of saving and the program version; it is never written.\n"
        "\"profile diff FILE\" lists the settings in which the instrument differs from the profile (nothing when it\n"
        "matches). \"profile apply FILE\" writes those settings in the order the instrument needs (units before the\n"
        "values given in them), reads each back and lists what it did; --dry-run only lists what it would write.\n"
        "The whole profile is checked before anything is sent: a profile of another family or model, or of a newer\n"
        "format, is refused; a setting the instrument cannot take (a unit it does not offer, an unknown key) is\n"
        "named and skipped. Exit status of apply: 0 when every setting of the profile holds afterwards, 1 when any\n"
        "was refused, skipped or could not be read back.");
    profile.Options = {
        {QStringLiteral("include"), QStringLiteral("LIST"),
         CliText::tr("save: also adjustment and/or tag (comma-separated)")},
        {QStringLiteral("dry-run"), {}, CliText::tr("apply: send nothing, list what would be written")},
        {QStringLiteral("json"), {}, CliText::tr("diff, apply: one JSON array instead of lines of text")}};
    // Exactly two positional words: the action and FILE.
    profile.MinArguments = profile.MaxArguments = 2;
    // Marks the command as needing an instrument, which is what lets RunProfile call WithDevice.
    profile.UsesDevice = true;
    profile.Run = RunProfile;
    return {profile};
}
