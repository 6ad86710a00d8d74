#include "cli/CliArguments.h"

#include "cli/CliUsageError.h"
#include "cli/CliText.h"

namespace {
const tCliOption *FindOption(const QList<tCliOption> &pOptions, const QString &pName)
{
    for (const tCliOption &option : pOptions)
        if (option.Name == pName)
            return &option;
    return nullptr;
}
}

tCliArguments tCliArguments::Parse(const QStringList &pWords, const QList<tCliOption> &pOptions)
{
    tCliArguments result;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < pWords.size(); ++i) {
        const QString &word = pWords[i];
        if (optionsEnded || !word.startsWith(u'-') || word == u"-") {
            result.mPositional.append(word);
            continue;
        }
        if (word == u"--") {
            optionsEnded = true;
            continue;
        }
        QString name = word == u"-h" ? QStringLiteral("help") : word.mid(word.startsWith(u"--") ? 2 : 1);
        std::optional<QString> inlineValue;
        if (const qsizetype equals = name.indexOf(u'='); equals >= 0) {
            inlineValue = name.mid(equals + 1);
            name.truncate(equals);
        }
        const tCliOption *option = FindOption(pOptions, name);
        if (option == nullptr)
            throw eCliUsageError(CliText::tr("unknown option %1").arg(word));
        if (result.mValues.contains(name) && !option->Repeatable)
            throw eCliUsageError(CliText::tr("option --%1 given twice").arg(name));
        if (option->ValueName.isEmpty()) {
            if (inlineValue)
                throw eCliUsageError(CliText::tr("option --%1 takes no value").arg(name));
            result.mValues.insert(name, QString());
        } else if (inlineValue) {
            result.mValues.insert(name, *inlineValue);
            result.mRepeated[name].append(*inlineValue);
        } else if (i + 1 < pWords.size()) {
            result.mValues.insert(name, pWords[++i]);
            result.mRepeated[name].append(pWords[i]);
        } else {
            throw eCliUsageError(CliText::tr("option --%1 needs a value (%2)").arg(name, option->ValueName));
        }
    }
    return result;
}

std::optional<int> tCliArguments::IntValue(const QString &pName, int pMin, int pMax) const
{
    if (!IsSet(pName))
        return std::nullopt;
    return ToInt(Value(pName), pMin, pMax, QStringLiteral("--") + pName);
}

int tCliArguments::ToInt(const QString &pText, int pMin, int pMax, const QString &pWhat)
{
    bool ok = false;
    const qlonglong value = pText.trimmed().toLongLong(&ok);
    if (!ok || value < pMin || value > pMax)
        throw eCliUsageError(CliText::tr("%1: \"%2\" is not a whole number from %3 to %4")
                                 .arg(pWhat, pText)
                                 .arg(pMin)
                                 .arg(pMax));
    return int(value);
}
