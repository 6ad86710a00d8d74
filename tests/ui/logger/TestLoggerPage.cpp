// The logger page against the simulated Tesmo on a pseudo-terminal: page reading, the writes of the settings, the
// recording commands, a log download into the list and the chart, and the CSV export through its two dialogs.

#include "export/CsvWriter.h"
#include "export/LogValueLists.h"
#include "hardware/devices/Tesmo.h"
#include "hardware/devices/TesmoSerialCommunicationLayer.h"
#include "sim/SimTesmo.h"
#include "tests/ui/ModalHelper.h"
#include "ui/FrmExportSettings.h"
#include "ui/FrmLoggerPage.h"
#include "ui/LogChart.h"
#include "ui/TesmoLoggerPageDevice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace
{
constexpr int cPort = 243;

QByteArray Record(std::uint8_t pKind, float pValue)
{
    return tSimTesmoLog::RecordBytes(pKind, pValue);
}

// Zero, starting temperature 21.5 °C, then 1, 1.25 bar, 22 °C, -0.5 bar: three rows one second apart.
tSimTesmoLog SmallLog(const QByteArray &pName)
{
    tSimTesmoLog log = tSimTesmoLog::Generated(QDateTime(QDate(2025, 6, 2), QTime(8, 0)), 0, 1, pName);
    log.Records = Record(0x10, 0) + Record(0x20, 21.5f) + Record(0x40, 1.0f) + Record(0x40, 1.25f) +
                  Record(0x20, 22.0f) + Record(0x40, -0.5f);
    log.ValueCount = 6;
    return log;
}

tSimTesmoState Factory()
{
    tSimTesmoState state;
    tSimTesmoLog broken = SmallLog("BROKEN");
    broken.Records = Record(0x10, 0);
    broken.ValueCount = 1;
    state.Logs = {SmallLog("KESSEL 1"), tSimTesmoLog::Generated(QDateTime(QDate(2025, 6, 3), QTime(9, 0)), 2000, 10, "LANG"),
                  broken};
    state.LogInterval = 10;
    state.LogDurationActive = true;
    state.LogDurationSeconds = 5400;
    state.LogAutoStartActive = true;
    state.LogAutoStartTime = QTime(14, 5);
    return state;
}

const QByteArray cExpectedCsv = "Timestamp;Pressure / bar;Temperature / \xB0" "C;\r\n"
                                "00:00:00.000;1,00000;21,50000;\r\n"
                                "00:00:01.000;1,25000;21,50000;\r\n"
                                "00:00:02.000;-0,50000;22,00000;\r\n";
} // namespace

class TestLoggerPage : public QObject
{
    Q_OBJECT

    QTemporaryDir mRuntime;
    std::unique_ptr<tSimTesmo> mSim;
    std::shared_ptr<tTesmoSerialCommunicationLayer> mLayer;
    std::unique_ptr<tTesmo> mTesmo;
    std::unique_ptr<tTesmoLoggerPageDevice> mDevice;
    std::unique_ptr<TfrmLoggerPage> mPage;

    template <class tWidget>
    tWidget *Child(const char *pName)
    {
        auto *widget = mPage->findChild<tWidget *>(QString::fromLatin1(pName));
        if (!widget)
            qFatal("no %s", pName);
        return widget;
    }
    QList<QByteArray> Commands() const { return mSim->ReceivedCommands(); }
    bool Pending(const char *pEdit) { return Child<QLineEdit>(pEdit)->property("pending").toBool(); }
    void Download(int pIndex)
    {
        auto *combo = Child<QComboBox>("cmbLogSelection");
        combo->setCurrentIndex(pIndex);
        emit combo->activated(pIndex);
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(mRuntime.isValid());
        qputenv("XDG_RUNTIME_DIR", mRuntime.path().toLocal8Bit());
        mSim = std::make_unique<tSimTesmo>(Factory());
        QVERIFY2(mSim->Start(), qPrintable(mSim->ErrorText()));
        QVERIFY(mSim->Publish(cPort));
        mLayer = std::make_shared<tTesmoSerialCommunicationLayer>(cPort, 115200, false);
        mTesmo = std::make_unique<tTesmo>(mLayer);
        mDevice = std::make_unique<tTesmoLoggerPageDevice>(*mTesmo);
    }

    void init()
    {
        mSim->ClearRefusals();
        mSim->UpdateState([](tSimTesmoState &pState) { pState = Factory(); });
        mPage = std::make_unique<TfrmLoggerPage>();
        mPage->SetDevice(mDevice.get());
        mPage->resize(1000, 640);
        mPage->show();
        mPage->ReadLoggerPage();
        mSim->ClearReceivedCommands();
    }

    void cleanup() { mPage.reset(); }

    void cleanupTestCase()
    {
        mDevice.reset();
        mTesmo.reset();
        mLayer.reset();
        mSim.reset();
    }

    void ReadsThePage_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("durationSeconds");
        QTest::addColumn<QString>("intervalText");
        QTest::addColumn<QString>("durationText");
        QTest::newRow("running") << true << 10 << 5400 << "10" << "0001:30:00";
        QTest::newRow("zero interval and duration are empty") << false << 0 << 0 << "" << "";
    }
    void ReadsThePage()
    {
        QFETCH(bool, running);
        QFETCH(int, interval);
        QFETCH(int, durationSeconds);
        mSim->UpdateState([&](tSimTesmoState &p) {
            p.LogRunning = running;
            p.LogInterval = interval;
            p.LogDurationSeconds = durationSeconds;
        });
        QSignalSpy status(mPage.get(), &TfrmLoggerPage::StatusChanged);
        mPage->ReadLoggerPage();

        QCOMPARE(Commands(), (QList<QByteArray>{"LOG.NUM?", "LOG.MEM?", "LOG.SETG?"}));
        QCOMPARE(status.size(), 4);
        QCOMPARE(status[2], (QList<QVariant>{true, 999}));
        QCOMPARE(status[3], (QList<QVariant>{false, 0}));
        QCOMPARE(Child<QLineEdit>("edtLogCount")->text(), QString("3"));
        QCOMPARE(Child<QComboBox>("cmbLogSelection")->count(), 3);
        QCOMPARE(Child<QLabel>("lblLogMemoryUsage")->text(),
                 QString("%1%").arg(Child<QProgressBar>("pgbLogMemoryUsage")->value()));
        QCOMPARE(Child<QToolButton>("btnLogStart")->isEnabled(), !running);
        QCOMPARE(Child<QToolButton>("btnLogStop")->isEnabled(), running);
        QFETCH(QString, intervalText);
        QFETCH(QString, durationText);
        QCOMPARE(Child<QLineEdit>("edtLogInterval")->text(), intervalText);
        QCOMPARE(Child<QLineEdit>("edtLogDuration")->text(), durationText);
        QVERIFY(Child<QCheckBox>("chkLogDuration")->isChecked());
        QVERIFY(Child<QCheckBox>("chkLogAutoStart")->isChecked());
        QCOMPARE(Child<QTimeEdit>("dtpLogAutostartTime")->time(), QTime(14, 5));
        QVERIFY(mPage->isEnabled());
    }

    // A re-reading keeps the chosen log chosen without downloading it; deleting all logs leaves it on screen.
    void ReReadingKeepsTheLog()
    {
        Download(1);
        QCOMPARE(Child<QTableView>("lvwLogValues")->model()->rowCount(), 1799);
        mSim->ClearReceivedCommands();
        mPage->ReadLoggerPage();
        QCOMPARE(Child<QComboBox>("cmbLogSelection")->currentText(), QString("2"));
        QVERIFY(!Commands().contains("LOG.INFO;002"));

        OnNextModal([](QWidget *pBox) { AnswerMessageBox(pBox, QMessageBox::YesRole); });
        QTest::mouseClick(Child<QToolButton>("btnDeleteAllLogs"), Qt::LeftButton);
        QVERIFY(Commands().contains("LOG.CLR.ALL;TRUE"));
        QCOMPARE(Child<QLineEdit>("edtLogCount")->text(), QString("0"));
        QCOMPARE(Child<QComboBox>("cmbLogSelection")->currentIndex(), -1);
        QCOMPARE(Child<QTableView>("lvwLogValues")->model()->rowCount(), 1799);
        QCOMPARE(Child<QLineEdit>("edtLogHeaderName")->text(), QString("LANG"));
    }

    // Typing turns an edit red; Enter writes it and the colour goes back; a refused or unreadable value stays red.
    void WritesTheSettings()
    {
        auto *interval = Child<QLineEdit>("edtLogInterval");
        interval->setFocus();
        interval->selectAll();
        QTest::keyClicks(interval, "30");
        QVERIFY(Pending("edtLogInterval"));
        QTest::keyClick(interval, Qt::Key_Return);
        QCOMPARE(Commands(), QList<QByteArray>{"LOG.RATE;0030"});
        QCOMPARE(mSim->State().LogInterval, 30);
        QVERIFY(!Pending("edtLogInterval"));

        mSim->Refuse("LOG.RATE");
        QTest::keyClicks(interval, "5");
        QTest::keyClick(interval, Qt::Key_Return);
        QVERIFY(Pending("edtLogInterval"));
        QCOMPARE(mSim->State().LogInterval, 30);

        mSim->ClearReceivedCommands();
        auto *duration = Child<QLineEdit>("edtLogDuration");
        duration->selectAll();
        QTest::keyClicks(duration, "1:30");
        QTest::keyClick(duration, Qt::Key_Return);
        QVERIFY(Commands().isEmpty());
        QVERIFY(Pending("edtLogDuration"));
        duration->selectAll();
        QTest::keyClicks(duration, "0002:15:00");
        QTest::keyClick(duration, Qt::Key_Return);
        QCOMPARE(Commands(), QList<QByteArray>{"LOG.DURA;TRUE;0002:15:00"});
        QCOMPARE(mSim->State().LogDurationSeconds, 8100);
        QVERIFY(!Pending("edtLogDuration"));

        // Clearing "Aktiv" of the auto-start sends the picker's time with the inactive state.
        mSim->ClearReceivedCommands();
        QTest::mouseClick(Child<QCheckBox>("chkLogAutoStart"), Qt::LeftButton);
        QVERIFY(!Commands().isEmpty() && Commands().last().startsWith("LOG.STTI;FALS;"));
        QVERIFY(!mSim->State().LogAutoStartActive);
    }

    void RecordingCommands()
    {
        QTest::mouseClick(Child<QToolButton>("btnLogStart"), Qt::LeftButton);
        QCOMPARE(Commands(), QList<QByteArray>{"LOG.RUN"});
        QVERIFY(!Child<QToolButton>("btnLogStart")->isEnabled());
        QVERIFY(Child<QToolButton>("btnLogStop")->isEnabled());

        // Stop: the page is read again once the instrument has closed its log.
        mSim->ClearReceivedCommands();
        QSignalSpy status(mPage.get(), &TfrmLoggerPage::StatusChanged);
        QTest::mouseClick(Child<QToolButton>("btnLogStop"), Qt::LeftButton);
        QVERIFY(status.wait(3000));
        QTRY_VERIFY(!status.isEmpty() && status.last() == (QList<QVariant>{false, 0}));
        QCOMPARE(Commands().first(), QByteArray("LOG.STOP"));
        QVERIFY(Commands().contains("LOG.SETG?"));
        QVERIFY(Child<QToolButton>("btnLogStart")->isEnabled());

        // No sends nothing; Yes deletes and re-reads.
        mSim->ClearReceivedCommands();
        OnNextModal([](QWidget *pBox) { AnswerMessageBox(pBox, QMessageBox::NoRole); });
        QTest::mouseClick(Child<QToolButton>("btnDeleteLastLog"), Qt::LeftButton);
        QVERIFY(Commands().isEmpty());
        // (the recording just stopped is a log of its own)
        const qsizetype logs = mSim->State().Logs.size();
        QString question;
        OnNextModal([&](QWidget *pBox) { question = AnswerMessageBox(pBox, QMessageBox::YesRole); });
        QTest::mouseClick(Child<QToolButton>("btnDeleteLastLog"), Qt::LeftButton);
        QCOMPARE(question, QString("Letzten Log löschen?"));
        QCOMPARE(Commands().first(), QByteArray("LOG.CLR.LAST;TRUE"));
        QCOMPARE(mSim->State().Logs.size(), logs - 1);
        QCOMPARE(Child<QLineEdit>("edtLogCount")->text(), QString::number(logs - 1));

        // A refusal is shown and changes nothing.
        mSim->Refuse("LOG.RUN");
        QString message;
        OnNextModal([&](QWidget *pBox) { message = AnswerMessageBox(pBox, QMessageBox::AcceptRole); });
        QTest::mouseClick(Child<QToolButton>("btnLogStart"), Qt::LeftButton);
        QVERIFY2(message.startsWith("Fehler beim Ausführen des Befehls\n"), qPrintable(message));
        QVERIFY(Child<QToolButton>("btnLogStart")->isEnabled());
    }

    void DownloadFillsListAndChart()
    {
        QSignalSpy busy(mPage.get(), &TfrmLoggerPage::BusyChanged);
        QVERIFY(!Child<QToolButton>("btnCSVExport")->isEnabled());
        Download(0);
        QCOMPARE(busy.size(), 2);
        QCOMPARE(Commands(), (QList<QByteArray>{"LOG.INFO;001", "LOG.READ;001"}));

        auto *model = Child<QTableView>("lvwLogValues")->model();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->index(2, 1).data().toString(), QString("00:00:02.000"));
        QCOMPARE(model->index(1, 2).data().toString(), QString("1,2500"));
        QCOMPARE(model->index(2, 3).data().toString(), QString("22,00"));
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QString("Druck / bar"));
        QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QString::fromUtf8("Temperatur / °C"));
        QCOMPARE(Child<QLineEdit>("edtLogHeaderName")->text(), QString("KESSEL 1"));
        QCOMPARE(Child<QLineEdit>("edtLogHeaderValueCount")->text(), QString("6"));
        QCOMPARE(Child<QLineEdit>("edtLogHeaderPresUnit")->text(), QString("bar"));
        QVERIFY(Child<QToolButton>("btnCSVExport")->isEnabled());
        QVERIFY(!Child<QWidget>("pnlLogDownloadTime")->isVisible());

        auto *chart = Child<tLogChart>("chtLogValues");
        chart->grab();
        QCOMPARE(chart->DrawnColumns(), 3);

        // A larger log draws one column per pixel at most.
        Download(1);
        QCOMPARE(model->rowCount(), 1799);
        chart->grab();
        QVERIFY(chart->DrawnColumns() > 50 && chart->DrawnColumns() <= chart->width());
    }

    void DownloadOfTooFewRecords()
    {
        QString message;
        OnNextModal([&](QWidget *pBox) { message = AnswerMessageBox(pBox, QMessageBox::AcceptRole); });
        Download(2);
        QVERIFY2(message.startsWith("Fehler beim Auslesen der Log-Werte\n"), qPrintable(message));
        QCOMPARE(Child<QTableView>("lvwLogValues")->model()->rowCount(), 0);
        QVERIFY(Child<QToolButton>("btnCSVExport")->isEnabled());
        QVERIFY(mPage->isEnabled());
    }

    // The export runs beside the window: its progress reaches the page while ExportCsv runs, the page is busy
    // meanwhile and afterwards as before; a failure comes back as the message.
    void ExportWithProgress()
    {
        Download(1);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Log 2.csv");
        QSignalSpy busy(mPage.get(), &TfrmLoggerPage::BusyChanged);
        QList<int> percents;
        connect(mPage.get(), &TfrmLoggerPage::ExportProgress, this, [&](int pPercent) {
            QVERIFY(!mPage->isEnabled());
            percents.append(pPercent);
        });
        QString error;
        const tCsvExportSettings settings = tCsvExportSettings::Defaults();
        QVERIFY2(mPage->ExportCsv(fileName, settings, error), qPrintable(error));
        QCOMPARE(percents.value(percents.size() - 1), 100);
        QCOMPARE(busy.size(), 2);
        QVERIFY(mPage->isEnabled());
        QVERIFY(!Child<QWidget>("pnlLogDownloadTime")->isVisible());
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), tCsvWriter::Bytes(mPage->LogValueLists(), settings));

        QVERIFY(!mPage->ExportCsv(folder.filePath("no such folder/Log 2.csv"), settings, error));
        QVERIFY2(error.contains("no such folder"), qPrintable(error));
        QVERIFY(mPage->isEnabled());
    }

    // Settings dialog, save dialog with the proposed name, the file; an existing file is replaced only on Yes.
    void ExportThroughTheDialogs()
    {
        Download(0);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Log 1.csv");
        QString proposed;
        auto saveAs = [&](QWidget *pDialog) {
            auto *dialog = qobject_cast<QFileDialog *>(pDialog);
            QVERIFY(dialog);
            proposed = dialog->selectedFiles().value(0);
            dialog->setDirectory(folder.path());
            dialog->selectFile(fileName);
            static_cast<QDialog *>(dialog)->accept();
        };
        OnNextModal([&](QWidget *pDialog) {
            auto *settings = qobject_cast<TfrmExportSettings *>(pDialog);
            QVERIFY(settings);
            QCOMPARE(settings->DecimalSeparator(), QChar(u','));
            QCOMPARE(settings->DateFormat(), QString("dd/mm/yyyy"));
            OnNextModal(saveAs, pDialog);
            settings->findChild<QPushButton *>("btnOk")->click();
        });
        QTest::mouseClick(Child<QToolButton>("btnCSVExport"), Qt::LeftButton);
        QVERIFY2(proposed.endsWith("/Log 1.csv"), qPrintable(proposed));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), cExpectedCsv);
        file.close();

        // Again into the same file, with another column separator: No keeps the file, then the save dialog is
        // cancelled.
        QString question;
        OnNextModal([&](QWidget *pDialog) {
            pDialog->findChild<QLineEdit *>("edtColumnSeparator")->setText(",");
            OnNextModal([&](QWidget *pSave) {
                OnNextModal([&](QWidget *pBox) {
                    question = AnswerMessageBox(pBox, QMessageBox::NoRole);
                    OnNextModal([](QWidget *pSaveAgain) { qobject_cast<QDialog *>(pSaveAgain)->reject(); });
                }, pSave);
                saveAs(pSave);
            }, pDialog);
            pDialog->findChild<QPushButton *>("btnOk")->click();
        });
        QTest::mouseClick(Child<QToolButton>("btnCSVExport"), Qt::LeftButton);
        QVERIFY2(question.contains("Log 1.csv"), qPrintable(question));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), cExpectedCsv);
    }
};

QTEST_MAIN(TestLoggerPage)
#include "TestLoggerPage.moc"
