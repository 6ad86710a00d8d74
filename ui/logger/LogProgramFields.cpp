#include "ui/logger/LogProgramFields.h"

#include "analysis/TestFigures.h"
#include "export/LogValueLists.h"
#include "services/ProgramSettings.h"
#include "ui/controls/QnNumberEdit.h"
#include "ui/logger/LogStamp.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QVBoxLayout>

#include <limits>

namespace
{
// A text of the protocol is a name or a short line, not a page.
constexpr int cLongestText = 200;

QString Unit(const tProgramInput &pInput, const tTestProgram &pProgram)
{
    return pInput.ShownUnit(pProgram.PressureUnit);
}
} // namespace

tLogProgramFields::tLogProgramFields(QWidget *pParent) : QWidget(pParent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    mChoice = new QComboBox(this);
    mChoice->setObjectName(QStringLiteral("cmbTestProgram"));
    // A turn of the wheel over the list while the page scrolls must not change the test.
    mChoice->setFocusPolicy(Qt::StrongFocus);
    mChoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    mChoice->setMinimumContentsLength(20);
    column->addWidget(mChoice);
    mDescription = new QLabel(this);
    mDescription->setObjectName(QStringLiteral("lblTestProgramDescription"));
    mDescription->setWordWrap(true);
    mDescription->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    mDescription->setStyleSheet(QStringLiteral("color:#555555"));
    column->addWidget(mDescription);
    mLibraryNote = new QLabel(this);
    mLibraryNote->setObjectName(QStringLiteral("lblTestProgramFiles"));
    mLibraryNote->setWordWrap(true);
    mLibraryNote->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    mLibraryNote->setStyleSheet(QStringLiteral("color:#b41414"));
    column->addWidget(mLibraryNote);

    mInputsGroup = new QGroupBox(this);
    mInputs = new QFormLayout(mInputsGroup);
    mInputs->setContentsMargins(6, 6, 6, 6);
    column->addWidget(mInputsGroup);

    mInstrumentGroup = new QGroupBox(this);
    auto *instrument = new QFormLayout(mInstrumentGroup);
    instrument->setContentsMargins(6, 6, 6, 6);
    auto number = [&](tQnNumberEdit *&pEdit, QLabel *&pLabel, QLabel *&pUnit, const char *pName) {
        pEdit = new tQnNumberEdit(mInstrumentGroup);
        pEdit->setObjectName(QLatin1String(pName));
        // Empty: not known.
        pEdit->clear();
        pEdit->SetValueMin(0);
        pEdit->SetValueMax(1e9);
        pLabel = new QLabel(mInstrumentGroup);
        pUnit = new QLabel(mInstrumentGroup);
        auto *row = new QHBoxLayout;
        row->addWidget(pEdit, 1);
        row->addWidget(pUnit);
        instrument->addRow(pLabel, row);
        connect(pEdit, &QLineEdit::textChanged, this, &tLogProgramFields::Changed);
    };
    number(mRange, mRangeLabel, mRangeUnit, "edtProgramRange");
    number(mAccuracy, mAccuracyLabel, mAccuracyUnit, "edtProgramAccuracy");
    number(mResolution, mResolutionLabel, mResolutionUnit, "edtProgramResolution");
    column->addWidget(mInstrumentGroup);

    mPhasesGroup = new QGroupBox(this);
    mPhases = new QFormLayout(mPhasesGroup);
    mPhases->setContentsMargins(6, 6, 6, 6);
    // A phase's long name puts its start below it rather than squeezing the time.
    mPhases->setRowWrapPolicy(QFormLayout::WrapLongRows);
    column->addWidget(mPhasesGroup);

    connect(mChoice, &QComboBox::currentIndexChanged, this, &tLogProgramFields::ProgramChosen);
    LoadPrograms();
    Retranslate();
}

tLogProgramFields::~tLogProgramFields() = default;

void tLogProgramFields::LoadPrograms()
{
    const QString chosen = Active() ? Program()->Id : QString();
    mLibrary = tTestProgramLibrary::Load(tTestProgramLibrary::SharedFolder(ProgramSettings::SharedTestProgramFolder()));
    {
        const QSignalBlocker block(mChoice);
        mChoice->clear();
        mChoice->addItem(QString());
        for (const auto &program : mLibrary.Programs())
            mChoice->addItem(program->Name.Shown(), program->Id);
    }
    mLibraryNote->setText(mLibrary.Errors().join(QLatin1Char('\n')));
    mLibraryNote->setVisible(!mLibrary.Errors().isEmpty());
    if (!ChooseProgram(chosen))
        ProgramChosen();
}

std::shared_ptr<const tTestProgram> tLogProgramFields::Program() const
{
    return mChoice->currentIndex() > 0 ? mLibrary.Find(mChoice->currentData().toString()) : nullptr;
}

bool tLogProgramFields::ChooseProgram(const QString &pId)
{
    const int index = pId.isEmpty() ? 0 : mChoice->findData(pId);
    if (index < 0)
        return false;
    if (index == mChoice->currentIndex())
        ProgramChosen();
    else
        mChoice->setCurrentIndex(index);
    return true;
}

void tLogProgramFields::SetLog(const tLogValueLists *pLists)
{
    mLists = pLists;
    for (QLineEdit *field : mStartFields)
        field->clear();
    Retranslate();
}

void tLogProgramFields::ProgramChosen()
{
    BuildInputs();
    Retranslate();
    emit Changed();
}

void tLogProgramFields::BuildInputs()
{
    while (mInputs->rowCount() > 0)
        mInputs->removeRow(0);
    while (mPhases->rowCount() > 0)
        mPhases->removeRow(0);
    mInputFields.clear();
    mStartFields.clear();
    mChosenPhase = 0;
    const auto program = Program();
    for (QWidget *part : {static_cast<QWidget *>(mInputsGroup), static_cast<QWidget *>(mInstrumentGroup),
                          static_cast<QWidget *>(mPhasesGroup), static_cast<QWidget *>(mDescription)})
        part->setVisible(program != nullptr && (part != mPhasesGroup || mPhaseStartsShown));
    if (!program)
        return;
    for (const tProgramInput &input : program->Inputs) {
        QWidget *field = nullptr;
        switch (input.Kind) {
        case tProgramInput::tKind::Number: {
            auto *edit = new tQnNumberEdit(mInputsGroup);
            // Emptied before the range is set: an empty field is no number out of it.
            edit->clear();
            edit->SetValueMin(input.Minimum.value_or(-1e12));
            edit->SetValueMax(input.Maximum.value_or(1e12));
            if (input.Default)
                edit->SetValue(*input.Default);
            connect(edit, &QLineEdit::textChanged, this, &tLogProgramFields::Changed);
            field = edit;
            break;
        }
        case tProgramInput::tKind::Choice: {
            auto *choice = new QComboBox(mInputsGroup);
            choice->setFocusPolicy(Qt::StrongFocus);
            // A long choice does not widen the fields past the tab: the list shows it whole.
            choice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            choice->setMinimumContentsLength(12);
            for (const tProgramInput::tChoice &option : input.Choices)
                choice->addItem(option.Label.Shown(), option.Value);
            if (input.Default)
                choice->setCurrentIndex(choice->findData(*input.Default));
            connect(choice, &QComboBox::currentIndexChanged, this, &tLogProgramFields::Changed);
            field = choice;
            break;
        }
        case tProgramInput::tKind::Text: {
            auto *line = new QLineEdit(input.DefaultText, mInputsGroup);
            line->setMaxLength(cLongestText);
            connect(line, &QLineEdit::textChanged, this, &tLogProgramFields::Changed);
            field = line;
            break;
        }
        }
        field->setObjectName(QStringLiteral("edtProgramInput_") + input.Name);
        mInputFields.append({input.Name, field});
        const QString unit = Unit(input, *program);
        auto *row = new QHBoxLayout;
        row->addWidget(field, 1);
        if (!unit.isEmpty())
            row->addWidget(new QLabel(unit, mInputsGroup));
        mInputs->addRow(new QLabel(input.Label.Shown() + (input.Required && input.Kind == tProgramInput::tKind::Text
                                                              ? QStringLiteral(" *")
                                                              : QString()),
                                   mInputsGroup),
                        row);
    }
    for (qsizetype i = 0; i < program->Phases.size(); ++i) {
        auto *start = new QLineEdit(mPhasesGroup);
        start->setObjectName(QStringLiteral("edtPhaseStart%1").arg(i + 1));
        start->setMaxLength(40);
        connect(start, &QLineEdit::editingFinished, this, &tLogProgramFields::Changed);
        // The field chosen last (by the keyboard or the mouse) is the one a range dragged on the chart moves.
        start->installEventFilter(this);
        mStartFields.append(start);
        mPhases->addRow(new QLabel(QStringLiteral("%1 %2").arg(i + 1).arg(program->Phases.at(i).Name.Shown()), mPhasesGroup),
                        start);
    }
}

QWidget *tLogProgramFields::InputField(const QString &pName) const
{
    for (const auto &[name, field] : mInputFields)
        if (name == pName)
            return field;
    return nullptr;
}

QLineEdit *tLogProgramFields::PhaseStartField(int pIndex) const
{
    return mStartFields.value(pIndex);
}

bool tLogProgramFields::ParseStamp(const QString &pText, double &pStamp) const
{
    return tLogStamp::Parse(mLists, pText, pStamp);
}

QString tLogProgramFields::StampText(double pStamp) const
{
    return mLists ? tTestFigures::StampText(*mLists, pStamp) : QString();
}

QString tLogProgramFields::Apply(tTestSettings &pSettings) const
{
    const auto program = Program();
    pSettings.Program = program;
    if (!program)
        return {};
    for (const tProgramInput &input : program->Inputs) {
        QWidget *field = InputField(input.Name);
        const QString label = input.Label.Shown();
        if (auto *edit = qobject_cast<tQnNumberEdit *>(field)) {
            if (edit->text().trimmed().isEmpty())
                continue; // its default, or missing: the evaluation says which
            if (!edit->AcceptedValue())
                return tr("%1: „%2“ – %3").arg(label, edit->text().trimmed(), edit->WhyNotAccepted());
            pSettings.Inputs.insert(input.Name, *edit->AcceptedValue());
        } else if (auto *choice = qobject_cast<QComboBox *>(field)) {
            if (choice->currentIndex() >= 0)
                pSettings.Inputs.insert(input.Name, choice->currentData().toDouble());
        } else if (auto *line = qobject_cast<QLineEdit *>(field)) {
            pSettings.Texts.insert(input.Name, line->text().trimmed());
        }
    }
    const QList<std::pair<QLabel *, tQnNumberEdit *>> instrument{
        {mRangeLabel, mRange}, {mAccuracyLabel, mAccuracy}, {mResolutionLabel, mResolution}};
    for (const auto &[label, edit] : instrument) {
        if (edit->text().trimmed().isEmpty())
            continue;
        if (!edit->AcceptedValue() || !(*edit->AcceptedValue() > 0 || edit == mAccuracy))
            return tr("%1: „%2“ – %3").arg(label->text(), edit->text().trimmed(),
                                          edit->AcceptedValue() ? tr("größer als null") : edit->WhyNotAccepted());
        const double value = *edit->AcceptedValue();
        if (edit == mRange)
            pSettings.Range = value;
        else if (edit == mAccuracy)
            pSettings.Accuracy = value;
        else
            pSettings.Resolution = value;
    }
    pSettings.PhaseStarts.clear();
    for (qsizetype i = 0; i < mStartFields.size(); ++i) {
        const QString text = mStartFields.at(i)->text().trimmed();
        std::optional<tDateTime> start;
        if (!text.isEmpty()) {
            double stamp = 0;
            if (!ParseStamp(text, stamp))
                return tr("Beginn der Phase %1: „%2“ ist keine Zeit des Logs").arg(i + 1).arg(text);
            start = stamp;
        }
        pSettings.PhaseStarts.append(start);
    }
    return {};
}

void tLogProgramFields::ShowPhases(const tTestEvaluation &pEvaluation)
{
    for (qsizetype i = 0; i < mStartFields.size(); ++i) {
        QLineEdit *field = mStartFields.at(i);
        const tPhaseResult *phase = i < pEvaluation.Phases.size() ? &pEvaluation.Phases.at(i) : nullptr;
        // The start found stands greyed in the empty field: typed over, it moves the phase.
        QString found;
        if (phase && phase->Timed)
            found = StampText(phase->Start);
        else if (phase && phase->State == tPhaseResult::tState::Skipped)
            found = tr("entfällt");
        field->setPlaceholderText(found.isEmpty() ? tr("nicht gefunden") : found);
    }
}

void tLogProgramFields::SetPhaseStart(int pIndex, const QString &pText)
{
    if (QLineEdit *field = mStartFields.value(pIndex)) {
        field->setText(pText);
        mChosenPhase = pIndex;
        emit Changed();
    }
}

bool tLogProgramFields::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pEvent->type() == QEvent::FocusIn || pEvent->type() == QEvent::MouseButtonPress)
        if (const int index = int(mStartFields.indexOf(qobject_cast<QLineEdit *>(pWatched))); index >= 0)
            mChosenPhase = index;
    return QWidget::eventFilter(pWatched, pEvent);
}

void tLogProgramFields::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        // The programs' own words follow the language too; what was typed stays.
        {
            const QSignalBlocker block(mChoice);
            for (int i = 1; i < mChoice->count(); ++i)
                if (const auto program = mLibrary.Find(mChoice->itemData(i).toString()))
                    mChoice->setItemText(i, program->Name.Shown());
        }
        QHash<QString, QString> texts;
        QHash<QString, int> choices;
        for (const auto &[name, field] : mInputFields) {
            if (auto *choice = qobject_cast<QComboBox *>(field))
                choices.insert(name, choice->currentIndex());
            else if (auto *line = qobject_cast<QLineEdit *>(field))
                texts.insert(name, line->text());
        }
        QStringList starts;
        for (QLineEdit *field : mStartFields)
            starts << field->text();
        QSignalBlocker block(this);
        BuildInputs();
        for (const auto &[name, field] : mInputFields) {
            if (auto *choice = qobject_cast<QComboBox *>(field); choice && choices.contains(name))
                choice->setCurrentIndex(choices.value(name));
            else if (auto *line = qobject_cast<QLineEdit *>(field); line && texts.contains(name))
                line->setText(texts.value(name));
        }
        for (qsizetype i = 0; i < mStartFields.size() && i < starts.size(); ++i)
            mStartFields.at(i)->setText(starts.at(i));
        Retranslate();
        block.unblock();
        // The tab judges again in the new words and shows the starts found in the new fields.
        emit Changed();
    }
    QWidget::changeEvent(pEvent);
}

void tLogProgramFields::Retranslate()
{
    mChoice->setItemText(0, tr("Freie Auswertung (ohne Prüfprogramm)"));
    mChoice->setToolTip(tr("Prüfprogramme: mitgeliefert, aus dem gemeinsamen Ordner und aus %1")
                            .arg(tTestProgramLibrary::UserFolder()));
    mInputsGroup->setTitle(tr("Eingaben"));
    mInstrumentGroup->setTitle(tr("Messgerät"));
    mPhasesGroup->setTitle(tr("Beginn der Phasen"));
    mRangeLabel->setText(tr("Messbereich bis"));
    mAccuracyLabel->setText(tr("Genauigkeit ±"));
    mResolutionLabel->setText(tr("Auflösung"));
    const QString unit = mLists ? mLists->PressureCaption : QString();
    for (QLabel *label : {mRangeUnit, mAccuracyUnit, mResolutionUnit})
        label->setText(unit);
    for (tQnNumberEdit *edit : {mRange, mAccuracy})
        edit->setPlaceholderText(tr("nicht bekannt"));
    mResolution->setPlaceholderText(tr("aus dem Log"));
    const auto program = Program();
    if (program) {
        const QString ruleBook = program->Edition.isEmpty()
                                     ? program->RuleBook.Shown()
                                     : QStringLiteral("%1 (%2)").arg(program->RuleBook.Shown(), program->Edition);
        mDescription->setText(ruleBook + QStringLiteral(" – ") + program->Description.Shown());
    }
    for (QLineEdit *field : mStartFields)
        field->setToolTip(tr("Leer: aus dem Druckverlauf. Eine Zeit des Logs verschiebt die Phase; ein Bereich, der im "
                             "Diagramm gezogen wird, setzt den Beginn der zuletzt gewählten Phase."));
}

void tLogProgramFields::SetInstrumentFigures(std::optional<double> pRange, std::optional<double> pAccuracy,
                                             std::optional<double> pResolution)
{
    // Written out as a person types them ("0,0001", not "1E-04"), to ten decimals at most.
    const auto show = [](tQnNumberEdit *pEdit, std::optional<double> pValue) {
        QString text;
        if (pValue) {
            text = QString::number(*pValue, 'f', 10);
            while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
                text.chop(1);
            text.replace(QLatin1Char('.'), QLocale().decimalPoint());
        }
        pEdit->setText(text);
    };
    show(mRange, pRange);
    show(mAccuracy, pAccuracy);
    show(mResolution, pResolution);
}

void tLogProgramFields::SetPhaseStartsShown(bool pShown)
{
    mPhaseStartsShown = pShown;
    mPhasesGroup->setVisible(pShown && Program() != nullptr);
}
