#pragma once

#include "analysis/TestProgram.h"
#include "core/JsonSource.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cmath>
#include <optional>

// Reads the values of a file of the test programs' kind (a program, a calibration sequence): every refusal raises
// eTestProgramError naming the file, the line and the column of the value it refuses.
class tProgramFileReader
{
public:
    // The most entries a list of such a file holds, and the longest text.
    static constexpr qsizetype cMaxItems = 64;
    static constexpr qsizetype cMaxTextLength = 2000;

    tProgramFileReader(const tJsonSource &pSource, const QString &pName) : mSource(pSource), mName(pName) {}

    // Refuses bytes that are no JSON, or an object that holds a key twice (which of the two a file means is not to
    // be guessed).
    static void CheckSyntax(const tJsonSource &pSource, const QString &pName)
    {
        if (!pSource.Parsed())
            throw eTestProgramError(tTestProgram::tr("%1, Zeile %2, Spalte %3: kein JSON: %4")
                                        .arg(pName)
                                        .arg(pSource.SyntaxPlace().Line)
                                        .arg(pSource.SyntaxPlace().Column)
                                        .arg(pSource.SyntaxError()));
        if (pSource.DuplicateKey())
            throw eTestProgramError(tTestProgram::tr("%1, Zeile %2, Spalte %3: der Schlüssel „%4“ steht zweimal in "
                                                     "einem Objekt")
                                        .arg(pName)
                                        .arg(pSource.DuplicateKey()->Place.Line)
                                        .arg(pSource.DuplicateKey()->Place.Column)
                                        .arg(pSource.DuplicateKey()->Key));
    }

    [[noreturn]] void Fail(const QString &pPath, const QString &pWhat) const
    {
        const tJsonPlace place = mSource.PlaceOf(pPath);
        throw eTestProgramError(tTestProgram::tr("%1, Zeile %2, Spalte %3: %4")
                                    .arg(mName)
                                    .arg(place.Line)
                                    .arg(place.Column)
                                    .arg(pWhat));
    }

    static QString Join(const QString &pPath, const QString &pKey)
    {
        return pPath.isEmpty() ? pKey : pPath + QLatin1Char('/') + pKey;
    }

    // Refuses a key the object has beyond pKnown: a misspelt key would otherwise be a figure silently not applied.
    void OnlyKeys(const QJsonObject &pObject, const QString &pPath, const QStringList &pKnown) const
    {
        for (auto it = pObject.begin(); it != pObject.end(); ++it)
            if (!pKnown.contains(it.key()))
                Fail(Join(pPath, it.key()), tTestProgram::tr("unbekannter Schlüssel „%1“ (bekannt: %2)")
                                                .arg(it.key(), pKnown.join(QStringLiteral(", "))));
    }

    QJsonObject Object(const QJsonValue &pValue, const QString &pPath) const
    {
        if (!pValue.isObject())
            Fail(pPath, tTestProgram::tr("ein Objekt {…} erwartet"));
        return pValue.toObject();
    }

    QJsonArray Array(const QJsonObject &pObject, const QString &pPath, const QString &pKey, bool pRequired) const
    {
        const QJsonValue value = pObject.value(pKey);
        if (value.isUndefined() && !pRequired)
            return {};
        if (!value.isArray())
            Fail(Join(pPath, pKey), tTestProgram::tr("„%1“: eine Liste […] erwartet").arg(pKey));
        const QJsonArray array = value.toArray();
        if (array.size() > cMaxItems)
            Fail(Join(pPath, pKey), tTestProgram::tr("„%1“: höchstens %2 Einträge").arg(pKey).arg(cMaxItems));
        return array;
    }

    QString Text(const QJsonObject &pObject, const QString &pPath, const QString &pKey, bool pRequired) const
    {
        const QJsonValue value = pObject.value(pKey);
        if (value.isUndefined() && !pRequired)
            return {};
        if (!value.isString() || (pRequired && value.toString().trimmed().isEmpty()))
            Fail(Join(pPath, pKey), tTestProgram::tr("„%1“: ein Text erwartet").arg(pKey));
        if (value.toString().size() > cMaxTextLength)
            Fail(Join(pPath, pKey), tTestProgram::tr("„%1“: höchstens %2 Zeichen").arg(pKey).arg(cMaxTextLength));
        return value.toString();
    }

    tProgramText Words(const QJsonObject &pObject, const QString &pPath, const QString &pKey, bool pRequired) const
    {
        const QJsonValue value = pObject.value(pKey);
        const QString path = Join(pPath, pKey);
        if (value.isUndefined() && !pRequired)
            return {};
        tProgramText text;
        if (value.isString()) {
            text.German = text.English = Text(pObject, pPath, pKey, pRequired);
        } else if (value.isObject()) {
            const QJsonObject languages = value.toObject();
            static const QStringList others{QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("it"),
                                            QStringLiteral("ru"), QStringLiteral("pl")};
            OnlyKeys(languages, path, QStringList{QStringLiteral("de"), QStringLiteral("en")} + others);
            text.German = Text(languages, path, QStringLiteral("de"), false);
            text.English = Text(languages, path, QStringLiteral("en"), false);
            for (const QString &code : others)
                if (languages.contains(code))
                    text.Others.insert(code, Text(languages, path, code, false));
        } else {
            Fail(path, tTestProgram::tr("„%1“: ein Text oder {\"de\": …, \"en\": …} erwartet").arg(pKey));
        }
        if (pRequired && text.German.trimmed().isEmpty() && text.English.trimmed().isEmpty() && text.OthersEmpty())
            Fail(path, tTestProgram::tr("„%1“ ist leer").arg(pKey));
        return text;
    }

    std::optional<double> Number(const QJsonObject &pObject, const QString &pPath, const QString &pKey) const
    {
        const QJsonValue value = pObject.value(pKey);
        if (value.isUndefined())
            return std::nullopt;
        if (!value.isDouble() || !std::isfinite(value.toDouble()))
            Fail(Join(pPath, pKey), tTestProgram::tr("„%1“: eine Zahl erwartet").arg(pKey));
        return value.toDouble();
    }

    bool Flag(const QJsonObject &pObject, const QString &pPath, const QString &pKey) const
    {
        const QJsonValue value = pObject.value(pKey);
        if (value.isUndefined())
            return false;
        if (!value.isBool())
            Fail(Join(pPath, pKey), tTestProgram::tr("„%1“: true oder false erwartet").arg(pKey));
        return value.toBool();
    }

    // An expression given as a number or as a text; every name it reads must be one of pNames.
    tProgramExpression Expression(const QJsonObject &pObject, const QString &pPath, const QString &pKey,
                                  const QStringList &pNames, bool pRequired) const
    {
        const QJsonValue value = pObject.value(pKey);
        const QString path = Join(pPath, pKey);
        if (value.isUndefined()) {
            if (pRequired)
                Fail(pPath, tTestProgram::tr("„%1“ fehlt").arg(pKey));
            return {};
        }
        tProgramExpression expression;
        if (value.isDouble() && std::isfinite(value.toDouble())) {
            expression = tProgramExpression(value.toDouble());
        } else if (value.isString()) {
            try {
                expression = tProgramExpression::Parse(value.toString());
            } catch (const eException &error) {
                Fail(path, error.Message());
            }
        } else {
            Fail(path, tTestProgram::tr("„%1“: eine Zahl oder ein Ausdruck erwartet").arg(pKey));
        }
        for (const QString &name : expression.Names())
            if (!pNames.contains(name))
                Fail(path, tTestProgram::tr("„%1“ kennt den Namen „%2“ nicht (bekannt: %3)")
                               .arg(pKey, name, pNames.join(QStringLiteral(", "))));
        return expression;
    }

private:
    const tJsonSource &mSource;
    const QString &mName;
};
