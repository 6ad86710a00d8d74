#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// A figure of a test program that may follow from the inputs: "testPressure", "min(1.5 * mdp, mdp + 5)",
// "ceil(ln(p0 / (p0 - dp)) / min(12 / dn, 0.058))". Numbers, names of inputs and values, + - * / ^, comparisons
// (< <= > >= == !=), && || !, if(condition, then, else) and the functions min, max, abs, ceil, floor, round, sqrt,
// ln, exp. A comparison gives 1 or 0; a condition holds where it is not 0. Parsed once when the program is read, so
// a mistake in a program file is found then, not in the middle of a test.
class tProgramExpression
{
    Q_DECLARE_TR_FUNCTIONS(tProgramExpression)

public:
    using tNames = QHash<QString, double>;

    tProgramExpression() = default;
    // A constant.
    explicit tProgramExpression(double pValue);
    // Raises eException with what is wrong and where (the character from 1) when pText does not parse.
    static tProgramExpression Parse(const QString &pText);

    // The value with the names given; raises eException for a name that is not given, and where the result is no
    // finite number (a division by zero, the logarithm of a negative number).
    double Evaluate(const tNames &pNames) const;
    // The names the expression reads.
    QStringList Names() const;
    const QString &Text() const { return mText; }
    bool IsSet() const { return mRoot != nullptr; }

    struct tNode;

private:
    std::shared_ptr<const tNode> mRoot;
    QString mText;
};
