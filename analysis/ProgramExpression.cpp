#include "analysis/ProgramExpression.h"

#include "core/Exception.h"

#include <QLocale>

#include <cmath>

struct tProgramExpression::tNode
{
    enum class tKind { Number, Name, Unary, Binary, Call };
    tKind Kind = tKind::Number;
    double Value = 0;
    QString Name;  // a name, an operator or a function
    std::vector<std::shared_ptr<const tNode>> Arguments;
};

namespace
{
using tNodePointer = std::shared_ptr<const tProgramExpression::tNode>;
using tKind = tProgramExpression::tNode::tKind;

// An expression is a line of a program file, not a program: its depth is bounded so that no file can exhaust the
// stack.
constexpr int cMaxDepth = 64;
constexpr qsizetype cMaxLength = 1000;

struct tFunction
{
    const char *Name;
    int Arguments; // -1: two or more
};
constexpr tFunction cFunctions[] = {{"min", -1},  {"max", -1},   {"abs", 1}, {"ceil", 1}, {"floor", 1},
                                    {"round", 1}, {"sqrt", 1},   {"ln", 1},  {"exp", 1},  {"if", 3}};

class tParser
{
public:
    explicit tParser(const QString &pText) : mText(pText) {}

    tNodePointer Parse()
    {
        if (mText.size() > cMaxLength)
            Fail(tProgramExpression::tr("länger als %1 Zeichen").arg(cMaxLength));
        tNodePointer root = Or(0);
        Skip();
        if (mAt < mText.size())
            Fail(tProgramExpression::tr("unerwartetes Zeichen „%1“").arg(mText.at(mAt)));
        return root;
    }

private:
    [[noreturn]] void Fail(const QString &pWhat) const
    {
        throw eException(tProgramExpression::tr("Ausdruck „%1“: %2 (Zeichen %3)").arg(mText, pWhat).arg(mAt + 1));
    }
    void Skip()
    {
        while (mAt < mText.size() && mText.at(mAt).isSpace())
            ++mAt;
    }
    bool Take(const char *pToken)
    {
        Skip();
        const QLatin1String token(pToken);
        if (!QStringView(mText).mid(mAt).startsWith(token))
            return false;
        // "<" is not the start of "<=", nor "!" of "!=".
        if (token.size() == 1 && mAt + 1 < mText.size() && mText.at(mAt + 1) == u'=' &&
            QLatin1String("<>!=").contains(token))
            return false;
        mAt += token.size();
        return true;
    }
    static tNodePointer Binary(const char *pOperator, tNodePointer pLeft, tNodePointer pRight)
    {
        auto node = std::make_shared<tProgramExpression::tNode>();
        node->Kind = tKind::Binary;
        node->Name = QLatin1String(pOperator);
        node->Arguments = {std::move(pLeft), std::move(pRight)};
        return node;
    }
    void Deeper(int pDepth) const
    {
        if (pDepth > cMaxDepth)
            Fail(tProgramExpression::tr("zu tief geschachtelt"));
    }

    tNodePointer Or(int pDepth)
    {
        Deeper(pDepth);
        tNodePointer left = And(pDepth + 1);
        while (Take("||"))
            left = Binary("||", left, And(pDepth + 1));
        return left;
    }
    tNodePointer And(int pDepth)
    {
        tNodePointer left = Comparison(pDepth + 1);
        while (Take("&&"))
            left = Binary("&&", left, Comparison(pDepth + 1));
        return left;
    }
    tNodePointer Comparison(int pDepth)
    {
        tNodePointer left = Sum(pDepth + 1);
        for (const char *op : {"<=", ">=", "==", "!=", "<", ">"})
            if (Take(op))
                return Binary(op, left, Sum(pDepth + 1));
        return left;
    }
    tNodePointer Sum(int pDepth)
    {
        tNodePointer left = Product(pDepth + 1);
        for (;;) {
            if (Take("+"))
                left = Binary("+", left, Product(pDepth + 1));
            else if (Take("-"))
                left = Binary("-", left, Product(pDepth + 1));
            else
                return left;
        }
    }
    tNodePointer Product(int pDepth)
    {
        tNodePointer left = Unary(pDepth + 1);
        for (;;) {
            if (Take("*"))
                left = Binary("*", left, Unary(pDepth + 1));
            else if (Take("/"))
                left = Binary("/", left, Unary(pDepth + 1));
            else
                return left;
        }
    }
    tNodePointer Unary(int pDepth)
    {
        Deeper(pDepth);
        for (const char *op : {"-", "!", "+"}) {
            if (Take(op)) {
                auto node = std::make_shared<tProgramExpression::tNode>();
                node->Kind = tKind::Unary;
                node->Name = QLatin1String(op);
                node->Arguments = {Unary(pDepth + 1)};
                return node;
            }
        }
        tNodePointer base = Primary(pDepth + 1);
        if (Take("^"))
            return Binary("^", base, Unary(pDepth + 1));
        return base;
    }
    tNodePointer Primary(int pDepth)
    {
        Deeper(pDepth);
        Skip();
        if (mAt >= mText.size())
            Fail(tProgramExpression::tr("Ausdruck endet zu früh"));
        if (Take("(")) {
            tNodePointer inner = Or(pDepth + 1);
            if (!Take(")"))
                Fail(tProgramExpression::tr("„)“ fehlt"));
            return inner;
        }
        const QChar first = mText.at(mAt);
        auto node = std::make_shared<tProgramExpression::tNode>();
        if (first.isDigit() || first == u'.') {
            const qsizetype start = mAt;
            while (mAt < mText.size() && (mText.at(mAt).isDigit() || mText.at(mAt) == u'.'))
                ++mAt;
            // An exponent: 1e-3.
            if (mAt < mText.size() && (mText.at(mAt) == u'e' || mText.at(mAt) == u'E')) {
                qsizetype after = mAt + 1;
                if (after < mText.size() && (mText.at(after) == u'-' || mText.at(after) == u'+'))
                    ++after;
                if (after < mText.size() && mText.at(after).isDigit()) {
                    mAt = after;
                    while (mAt < mText.size() && mText.at(mAt).isDigit())
                        ++mAt;
                }
            }
            bool ok = false;
            node->Value = QLocale::c().toDouble(QStringView(mText).mid(start, mAt - start), &ok);
            if (!ok) {
                mAt = start;
                Fail(tProgramExpression::tr("keine Zahl"));
            }
            return node;
        }
        if (!(first.isLetter() || first == u'_'))
            Fail(tProgramExpression::tr("unerwartetes Zeichen „%1“").arg(first));
        const qsizetype start = mAt;
        while (mAt < mText.size() && (mText.at(mAt).isLetterOrNumber() || mText.at(mAt) == u'_'))
            ++mAt;
        node->Name = mText.mid(start, mAt - start);
        if (!Take("(")) {
            node->Kind = tKind::Name;
            return node;
        }
        node->Kind = tKind::Call;
        const tFunction *function = nullptr;
        for (const tFunction &known : cFunctions)
            if (node->Name == QLatin1String(known.Name))
                function = &known;
        if (!function) {
            mAt = start;
            Fail(tProgramExpression::tr("unbekannte Funktion „%1“").arg(node->Name));
        }
        do
            node->Arguments.push_back(Or(pDepth + 1));
        while (Take(","));
        if (!Take(")"))
            Fail(tProgramExpression::tr("„)“ oder „,“ fehlt"));
        const int count = int(node->Arguments.size());
        if ((function->Arguments < 0 && count < 2) || (function->Arguments >= 0 && count != function->Arguments))
            Fail(tProgramExpression::tr("%1() mit %n Argument(en)", nullptr, count).arg(node->Name));
        return node;
    }

    const QString &mText;
    qsizetype mAt = 0;
};

double Evaluate(const tProgramExpression::tNode &pNode, const tProgramExpression::tNames &pNames)
{
    const auto argument = [&](std::size_t pIndex) { return Evaluate(*pNode.Arguments[pIndex], pNames); };
    switch (pNode.Kind) {
    case tKind::Number: return pNode.Value;
    case tKind::Name: {
        const auto it = pNames.constFind(pNode.Name);
        if (it == pNames.constEnd())
            throw eException(tProgramExpression::tr("„%1“ ist nicht angegeben").arg(pNode.Name));
        return *it;
    }
    case tKind::Unary: {
        const double value = argument(0);
        if (pNode.Name == u"-")
            return -value;
        if (pNode.Name == u"!")
            return value == 0 ? 1 : 0;
        return value;
    }
    case tKind::Binary: {
        const QString &op = pNode.Name;
        // Only the side that counts is evaluated: "if" and "&&" guard a name that may be missing.
        if (op == u"&&")
            return argument(0) != 0 && argument(1) != 0 ? 1 : 0;
        if (op == u"||")
            return argument(0) != 0 || argument(1) != 0 ? 1 : 0;
        const double a = argument(0), b = argument(1);
        if (op == u"+") return a + b;
        if (op == u"-") return a - b;
        if (op == u"*") return a * b;
        if (op == u"/") return a / b;
        if (op == u"^") return std::pow(a, b);
        if (op == u"<") return a < b;
        if (op == u"<=") return a <= b;
        if (op == u">") return a > b;
        if (op == u">=") return a >= b;
        if (op == u"==") return a == b;
        return a != b;
    }
    case tKind::Call: {
        const QString &name = pNode.Name;
        if (name == u"if")
            return argument(0) != 0 ? argument(1) : argument(2);
        if (name == u"min" || name == u"max") {
            double value = argument(0);
            for (std::size_t i = 1; i < pNode.Arguments.size(); ++i)
                value = name == u"min" ? std::min(value, argument(i)) : std::max(value, argument(i));
            return value;
        }
        const double x = argument(0);
        if (name == u"abs") return std::abs(x);
        if (name == u"ceil") return std::ceil(x - 1e-9 * std::max(1.0, std::abs(x)));
        if (name == u"floor") return std::floor(x + 1e-9 * std::max(1.0, std::abs(x)));
        if (name == u"round") return std::round(x);
        if (name == u"sqrt") return std::sqrt(x);
        if (name == u"ln") return std::log(x);
        return std::exp(x);
    }
    }
    return 0;
}

void CollectNames(const tProgramExpression::tNode &pNode, QStringList &pNames)
{
    if (pNode.Kind == tKind::Name && !pNames.contains(pNode.Name))
        pNames << pNode.Name;
    for (const tNodePointer &argument : pNode.Arguments)
        CollectNames(*argument, pNames);
}
} // namespace

tProgramExpression::tProgramExpression(double pValue) : mText(QLocale::c().toString(pValue, 'g', 15))
{
    auto node = std::make_shared<tNode>();
    node->Value = pValue;
    mRoot = node;
}

tProgramExpression tProgramExpression::Parse(const QString &pText)
{
    tProgramExpression expression;
    expression.mText = pText.trimmed();
    expression.mRoot = tParser(expression.mText).Parse();
    return expression;
}

double tProgramExpression::Evaluate(const tNames &pNames) const
{
    if (!mRoot)
        throw eException(tr("kein Ausdruck"));
    const double value = ::Evaluate(*mRoot, pNames);
    if (!std::isfinite(value))
        throw eException(tr("„%1“ ergibt keine endliche Zahl").arg(mText));
    return value;
}

QStringList tProgramExpression::Names() const
{
    QStringList names;
    if (mRoot)
        CollectNames(*mRoot, names);
    return names;
}
