#pragma once

#include "core/ConvertError.h"
#include "core/Exception.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The checks every command exchange ends with, shared by both device classes. Which one a command uses is its
// tCommandKind in CommandTable.h:
//
//   query     parse the answer (AnswerParsing.h) inside ParseAnswer<tFamilyException>, which turns a parse
//             failure into the family's exception with the command's error text
//   set       IsTrueAnswer: the instrument confirms with "TRUE" (any case), anything else is a refusal.
//             Tesmo: the set answer must be exactly 4 bytes first (CheckAnswerLength with SetAnswerLength).
//             Vorla: the answer is gathered until VorlaSetAnswerComplete says so.
//   echo      EchoMatches: the instrument repeats the number it was sent ("7" answers "UNIT.MAIN;007")
//   equality  AnswerEquals: the new PIN (case matters), or "TRUE" for a reset (case does not)
//
// Tesmo text answers are first held against the command's answer bound (CheckAnswerBound, or BoundedAnswer which
// also turns the bytes into text); the bound keeps a runaway answer from being parsed.
// Failures are raised with RaiseCommandError<tFamilyException>, which applies the rule for error texts ending in
// "(": the answer is quoted, "invalid value (xy)".

// A Tesmo set answer is "TRUE" or "FALS", nothing more.
inline constexpr int SetAnswerLength = 4;

// The answer begins with "true", ignoring case ("TRUE", "true", "TRUE and more").
bool IsTrueAnswer(const QString &pAnswer);
bool IsTrueAnswer(const QByteArray &pAnswer);
// The answer begins with "fals", ignoring case: the instrument refused.
bool IsRefusal(const QByteArray &pAnswer);

// Completion rule of a Vorla set exchange over everything received so far (terminators included): complete once
// a carriage return has arrived, except that a refusal ("FALS…", any case) is complete only with a second line.
bool VorlaSetAnswerComplete(const QByteArray &pReceived);

// Tesmo: an answer longer than pBound raises eException "Falsche Datenlänge (erwartet = pBound, empfangen = …)".
// An empty answer passes; it fails the command's own parse.
void CheckAnswerBound(qsizetype pReceived, qsizetype pBound);
// Tesmo set answers and counted binary answers: any other length than pExpected raises the same error.
void CheckAnswerLength(qsizetype pReceived, qsizetype pExpected);
// CheckAnswerBound, then the bytes as ASCII text.
QString BoundedAnswer(const QByteArray &pAnswer, qsizetype pBound);
// The text of the length error (a user may see it in a message box).
QString WrongDataLengthMessage(qsizetype pExpected, qsizetype pReceived);

// The answer, read as an integer, equals the number sent; a non-numeric answer does not match.
bool EchoMatches(const QString &pAnswer, quint32 pSent);
// The answer equals pExpected exactly (PINs) or ignoring case (the "TRUE" of a reset).
bool AnswerEquals(const QString &pAnswer, const QString &pExpected, Qt::CaseSensitivity pCase);

// A Tesmo reports a failed INFO query with a text holding "ERROR".
bool ContainsErrorMarker(const QString &pAnswer);

// The message of a failed command: the error text, and for a text ending in "(" the answer and ")" after it.
QString ErrorMessage(const QString &pErrorText, const QString &pAnswer);
// An answer as an error message quotes it: at most cMaxQuotedAnswer characters, a longer one cut with "…".
inline constexpr qsizetype cMaxQuotedAnswer = 80;
QString QuotedAnswer(const QString &pAnswer);

template <class tFamilyException>
[[noreturn]] void RaiseCommandError(const QString &pErrorText, const QString &pAnswer = {})
{
    throw tFamilyException(ErrorMessage(pErrorText, pAnswer));
}

// Runs pParse on pAnswer; a conversion error becomes tFamilyException with the command's error text.
// Example: ParseAnswer<eTesmoException>("invalid value (", answer, ParseInteger).
template <class tFamilyException, class tParse>
auto ParseAnswer(const QString &pErrorText, const QString &pAnswer, tParse &&pParse) -> decltype(pParse(pAnswer))
{
    try {
        return pParse(pAnswer);
    } catch (const eConvertError &) {
        RaiseCommandError<tFamilyException>(pErrorText, pAnswer);
    }
}
