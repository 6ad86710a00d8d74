#pragma once

#include "archive/LogArchive.h"
#include "export/CsvExportSettings.h"
#include "export/LiveValueRing.h"
#include "export/LogValueLists.h"
#include "ui/trend/TrendChart.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>

class QComboBox;
class QLabel;
class QToolButton;
class tRecordingSession;

// The trend of the live values on the Sensor page: pressure (or SF6 density) and temperature over the last minutes
// in the logger chart (zoom, pan, readout), a window of 1, 5, 15 or 60 minutes or everything, pause and continue,
// marks where zero, tare or clear peaks was pressed, smallest, largest and mean value since the start, and the
// recording of every value into a CSV file or a workbook ("Aufzeichnen").
//
// The trend holds a day of values at two a second at most (tLiveValueRing); older ones leave the curve, not the
// recording, which goes to disk only. A silent instrument leaves a gap. A change of unit starts the trend anew (the
// values would not share an axis); the recording titles its columns anew instead.
//
// With the log archive switched on, a recording is also stored there when it ends, as a log of its own for each
// stretch in one unit; that it could not be is told, and the CSV file is complete either way. The archive's part
// runs on the program's archive thread: a store that waits for the archive holds up neither the page nor its
// values, and a new recording begins once the last one is put away. The recording and its
// failures follow the rules of tRecordingSession, as the command line's watch does: a file that fails leaves the
// archive's copy running until the recording is stopped.
class tLiveTrend : public QWidget
{
    Q_OBJECT

public:
    enum class tMarkKind { Zero, Tare, ClearPeaks };

    // The windows offered, in seconds; 0 is everything.
    static constexpr int cWindows[] = {60, 300, 900, 3600, 0};

    explicit tLiveTrend(QWidget *pParent = nullptr, qsizetype pCapacity = tLiveValueRing::cDayAtTwoHertz);
    ~tLiveTrend() override;

    // A reading of the live values; pCaption names what the pressure is ("Druck", "SF6-Dichte"), pMeasurand is its
    // code in a log header.
    void AddSample(const tLiveSample &pSample, const QString &pPressureUnit, const QString &pTemperatureUnit,
                   const QString &pCaption = QString(), int pMeasurand = 1);
    // The instrument did not answer (or the values stopped being read): a gap in the curve and the recording.
    void AddGap(tDateTime pTime);
    void AddMark(tMarkKind pKind, tDateTime pTime);

    // The window in seconds (0: everything).
    void SetWindow(int pSeconds);
    int Window() const { return mWindow; }
    void SetPaused(bool pPaused);
    bool IsPaused() const { return mPaused; }

    // Who the values come from, for a recording stored in the log archive (asked when a recording starts; it may
    // raise when the instrument does not answer), and how often they are read.
    void SetArchiving(std::function<tArchivedInstrument()> pInstrument, int pIntervalMs);
    // Starts recording into pFileName (replacing it), a CSV file or with pWorkbook a workbook (.xlsx, put in place
    // when the recording ends); false and the reason shown when it cannot be created, false also while the last
    // recording is still being stored.
    bool StartRecording(const QString &pFileName, const tCsvExportSettings &pSettings, bool pWorkbook = false);
    // Ends the recording, the file complete; nothing while none runs.
    void StopRecording();
    // Whether the file or the archive's copy is still being written.
    bool IsRecording() const;
    // Why the last recording's file ended before it was stopped ("" when it did not).
    QString RecordingFailure() const;
    // The log archive's ids of the last recording (empty while it runs or is being stored, or when it was not
    // stored), and why it was not stored ("" when it was, or the archive is switched off).
    QList<qint64> ArchivedRecording() const;
    QString ArchiveFailure() const;
    // Whether the last recording is still being stored in the log archive (after its end).
    bool IsStoring() const;

    // Puts the trend's controls into the focus chain right after pBefore.
    void PlaceInTabOrderAfter(QWidget *pBefore);

    const tLiveValueRing &Values() const { return mRing; }
    tTrendChart *Chart() const { return mChart; }
    QString StatisticsText() const;
    QString RecordingText() const;

signals:
    // A recording began or ended (also by a failure).
    void RecordingChanged(bool pRecording);

protected:
    void changeEvent(QEvent *pEvent) override;

private:
    void AskRecording();
    void Retranslate();
    // A step of the recording while it runs; its failures are shown, and the end they may bring.
    void Record(const std::function<void(tRecordingSession &)> &pStep);
    void RecordingEnded();
    // The archive's thread answered a step of the recording's copy.
    void ArchiveAnswered();
    // Once the copy of a recording the user ended is stored: what failed, as a message.
    void TellStored();
    // The chart's lists from the ring again (after old values left it, or a new start).
    void Rebuild();
    void AppendToLists(const tLiveSample &pSample);
    void UpdateView();
    void UpdateTexts();
    QString PressureCaption() const;
    QString TemperatureCaption() const;
    QVector<tTrendChart::tMark> Marks() const;

    tLiveValueRing mRing;
    tLogValueLists mLists;
    QVector<std::pair<tDateTime, tMarkKind>> mMarks;
    QString mPressureUnit;
    QString mTemperatureUnit;
    QString mCaption;
    int mWindow = 300;
    bool mPaused = false;
    // Rows the chart was given last (0: give them at the next reading).
    qsizetype mShownRows = 0;

    // The last recording, kept after its end for what became of it.
    std::unique_ptr<tRecordingSession> mRecording;
    QString mRecordingFile;
    // The user ended the recording: its failures come as a message once the archive has answered.
    bool mTellStored = false;
    std::function<tArchivedInstrument()> mInstrument;
    int mIntervalMs = 0;

    tTrendChart *mChart = nullptr;
    QComboBox *cmbWindow = nullptr;
    QToolButton *btnPause = nullptr;
    QToolButton *btnRecord = nullptr;
    QLabel *lblStatistics = nullptr;
    QLabel *lblRecording = nullptr;
};
