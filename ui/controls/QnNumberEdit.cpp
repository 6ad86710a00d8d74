#include "ui/controls/QnNumberEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <optional>

namespace {

// Reads a floating-point text: optional sign, digits with at most one decimal separator, optional exponent. The
// separator is a point or a comma whatever the locale: what is typed becomes the locale's own, but a text shown
// before a change of language still reads as the number it showed. Texts that end in the separator ("5,") or start
// with it (",5") read like the instrument's own input.
std::optional<double> ParseFloat(const QString &pText)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    if (!pattern.match(pText).hasMatch())
        return std::nullopt;
    QString c = pText;
    c.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = c.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value > std::numeric_limits<double>::max())
        return std::nullopt;
    return value;
}

bool IsLoneSeparator(const QString &pText)
{
    return pText == QLatin1String(".") || pText == QLatin1String(",");
}

std::optional<qint64> ParseInt(const QString &pText)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?\\d+$"));
    if (!pattern.match(pText).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = pText.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

// Up to 16 hexadecimal digits; all 64 bits are used, so FFFFFFFFFFFFFFFF reads as -1 like any 64-bit word.
std::optional<qint64> ParseHex(const QString &pText)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Fa-f]{1,16}$"));
    if (!pattern.match(pText).hasMatch())
        return std::nullopt;
    bool ok = false;
    const quint64 value = pText.toULongLong(&ok, 16);
    if (!ok)
        return std::nullopt;
    return static_cast<qint64>(value);
}

// Rounds to the nearest integer, halves to even, and stays inside the 64-bit range.
qint64 RoundToInt64(double pValue)
{
    if (std::isnan(pValue))
        return 0;
    if (pValue >= 9.2233720368547758e18)
        return std::numeric_limits<qint64>::max();
    if (pValue <= -9.2233720368547758e18)
        return std::numeric_limits<qint64>::min();
    return std::llrint(pValue);
}

bool IsNumber(const QVariant &pValue)
{
    switch (pValue.metaType().id()) {
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

bool IsFloat(const QVariant &pValue)
{
    const int id = pValue.metaType().id();
    return id == QMetaType::Float || id == QMetaType::Double;
}

}  // namespace

tQnNumberEdit::tQnNumberEdit(QWidget *pParent) : QLineEdit(pParent)
{
    // Dropped text and input-method compositions would bypass the checks below.
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setText(QStringLiteral("0"));
}

QString tQnNumberEdit::DecimalSeparator() const
{
    return QLocale().decimalPoint();
}

bool tQnNumberEdit::IsValidText(const QString &pText) const
{
    if (pText.isEmpty())
        return true;
    switch (FValueType) {
    case tValueType::vtFloat:
        if (pText == QLatin1String("-") || IsLoneSeparator(pText))
            return true;
        return ParseFloat(pText).has_value();
    case tValueType::vtInt:
        if (pText == QLatin1String("-"))
            return true;
        return ParseInt(pText).has_value();
    case tValueType::vtUInt: {
        const auto value = ParseInt(pText);
        return value && *value >= 0;
    }
    case tValueType::vtHex:
        return ParseHex(pText).has_value();
    }
    return false;
}

QVariant tQnNumberEdit::Value() const
{
    const QString t = text().trimmed();
    if (t.isEmpty())
        return FValueCleared;
    if (t == QLatin1String("-") || (FValueType == tValueType::vtFloat && IsLoneSeparator(t)))
        return qint64(0);
    switch (FValueType) {
    case tValueType::vtFloat:
        if (const auto value = ParseFloat(t))
            return *value;
        break;
    case tValueType::vtInt:
    case tValueType::vtUInt:
        if (const auto value = ParseInt(t))
            return *value;
        break;
    case tValueType::vtHex:
        if (const auto value = ParseHex(t))
            return *value;
        break;
    }
    return FValueCleared;
}

void tQnNumberEdit::SetValue(const QVariant &pValue)
{
    if (!IsNumber(pValue))
        return;
    const bool range = FValueMin != FValueMax;
    QString newText;
    if (FValueType == tValueType::vtFloat) {
        double v = pValue.toDouble();
        if (!std::isfinite(v))
            return;
        if (range && v < FValueMin)
            v = FValueMin;
        if (range && v > FValueMax)
            v = FValueMax;
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        // 15 significant digits, like the instruments' own display: 0.1 + 0.2 shows as 0.3.
        newText = locale.toString(v, 'G', 15);
    } else {
        qint64 v = IsFloat(pValue) ? RoundToInt64(pValue.toDouble()) : pValue.toLongLong();
        if (range && double(v) < FValueMin)
            v = RoundToInt64(FValueMin);
        if (range && double(v) > FValueMax)
            v = RoundToInt64(FValueMax);
        if (FValueType != tValueType::vtInt && v < 0)
            v = std::max<qint64>(RoundToInt64(FValueMin), 0);
        newText = FValueType == tValueType::vtHex ? QString::number(v, 16).toUpper() : QString::number(v);
    }
    if (newText != text())
        setText(newText);
    CheckRange();
}

void tQnNumberEdit::SetValueMin(double pValue)
{
    FValueMin = pValue;
    CheckRange();
}

void tQnNumberEdit::SetValueMax(double pValue)
{
    FValueMax = pValue;
    CheckRange();
}

bool tQnNumberEdit::IsInRange() const
{
    if (FValueMin == FValueMax)
        return true;
    const QString t = text().trimmed();
    if (t.isEmpty())
        return true;
    const double value = Value().toDouble();
    return value >= FValueMin && value <= FValueMax;
}

std::optional<double> tQnNumberEdit::AcceptedValue() const
{
    const QString t = text().trimmed();
    if (t.isEmpty() || t == QLatin1String("-") || IsLoneSeparator(t) || !IsValidText(t) || !IsInRange())
        return std::nullopt;
    return Value().toDouble();
}

QString tQnNumberEdit::WhyNotAccepted() const
{
    const QString t = text().trimmed();
    if (t.isEmpty() || t == QLatin1String("-") || IsLoneSeparator(t) || !IsValidText(t))
        return FValueMin != FValueMax ? tr("Bitte eine Zahl eingeben. %1").arg(RangeText())
                                      : tr("Bitte eine Zahl eingeben.");
    return IsInRange() ? QString() : RangeText();
}

QString tQnNumberEdit::RangeText() const
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return tr("Erlaubt sind Werte von %1 bis %2.")
        .arg(locale.toString(FValueMin, 'G', 15), locale.toString(FValueMax, 'G', 15));
}

void tQnNumberEdit::CheckRange()
{
    const QString refusal = IsInRange() ? QString() : RangeText();
    if (refusal == mRefusal)
        return;
    mRefusal = refusal;
    setToolTip(refusal);
    // Red like a pending change of a page, with the text still readable.
    setStyleSheet(refusal.isEmpty() ? QString()
                                    : QStringLiteral("QLineEdit { background-color: rgb(255, 0, 0); color: white; }"));
}

QString tQnNumberEdit::TextWithout(int pStart, int pLength) const
{
    QString t = text();
    t.remove(pStart, pLength);
    return t;
}

QString tQnNumberEdit::TextWithSelectionReplaced(const QString &pInsert) const
{
    QString t = text();
    int position = cursorPosition();
    if (hasSelectedText()) {
        position = selectionStart();
        t.remove(position, selectedText().length());
    }
    t.insert(position, pInsert);
    return t;
}

QString tQnNumberEdit::TextAfterStandardKey(const QKeyEvent *pEvent) const
{
    QLineEdit copy;
    copy.setText(text());
    copy.setMaxLength(maxLength());
    if (hasSelectedText()) {
        const int start = selectionStart(), length = selectedText().length();
        // Keep the direction of the selection: the caret is where the user left it.
        if (cursorPosition() == start)
            copy.setSelection(start + length, -length);
        else
            copy.setSelection(start, length);
    } else {
        copy.setCursorPosition(cursorPosition());
    }
    QKeyEvent event(pEvent->type(), pEvent->key(), pEvent->modifiers(), pEvent->text(), pEvent->isAutoRepeat(),
                    pEvent->count());
    QCoreApplication::sendEvent(&copy, &event);
    return copy.text();
}

void tQnNumberEdit::Step(int pDirection)
{
    const QVariant value = Value();
    if (FValueType == tValueType::vtFloat) {
        SetValue(value.toDouble() + pDirection * FValueInc);
        return;
    }
    const qint64 current = IsFloat(value) ? RoundToInt64(value.toDouble()) : value.toLongLong();
    const qint64 step = RoundToInt64(FValueInc) * pDirection;
    qint64 next = 0;
    // Stepping past the end of the 64-bit range stops there instead of wrapping to the other end.
    if (__builtin_add_overflow(current, step, &next))
        next = step > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    SetValue(next);
}

void tQnNumberEdit::keyPressEvent(QKeyEvent *pEvent)
{
    if (isReadOnly()) {
        QLineEdit::keyPressEvent(pEvent);
        return;
    }
    if (pEvent->key() == Qt::Key_Up || pEvent->key() == Qt::Key_Down) {
        Step(pEvent->key() == Qt::Key_Up ? 1 : -1);
        pEvent->accept();
        return;
    }
    if (pEvent->matches(QKeySequence::Paste)) {
        PasteChecked();
        pEvent->accept();
        return;
    }
    // Cutting: the text without the selection must still be a number.
    if (pEvent->matches(QKeySequence::Cut)) {
        if (hasSelectedText() && !IsValidText(TextWithout(selectionStart(), selectedText().length()))) {
            pEvent->accept();
            return;
        }
        QLineEdit::keyPressEvent(pEvent);
        return;
    }

    const QString typed = pEvent->text();
    const bool command = pEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (typed.size() != 1 || typed.at(0).unicode() < 0x20 || typed.at(0).unicode() == 0x7F || command) {
        // Deleting keys (Delete, Backspace, word and line deletion) and everything else that is no character: the
        // standard handling, but only when the text it leaves still reads as a number. It is tried on a copy.
        if (!IsValidText(TextAfterStandardKey(pEvent))) {
            pEvent->accept();
            return;
        }
        QLineEdit::keyPressEvent(pEvent);
        return;
    }

    QString c = typed;
    if (c == QLatin1String(",") || c == QLatin1String("."))
        c = DecimalSeparator();
    const QChar ch = c.at(0);
    bool accepted = false;
    switch (FValueType) {
    case tValueType::vtFloat:
        accepted = ch.isDigit() || ch == QLatin1Char('+') || ch == QLatin1Char('-') || ch == QLatin1Char('e')
                   || ch == QLatin1Char('E') || c == DecimalSeparator();
        break;
    case tValueType::vtInt:
        accepted = (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || ch == QLatin1Char('-');
        break;
    case tValueType::vtUInt:
        accepted = ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        break;
    case tValueType::vtHex:
        accepted = (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) || (ch >= QLatin1Char('A') && ch <= QLatin1Char('F'))
                   || (ch >= QLatin1Char('a') && ch <= QLatin1Char('f'));
        break;
    }
    // Only ASCII digits count; other scripts' digits would not reach the instrument as such.
    if (ch.isDigit() && (ch < QLatin1Char('0') || ch > QLatin1Char('9')))
        accepted = false;
    if (!accepted) {
        pEvent->accept();
        return;
    }
    c = c.toUpper();
    if (!IsValidText(TextWithSelectionReplaced(c))) {
        pEvent->accept();
        return;
    }
    QKeyEvent changed(pEvent->type(), pEvent->key(), pEvent->modifiers(), c, pEvent->isAutoRepeat(), pEvent->count());
    QLineEdit::keyPressEvent(&changed);
    pEvent->setAccepted(changed.isAccepted());
}

void tQnNumberEdit::PasteChecked()
{
    if (isReadOnly())
        return;
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    if (!mime || !mime->hasText())
        return;
    QString candidate = TextWithSelectionReplaced(mime->text());
    const int caret = (hasSelectedText() ? selectionStart() : cursorPosition()) + mime->text().length();
    candidate.replace(QLatin1Char('.'), DecimalSeparator());
    candidate.replace(QLatin1Char(','), DecimalSeparator());
    if (maxLength() > 0 && candidate.length() > maxLength())
        candidate.truncate(maxLength());
    if (!IsValidText(candidate))
        return;
    setText(candidate);
    setCursorPosition(std::min<int>(caret, candidate.length()));
    emit textEdited(candidate);
}

void tQnNumberEdit::focusInEvent(QFocusEvent *pEvent)
{
    mText = text();
    QLineEdit::focusInEvent(pEvent);
}

void tQnNumberEdit::focusOutEvent(QFocusEvent *pEvent)
{
    const QString t = text();
    if (!t.isEmpty() && t != mText) {
        // A number out of range stays as typed, red with the allowed range; one in range is written the usual way.
        if (IsInRange())
            SetValue(Value());
        if (!IsValidText(text()))
            setText(mText);
    }
    CheckRange();
    QLineEdit::focusOutEvent(pEvent);
}

void tQnNumberEdit::changeEvent(QEvent *pEvent)
{
    // A number shown before a change of language is shown again with the new language's separator; one out of
    // range stays as typed (writing it anew would clamp it).
    if ((pEvent->type() == QEvent::LanguageChange || pEvent->type() == QEvent::LocaleChange) &&
        FValueType == tValueType::vtFloat && AcceptedValue())
        SetValue(Value());
    QLineEdit::changeEvent(pEvent);
}

void tQnNumberEdit::contextMenuEvent(QContextMenuEvent *pEvent)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction *action : menu->actions()) {
        const QString name = action->objectName();
        if (name == QLatin1String("edit-paste")) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &tQnNumberEdit::PasteChecked);
        } else if (name == QLatin1String("edit-cut") || name == QLatin1String("delete")) {
            // Removing the selection must leave a number.
            if (hasSelectedText() && !IsValidText(TextWithout(selectionStart(), selectedText().length())))
                action->setEnabled(false);
        }
    }
    menu->popup(pEvent->globalPos());
}
