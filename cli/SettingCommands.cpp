// get, set: the settings of the settings catalogue by key.

#include "cli/CliCommand.h"
#include "cli/CliContext.h"
#include "cli/CliOutput.h"
#include "cli/CliSettings.h"
#include "cli/CliTesmo.h"
#include "cli/CliVorla.h"
#include "cli/CliText.h"

namespace {
void Get(tCliContext &pContext)
{
    // The key in the first positional argument is resolved once, before the device is opened, and
    // the found setting is used inside the callback that gets the instrument.
    const tSetting &setting = CliSettings::Find(pContext.Positional().at(0));
    // The callback takes auto, so the same code runs on whichever instrument type WithDevice hands
    // over.
    pContext.WithDevice([&](auto &pInstrument) { tCliOutput::Line(CliSettings::Get(setting, pInstrument)); });
}

void Set(tCliContext &pContext)
{
    const tSetting &setting = CliSettings::Find(pContext.Positional().at(0));
    pContext.WithDevice([&](auto &pInstrument) {
        // The printed line is what Get returns after the change, not the VALUE argument given.
        CliSettings::Set(setting, pInstrument, pContext.Positional().at(1));
        // Read back, as the configuration pages do: what the instrument holds now.
        tCliOutput::Line(CliSettings::Get(setting, pInstrument));
    });
}

// Builds the help text with one line per setting: the key is left-aligned in 17 columns and
// followed by its values, e.g. "  unit" padded to 17 characters, a space, then the values.
QString SettingList()
{
    QString text = CliText::tr("Settings:\n");
    for (const tSetting &setting : tSetting::All())
        text += QStringLiteral("  %1 %2\n").arg(setting.Key, -17).arg(setting.Values);
    // Drops the last newline, so the list ends without an empty line and the set command's note
    // can start its own line with "\n".
    text.chop(1);
    return text;
}
}

QList<tCliCommand> SettingCommands()
{
    tCliCommand get;
    get.Name = QStringLiteral("get");
    get.Arguments = QStringLiteral("NAME");
    get.Summary = CliText::tr("read one setting of the instrument");
    get.Details = SettingList();
    get.MinArguments = get.MaxArguments = 1;
    get.UsesDevice = true;
    get.Run = Get;

    tCliCommand set;
    set.Name = QStringLiteral("set");
    set.Arguments = QStringLiteral("NAME VALUE");
    set.Summary = CliText::tr("change one setting of the instrument and show what it holds then");
    set.Details = SettingList() + CliText::tr("\nValues are the display texts of the configuration window "
                                                 "(\"psi\", \"15min\"); numbers with a point.");
    set.MinArguments = set.MaxArguments = 2;
    set.UsesDevice = true;
    set.Run = Set;
    return {get, set};
}
