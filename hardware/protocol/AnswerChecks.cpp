#include "hardware/protocol/AnswerChecks.h"

#include "hardware/protocol/AsciiText.h"
#include "hardware/protocol/NumberParsing.h"

#include <QCoreApplication>

#include <string_view>

namespace {
constexpr char cTerminator = 13;
}

bool IsTrueAnswer(const QString &pAnswer)
{
    return pAnswer.startsWith(QLatin1String("true"), Qt::CaseInsensitive);
}

bool IsTrueAnswer(const QByteArray &pAnswer)
{
    return pAnswer.size() >= 4 && pAnswer.first(4).toLower() == "true";
}

bool IsRefusal(const QByteArray &pAnswer)
{
    return pAnswer.size() >= 4 && pAnswer.first(4).toLower() == "fals";
}

bool VorlaSetAnswerComplete(const QByteArray &pReceived)
{
    const qsizetype first = pReceived.indexOf(cTerminator);
    if (first < 0)
        return false;
    if (!IsRefusal(pReceived.first(first)))
        return true;
    return pReceived.indexOf(cTerminator, first + 1) >= 0;
}

QString WrongDataLengthMessage(qsizetype pExpected, qsizetype pReceived)
{
    return QCoreApplication::translate("tTesmo", "Falsche Datenlänge (erwartet = %1, empfangen = %2)")
        .arg(pExpected)
        .arg(pReceived);
}

void CheckAnswerBound(qsizetype pReceived, qsizetype pBound)
{
    if (pReceived > pBound)
        throw eException(WrongDataLengthMessage(pBound, pReceived));
}

void CheckAnswerLength(qsizetype pReceived, qsizetype pExpected)
{
    if (pReceived != pExpected)
        throw eException(WrongDataLengthMessage(pExpected, pReceived));
}

QString BoundedAnswer(const QByteArray &pAnswer, qsizetype pBound)
{
    CheckAnswerBound(pAnswer.size(), pBound);
    return FromAscii(pAnswer);
}

bool EchoMatches(const QString &pAnswer, quint32 pSent)
{
    try {
        return qint64(ParseInteger(pAnswer)) == qint64(pSent);
    } catch (const eConvertError &) {
        return false;
    }
}

bool AnswerEquals(const QString &pAnswer, const QString &pExpected, Qt::CaseSensitivity pCase)
{
    return pAnswer.compare(pExpected, pCase) == 0;
}

bool ContainsErrorMarker(const QString &pAnswer)
{
    // Answers are a few characters long: a plain search beats the general one, which prepares its pattern first.
    return std::u16string_view(reinterpret_cast<const char16_t *>(pAnswer.utf16()), std::size_t(pAnswer.size()))
               .find(u"ERROR") != std::u16string_view::npos;
}

QString QuotedAnswer(const QString &pAnswer)
{
    // Garbage can be a kilobyte long: enough of it to recognise, not a screenful.
    if (pAnswer.size() <= cMaxQuotedAnswer)
        return pAnswer;
    return pAnswer.left(cMaxQuotedAnswer - 1) + u'…';
}

QString ErrorMessage(const QString &pErrorText, const QString &pAnswer)
{
    if (pErrorText.endsWith(u'('))
        return pErrorText + QuotedAnswer(pAnswer) + u')';
    return pErrorText;
}
