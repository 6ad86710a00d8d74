#pragma once

#include <QLineEdit>
#include <QVariant>

#include <optional>

// Kind of number a tQnNumberEdit holds.
enum class tValueType
{
    vtFloat,
    vtInt,
    vtUInt,
    vtHex,
};

// A one-line edit that holds exactly one number of a chosen kind. Every key press, deletion, cut and paste is tried
// on a copy of the text first and refused if the result would no longer read as such a number, so the box never
// shows something the instrument cannot be sent. The decimal separator is the one of the current locale
// (QLocale()), for display and for reading; a point or a comma typed or pasted is taken as that separator, and a
// text written before a change of language reads with either. A typed number outside the range is never replaced:
// leaving the box turns it red and tells the allowed range (tool tip, Refusal()) until the box holds a number it
// can take. The program's number fields are all of this kind, so "0.2" and "0,2" read alike everywhere.
class tQnNumberEdit : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(QVariant Value READ Value WRITE SetValue)
    Q_PROPERTY(double ValueMin READ ValueMin WRITE SetValueMin)
    Q_PROPERTY(double ValueMax READ ValueMax WRITE SetValueMax)
    Q_PROPERTY(double ValueInc READ ValueInc WRITE SetValueInc)
    Q_PROPERTY(double ValueCleared READ ValueCleared WRITE SetValueCleared)

public:
    explicit tQnNumberEdit(QWidget *pParent = nullptr);

    tValueType ValueType() const { return FValueType; }
    // Stores the kind; the shown text is not reformatted.
    void SetValueType(tValueType pValueType) { FValueType = pValueType; }

    // The number: ValueCleared (double) for an empty or unreadable box, the integer 0 for a lone "-" or a lone
    // decimal separator, otherwise a double (vtFloat) or a qint64 (the integer kinds).
    QVariant Value() const;
    // Formats, clamps to the range and shows pValue (a value set by the program, or a step of the arrow keys).
    // Values that are not numbers (texts, dates, bools) are ignored.
    void SetValue(const QVariant &pValue);

    double ValueMin() const { return FValueMin; }
    double ValueMax() const { return FValueMax; }
    // The range applies only while minimum and maximum differ; setting a bound checks the shown number anew.
    void SetValueMin(double pValue);
    void SetValueMax(double pValue);
    double ValueInc() const { return FValueInc; }
    void SetValueInc(double pValue) { FValueInc = pValue; }
    double ValueCleared() const { return FValueCleared; }
    void SetValueCleared(double pValue) { FValueCleared = pValue; }

    // Whether the shown number lies in the range (true without a range).
    bool IsInRange() const;
    // The shown number when the box can take it as it stands: a whole number of its kind inside the range. Nothing
    // for an empty box, a lone sign or separator, or a number out of range: a caller that acts on the value must
    // not act on a stand-in.
    std::optional<double> AcceptedValue() const;
    // Why AcceptedValue() is nothing, in words (no number, or the allowed range); empty when it is a number.
    QString WhyNotAccepted() const;
    // Why the box is red: the allowed range; empty while the box holds a number it can take.
    const QString &Refusal() const { return mRefusal; }

    // Whether pText could stand in the box for the current kind and locale.
    bool IsValidText(const QString &pText) const;

    // Replaces the selection with the clipboard text if the result is a valid number; the standard paste is never
    // used (also reached from the context menu).
    void PasteChecked();

protected:
    void keyPressEvent(QKeyEvent *pEvent) override;
    void focusInEvent(QFocusEvent *pEvent) override;
    void focusOutEvent(QFocusEvent *pEvent) override;
    void contextMenuEvent(QContextMenuEvent *pEvent) override;
    void changeEvent(QEvent *pEvent) override;

private:
    QString TextWithout(int pStart, int pLength) const;
    QString TextWithSelectionReplaced(const QString &pInsert) const;
    // The text the standard handling of a key would leave, tried on a copy of the box.
    QString TextAfterStandardKey(const QKeyEvent *pEvent) const;
    void Step(int pDirection);
    QString DecimalSeparator() const;
    // Red with the allowed range when the shown number lies outside it, plain otherwise.
    void CheckRange();
    QString RangeText() const;

    QString mText;  // the text as it was when the box last received the focus
    QString mRefusal;
    tValueType FValueType = tValueType::vtFloat;
    double FValueMin = 0;
    double FValueMax = 0;
    double FValueInc = 1.0;
    double FValueCleared = 0;
};
