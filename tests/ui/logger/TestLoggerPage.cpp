// The logger page against the simulated Tesmo on a pseudo-terminal: page reading, the writes of the settings, the
// recording commands, a log download into the list and the chart, and the CSV export through its two dialogs.

#include "export/CsvWriter.h"
#include "export/LogFileName.h"
#include "export/LogValueLists.h"
#include "hardware/devices/Tesmo.h"
#include "hardware/devices/LinkFactory.h"
#include "sim/SimTesmo.h"
#include "tests/ui/ModalHelper.h"
#include "ui/common/Language.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/PendingEdit.h"
#include "ui/controls/QnNumberEdit.h"
#include "ui/logger/FrmExportSettings.h"
#include "ui/logger/FrmLoggerPage.h"
#include "ui/logger/FrmProtocol.h"
#include "ui/logger/LogChart.h"
#include "ui/logger/LogCsvExport.h"
#include "ui/logger/LogTestPanel.h"
#include "ui/logger/ProtocolOutput.h"
#include "analysis/TestFigures.h"
#include "report/TestProtocol.h"
#include "ui/tesmo/TesmoLoggerPageDevice.h"
#include "tests/support/SimTesmoOnPort.h"

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QTabWidget>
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
    std::shared_ptr<iCommandLink> mLayer;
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
    bool Pending(const char *pEdit) { return tPendingEdit::Of(Child<QLineEdit>(pEdit))->IsPending(); }
    void Download(int pIndex)
    {
        auto *combo = Child<QComboBox>("cmbLogSelection");
        combo->setCurrentIndex(pIndex);
        emit combo->activated(pIndex);
    }
    int Rows() { return Child<QTableView>("lvwLogValues")->model()->rowCount(); }
    bool Exportable() { return Child<QToolButton>("btnCSVExport")->isEnabled(); }
    // The message boxes of pAction, answered Yes, without showing them.
    QStringList Boxes(const std::function<void()> &pAction)
    {
        QStringList texts;
        SetMessageBoxHook([&texts](tMessageBoxKind, const QString &pText, QString &) {
            texts << pText;
            return true;
        });
        pAction();
        SetMessageBoxHook(nullptr);
        return texts;
    }
    // A new line after the last one vanished.
    void RestartSim()
    {
        StartSimOnPort(*mSim, cPort);
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(mRuntime.isValid());
        qputenv("XDG_RUNTIME_DIR", mRuntime.path().toLocal8Bit());
        mSim = std::make_unique<tSimTesmo>(Factory());
        StartSimOnPort(*mSim, cPort);
        mLayer = tLinkFactory::SerialLink(cPort, 115200);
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

    // A re-reading keeps the chosen log chosen without downloading it; deleting all logs takes it off the screen.
    void ReReadingKeepsTheLog()
    {
        Download(1);
        QCOMPARE(Child<QTableView>("lvwLogValues")->model()->rowCount(), 1799);
        mSim->ClearReceivedCommands();
        QTest::mouseClick(Child<QToolButton>("btnRefreshLogger"), Qt::LeftButton); // "Aktualisieren"
        QCOMPARE(Child<QComboBox>("cmbLogSelection")->currentText(), QString("2"));
        QVERIFY(Commands().contains("LOG.NUM?"));
        QVERIFY(!Commands().contains("LOG.INFO;002"));

        OnNextModal([](QWidget *pBox) { AnswerMessageBox(pBox, QMessageBox::YesRole); });
        QTest::mouseClick(Child<QToolButton>("btnDeleteAllLogs"), Qt::LeftButton);
        QVERIFY(Commands().contains("LOG.CLR.ALL;TRUE"));
        QCOMPARE(Child<QLineEdit>("edtLogCount")->text(), QString("0"));
        QCOMPARE(Child<QComboBox>("cmbLogSelection")->currentIndex(), -1);
        QCOMPARE(Child<QTableView>("lvwLogValues")->model()->rowCount(), 0);
        QCOMPARE(Child<QLineEdit>("edtLogHeaderName")->text(), QString());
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

        // What the settings catalogue does not take is not sent: the box stays red and says why.
        mSim->ClearReceivedCommands();
        interval->selectAll();
        QTest::keyClicks(interval, "10000");
        QTest::keyClick(interval, Qt::Key_Return);
        QVERIFY(Commands().isEmpty());
        QVERIFY(Pending("edtLogInterval"));
        QCOMPARE(tPendingEdit::Of(interval)->Refusal(),
                 QStringLiteral("Log-Intervall (s): \"10000\" ist keine ganze Zahl von 0 bis 9999"));

        mSim->ClearReceivedCommands();
        auto *duration = Child<QLineEdit>("edtLogDuration");
        duration->selectAll();
        QTest::keyClicks(duration, "1:30");
        QTest::keyClick(duration, Qt::Key_Return);
        QVERIFY(Commands().isEmpty());
        QVERIFY(Pending("edtLogDuration"));
        QCOMPARE(tPendingEdit::Of(duration)->Refusal(),
                 QStringLiteral("Log-Dauer: \"1:30\" ist weder off noch H:MM:SS"));
        duration->selectAll();
        QTest::keyClicks(duration, "0002:15:00");
        QTest::keyClick(duration, Qt::Key_Return);
        QCOMPARE(Commands(), QList<QByteArray>{"LOG.DURA;TRUE;0002:15:00"});
        QCOMPARE(mSim->State().LogDurationSeconds, 8100);
        QVERIFY(!Pending("edtLogDuration"));

        // "Aktiv" off keeps the box's duration in the instrument, and so does a duration typed while it is off.
        mSim->ClearReceivedCommands();
        QTest::mouseClick(Child<QCheckBox>("chkLogDuration"), Qt::LeftButton);
        QCOMPARE(Commands(), QList<QByteArray>{"LOG.DURA;FALS;0002:15:00"});
        mSim->ClearReceivedCommands();
        duration->selectAll();
        QTest::keyClicks(duration, "0001:00:00");
        QTest::keyClick(duration, Qt::Key_Return);
        QCOMPARE(Commands(), QList<QByteArray>{"LOG.DURA;FALS;0001:00:00"});
        QVERIFY(!mSim->State().LogDurationActive);
        QCOMPARE(mSim->State().LogDurationSeconds, 3600);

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
        // The rows count from the header's start: the list shows their real date and time.
        QCOMPARE(model->index(2, 1).data().toString(), QString("02.06.2025 08:00:02.000"));
        QCOMPARE(model->index(1, 2).data().toString(), QString("1,2500"));
        QCOMPARE(model->index(2, 3).data().toString(), QString("22,00"));
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QString("Druck\nbar"));
        QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QString::fromUtf8("Temperatur\n°C"));
        QCOMPARE(Child<QLineEdit>("edtLogHeaderName")->text(), QString("KESSEL 1"));
        // The header counts every record (zero, temperatures, pressures), the list its rows: each says which.
        QCOMPARE(Child<QLineEdit>("edtLogHeaderValueCount")->text(), QString("6"));
        QCOMPARE(Child<QLabel>("lblLogHeaderValueCount")->text(), QString("Anzahl Datensätze"));
        auto *tabs = Child<QTabWidget>("tabLogValues");
        QCOMPARE(tabs->tabText(tabs->indexOf(Child<QWidget>("tbshtLogList"))), QString("Liste (3 Werte)"));
        QCOMPARE(Child<QLineEdit>("edtLogHeaderPresUnit")->text(), QString("bar"));
        QVERIFY(Child<QToolButton>("btnCSVExport")->isEnabled());
        QVERIFY(!Child<QWidget>("pgbLogDownloadStatus")->isVisible());

        auto *chart = Child<tLogChart>("chtLogValues");
        chart->grab();
        QCOMPARE(chart->DrawnColumns(), 3);

        // A larger log draws one column per pixel at most.
        Download(1);
        QCOMPARE(model->rowCount(), 1799);
        chart->grab();
        QVERIFY(chart->DrawnColumns() > 50 && chart->DrawnColumns() <= chart->width());
    }

    // The "Prüfung" tab: the whole log at first, then a period typed or dragged on its chart; figures, verdict and
    // the protocol with the hash of the records downloaded.
    void TestPeriodAndProtocol()
    {
        Download(0);
        tLogTestPanel *panel = mPage->TestPanel();
        Child<QTabWidget>("tabLogValues")->setCurrentWidget(panel);
        auto *from = Child<QLineEdit>("edtTestFrom");
        auto *to = Child<QLineEdit>("edtTestTo");
        QVERIFY(panel->Evaluation().Valid);
        QCOMPARE(panel->Evaluation().Values, 3);
        QCOMPARE(from->text(), QString("02.06.2025 08:00:00"));
        QCOMPARE(to->text(), QString("02.06.2025 08:00:02"));

        // The last two rows, typed as time since the start: 1.25 bar, then -0.5 bar; typed as date and time the same.
        from->setText(QStringLiteral("2025-06-02 08:00:01"));
        emit from->editingFinished();
        QCOMPARE(panel->Evaluation().Values, 2);
        from->setText(QStringLiteral("0:00:01"));
        emit from->editingFinished();
        QCOMPARE(panel->Evaluation().Values, 2);
        QCOMPARE(panel->Evaluation().StartValue, 1.25);
        QCOMPARE(panel->Evaluation().EndValue, -0.5);
        QCOMPARE(panel->Chart()->PeriodFirst(), 1);
        QCOMPARE(panel->Chart()->PeriodLast(), 2);
        auto *figures = Child<QLabel>("lblTestFigures");
        QVERIFY2(figures->text().contains(QStringLiteral("-1,7500 bar")), qPrintable(figures->text()));

        // A drop of 1.75 bar against 0.5 allowed; the correction is not offered for a log that does not say
        // whether its pressure is absolute, and the page says why.
        Child<QCheckBox>("chkPressureTest")->setChecked(true);
        auto *allowed = Child<tQnNumberEdit>("edtAllowedDrop");
        allowed->selectAll();
        QTest::keyClicks(allowed, QStringLiteral("0.5"));
        QCOMPARE(int(panel->Evaluation().PressureVerdict), int(tVerdict::Fail));
        QVERIFY2(figures->text().contains(QStringLiteral("NICHT BESTANDEN")), qPrintable(figures->text()));
        // The verdict also stands on top of the tab, outside the fields that scroll.
        auto *verdict = Child<QLabel>("lblTestVerdict");
        QVERIFY2(verdict->text().contains(QStringLiteral("Druckprüfung: NICHT BESTANDEN")), qPrintable(verdict->text()));
        QVERIFY(!panel->findChild<QScrollArea *>()->isAncestorOf(verdict));
        QVERIFY(!Child<QCheckBox>("chkCorrection")->isEnabled());
        QVERIFY(Child<QLabel>("lblCorrectionNote")->text().contains(QStringLiteral("absolut oder relativ")));

        // The figures speak the language chosen after they were evaluated, and the protocol made then too.
        {
            const auto german = qScopeGuard([] { tLanguage::SetLanguage(QStringLiteral("de"), false); });
            QVERIFY(tLanguage::SetLanguage(QStringLiteral("en"), false));
            QTRY_VERIFY2(figures->text().contains(QStringLiteral("FAILED")), qPrintable(figures->text()));
            QVERIFY2(figures->text().contains(QStringLiteral("Pressure drop (start − end)")),
                     qPrintable(figures->text()));
            QCOMPARE(panel->ProtocolData().Evaluation.TestType, QStringLiteral("Pressure test"));
        }
        QTRY_VERIFY2(figures->text().contains(QStringLiteral("NICHT BESTANDEN")), qPrintable(figures->text()));

        // A time that is none: an error in place of the figures, and no protocol of it.
        to->setText(QStringLiteral("bald"));
        emit to->editingFinished();
        QVERIFY(!panel->Evaluation().Valid);
        QVERIFY(figures->text().contains(QStringLiteral("müssen Zeiten sein")));
        QVERIFY(!Child<QPushButton>("btnTestProtocol")->isEnabled());

        // A range dragged over the middle of the larger log becomes the period.
        Download(1);
        tLogChart *chart = panel->Chart();
        chart->grab();
        const QRect plot = chart->PlotRect();
        const int y = plot.center().y();
        QTest::mousePress(chart, Qt::LeftButton, {}, QPoint(plot.left() + plot.width() / 4, y));
        QTest::mouseRelease(chart, Qt::LeftButton, {}, QPoint(plot.left() + plot.width() * 3 / 4, y));
        const tTestEvaluation &e = panel->Evaluation();
        QVERIFY(e.Valid);
        QVERIFY2(std::abs(e.FirstRow - 1799 / 4) < 10 && std::abs(e.EndRow - 1799 * 3 / 4) < 10,
                 qPrintable(QStringLiteral("%1..%2").arg(e.FirstRow).arg(e.EndRow)));
        QCOMPARE(chart->PeriodFirst(), e.FirstRow);
        QCOMPARE(from->text(), tTestFigures::StampText(mPage->LogValueLists(), mPage->LogValueLists().mMesswertlisteZeit[e.FirstRow]));

        // "Protokoll …" through its two dialogs: the PDF, and beside it the values' CSV as the page's export writes
        // it, whose SHA-256 the protocol prints; the archive is off here, so no digest of the log is printed.
        const tProtocolData data = panel->ProtocolData();
        QCOMPARE(data.Sha256, mDevice->RawLog().Digest());
        QCOMPARE(data.Instrument.Model, QStringLiteral("HTM4100"));
        QCOMPARE(data.ArchiveId, 0);
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("p.pdf"));
        OnNextModal([&](QWidget *pDialog) {
            auto *protocol = qobject_cast<TfrmProtocol *>(pDialog);
            QVERIFY(protocol);
            QVERIFY(protocol->WriteCsv());
            OnNextModal(
                [&](QWidget *pSave) {
                    auto *save = qobject_cast<QFileDialog *>(pSave);
                    QVERIFY(save);
                    save->setDirectory(folder.path());
                    save->selectFile(file);
                    static_cast<QDialog *>(save)->accept();
                },
                pDialog);
            protocol->findChild<QPushButton *>(QStringLiteral("btnSavePdf"))->click();
        });
        QTest::mouseClick(Child<QPushButton>("btnTestProtocol"), Qt::LeftButton);
        QFile values(folder.filePath(QStringLiteral("p.csv")));
        QVERIFY(values.open(QIODevice::ReadOnly));
        const QByteArray bytes = values.readAll();
        QCOMPARE(bytes, tCsvWriter::Bytes(mPage->LogValueLists(), tCsvExportSettings::Defaults()));
        QProcess pdfText;
        pdfText.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        QVERIFY(pdfText.waitForFinished(60000));
        const QString text = QString::fromUtf8(pdfText.readAllStandardOutput()).simplified();
        for (const QString &part : {QStringLiteral("Werte-Datei (CSV) p.csv"),
                                    QStringLiteral("SHA-256 der Werte-Datei ") +
                                        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())})
            QVERIFY2(text.contains(part), qPrintable(part + QStringLiteral(" missing in:\n") + text));
        QVERIFY2(!text.contains(QString::fromLatin1(data.Sha256)) && !text.contains(QStringLiteral("Log-Archiv")),
                 qPrintable(text));
        QString error;
        QVERIFY(!tProtocolOutput::WriteProtocol(panel, folder.filePath(QStringLiteral("no/such/p.pdf")), data, error));
        QVERIFY2(error.contains(QStringLiteral("no/such/p.pdf")), qPrintable(error));
    }

    // A log with dates: the period's fields write them in the language's style, as the list and the header do, and
    // read that style and ISO back, in the hour summer time skips as well.
    void TestTabDatesInTheLanguagesStyle_data()
    {
        QTest::addColumn<QLocale>("language");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("typed");
        QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany) << "08.03.2026 02:00:00"
                                << "08.03.2026 02:30:00";
        QTest::addRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "3/8/2026 02:00:00"
                                 << "3/8/2026 02:30:00";
        QTest::addRow("ISO typed") << QLocale(QLocale::German, QLocale::Germany) << "08.03.2026 02:00:00"
                                   << "2026-03-08 02:30:00";
    }
    void TestTabDatesInTheLanguagesStyle()
    {
        QFETCH(QLocale, language);
        QFETCH(QString, first);
        QFETCH(QString, typed);
        QLocale::setDefault(language);
        const auto german = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); });
        // An hour of values a minute apart from 02:00 on the day summer time starts in many zones.
        const tDateTime start = EncodeDate(2026, 3, 8) + 2.0 / 24;
        tLogHeaderInfo header;
        header.HasStartStop = true;
        header.TimestampStart = start;
        header.TimestampStop = start + 60 / 1440.0;
        tLogValueLists lists;
        lists.PressureCaption = lists.PressureUnitName = QStringLiteral("bar");
        lists.AddCategory(vkPressure);
        for (int i = 0; i <= 60; ++i) {
            lists.mMesswertlisteZeit << start + i / 1440.0;
            lists.mMesswertlisteDruck << 5.0 - 0.001 * i;
        }
        tLogTestPanel panel;
        panel.SetLog(&header, &lists, 1);
        auto *from = panel.findChild<QLineEdit *>(QStringLiteral("edtTestFrom"));
        QCOMPARE(from->text(), first);
        QCOMPARE(from->placeholderText(), first);
        QVERIFY(panel.SetPeriodTexts(typed, panel.findChild<QLineEdit *>(QStringLiteral("edtTestTo"))->text()));
        QCOMPARE(panel.Evaluation().FirstRow, 30);
    }

    // The limits are typed as a technician types them: a point or a comma is the decimal separator in either
    // language, and what the field cannot take gives no verdict instead of one against another number.
    void TypedLimits_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("allowedDrop");
        QTest::addColumn<double>("minSeconds");
        QTest::addColumn<QString>("refusal");
        // The whole small log drops by 1.5 bar: a limit read ten times too large would pass it.
        QTest::newRow("de point") << "de" << "edtAllowedDrop" << "0.2" << 0.2 << 0.0 << "";
        QTest::newRow("de comma") << "de" << "edtAllowedDrop" << "0,15" << 0.15 << 0.0 << "";
        QTest::newRow("en comma") << "en" << "edtAllowedDrop" << "0,2" << 0.2 << 0.0 << "";
        QTest::newRow("en point") << "en" << "edtAllowedDrop" << "0.15" << 0.15 << 0.0 << "";
        QTest::newRow("letters are not taken") << "de" << "edtAllowedDrop" << "0,2abc" << 0.2 << 0.0 << "";
        QTest::newRow("minutes with a fraction") << "en" << "edtMinDuration" << "0,5" << 0.1 << 30.0 << "";
        QTest::newRow("out of range") << "de" << "edtAllowedDrop" << "2000000000" << 0.0 << 0.0
                                      << "Erlaubter Druckabfall: „2000000000“ – Erlaubt sind Werte von 0,0001 bis 1000000000.";
        QTest::newRow("empty") << "de" << "edtAllowedDrop" << "" << 0.0 << 0.0
                               << "Erlaubter Druckabfall: „“ – Bitte eine Zahl eingeben. Erlaubt sind Werte von 0,0001 bis 1000000000.";
    }
    void TypedLimits()
    {
        QFETCH(QString, language);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(double, allowedDrop);
        QFETCH(double, minSeconds);
        QFETCH(QString, refusal);
        QLocale::setDefault(language == "de" ? QLocale(QLocale::German, QLocale::Germany)
                                             : QLocale(QLocale::English, QLocale::UnitedStates));
        struct tRestore { ~tRestore() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); } } restore;
        Download(0);
        tLogTestPanel *panel = mPage->TestPanel();
        Child<QTabWidget>("tabLogValues")->setCurrentWidget(panel);
        Child<QCheckBox>("chkPressureTest")->setChecked(true);
        auto *edit = Child<tQnNumberEdit>(qPrintable(field));
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &in);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, typed);
        auto *figures = Child<QLabel>("lblTestFigures");
        if (!refusal.isEmpty()) {
            QVERIFY(!panel->Evaluation().Valid);
            QVERIFY2(figures->text().contains(refusal.toHtmlEscaped()), qPrintable(figures->text()));
            QVERIFY(!Child<QPushButton>("btnTestProtocol")->isEnabled());
            return;
        }
        QVERIFY(panel->Evaluation().Valid);
        QCOMPARE(panel->Settings().AllowedDrop, allowedDrop);
        QCOMPARE(panel->Settings().MinDurationSeconds, minSeconds);
        QCOMPARE(int(panel->Evaluation().PressureVerdict), int(tVerdict::Fail));
        // Leaving the field writes the number in the language's own way.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &out);
        QCOMPARE(edit->text(), QLocale().toString(field == "edtMinDuration" ? minSeconds / 60 : allowedDrop));
    }

    // Error readings are no measurements: the list says "Fehler", the chart leaves them out (its axis is not pulled
    // to 0), the readout names them; the file keeps their stored values unless the export leaves them empty.
    void ErrorReadings()
    {
        mSim->UpdateState([](tSimTesmoState &pState) {
            tSimTesmoLog &log = pState.Logs[0];
            log.Records = Record(0x10, 0) + Record(0x20, 21.5f) + Record(0x40, 1.0f) + Record(0xC0, 0.0f) +
                          Record(0x40, 1.5f);
            log.ValueCount = 5;
        });
        Download(0);
        auto *model = Child<QTableView>("lvwLogValues")->model();
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->index(0, 2).data().toString(), QString("1,0000"));
        QCOMPARE(model->index(1, 2).data().toString(), QString("Fehler"));
        QCOMPARE(model->index(2, 2).data().toString(), QString("1,5000"));

        auto *chart = Child<tLogChart>("chtLogValues");
        Child<QTabWidget>("tabLogValues")->setCurrentIndex(1);
        chart->grab();
        QVERIFY2(chart->PressureLow() > 0.9, qPrintable(QString::number(chart->PressureLow())));
        const QRect plot = chart->PlotRect();
        const int middle = plot.left() + plot.width() / 2;
        QCOMPARE(chart->RowAt(middle), 1);
        QVERIFY2(chart->ReadoutAt(middle).contains("Fehler"), qPrintable(chart->ReadoutAt(middle)));
        QVERIFY(!chart->ReadoutAt(middle).contains("0,0000"));

        tCsvExportSettings settings = tCsvExportSettings::Defaults(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(tCsvWriter::Bytes(mPage->LogValueLists(), settings).contains("00:00:01.000;0,00000;21,50000;\r\n"));
        settings.EmptyErrorReadings = true;
        const QByteArray empty = tCsvWriter::Bytes(mPage->LogValueLists(), settings);
        QVERIFY2(empty.contains("00:00:01.000;;21,50000;\r\n"), empty.constData());
        QVERIFY(empty.contains("00:00:02.000;1,50000;21,50000;\r\n"));

        // The choice is the settings dialog's, off unless ticked.
        TfrmExportSettings dialog;
        QVERIFY(!dialog.Settings().EmptyErrorReadings);
        dialog.findChild<QCheckBox *>("chkEmptyErrorReadings")->setChecked(true);
        QVERIFY(dialog.Settings().EmptyErrorReadings);
    }

    // The value column and the chart are captioned by what the log measured; the file keeps its captions.
    void CaptionsByMeasurand_data()
    {
        QTest::addColumn<int>("measurand");
        QTest::addColumn<QString>("name");
        QTest::newRow("pressure") << 1 << "Druck";
        QTest::newRow("SF6 density") << 6 << "SF6-Dichte";
        QTest::newRow("SF6 pressure abs") << 8 << "SF6-Druck";
        QTest::newRow("SF6 pressure g") << 9 << "SF6-Druck";
    }
    void CaptionsByMeasurand()
    {
        QFETCH(int, measurand);
        QFETCH(QString, name);
        mSim->UpdateState([&](tSimTesmoState &pState) { pState.Logs[0].Measurand = std::uint8_t(measurand); });
        Download(0);
        auto *model = Child<QTableView>("lvwLogValues")->model();
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), name + "\nbar");
        auto *chart = Child<tLogChart>("chtLogValues");
        QCOMPARE(chart->PressureCaption(), name + " / bar");
        QVERIFY(tCsvWriter::Bytes(mPage->LogValueLists(), tCsvExportSettings::Defaults())
                    .startsWith("Timestamp;Pressure / bar;"));
    }

    // Opening the log choice reads the listed logs' headers, once per page reading, and shows number, name and
    // size; the page reading itself asks nothing more of the instrument.
    void LogChoiceShowsDetails()
    {
        auto *choice = Child<QComboBox>("cmbLogSelection");
        QCOMPARE(choice->itemText(0), QString("1"));
        choice->showPopup();
        choice->hidePopup();
        QCOMPARE(Commands(), (QList<QByteArray>{"LOG.INFO;001", "LOG.INFO;002", "LOG.INFO;003"}));
        QCOMPARE(choice->itemText(0), QString("1 · KESSEL 1 · 02.06.2025 08:00 · 6 Datensätze"));
        QCOMPARE(choice->itemText(1), QString("2 · LANG · 03.06.2025 09:00 · 2.000 Datensätze"));
        QVERIFY(mPage->isEnabled());
        mSim->ClearReceivedCommands();
        choice->showPopup();
        choice->hidePopup();
        QVERIFY(Commands().isEmpty());
        // Choosing an entry downloads its log as before.
        Download(1);
        QCOMPARE(mPage->ShownLogNumber(), 2);

        // After a page reading the headers are read again (logs may have changed); a header that cannot be read
        // leaves the bare numbers and stops the reading.
        mPage->ReadLoggerPage();
        QCOMPARE(choice->itemText(0), QString("1"));
        QCOMPARE(choice->currentIndex(), 1);
        mSim->ClearReceivedCommands();
        mSim->Refuse("LOG.INFO;002");
        choice->showPopup();
        choice->hidePopup();
        mSim->ClearRefusals();
        QCOMPARE(choice->itemText(0), QString("1 · KESSEL 1 · 02.06.2025 08:00 · 6 Datensätze"));
        QCOMPARE(choice->itemText(1), QString("2"));
        QVERIFY(!Commands().contains("LOG.INFO;003"));
        QVERIFY(mPage->isEnabled());
    }

    void ProposedFileName_data()
    {
        QTest::addColumn<QString>("instrument");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("log");
        QTest::addColumn<QString>("name");
        const double start = QDateTimeToDateTime(QDateTime(QDate(2026, 3, 4), QTime(8, 15)));
        QTest::newRow("Vorla") << "RXD-700-M" << "70001234" << start << 3 << "RXD-700-M_70001234_Log3_2026-03-04";
        QTest::newRow("no start") << "HTM4100" << "123" << 0.0 << 3 << "HTM4100_123_Log3";
        QTest::newRow("unsafe characters") << "HTM4400" << QString("12/3:4 \\x") << start << 3
                                           << "HTM4400_12_3_4__x_Log3_2026-03-04";
        QTest::newRow("no serial") << "HTM4400" << "" << 0.0 << 3 << "HTM4400_Log3";
        QTest::newRow("leading dot") << "HTM4400" << "..x" << 0.0 << 3 << "HTM4400_x_Log3";
        // A recording of the live values has no log number.
        QTest::newRow("recording") << "HTM4400" << "44001234" << start << 0 << "HTM4400_44001234_Aufzeichnung_2026-03-04";
    }
    void ProposedFileName()
    {
        QFETCH(QString, instrument);
        QFETCH(QString, serial);
        QFETCH(double, start);
        QFETCH(int, log);
        QFETCH(QString, name);
        QCOMPARE(ProposedLogFileName(instrument, serial, log, start), name);
        // The other files the program proposes follow the same pattern: what they hold after the log's name, or in
        // its place.
        if (log == 3 && start > 0)
            QCOMPARE(::ProposedFileName(instrument, serial, QStringLiteral("Profil"), QDate(2026, 12, 14)),
                     name.section(QStringLiteral("_Log3_"), 0, 0) + QStringLiteral("_Profil_2026-12-14"));
    }

    // The chart's right button pans and opens no menu of the window around it; the time axis has more than its
    // two ends labelled at the chart's least size; the temperature is drawn over the pressure.
    void ChartPansWithTheRightButton()
    {
        Download(1);
        QWidget around;
        around.setContextMenuPolicy(Qt::CustomContextMenu);
        QSignalSpy menu(&around, &QWidget::customContextMenuRequested);
        auto *chart = new tLogChart(&around);
        chart->SetLists(&mPage->LogValueLists(), "Druck / bar", "Temperatur / °C");
        chart->resize(chart->minimumSizeHint());
        around.resize(chart->size());
        around.show();
        QVERIFY(QTest::qWaitForWindowExposed(&around));
        chart->grab();
        QVERIFY2(chart->TimeLabels() >= 3, qPrintable(QString::number(chart->TimeLabels())));
        chart->ZoomTo(100, 300);
        chart->grab();
        const QRect plot = chart->PlotRect();
        const int y = plot.center().y();
        QTest::mousePress(chart, Qt::RightButton, Qt::NoModifier, QPoint(plot.center().x(), y));
        // The menu request X11 sends at the press (the offscreen platform does not).
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(plot.center().x(), y),
                                  chart->mapToGlobal(QPoint(plot.center().x(), y)));
        QApplication::sendEvent(chart, &request);
        QTest::mouseMove(chart, QPoint(plot.center().x() - plot.width() / 4, y));
        QTest::mouseRelease(chart, Qt::RightButton, Qt::NoModifier, QPoint(plot.center().x() - plot.width() / 4, y));
        QVERIFY(menu.isEmpty());
        QVERIFY2(chart->ViewFirst() > 120, qPrintable(QString::number(chart->ViewFirst())));
    }

    // The list's columns take what their texts need: at the page's usual size the whole time and value are seen
    // without sideways scrolling; maximised, the values stay near their time instead of at the far right.
    void ColumnsKeepTogether()
    {
        Download(1);
        auto *list = Child<QTableView>("lvwLogValues");
        const auto *model = list->model();
        mPage->layout()->activate();
        for (int column = 1; column <= 3; ++column)
            QVERIFY(list->columnWidth(column) >=
                    list->fontMetrics().horizontalAdvance(model->index(0, column).data().toString()));
        QVERIFY(!list->horizontalScrollBar()->isVisible());

        mPage->resize(1900, 1000);
        mPage->layout()->activate();
        const int width = list->viewport()->width();
        QVERIFY2(list->columnViewportPosition(3) + list->columnWidth(3) < width * 2 / 3,
                 qPrintable(QStringLiteral("%1 + %2 of %3").arg(list->columnViewportPosition(3))
                                .arg(list->columnWidth(3)).arg(width)));
    }

    void DownloadOfTooFewRecords()
    {
        QString message;
        OnNextModal([&](QWidget *pBox) { message = AnswerMessageBox(pBox, QMessageBox::AcceptRole); });
        Download(2);
        QVERIFY2(message.startsWith("Fehler beim Auslesen der Log-Werte\n"), qPrintable(message));
        QCOMPARE(Child<QTableView>("lvwLogValues")->model()->rowCount(), 0);
        QVERIFY(!Exportable());
        QVERIFY(mPage->isEnabled());
    }

    // A download that fails shows what happened, keeps none of its values and nothing of the log shown before,
    // and leaves nothing to export. A log whose header cannot be read is not downloaded at all: its values would
    // carry the unit, interval and date of the log before.
    void FailedDownloadShowsNoValues_data()
    {
        QTest::addColumn<int>("fault"); // 0 header silent, 1 link gone after 5000 bytes, 2 values stop after 5000
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("valuesAsked");
        QTest::newRow("header time-out") << 0 << "Fehler beim Auslesen des Log-Headers\n" << false;
        QTest::newRow("link lost") << 1 << "Fehler beim Auslesen der Log-Werte\nVerbindung zum Gerät unterbrochen nach "
                                   << true;
        QTest::newRow("values time-out")
            << 2 << "Fehler beim Auslesen der Log-Werte\nZeitüberschreitung: das Gerät hat nach " << true;
    }

    void FailedDownloadShowsNoValues()
    {
        QFETCH(int, fault);
        QFETCH(QString, message);
        QFETCH(bool, valuesAsked);
        Download(0); // log 1: bar, 1 s
        QCOMPARE(Rows(), 3);
        mSim->ClearReceivedCommands();
        if (fault == 0)
            mSim->InjectFault(tSimTesmoFaults::Silence().For("LOG.INFO;"));
        else if (fault == 1)
            mSim->InjectFault(tSimTesmoFaults::VanishAfter(5000).For("LOG.READ;"));
        else // silent for longer than the time-out after half of the values; the rest comes late
            mSim->InjectFault(tSimTesmoFaults::Split(5000, 6000).For("LOG.READ;"));
        const QStringList boxes = Boxes([&] { Download(1); });
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().startsWith(message), qPrintable(boxes.first()));
        QCOMPARE(Commands().contains("LOG.READ;002"), valuesAsked);
        if (fault > 0) {
            // How far it got: 1000 of 2000 values (the line may drop the last bytes before the hang-up is seen).
            const QRegularExpressionMatch counts =
                QRegularExpression(QStringLiteral("nach ([0-9.]+) von ([0-9.]+) Werten")).match(boxes.first());
            QVERIFY2(counts.hasMatch(), qPrintable(boxes.first()));
            const int received = QString(counts.captured(1)).remove(u'.').toInt();
            QVERIFY2(received > 0 && received <= 1000, qPrintable(boxes.first()));
            QCOMPARE(counts.captured(2), QString("2.000"));
        }
        QCOMPARE(Rows(), 0);
        QCOMPARE(mPage->LogValueLists().RowCount(), 0);
        QCOMPARE(mPage->ShownLogNumber(), 0);
        QVERIFY(Child<tLogChart>("chtLogValues")->IsEmpty());
        QVERIFY(!Exportable());
        QVERIFY(mPage->isEnabled());
        if (fault == 0) // nothing of log 1 is shown as log 2's
            QVERIFY(Child<QLineEdit>("edtLogHeaderPresUnit")->text().isEmpty());
        mSim->ClearFaults();
        if (mSim->Vanished())
            RestartSim();
        // The next command gets its own answer (after a time-out the late rest of the values is let through).
        QCOMPARE(mTesmo->GetLogCount(), 3);
    }

    // Deleting the shown log clears header, list and chart; deleting another one leaves them.
    void DeleteClearsTheShownLog_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("last log shown, delete last") << 2 << "btnDeleteLastLog" << true;
        QTest::newRow("first log shown, delete last") << 0 << "btnDeleteLastLog" << false;
        QTest::newRow("first log shown, delete all") << 0 << "btnDeleteAllLogs" << true;
    }

    void DeleteClearsTheShownLog()
    {
        QFETCH(int, shown);
        QFETCH(QString, button);
        QFETCH(bool, cleared);
        // The third log, fully readable this time.
        mSim->UpdateState([](tSimTesmoState &pState) { pState.Logs[2] = SmallLog("KESSEL 3"); });
        Download(shown);
        QCOMPARE(Rows(), 3);
        const QStringList boxes =
            Boxes([&] { QTest::mouseClick(Child<QToolButton>(button.toLatin1().constData()), Qt::LeftButton); });
        QCOMPARE(boxes.size(), 1); // the question, no error
        QCOMPARE(Rows(), cleared ? 0 : 3);
        QCOMPARE(Child<tLogChart>("chtLogValues")->IsEmpty(), cleared);
        QCOMPARE(Child<QLineEdit>("edtLogHeaderName")->text().isEmpty(), cleared);
        QCOMPARE(Exportable(), !cleared);
        // An empty date field reads empty, not as the zero date.
        if (cleared)
            QVERIFY(Child<QDateTimeEdit>("dtpLogHeaderCalDate")->text().trimmed().isEmpty());
        QCOMPARE(Child<QComboBox>("cmbLogSelection")->currentText(), cleared ? QString() : QString("1"));
    }

    // "Abbrechen" stops a running transfer at its next progress report; the log shown before stays, and the next
    // command gets its own answer although the instrument was still sending the rest of the log.
    void CancelKeepsThePreviousLog()
    {
        // About the room the page has in the configuration window at its least size.
        mPage->resize(760, 540);
        Download(0);
        QCOMPARE(Rows(), 3);
        auto *tabs = Child<QTabWidget>("tabLogValues");
        const int tabsTop = tabs->mapTo(mPage.get(), QPoint()).y();
        auto *cancel = Child<QPushButton>("btnCancelLogDownload");
        QVERIFY(!cancel->isVisible());
        // 10,000 bytes in pieces of 500, 30 ms apart: the rest is still on its way when the cancel takes effect.
        mSim->InjectFault(tSimTesmoFaults::Split(500, 30).For("LOG.READ;"));
        int topDuring = -1;
        bool cancelShown = false;
        connect(Child<QProgressBar>("pgbLogDownloadStatus"), &QProgressBar::valueChanged, cancel, [&](int pValue) {
            if (topDuring >= 0 || pValue == 0) // 0: the bar is reset before the transfer starts
                return;
            topDuring = tabs->mapTo(mPage.get(), QPoint()).y();
            cancelShown = cancel->isVisible() && cancel->isEnabled();
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        const QStringList boxes = Boxes([&] { Download(1); });
        QVERIFY(boxes.isEmpty());
        QVERIFY(cancelShown);
        QCOMPARE(topDuring, tabsTop); // the progress row keeps its place
        QVERIFY(mLayer->AbandonedBytes() > 0);

        QCOMPARE(Rows(), 3);
        QCOMPARE(mPage->ShownLogNumber(), 1);
        QCOMPARE(Child<QComboBox>("cmbLogSelection")->currentText(), QString("1"));
        QCOMPARE(Child<QLineEdit>("edtLogHeaderName")->text(), QString("KESSEL 1"));
        QVERIFY(Exportable());
        QVERIFY(!cancel->isVisible());
        auto *message = Child<QLabel>("lblLogDownloadMessage");
        QVERIFY2(message->text().contains("abgebrochen"), qPrintable(message->text()));
        // The whole message is seen, not cut at the row's end.
        mPage->layout()->activate();
        const QRect needed = message->fontMetrics().boundingRect(QRect(0, 0, message->width(), 10000),
                                                                 Qt::TextWordWrap, message->text());
        QVERIFY2(message->width() > 0 && needed.width() <= message->width() && needed.height() <= message->height(),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(needed.width()).arg(needed.height())
                                .arg(message->width()).arg(message->height())));

        // The next commands: their own answers, the old transfer let through first.
        QCOMPARE(mTesmo->GetLogCount(), 3);
        QCOMPARE(mLayer->AbandonedBytes(), 0u);
        mSim->ClearReceivedCommands();
        Download(1);
        QCOMPARE(Rows(), 1799);
        QCOMPARE(mPage->ShownLogNumber(), 2);
    }

    // The list counts the hours of a Tesmo log on past a day; the file does so only when asked to.
    void HoursPastADay()
    {
        mSim->UpdateState([](tSimTesmoState &pState) {
            // A header without a date (stored as zeros): its rows count from the log's start.
            pState.Logs.append(tSimTesmoLog::Generated(QDateTime(), 20000, 10, "50H"));
        });
        mPage->ReadLoggerPage();
        Download(3);
        auto *model = Child<QTableView>("lvwLogValues")->model();
        QCOMPARE(model->rowCount(), 17999);
        QCOMPARE(model->index(8639, 1).data().toString(), QString("23:59:50.000"));
        QCOMPARE(model->index(8640, 1).data().toString(), QString("24:00:00.000"));
        QCOMPARE(model->index(17998, 1).data().toString(), QString("49:59:40.000"));

        tCsvExportSettings settings = tCsvExportSettings::Defaults(QLocale(QLocale::German, QLocale::Germany));
        const QStringList plain = tCsvWriter::Lines(mPage->LogValueLists(), settings);
        QVERIFY2(plain.last().startsWith("01:59:40.000;"), qPrintable(plain.last()));
        settings.ElapsedHours = true;
        const QStringList elapsed = tCsvWriter::Lines(mPage->LogValueLists(), settings);
        QVERIFY2(elapsed.last().startsWith("49:59:40.000;"), qPrintable(elapsed.last()));
        QCOMPARE(elapsed[8641].left(13), QString("24:00:00.000;"));
        QCOMPARE(elapsed.first(), plain.first());
    }

    // The chart: wheel, dragged range, double-click, and the readout under the pointer.
    void ChartZoomsAndReads()
    {
        Download(1);
        Child<QTabWidget>("tabLogValues")->setCurrentIndex(1);
        auto *chart = Child<tLogChart>("chtLogValues");
        chart->grab();
        const QRect plot = chart->PlotRect();
        QVERIFY(plot.width() > 100);
        QVERIFY(!chart->IsZoomed());

        QWheelEvent wheel(QPointF(plot.center()), chart->mapToGlobal(QPointF(plot.center())), QPoint(), QPoint(0, 240),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(chart, &wheel);
        QVERIFY(chart->IsZoomed());
        QVERIFY(chart->ViewLast() - chart->ViewFirst() < 1799 * 0.7);
        QVERIFY(chart->ViewFirst() < 900 && chart->ViewLast() > 900); // around the pointer

        QTest::mouseDClick(chart, Qt::LeftButton, Qt::NoModifier, plot.center());
        QVERIFY(!chart->IsZoomed());

        // The left quarter dragged: that range fills the chart.
        const int y = plot.center().y();
        QTest::mousePress(chart, Qt::LeftButton, Qt::NoModifier, QPoint(plot.left(), y));
        QTest::mouseMove(chart, QPoint(plot.left() + plot.width() / 4, y));
        QTest::mouseRelease(chart, Qt::LeftButton, Qt::NoModifier, QPoint(plot.left() + plot.width() / 4, y));
        QVERIFY(chart->IsZoomed());
        QVERIFY(qAbs(chart->ViewFirst()) < 1.0);
        QVERIFY(qAbs(chart->ViewLast() - 1799 / 4.0) < 1799 / 100.0);
        chart->grab();
        QVERIFY(chart->DrawnColumns() > 50);

        // The readout names the row under the pointer: its time, pressure and temperature.
        const int x = chart->PlotRect().center().x();
        const qsizetype row = chart->RowAt(x);
        QVERIFY(row > 0 && row < 1799 / 4);
        const QString readout = chart->ReadoutAt(x);
        const auto *model = Child<QTableView>("lvwLogValues")->model();
        for (int column = 1; column <= 3; ++column)
            QVERIFY2(readout.contains(model->index(int(row), column).data().toString()), qPrintable(readout));
    }

    // The export runs beside the window: its progress reaches the page while ExportCsv runs, the page's controls
    // are locked meanwhile and free afterwards; a failure comes back as the message.
    void ExportWithProgress()
    {
        Download(1);
        QTemporaryDir folder;
        const QString fileName = folder.filePath("Log 2.csv");
        QSignalSpy busy(mPage.get(), &TfrmLoggerPage::BusyChanged);
        QList<int> percents;
        bool locked = true;
        connect(mPage.get(), &TfrmLoggerPage::ExportProgress, this, [&](int pPercent) {
            locked = locked && !Child<QWidget>("cmbLogSelection")->isEnabled() &&
                     !Child<QWidget>("btnCSVExport")->isEnabled();
            percents.append(pPercent);
        });
        QString error;
        const tCsvExportSettings settings = tCsvExportSettings::Defaults();
        QVERIFY2(mPage->ExportCsv(fileName, settings, error), qPrintable(error));
        QCOMPARE(percents.value(percents.size() - 1), 100);
        QVERIFY(locked);
        QCOMPARE(busy.size(), 2);
        QVERIFY(mPage->isEnabled());
        QVERIFY(!Child<QWidget>("pgbLogDownloadStatus")->isVisible());
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), tCsvWriter::Bytes(mPage->LogValueLists(), settings));

        QVERIFY(!mPage->ExportCsv(folder.filePath("no such folder/Log 2.csv"), settings, error));
        // In the window's language, like the rest of the page.
        QVERIFY2(error.contains("no such folder") && error.startsWith(QStringLiteral("Die Datei")) &&
                     error.contains(QStringLiteral("existiert nicht")),
                 qPrintable(error));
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
        // Instrument, serial number and log number (a Tesmo log stores no start date).
        const QString serial = mPage->LogHeader().Serial;
        QVERIFY(!serial.isEmpty());
        QVERIFY2(proposed.endsWith(QStringLiteral("/HTM4100_%1_Log1_2025-06-02.csv").arg(serial)), qPrintable(proposed));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), cExpectedCsv);
        file.close();
        // The status line tells where the file went.
        const QString outcome = Child<QLabel>("lblLogDownloadMessage")->text().remove(QChar(0x200B));
        QVERIFY2(outcome.contains(QDir::toNativeSeparators(fileName)), qPrintable(outcome));
        QVERIFY(Child<QLabel>("lblLogDownloadMessage")->isVisible());
        QCOMPARE(Child<QToolButton>("btnCSVExport")->text(), QString("Export …"));
        QVERIFY(!Child<QToolButton>("btnCSVExport")->icon().isNull());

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
