#include "ui/archive/FrmRegisterEntry.h"

#include "core/DateTime.h"
#include "ui/controls/QnNumberEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
std::function<bool(TfrmRegisterEntry &)> gHook;
}

TfrmRegisterEntry::TfrmRegisterEntry(const QString &pTitle, const QList<tRegisterField> &pFields, QWidget *pParent)
    : QDialog(pParent), mSpecs(pFields)
{
    setObjectName(QStringLiteral("TfrmRegisterEntry"));
    setWindowTitle(pTitle);
    auto *form = new QFormLayout;
    for (const tRegisterField &described : pFields) {
        QWidget *field = nullptr;
        switch (described.Kind) {
        case tRegisterField::Text: {
            auto *edit = new QLineEdit(described.Initial.toString(), this);
            edit->setMaxLength(described.Key == u"note" || described.Key == u"reason" ? 1000 : 200);
            // A name given before is read from its beginning.
            edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 32);
            edit->setCursorPosition(0);
            field = edit;
            break;
        }
        case tRegisterField::Number: {
            auto *edit = new tQnNumberEdit(this);
            edit->SetValueType(tValueType::vtFloat);
            edit->SetValueMin(0);
            edit->SetValueMax(100000);
            // Empty where nothing is known: the field's own start, 0, would be taken as a figure measured (a
            // density of 0 kg/m³, a leak rate of 0 %/year).
            if (described.Initial.isValid())
                edit->SetValue(described.Initial);
            else
                edit->clear();
            field = edit;
            break;
        }
        case tRegisterField::Date: {
            auto *edit = new QDateEdit(described.Initial.isValid() ? described.Initial.toDate() : QDate::currentDate(), this);
            edit->setCalendarPopup(true);
            edit->setDisplayFormat(LocaleDatePattern());
            edit->setMaximumDate(QDate::currentDate().addDays(1));
            field = edit;
            break;
        }
        case tRegisterField::Check: {
            auto *box = new QCheckBox(this);
            box->setChecked(described.Initial.toBool());
            field = box;
            break;
        }
        case tRegisterField::Choice: {
            auto *combo = new QComboBox(this);
            for (const auto &[text, value] : described.Choices)
                combo->addItem(text, value);
            const int initial = combo->findData(described.Initial);
            combo->setCurrentIndex(initial >= 0 ? initial : 0);
            field = combo;
            break;
        }
        }
        field->setObjectName(described.Key);
        mFields.insert(described.Key, field);
        form->addRow(described.Label + (described.Required ? QStringLiteral(" *") : QString()), field);
    }
    mProblem = new QLabel(this);
    mProblem->setObjectName(QStringLiteral("lblProblem"));
    mProblem->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0);"));
    mProblem->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmRegisterEntry::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TfrmRegisterEntry::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(mProblem);
    layout->addWidget(buttons);
}

QString TfrmRegisterEntry::Text(const QString &pKey) const
{
    const auto *edit = qobject_cast<const QLineEdit *>(mFields.value(pKey));
    return edit ? edit->text().trimmed() : QString();
}

std::optional<double> TfrmRegisterEntry::Number(const QString &pKey) const
{
    const auto *edit = qobject_cast<const tQnNumberEdit *>(mFields.value(pKey));
    return edit ? edit->AcceptedValue() : std::nullopt;
}

QDate TfrmRegisterEntry::Date(const QString &pKey) const
{
    const auto *edit = qobject_cast<const QDateEdit *>(mFields.value(pKey));
    return edit ? edit->date() : QDate();
}

bool TfrmRegisterEntry::Checked(const QString &pKey) const
{
    const auto *box = qobject_cast<const QCheckBox *>(mFields.value(pKey));
    return box && box->isChecked();
}

QVariant TfrmRegisterEntry::Choice(const QString &pKey) const
{
    const auto *combo = qobject_cast<const QComboBox *>(mFields.value(pKey));
    return combo ? combo->currentData() : QVariant();
}

void TfrmRegisterEntry::accept()
{
    for (const tRegisterField &described : mSpecs) {
        QString problem;
        if (described.Kind == tRegisterField::Number) {
            const auto *edit = qobject_cast<const tQnNumberEdit *>(mFields.value(described.Key));
            if ((described.Required || !edit->text().trimmed().isEmpty()) && !edit->AcceptedValue())
                problem = edit->WhyNotAccepted();
        } else if (described.Kind == tRegisterField::Text && described.Required && Text(described.Key).isEmpty()) {
            problem = tr("fehlt");
        }
        if (!problem.isEmpty()) {
            mProblem->setText(QStringLiteral("%1: %2").arg(described.Label, problem));
            mFields.value(described.Key)->setFocus();
            return;
        }
    }
    QDialog::accept();
}

bool TfrmRegisterEntry::Ask()
{
    if (gHook) {
        if (!gHook(*this))
            return false;
        accept();
        return result() == QDialog::Accepted;
    }
    return exec() == QDialog::Accepted;
}

void TfrmRegisterEntry::SetHook(std::function<bool(TfrmRegisterEntry &)> pHook)
{
    gHook = std::move(pHook);
}
