#pragma once

#include <QDate>
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QLabel;

// One field of an entry of the equipment register as the dialog asks for it.
struct tRegisterField
{
    enum tKind
    {
        Text,
        Number, // a tQnNumberEdit: "0.2" and "0,2" alike
        Date,
        Check,
        Choice // Choices: shown text and the value it stands for
    };
    QString Key;
    QString Label;
    tKind Kind = Text;
    QVariant Initial;
    bool Required = false;
    QList<QPair<QString, QVariant>> Choices;
};

// The small dialog for an entry of the register (a site, an object, a measuring point, gas added or recovered, a
// leak check, a correction's reason, a log's measuring point): its fields in a form, OK only once every required
// field holds something it can take (a number field a number in its range); what is missing is said in the dialog.
// Nothing is written here: the register window writes what OK gave.
class TfrmRegisterEntry : public QDialog
{
    Q_OBJECT

public:
    TfrmRegisterEntry(const QString &pTitle, const QList<tRegisterField> &pFields, QWidget *pParent = nullptr);

    QString Text(const QString &pKey) const;
    std::optional<double> Number(const QString &pKey) const;
    QDate Date(const QString &pKey) const;
    bool Checked(const QString &pKey) const;
    QVariant Choice(const QString &pKey) const;
    QWidget *Field(const QString &pKey) const { return mFields.value(pKey); }

    // Shows the dialog and waits; true for OK. Tests answer instead through the hook (it fills the fields and says
    // OK or Cancel).
    bool Ask();
    static void SetHook(std::function<bool(TfrmRegisterEntry &pDialog)> pHook);

    void accept() override;

private:
    QList<tRegisterField> mSpecs;
    QMap<QString, QWidget *> mFields;
    QLabel *mProblem;
};
