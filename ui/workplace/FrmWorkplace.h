#pragma once

#include "workplace/Workplace.h"
#include "workplace/WorkplaceRecording.h"

#include <QMap>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class TfrmWorkplace;
}
class tWorkplaceModel;

// The "Messplatz" window: several instruments of any family at once, each on its own link and thread
// (tWorkplace), in rows with their link state and live values, their values in the stacked trend on the one time
// base, and "Aufzeichnen" of all into one CSV file and a set of recordings in the log archive. An instrument's own
// configuration window opens from its row (its link is given to that window meanwhile); a lost instrument is
// connected again with a growing rest, which the user can stop.
//
// Closing the window ends every instrument's waits within a slice (a pending Bluetooth connect too): no other window
// waits for it. A running recording is completed first.
class TfrmWorkplace : public QWidget
{
    Q_OBJECT

public:
    // Opens an instrument's own configuration window (modal) for pDevice; set by the program, which knows the
    // family frames.
    using tOpenConfiguration = std::function<void(QWidget *pParent, const tWorkplaceDevice &pDevice)>;
    static void SetOpenConfiguration(tOpenConfiguration pOpen);

    explicit TfrmWorkplace(QWidget *pParent = nullptr);
    ~TfrmWorkplace() override;

    // Adds an instrument (the buttons ask for one; tests and the command line give it).
    int AddInstrument(const tWorkplaceDevice &pDevice);
    void RemoveInstrument(int pPlace);
    tWorkplace &Workplace() { return *mWorkplace; }
    tWorkplaceModel *Model() const { return mModel; }
    // Starts a recording into pCsvFile (pWorkbook: a workbook) and the archive, when it is on; false with the reason
    // told.
    bool StartRecording(const QString &pCsvFile, const tCsvExportSettings &pSettings, bool pWorkbook = false);
    void StopRecording();
    bool IsRecording() const { return mRecording != nullptr; }
    // Takes what the instruments delivered: rows, trend, recording (the window's timer calls it).
    void Pump();

protected:
    void closeEvent(QCloseEvent *pEvent) override;
    void resizeEvent(QResizeEvent *pEvent) override;
    void changeEvent(QEvent *pEvent) override;

private:
    void Retranslate();
    void FitLeastSize();
    void FitTable();
    void FillChoices();
    void AddTesmoClick();
    void AddBluetoothClick();
    void RemoveClick();
    void ConfigureClick();
    void StopRetryClick();
    void SetClocksClick();
    void RecordClick();
    void IntervalChanged();
    void DifferenceChanged();
    void UpdateButtons();
    void UpdateStatus();
    int SelectedPlace() const;
    int IntervalMs() const;
    QString PlaceName(int pPlace) const;

    std::unique_ptr<Ui::TfrmWorkplace> ui;
    tWorkplaceModel *mModel;
    std::unique_ptr<tWorkplace> mWorkplace;
    std::unique_ptr<tWorkplaceRecording> mRecording;
    QString mRecordingMessage;
    QSize mLeastSize;
    bool mSplitterMoved = false;
    QMap<int, QString> mNames; // per place: the name the trend and the choices have
    double mTrendOrigin = 0; // the time the trend counts from (the first start; an interval's change keeps it)
    QTimer mPump;
};

// Opens the workplace window (one at a time; a second call raises it).
void ShowWorkplaceWindow(QWidget *pParent);
