// The software update as the user meets it: the notice of the start window and the download dialog, against a
// real HTTPS server on 127.0.0.1 whose certificate only these tests trust.
#include "tests/support/TestPaths.h"
#include "tests/support/UpdateFiles.h"
#include "app/FrmStart.h"
#include "services/DataDownload.h"
#include "services/FileDownload.h"
#include "tests/ui/ModalHelper.h"
#include "ui/update/FrmFileDownload.h"
#include "ui/common/Language.h"
#include "ui/common/Resources.h"
#include "tests/support/ChildProcess.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

// Stands in for the file manager: records the folders the program asks to open.
class tOpenedUrls : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> Urls;

public slots:
    void Open(const QUrl &pUrl) { Urls << pUrl; }
};

namespace {

// Runs pAction on the next modal window, like OnNextModal, but only while pOwner lives: a message box that is
// not expected and does not come leaves no watch behind for the next test.
void OnNextModalWhile(QObject *pOwner, std::function<void(QWidget *)> pAction,
                      QWidget *pCurrent = QApplication::activeModalWidget())
{
    auto *timer = new QTimer(pOwner);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, pAction, pCurrent] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == pCurrent || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        pAction(modal);
    });
    timer->start();
}

// What the download dialog showed at one received block.
struct tShown
{
    int Value;
    int Maximum;
    QString FileStatus;
    QString Description;
    qint64 Received;
};

// The outcome of one DownloadNewVersion as the user saw it.
struct tRun
{
    QString Caption;           // of the download dialog
    QList<tShown> Shown;       // at every received block
    QString Message;           // of the message box afterwards, empty without one
    bool DialogGoneAtMessage = false;
    bool TimedOut = false;     // the test had to close a dialog that did not end by itself
};

}  // namespace

class TestUpdateUi : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mRoot;
    QString mWww;
    QProcess mServer;
    int mGoodPort = 0;
    int mUntrustedPort = 0;
    int mClosedPort = 0;
    QList<QSslCertificate> mTrusted;
    tOpenedUrls mOpened;
    const QString cOwnVersion = QStringLiteral("2.3.1.15");

    bool MakeCertificate(const QString &pName)
    {
        const QString base = mRoot.path() + u'/' + pName;
        QProcess openssl;
        openssl.setStandardOutputFile(QProcess::nullDevice());
        openssl.setStandardErrorFile(QProcess::nullDevice());
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days",
                       "2", "-subj", "/CN=" + pName, "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                       base + ".key", "-out", base + ".pem"});
        return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit
               && openssl.exitCode() == 0;
    }

    enum tServer { Good, Untrusted, Closed };

    tUpdateConnection Connection(const QString &pMode, tServer pServer = Good, int pTimeoutMs = 5000) const
    {
        const int port = pServer == Good ? mGoodPort : pServer == Untrusted ? mUntrustedPort : mClosedPort;
        tUpdateConnection connection(cOwnVersion);
        connection.SetBaseUrl(QUrl(QStringLiteral("https://127.0.0.1:%1/%2").arg(port).arg(pMode)));
        connection.SetTrustedCertificates(mTrusted);
        connection.SetTimeoutMs(pTimeoutMs);
        return connection;
    }

    void SetVersionFile(const QByteArray &pContent) { WriteFile(mWww + QStringLiteral("/velk-qvt/version.txt"), pContent); }
    QString ServedArchive() const { return mWww + QStringLiteral("/velk-qvt/setup.zip"); }

    // Runs the whole download of a new version as the start window's icon does, and watches the dialog and the
    // message box that follows.
    tRun Download(const tUpdateConnection &pConnection, std::function<void(QDialog *, qint64)> pOnBlock = nullptr)
    {
        tRun run;
        QPointer<QDialog> dialog;
        QObject watch;
        OnNextModalWhile(&watch, [&](QWidget *pModal) {
            dialog = qobject_cast<TfrmFileDownload *>(pModal);
            if (!dialog)
                return;
            run.Caption = dialog->windowTitle();
            auto *bar = dialog->findChild<QProgressBar *>(QStringLiteral("pgbStatus"));
            auto *status = dialog->findChild<QLabel *>(QStringLiteral("lblFileStatus"));
            auto *description = dialog->findChild<QLabel *>(QStringLiteral("lblDescription"));
            // Connected after the dialog's own handler: sees what the dialog shows for this block.
            connect(dialog->findChild<tFileDownload *>(), &tFileDownload::Progress, dialog,
                    [&, bar, status, description](qint64 pReceived, qint64) {
                        run.Shown.append({bar->value(), bar->maximum(), status->text(), description->text(), pReceived});
                        if (pOnBlock)
                            pOnBlock(dialog, pReceived);
                    });
            QTimer::singleShot(20000, dialog, [&] {
                run.TimedOut = true;
                dialog->close();
            });
            OnNextModalWhile(
                &watch,
                [&](QWidget *pBox) {
                    run.DialogGoneAtMessage = dialog.isNull() || !dialog->isVisible();
                    run.Message = AnswerMessageBox(pBox, QMessageBox::AcceptRole);
                },
                pModal);
        });
        tDataDownload update(pConnection);
        TfrmFileDownload::DownloadNewVersion(update, nullptr);
        return run;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mRoot.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("openssl and python3 are needed for the local HTTPS server");
        // The work folder lies in the temporary folder: both in the test's own folder.
        qputenv("TMPDIR", (mRoot.path() + QStringLiteral("/tmp")).toUtf8());
        qputenv("HOME", (mRoot.path() + QStringLiteral("/home")).toUtf8());
        QVERIFY(QDir().mkpath(mRoot.path() + QStringLiteral("/tmp")));
        QVERIFY(QDir().mkpath(mRoot.path() + QStringLiteral("/home")));
        QCOMPARE(tDataDownload::WorkFolder(), mRoot.path() + QStringLiteral("/tmp/VELK-QVT/"));
        mWww = mRoot.path() + QStringLiteral("/www");
        QVERIFY(QDir().mkpath(mWww + QStringLiteral("/velk-qvt")));

        QVERIFY(MakeCertificate(QStringLiteral("good")));
        QVERIFY(MakeCertificate(QStringLiteral("untrusted")));
        mTrusted = QSslCertificate::fromPath(mRoot.path() + QStringLiteral("/good.pem"));
        QCOMPARE(mTrusted.size(), 1);

        QStringList arguments{VelkTestPath(UPDATE_SERVER_SCRIPT), QStringLiteral("--root"), mWww};
        for (const char *name : {"good", "untrusted"}) {
            const QString base = mRoot.path() + u'/' + QLatin1String(name);
            arguments << QStringLiteral("--listen") << base + QStringLiteral(".pem:") + base + QStringLiteral(".key");
        }
        mServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        TestChildren::EndWithTest(mServer);
        mServer.start(QStringLiteral("python3"), arguments);
        QVERIFY(mServer.waitForStarted(5000));
        QList<int> ports;
        while (ports.size() < 3) {
            if (!mServer.canReadLine())
                QVERIFY2(mServer.waitForReadyRead(10000), "the HTTPS server did not start");
            while (mServer.canReadLine())
                ports << mServer.readLine().trimmed().toInt();
        }
        mGoodPort = ports[0];
        mUntrustedPort = ports[1];
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        mClosedPort = probe.serverPort(); // nobody listens there once the probe closes

        QDesktopServices::setUrlHandler(QStringLiteral("file"), &mOpened, "Open");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        mServer.closeWriteChannel();
        if (!mServer.waitForFinished(3000))
            mServer.kill();
    }

    void init()
    {
        tLanguage::SetLanguage(QStringLiteral("de"), false);
        mOpened.Urls.clear();
    }

    // --- the notice of the start window ---------------------------------------------------------------------

    // The window does not wait for the server: it is on screen while the check still runs, and the notice with
    // its icon appears when the answer arrives; it follows a change of language.
    void noticeAppearsWhenTheAnswerArrives()
    {
        SetVersionFile("v=2.3.1.16\r\n");
        TfrmStart window;
        window.SetUpdateConnection(Connection(QStringLiteral("ok")));
        window.show();
        QVERIFY(window.DataDownload());
        QVERIFY(window.DataDownload()->Checking());
        QVERIFY(window.UpdateNoticeText().isEmpty());
        QVERIFY(!window.UpdateIconVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTRY_VERIFY(window.UpdateIconVisible());
        QCOMPARE(window.UpdateNoticeText(), QStringLiteral("      Neue Version 2.3.1 verfügbar"));
        auto *icon = window.findChild<QLabel *>(QStringLiteral("imgDownload"));
        QCOMPARE(icon->toolTip(), QStringLiteral("Hier klicken, um das Update herunterzuladen"));
        // The icon lies over the room the six blanks leave at the start of the notice.
        auto *notice = window.findChild<QLabel *>(QStringLiteral("lblUpdateInfo"));
        QCOMPARE(icon->parentWidget(), notice);
        QVERIFY(icon->geometry().right() < notice->fontMetrics().horizontalAdvance(QStringLiteral("      ")) + 4);

        tLanguage::SetLanguage(QStringLiteral("en"), false);
        QTRY_COMPARE(window.UpdateNoticeText(), QStringLiteral("      New version 2.3.1 available"));
        QCOMPARE(icon->toolTip(), QStringLiteral("Click here to download the update"));
        QVERIFY(window.UpdateIconVisible());
    }

    void noNotice_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("server");
        QTest::addColumn<QByteArray>("versionFile");
        QTest::addColumn<int>("timeoutMs");
        QTest::newRow("same version, V= in capitals") << "ok" << int(Good) << QByteArray("V=2.3.1.15\r\n") << 5000;
        QTest::newRow("status 404") << "404" << int(Good) << QByteArray("v=2.3.1.16") << 5000;
        QTest::newRow("unreachable") << "ok" << int(Closed) << QByteArray("v=2.3.1.16") << 5000;
        QTest::newRow("server never answers") << "silent" << int(Good) << QByteArray("v=2.3.1.16") << 500;
        QTest::newRow("untrusted certificate") << "ok" << int(Untrusted) << QByteArray("v=2.3.1.16") << 5000;
    }
    void noNotice()
    {
        QFETCH(QString, mode);
        QFETCH(int, server);
        QFETCH(QByteArray, versionFile);
        QFETCH(int, timeoutMs);
        SetVersionFile(versionFile);
        TfrmStart window;
        window.SetUpdateConnection(Connection(mode, tServer(server), timeoutMs));
        QElapsedTimer timer;
        timer.start();
        window.show();
        // On screen before the server has said anything (a machine busy with other work gets some leeway).
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(window.isVisible());
        QVERIFY(window.DataDownload()->Checking());
        QSignalSpy checked(window.DataDownload(), &tDataDownload::VersionChecked);
        QVERIFY(checked.wait(10000));
        QVERIFY(window.DataDownload()->VersionUpToDate());
        QVERIFY(window.UpdateNoticeText().isEmpty());
        QVERIFY(!window.UpdateIconVisible());
    }

    // --- the download -----------------------------------------------------------------------------------------

    // A click on the icon downloads the archive, unpacks it into the emptied work folder, deletes it and opens the
    // folder in the file manager.
    void downloadFromTheNotice()
    {
        SetVersionFile("v=2.3.1.16");
        const QByteArray setup = RandomBytes(100 * 1024);
        QVERIFY(MakeZip(ServedArchive(), {{"setup.sh", setup}, {"docs/readme.txt", "read me"}}));
        const QString work = tDataDownload::WorkFolder();
        WriteFile(work + QStringLiteral("old.txt"), "from the last download");
        WriteFile(work + QStringLiteral("keep/inside.txt"), "sub-folders stay");

        TfrmStart window;
        window.SetUpdateConnection(Connection(QStringLiteral("ok")));
        window.show();
        QTRY_VERIFY(window.UpdateIconVisible());
        QString caption;
        QString message;
        QObject watch;
        OnNextModalWhile(&watch, [&](QWidget *pModal) {
            caption = pModal->windowTitle();
            OnNextModalWhile(
                &watch, [&](QWidget *pBox) { message = AnswerMessageBox(pBox, QMessageBox::AcceptRole); }, pModal);
        });
        // A double click: the second click comes while the first download runs and starts none.
        QTest::mouseClick(window.findChild<QLabel *>(QStringLiteral("imgDownload")), Qt::LeftButton);
        QTest::mouseClick(window.findChild<QLabel *>(QStringLiteral("imgDownload")), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(mOpened.Urls.size(), 1, 20000);
        QCOMPARE(caption, QStringLiteral("Download"));
        QCOMPARE(mOpened.Urls.first(), QUrl::fromLocalFile(work));
        QCOMPARE(ReadFile(work + QStringLiteral("setup.sh")), setup);
        QCOMPARE(ReadFile(work + QStringLiteral("docs/readme.txt")), QByteArray("read me"));
        QVERIFY(!QFileInfo::exists(tDataDownload::ArchivePath()));
        QVERIFY(!QFileInfo::exists(work + QStringLiteral("old.txt")));
        QVERIFY(QFileInfo::exists(work + QStringLiteral("keep/inside.txt")));
        QVERIFY2(message.isEmpty(), qPrintable(message));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Percent and sizes when the server announces the size, a running bar and a plain byte count when not; in the
    // language chosen.
    void progress_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("language");
        QTest::newRow("size announced, German") << "slow" << 12 * 1024 << "de";
        QTest::newRow("size announced, English") << "slow" << 6 * 1024 << "en";
        QTest::newRow("no size") << "nolength" << 1024 * 1024 << "de"; // 64 KiB every 20 ms
    }
    void progress()
    {
        QFETCH(QString, mode);
        QFETCH(int, size);
        QFETCH(QString, language);
        tLanguage::SetLanguage(language, false);
        QVERIFY(MakeZip(ServedArchive(), {{"setup.sh", RandomBytes(size)}}));
        const qint64 archiveSize = QFileInfo(ServedArchive()).size();

        const tRun run = Download(Connection(mode));
        QVERIFY(!run.TimedOut);
        QVERIFY2(run.Message.isEmpty(), qPrintable(run.Message));
        QCOMPARE(mOpened.Urls.size(), 1);
        // Progress comes at most every 100 ms, and once more at the end.
        QVERIFY(run.Shown.size() >= 2);
        QCOMPARE(run.Shown.last().Received, archiveSize);
        QCOMPARE(run.Shown.last().Description,
                 language == u"de" ? QStringLiteral("Datei wird heruntergeladen...")
                                   : QStringLiteral("Downloading file..."));
        if (mode == u"slow") {
            const QLocale locale = language == u"de" ? QLocale(QLocale::German) : QLocale(QLocale::English);
            int previous = 0;
            for (const tShown &shown : run.Shown) {
                QCOMPARE(shown.Maximum, 100);
                QCOMPARE(shown.Value, tFileDownload::Percent(shown.Received, archiveSize));
                QVERIFY(shown.Value >= previous);
                previous = shown.Value;
                QCOMPARE(shown.FileStatus, tFileDownload::SizeText(shown.Received, locale) + u'/'
                                               + tFileDownload::SizeText(archiveSize, locale));
            }
            QCOMPARE(run.Shown.last().Value, 100);
            QVERIFY(run.Shown.first().Value < 100);
            // "1,50 KiB" in German, "1.50 KiB" in English
            const QRegularExpression sizes(language == u"de" ? QStringLiteral("^\\d+,\\d\\d KiB/\\d+,\\d\\d KiB$")
                                                             : QStringLiteral("^\\d+\\.\\d\\d KiB/\\d+\\.\\d\\d KiB$"));
            QVERIFY2(sizes.match(run.Shown.last().FileStatus).hasMatch(), qPrintable(run.Shown.last().FileStatus));
        } else {
            // Until the end the size is unknown: a running bar and the bytes so far.
            const tShown &first = run.Shown.first();
            QCOMPARE(first.Maximum, 0);
            QCOMPARE(first.FileStatus, QString::number(first.Received));
        }
    }

    // The archive is unpacked in the dialog on a thread of its own: the window's thread goes on meanwhile and
    // shows the step.
    void unpackingKeepsTheDialogResponsive()
    {
        QVERIFY(MakeZip(ServedArchive(), {{"setup.sh", RandomBytes(8 << 20)}}));
        QStringList seen;
        QPointer<QDialog> watched;
        QTimer sampler;
        sampler.setInterval(2);
        connect(&sampler, &QTimer::timeout, this, [&] {
            if (!watched)
                return;
            const QString text = watched->findChild<QLabel *>(QStringLiteral("lblDescription"))->text();
            if (seen.isEmpty() || seen.last() != text)
                seen << text;
        });
        const tRun run = Download(Connection(QStringLiteral("ok")), [&](QDialog *pDialog, qint64) {
            watched = pDialog;
            sampler.start();
        });
        QVERIFY(!run.TimedOut);
        QVERIFY2(run.Message.isEmpty(), qPrintable(run.Message));
        QVERIFY2(seen.contains(QStringLiteral("Die neue Version wird entpackt...")), qPrintable(seen.join(u'|')));
        QCOMPARE(mOpened.Urls.size(), 1);
        QCOMPARE(QFileInfo(tDataDownload::WorkFolder() + QStringLiteral("setup.sh")).size(), qint64(8 << 20));
    }

    // A transfer that fails ends the dialog by itself and tells the user why; nothing is unpacked or opened.
    void failedTransferEndsTheDialog_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("server");
        QTest::addColumn<QString>("reason"); // empty: whatever the system says
        QTest::newRow("untrusted certificate") << "ok" << int(Untrusted) << "";
        QTest::newRow("nobody listening") << "ok" << int(Closed) << "";
        QTest::newRow("server never answers") << "silent" << int(Good)
                                              << "Der Server antwortet nicht (Zeitüberschreitung)";
    }
    void failedTransferEndsTheDialog()
    {
        QFETCH(QString, mode);
        QFETCH(int, server);
        QFETCH(QString, reason);
        QVERIFY(MakeZip(ServedArchive(), {{"setup.sh", "x"}}));
        const tRun run = Download(Connection(mode, tServer(server), 500));
        QVERIFY(!run.TimedOut);
        QCOMPARE(run.Caption, QStringLiteral("Download"));
        QVERIFY(run.DialogGoneAtMessage);
        QVERIFY2(run.Message.startsWith(QStringLiteral("Download fehlgeschlagen\n")), qPrintable(run.Message));
        QVERIFY(run.Message.size() > QStringLiteral("Download fehlgeschlagen\n").size()); // the reason
        if (!reason.isEmpty())
            QCOMPARE(run.Message.section(u'\n', 1), reason);
        QVERIFY(mOpened.Urls.isEmpty());
        QVERIFY(!QFileInfo::exists(tDataDownload::ArchivePath()));
    }

    // The close button and Esc abort the transfer at once.
    void userAborts_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close button") << false;
        QTest::newRow("Esc") << true;
    }
    void userAborts()
    {
        QFETCH(bool, escape);
        QVERIFY(MakeZip(ServedArchive(), {{"setup.sh", RandomBytes(200 * 1024)}})); // 10 s at the slow pace
        QElapsedTimer timer;
        timer.start();
        const tRun run = Download(Connection(QStringLiteral("slow")), [escape](QDialog *pDialog, qint64 pReceived) {
            if (pReceived <= 0 || !pDialog->isVisible())
                return;
            if (escape)
                QTest::keyClick(pDialog, Qt::Key_Escape);
            else
                pDialog->close();
        });
        QVERIFY(!run.TimedOut);
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(run.DialogGoneAtMessage);
        QCOMPARE(run.Message, QStringLiteral("Download fehlgeschlagen"));
        QVERIFY(mOpened.Urls.isEmpty());
        QVERIFY(!QFileInfo::exists(tDataDownload::ArchivePath()));
    }

    // An error page saved instead of the archive, or an archive with an entry that would leave the work folder:
    // unpacking fails, nothing lands outside the work folder, nothing is opened.
    void unpackingFails_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("entry");
        QTest::newRow("error page instead of the archive") << "404" << QByteArray();
        QTest::newRow("entry leaving the work folder") << "ok" << QByteArray("../evil.txt");
    }
    void unpackingFails()
    {
        QFETCH(QString, mode);
        QFETCH(QByteArray, entry);
        QVERIFY(MakeZip(ServedArchive(), {{"setup.sh", "x"}, {entry.isEmpty() ? "more.txt" : entry, "evil"}}));
        const tRun run = Download(Connection(mode));
        QVERIFY(!run.TimedOut);
        QVERIFY2(run.Message.startsWith(QStringLiteral("Entpacken der heruntergeladenen Datei fehlgeschlagen")),
                 qPrintable(run.Message));
        QVERIFY(mOpened.Urls.isEmpty());
        QVERIFY(!QFileInfo::exists(mRoot.path() + QStringLiteral("/tmp/evil.txt")));
        QVERIFY(!QFileInfo::exists(tDataDownload::WorkFolder() + QStringLiteral("setup.sh")));
    }

    // Without a source or a target nothing is shown and nothing succeeds.
    void executeNeedsSourceAndTarget()
    {
        TfrmFileDownload dialog(Connection(QStringLiteral("ok")));
        QVERIFY(!dialog.Success());
        QVERIFY(!dialog.Execute(QString(), tDataDownload::ArchivePath()));
        QVERIFY(!dialog.Execute(QStringLiteral("https://127.0.0.1:1/x"), QString()));
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.Success());
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InitResources();
    TestUpdateUi test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestUpdateUi.moc"
