#pragma once

#include "analysis/TestEvaluation.h"
#include "analysis/TestProgramLibrary.h"

#include <QWidget>

#include <memory>
#include <optional>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class tLogValueLists;
class tQnNumberEdit;

// The test program of the "Prüfung" tab: the program chosen from those there are (none: the free evaluation of a
// period), its inputs (a number field for each figure, a list for each choice, a line for each text the protocol
// carries), the instrument's range, accuracy and resolution, and the start of each phase, found on the pressure curve
// or typed to move it. Any change is told (Changed) for the tab to judge the log again.
class tLogProgramFields : public QWidget
{
    Q_OBJECT

public:
    explicit tLogProgramFields(QWidget *pParent = nullptr);
    ~tLogProgramFields() override;

    // The log whose unit the instrument's figures are in and whose times the phase starts are; nullptr: none.
    void SetLog(const tLogValueLists *pLists);
    // The programs to choose from (read again, e.g. after a program file was added).
    void LoadPrograms();

    // The program chosen; none for the free evaluation.
    std::shared_ptr<const tTestProgram> Program() const;
    bool Active() const { return Program() != nullptr; }
    // Chooses the program pId (empty: none); false when there is no such program.
    bool ChooseProgram(const QString &pId);

    // The program, its inputs, the instrument's figures and the phase starts into pSettings; why not where a field
    // holds nothing the evaluation can take (its name and the reason).
    QString Apply(tTestSettings &pSettings) const;
    // The instrument's figures as it tells them (in the unit of the log given), typed over by the user where wrong.
    void SetInstrumentFigures(std::optional<double> pRange, std::optional<double> pAccuracy,
                              std::optional<double> pResolution);
    // Whether the phase starts are asked for (not for a test run live, whose phases start as it goes).
    void SetPhaseStartsShown(bool pShown);
    // The starts the evaluation found, shown where no start was typed.
    void ShowPhases(const tTestEvaluation &pEvaluation);
    // The phase whose start a range dragged on the chart sets: the one whose field was chosen last.
    int ChosenPhase() const { return mChosenPhase; }
    // Sets the start of phase pIndex to pText (a time as the log writes it; empty: found again).
    void SetPhaseStart(int pIndex, const QString &pText);

    // The fields, for tests: an input's by its name, a phase start's by its index.
    QWidget *InputField(const QString &pName) const;
    QLineEdit *PhaseStartField(int pIndex) const;
    QComboBox *ProgramChoice() const { return mChoice; }
    // Files of programs left out, as the library told them.
    const QStringList &LibraryErrors() const { return mLibrary.Errors(); }

signals:
    void Changed();

protected:
    void changeEvent(QEvent *pEvent) override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void Retranslate();
    void ProgramChosen();
    void BuildInputs();
    bool ParseStamp(const QString &pText, double &pStamp) const;
    QString StampText(double pStamp) const;

    tTestProgramLibrary mLibrary;
    const tLogValueLists *mLists = nullptr;
    QComboBox *mChoice = nullptr;
    QLabel *mDescription = nullptr;
    QLabel *mLibraryNote = nullptr;
    QGroupBox *mInputsGroup = nullptr;
    QFormLayout *mInputs = nullptr;
    QGroupBox *mInstrumentGroup = nullptr;
    QLabel *mRangeLabel = nullptr;
    tQnNumberEdit *mRange = nullptr;
    QLabel *mRangeUnit = nullptr;
    QLabel *mAccuracyLabel = nullptr;
    tQnNumberEdit *mAccuracy = nullptr;
    QLabel *mAccuracyUnit = nullptr;
    QLabel *mResolutionLabel = nullptr;
    tQnNumberEdit *mResolution = nullptr;
    QLabel *mResolutionUnit = nullptr;
    QGroupBox *mPhasesGroup = nullptr;
    QFormLayout *mPhases = nullptr;
    QList<std::pair<QString, QWidget *>> mInputFields;
    QList<QLineEdit *> mStartFields;
    int mChosenPhase = 0;
    bool mPhaseStartsShown = true;
};
