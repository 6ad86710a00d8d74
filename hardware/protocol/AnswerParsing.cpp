#include "hardware/protocol/AnswerParsing.h"

QStringList SplitFields(const QString &pAnswer, int pMinCount)
{
    QStringList fields = pAnswer.split(u';');
    if (fields.size() < pMinCount)
        throw eConvertError(
            QStringLiteral("'%1' has %2 of %3 fields").arg(pAnswer).arg(fields.size()).arg(pMinCount));
    return fields;
}

bool ParseBoolean(const QString &pField, Qt::CaseSensitivity pCase)
{
    return pField.compare(QLatin1String("TRUE"), pCase) == 0;
}

QList<bool> ParseBooleans(const QString &pAnswer, int pCount, Qt::CaseSensitivity pCase)
{
    const QStringList fields = SplitFields(pAnswer, pCount);
    QList<bool> result;
    result.reserve(pCount);
    for (int i = 0; i < pCount; ++i)
        result.append(ParseBoolean(fields.at(i), pCase));
    return result;
}

bool IsAbsolutePressureWord(const QString &pAnswer)
{
    if (pAnswer.compare(QLatin1String("abs"), Qt::CaseInsensitive) == 0)
        return true;
    if (pAnswer.compare(QLatin1String("rel"), Qt::CaseInsensitive) == 0)
        return false;
    throw eConvertError(QStringLiteral("'%1' is not a pressure type").arg(pAnswer));
}

tTare ParseTare(const QString &pAnswer)
{
    const QStringList fields = SplitFields(pAnswer, 2);
    return {ParseBoolean(fields.at(0)), ParseReal(fields.at(1))};
}

tUserUnit ParseUserUnit(const QString &pAnswer)
{
    const QStringList fields = SplitFields(pAnswer, 2);
    return {ParseReal(fields.at(0)), fields.at(1)};
}

void AppendErrorCodes(const QString &pAnswer, QList<quint8> &pCodes)
{
    const QStringList items = pAnswer.split(u';');
    for (const QString &item : items)
        pCodes.append(ParseHexByte(item));
}

quint32 ParseOperationHours(const QString &pAnswer)
{
    const QStringList parts = pAnswer.split(u':');
    if (parts.size() != 3)
        throw eConvertError(QStringLiteral("'%1' is not a valid operation time").arg(pAnswer));
    const qint64 years = ParseInteger(parts.at(0));
    const qint64 days = ParseInteger(parts.at(1));
    const qint64 hours = ParseInteger(parts.at(2));
    const qint64 total = years * 8760 + days * 24 + hours;
    if (years < 0 || days < 0 || hours < 0 || total > qint64(std::numeric_limits<quint32>::max()))
        throw eConvertError(QStringLiteral("'%1' is not a valid operation time").arg(pAnswer));
    return static_cast<quint32>(total);
}
