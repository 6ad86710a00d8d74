#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// One option of a command: "--port N" takes a value, "--json" is a flag (empty ValueName).
struct tCliOption
{
    QString Name;       // without the dashes
    QString ValueName;  // "N", "FILE"; empty for a flag
    QString Help;
    // May be given several times ("--set a=1 --set b=2"); Values() gives every value in order.
    bool Repeatable = false;
};

// The words after the command name, sorted into options and positional arguments. Options may come anywhere,
// as "--name value" or "--name=value"; "--" ends the options (a value such as "-5" can follow it). Every fault
// raises eCliUsageError naming the word.
class tCliArguments
{
public:
    static tCliArguments Parse(const QStringList &pWords, const QList<tCliOption> &pOptions);

    bool IsSet(const QString &pName) const { return mValues.contains(pName); }
    QString Value(const QString &pName, const QString &pDefault = {}) const { return mValues.value(pName, pDefault); }
    // The option's value as a whole number within pMin..pMax; nothing when the option is not given.
    std::optional<int> IntValue(const QString &pName, int pMin, int pMax) const;
    const QStringList &Positional() const { return mPositional; }
    // Every value of a repeatable option, in the order given.
    QStringList Values(const QString &pName) const { return mRepeated.value(pName); }

    // pText as a whole number within pMin..pMax, or eCliUsageError naming pWhat.
    static int ToInt(const QString &pText, int pMin, int pMax, const QString &pWhat);

private:
    QMap<QString, QString> mValues;
    QMap<QString, QStringList> mRepeated;
    QStringList mPositional;
};
