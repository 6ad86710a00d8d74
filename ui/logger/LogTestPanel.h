#pragma once

#include "analysis/TestEvaluation.h"
#include "archive/LogArchive.h"
#include "export/LogHeaderInfo.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class tLogChart;
class tLogProgramFields;
class tQnNumberEdit;
class tLogValueLists;
struct tProtocolData;

// The "Prüfung" tab of the logger page: the test period chosen on a chart of the whole log (a range dragged with
// the mouse, or start and end typed), the figures of the period, the pressure test with its verdict, the SF6 leak
// rate of an SF6 log, and the protocol as PDF or on a printer. Or a test program by a rule book: its inputs, its
// phases found on the curve (shown as bands, each start movable), each phase's result and the verdict of the test,
// and the protocol the rule book asks for, which names what it lacks before it is written.
class tLogTestPanel : public QWidget
{
    Q_OBJECT

public:
    explicit tLogTestPanel(QWidget *pParent = nullptr);

    // The log to evaluate (not owned; nullptr: none). The period starts as the whole log.
    void SetLog(const tLogHeaderInfo *pHeader, const tLogValueLists *pLists, int pLogNumber);
    // Where the log came from, for the protocol: the instrument and the digest of the whole raw log; the archive's
    // entry that keeps it once it is stored (0: none, and the protocol prints no digest that nobody can check).
    void SetOrigin(const tArchivedInstrument &pInstrument, const QByteArray &pSha256);
    void SetArchiveEntry(qint64 pId, bool pDigestRenewed = false);

    // The period by its time stamps (as the log counts them); false when a text does not read as a time.
    bool SetPeriodTexts(const QString &pFrom, const QString &pTo);
    // The settings as the fields hold them and the evaluation last shown.
    tTestSettings Settings() const;
    const tTestEvaluation &Evaluation() const { return mEvaluation; }
    tLogChart *Chart() const { return mChart; }
    // The test program chosen, its inputs and phase starts.
    tLogProgramFields *ProgramFields() const { return mProgram; }
    // The protocol's content as the panel stands, with the remembered parties (for the dialog and the tests).
    tProtocolData ProtocolData() const;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *pEvent) override;

protected:
    void resizeEvent(QResizeEvent *pEvent) override;

private:
    void Build();
    void FitFields();
    void Retranslate();
    // How the mouse works on the chart: it picks the period, or a phase's start where a program is chosen.
    void ShowHint();
    void Evaluate();
    // The evaluation of the period with the fields' values, or none with the reason when a field the evaluation
    // uses holds no number it can take.
    tTestEvaluation EvaluatePeriod() const;
    void ShowFigures();
    // The verdicts of the shown evaluation in the line on top (or why there is none).
    void ShowVerdicts();
    void PeriodPicked(qsizetype pFirst, qsizetype pLast);
    void WholeLog();
    void CreateProtocol();
    // Parses a typed time; false when it does not read as one.
    bool ParseStamp(const QString &pText, double &pStamp) const;
    QString StampText(double pStamp) const;

    const tLogHeaderInfo *mHeader = nullptr;
    const tLogValueLists *mLists = nullptr;
    int mLogNumber = 0;
    tArchivedInstrument mInstrument;
    QByteArray mSha256;
    qint64 mArchiveId = 0;
    bool mDigestRenewed = false;
    tTestEvaluation mEvaluation;
    // The period as last picked or typed (unset: the log's first or last row).
    std::optional<double> mFrom;
    std::optional<double> mTo;

    class QSplitter *mSplitter = nullptr;
    class QScrollArea *mFields = nullptr;
    tLogChart *mChart = nullptr;
    QGroupBox *grpProgram = nullptr;
    tLogProgramFields *mProgram = nullptr;
    QGroupBox *grpPeriod = nullptr;
    QLabel *lblFrom = nullptr;
    QLabel *lblTo = nullptr;
    QLineEdit *edtFrom = nullptr;
    QLineEdit *edtTo = nullptr;
    QPushButton *btnWholeLog = nullptr;
    QGroupBox *grpPressure = nullptr;
    QCheckBox *chkPressureTest = nullptr;
    QLabel *lblAllowedDrop = nullptr;
    tQnNumberEdit *edtAllowedDrop = nullptr;
    QComboBox *cmbDropUnit = nullptr;
    QLabel *lblMinDuration = nullptr;
    QLabel *lblMinDurationUnit = nullptr;
    tQnNumberEdit *edtMinDuration = nullptr;
    QCheckBox *chkCorrection = nullptr;
    QLabel *lblCorrectionNote = nullptr;
    QGroupBox *grpSf6 = nullptr;
    QLabel *lblSf6Limit = nullptr;
    QLabel *lblSf6LimitUnit = nullptr;
    tQnNumberEdit *edtSf6Limit = nullptr;
    // The ambient pressure that makes SF6 gauge values absolute (shown for a gauge log only).
    QLabel *lblAmbient = nullptr;
    QLabel *lblAmbientUnit = nullptr;
    tQnNumberEdit *edtAmbient = nullptr;
    // The instrument's accuracy, ± in the log's unit; empty: not known.
    QLabel *lblAccuracy = nullptr;
    QLabel *lblAccuracyUnit = nullptr;
    tQnNumberEdit *edtAccuracy = nullptr;
    QLabel *lblFigures = nullptr;
    QLabel *lblVerdict = nullptr;
    QPushButton *btnProtocol = nullptr;
};
