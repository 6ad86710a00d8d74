#include "services/DataDownload.h"
#include "services/FileDownload.h"
#include "services/ZipUnpack.h"
#include "tests/support/TestPaths.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/UpdateFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class TestDataDownload : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir mRoot;
    QString mWww;
    QProcess mServer;
    int mGoodPort = 0;      // certificate for 127.0.0.1, trusted by the tests
    int mWrongHostPort = 0; // trusted certificate, but for another host name
    int mUntrustedPort = 0; // certificate for 127.0.0.1 nobody trusts
    int mClosedPort = 0;
    QList<QSslCertificate> mTrusted;
    const QString cOwnVersion = QStringLiteral("2.3.1.15");

    bool MakeCertificate(const QString &pName, const QString &pAltName)
    {
        const QString base = mRoot.path() + u'/' + pName;
        QProcess openssl;
        openssl.setStandardOutputFile(QProcess::nullDevice());
        openssl.setStandardErrorFile(QProcess::nullDevice());
        openssl.start(QStringLiteral("openssl"),
                                         {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                                          "-nodes", "-days", "2", "-subj", "/CN=" + pName, "-addext",
                                          "subjectAltName=" + pAltName, "-keyout", base + ".key", "-out",
                                          base + ".pem"});
        return openssl.waitForFinished(30000) && openssl.exitStatus() == QProcess::NormalExit
               && openssl.exitCode() == 0;
    }

    tUpdateConnection Connection(const QString &pMode, int pPort = 0, const QString &pOwn = QString()) const
    {
        tUpdateConnection connection(pOwn.isEmpty() ? cOwnVersion : pOwn);
        connection.SetBaseUrl(QUrl(QStringLiteral("https://127.0.0.1:%1/%2").arg(pPort ? pPort : mGoodPort).arg(pMode)));
        connection.SetTrustedCertificates(mTrusted);
        return connection;
    }

    void SetVersionFile(const QByteArray &pContent)
    {
        WriteFile(mWww + QStringLiteral("/velk-qvt/version.txt"), pContent);
    }

    // Runs one check to its end.
    static bool Check(tDataDownload &pDownload)
    {
        QSignalSpy checked(&pDownload, &tDataDownload::VersionChecked);
        pDownload.CheckVersion();
        return checked.wait(10000) && checked.size() == 1
               && checked[0][0].toBool() == pDownload.VersionUpToDate()
               && checked[0][1].toString() == pDownload.ServerVersion();
    }

    // Runs one transfer to its end; the outcome, and every progress report in pProgress.
    static tDownloadOutcome Fetch(tFileDownload &pDownload, const QUrl &pSource, const QString &pTarget,
                                  QList<QPair<qint64, qint64>> *pProgress = nullptr, bool pAbortOnFirst = false)
    {
        tDownloadOutcome outcome = tDownloadOutcome::Failed;
        int finished = 0;
        QObject::connect(&pDownload, &tFileDownload::Finished, [&](tDownloadOutcome pOutcome) {
            outcome = pOutcome;
            ++finished;
        });
        QObject::connect(&pDownload, &tFileDownload::Progress, [&](qint64 pReceived, qint64 pTotal) {
            if (pProgress)
                pProgress->append({pReceived, pTotal});
            if (pAbortOnFirst && pReceived > 0)
                pDownload.Abort();
        });
        QSignalSpy done(&pDownload, &tFileDownload::Finished);
        pDownload.Start(pSource, pTarget);
        if (!done.wait(15000) || finished != 1)
            return tDownloadOutcome::Failed;
        QTest::qWait(0); // nothing further arrives
        return finished == 1 ? outcome : tDownloadOutcome::Failed;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(mRoot.isValid());
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("openssl and python3 are needed for the local HTTPS server");
        qputenv("TMPDIR", (mRoot.path() + "/tmp").toUtf8());
        QVERIFY(QDir().mkpath(mRoot.path() + QStringLiteral("/tmp")));
        mWww = mRoot.path() + QStringLiteral("/www");
        QVERIFY(QDir().mkpath(mWww + QStringLiteral("/velk-qvt")));

        QVERIFY(MakeCertificate(QStringLiteral("good"), QStringLiteral("IP:127.0.0.1")));
        QVERIFY(MakeCertificate(QStringLiteral("wronghost"), QStringLiteral("DNS:wrong.example")));
        QVERIFY(MakeCertificate(QStringLiteral("untrusted"), QStringLiteral("IP:127.0.0.1")));
        for (const char *name : {"good", "wronghost"})
            mTrusted += QSslCertificate::fromPath(mRoot.path() + u'/' + QLatin1String(name) + QStringLiteral(".pem"));
        QCOMPARE(mTrusted.size(), 2);

        QStringList arguments{VelkTestPath(UPDATE_SERVER_SCRIPT), QStringLiteral("--root"), mWww};
        for (const char *name : {"good", "wronghost", "untrusted"}) {
            const QString base = mRoot.path() + u'/' + QLatin1String(name);
            arguments << QStringLiteral("--listen") << base + QStringLiteral(".pem:") + base + QStringLiteral(".key");
        }
        mServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        TestChildren::EndWithTest(mServer);
        mServer.start(QStringLiteral("python3"), arguments);
        QVERIFY(mServer.waitForStarted(5000));
        QList<int> ports;
        while (ports.size() < 4) {
            if (!mServer.canReadLine())
                QVERIFY2(mServer.waitForReadyRead(10000), "the HTTPS server did not start");
            while (mServer.canReadLine())
                ports << mServer.readLine().trimmed().toInt();
        }
        mGoodPort = ports[0];
        mWrongHostPort = ports[1];
        mUntrustedPort = ports[2];
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        mClosedPort = probe.serverPort(); // nobody listens there once the probe closes
    }

    void cleanupTestCase()
    {
        mServer.closeWriteChannel();
        if (!mServer.waitForFinished(3000))
            mServer.kill();
    }

    void settings()
    {
        const QByteArray saved = qgetenv("VELKQVT_UPDATE_SERVER");
        qunsetenv("VELKQVT_UPDATE_SERVER");
        tUpdateConnection connection(cOwnVersion);
        QVERIFY(connection.BaseUrl().host().endsWith(QStringLiteral(".invalid")));
        QCOMPARE(connection.TimeoutMs(), 5000);
        QCOMPARE(connection.UserAgent(), QStringLiteral("VELK Software (VELK-QVT/2.3.1.15)"));
        QCOMPARE(tUpdateConnection().OwnVersion(), tUpdateConnection::BuildVersion());
        qputenv("VELKQVT_UPDATE_SERVER", "https://example.test:8443/base/");
        QCOMPARE(tUpdateConnection().Url(tUpdateConnection::cVersionPath),
                 QUrl(QStringLiteral("https://example.test:8443/base/velk-qvt/version.txt")));
        QCOMPARE(tDataDownload().ArchiveUrl(), QUrl(QStringLiteral("https://example.test:8443/base/velk-qvt/setup.zip")));
        if (saved.isNull())
            qunsetenv("VELKQVT_UPDATE_SERVER");
        else
            qputenv("VELKQVT_UPDATE_SERVER", saved);
        QCOMPARE(tDataDownload::WorkFolder(), mRoot.path() + QStringLiteral("/tmp/VELK-QVT/"));
        QCOMPARE(tDataDownload::ArchivePath(), mRoot.path() + QStringLiteral("/tmp/VELK-QVT/setup.zip"));
    }

    void versionCheck_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("port"); // 0: the server with the good certificate
        QTest::addColumn<QByteArray>("versionFile");
        QTest::addColumn<QString>("own");
        QTest::addColumn<bool>("upToDate");
        QTest::addColumn<QString>("serverVersion");
        QTest::addColumn<QString>("notice");
        QTest::newRow("newer, CR LF") << "ok" << 0 << QByteArray("v=2.3.1.16\r\n") << "" << false << "2.3.1.16\r\n"
                                      << "2.3.1";
        QTest::newRow("equal, V= in capitals") << "ok" << 0 << QByteArray("V=2.3.1.15") << "" << true << "2.3.1.15"
                                               << "2.3.1";
        QTest::newRow("older on the server") << "ok" << 0 << QByteArray("v=2.3.1.9") << "" << true << "2.3.1.9"
                                             << "2.3.1";
        QTest::newRow("numerically newer") << "ok" << 0 << QByteArray("10.0.0.0") << "9.9.9.9" << false << "10.0.0.0"
                                           << "10.0.0";
        QTest::newRow("other number of components") << "ok" << 0 << QByteArray("2.3.2") << "" << true << "2.3.2"
                                                    << "2.3";
        QTest::newRow("byte-order mark") << "ok" << 0 << QByteArray("\xEF\xBB\xBFv=2.3.1.16") << "" << false
                                         << "2.3.1.16" << "2.3.1";
        QTest::newRow("no version number") << "ok" << 0 << QByteArray("<html>Wartung</html>") << "" << true << ""
                                           << "";
        QTest::newRow("own version unknown") << "ok" << 0 << QByteArray("v=2.3.1.16") << "(Keine Versionsinfo)" << true
                                             << "" << "";
        QTest::newRow("redirect followed") << "redirect" << 0 << QByteArray("v=2.3.1.16") << "" << false << "2.3.1.16"
                                           << "2.3.1";
        QTest::newRow("status 404") << "404" << 0 << QByteArray("v=2.3.1.16") << "" << true << "" << "";
        QTest::newRow("endless answer") << "endless" << 0 << QByteArray() << "" << true << "" << "";
        QTest::newRow("certificate for another host") << "ok" << -1 << QByteArray("v=2.3.1.16") << "" << true << ""
                                                      << "";
        QTest::newRow("untrusted certificate") << "ok" << -2 << QByteArray("v=2.3.1.16") << "" << true << "" << "";
    }
    void versionCheck()
    {
        QFETCH(QString, mode);
        QFETCH(int, port);
        QFETCH(QByteArray, versionFile);
        QFETCH(QString, own);
        QFETCH(bool, upToDate);
        QFETCH(QString, serverVersion);
        QFETCH(QString, notice);
        SetVersionFile(versionFile);
        const int realPort = port == -1 ? mWrongHostPort : port == -2 ? mUntrustedPort : mGoodPort;
        tDataDownload download(Connection(mode, realPort, own));
        QVERIFY(download.VersionUpToDate());
        QVERIFY(Check(download));
        QCOMPARE(download.VersionUpToDate(), upToDate);
        QCOMPARE(download.ServerVersion(), serverVersion);
        QCOMPARE(download.NoticeVersion(), notice);
    }

    // A build without a configured server (the default under .invalid) asks nobody, not even the name service.
    void unconfiguredServerAsksNobody()
    {
        tUpdateConnection unconfigured(cOwnVersion);
        unconfigured.SetBaseUrl(QUrl(QStringLiteral("https://update.velk-qvt.invalid")));
        tDataDownload download(unconfigured);
        QSignalSpy checked(&download, &tDataDownload::VersionChecked);
        download.CheckVersion();
        QVERIFY(!download.Checking()); // no request went out
        QVERIFY(checked.isEmpty());    // reported after the call, like every answer
        QVERIFY(checked.wait(1000));
        QVERIFY(download.VersionUpToDate());
    }

    // The check never holds up its caller: it returns at once, and a server that does not answer ends in
    // "up to date" after the time-out; an unreachable one at once.
    void checkDoesNotBlock()
    {
        tUpdateConnection silent = Connection(QStringLiteral("silent"));
        silent.SetTimeoutMs(300);
        tDataDownload download(silent);
        QSignalSpy checked(&download, &tDataDownload::VersionChecked);
        QElapsedTimer timer;
        timer.start();
        download.CheckVersion();
        // Back before the server's silence could have ended the check: no outcome yet, still checking.
        QVERIFY(checked.isEmpty());
        QVERIFY(download.Checking());
        QVERIFY(download.VersionUpToDate());
        QVERIFY(checked.wait(5000));
        QVERIFY2(timer.elapsed() >= 250, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(download.VersionUpToDate());
        QVERIFY(!download.Checking());

        // A refused connection ends the check at once, not after the time-out (kept long so that a busy machine
        // cannot blur the two).
        tUpdateConnection refused = Connection(QStringLiteral("ok"), mClosedPort);
        refused.SetTimeoutMs(60000);
        tDataDownload unreachable(refused);
        timer.restart();
        QVERIFY(Check(unreachable));
        QVERIFY2(timer.elapsed() < 6000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(unreachable.VersionUpToDate());
    }

    // Every request carries the user agent and no cookie, also after the server set some; redirects are followed,
    // but never from HTTPS down to plain HTTP.
    void requestHeadersAndRedirects()
    {
        // A redirect from HTTPS down to plain HTTP is not followed: nothing reaches the plain port.
        QFile::remove(mWww + QStringLiteral("/requests.log"));
        SetVersionFile("v=2.3.1.16");
        tDataDownload downgraded(Connection(QStringLiteral("downgrade")));
        QVERIFY(Check(downgraded));
        QVERIFY(downgraded.VersionUpToDate());
        QCOMPARE(QString::fromUtf8(ReadFile(mWww + QStringLiteral("/requests.log"))).count(u'\n'), 1);

        QFile::remove(mWww + QStringLiteral("/requests.log"));
        SetVersionFile("v=2.3.1.16");
        for (const char *mode : {"ok", "ok", "redirect"}) {
            tDataDownload download(Connection(QString::fromLatin1(mode)));
            QVERIFY(Check(download));
        }
        const QStringList requests =
            QString::fromUtf8(ReadFile(mWww + QStringLiteral("/requests.log"))).split(u'\n', Qt::SkipEmptyParts);
        // Two checks and a redirect that is followed (a request may be sent again on a fresh connection).
        QVERIFY2(requests.size() >= 4, qPrintable(requests.join(u'|')));
        QVERIFY(requests.last().startsWith(QStringLiteral("/ok/")));
        for (const QString &request : requests) {
            QCOMPARE(request.section(u'\t', 1, 1), QStringLiteral("VELK Software (VELK-QVT/2.3.1.15)"));
            QCOMPARE(request.section(u'\t', 2, 2), QString());
        }
    }

    void download_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("sizeAnnounced");
        QTest::newRow("with length") << "ok" << true;
        QTest::newRow("without length") << "nolength" << false;
        QTest::newRow("after a redirect") << "redirect" << true;
    }
    void download()
    {
        QFETCH(QString, mode);
        QFETCH(bool, sizeAnnounced);
        const QByteArray setup = RandomBytes(300 * 1024);
        QVERIFY(MakeZip(mWww + QStringLiteral("/velk-qvt/setup.zip"),
                        {{"setup.sh", setup, false, true}, {"docs/readme.txt", "read me"}, {"docs/", ""}}));
        const qint64 archiveSize = QFileInfo(mWww + QStringLiteral("/velk-qvt/setup.zip")).size();
        const QString work = tDataDownload::WorkFolder();
        WriteFile(work + QStringLiteral("old.txt"), "from the last download");
        WriteFile(work + QStringLiteral("keep/inside.txt"), "sub-folders stay");

        tDataDownload update(Connection(mode));
        tDataDownload::ClearWorkFolder();
        QVERIFY(!QFileInfo::exists(work + QStringLiteral("old.txt")));
        tFileDownload *transfer = update.CreateFileDownload(this);
        QList<QPair<qint64, qint64>> progress;
        QCOMPARE(Fetch(*transfer, update.ArchiveUrl(), tDataDownload::ArchivePath(), &progress),
                 tDownloadOutcome::Succeeded);
        QVERIFY(transfer->Success());
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().first, archiveSize);
        QCOMPARE(progress.first().second > 0, sizeAnnounced); // without a size the dialog shows a marquee
        QCOMPARE(QFileInfo(tDataDownload::ArchivePath()).size(), archiveSize);
        delete transfer;

        QString error;
        QVERIFY2(tDataDownload::UnpackNewVersion(&error), qPrintable(error));
        QCOMPARE(ReadFile(work + QStringLiteral("setup.sh")), setup);
        QVERIFY(QFileInfo(work + QStringLiteral("setup.sh")).isExecutable());
        QCOMPARE(ReadFile(work + QStringLiteral("docs/readme.txt")), QByteArray("read me"));
        QVERIFY(!QFileInfo::exists(tDataDownload::ArchivePath()));
        QVERIFY(QFileInfo::exists(work + QStringLiteral("keep/inside.txt")));
    }

    // A body beyond the limit is stopped: at once when the server announces its size, as soon as the limit is
    // passed when it does not. Nothing is left on disk.
    void oversizedDownload_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<qint64>("limit");
        QTest::newRow("1.5 GiB announced") << "huge" << tFileDownload::cMaxFileBytes;
        QTest::newRow("endless body, no size announced") << "endless" << qint64(4 << 20);
    }
    void oversizedDownload()
    {
        QFETCH(QString, mode);
        QFETCH(qint64, limit);
        tDataDownload update(Connection(mode));
        tFileDownload transfer(update.Connection());
        transfer.SetMaxFileBytes(limit);
        QList<QPair<qint64, qint64>> progress;
        QCOMPARE(Fetch(transfer, update.ArchiveUrl(), tDataDownload::ArchivePath(), &progress),
                 tDownloadOutcome::Failed);
        QCOMPARE(transfer.ErrorText(), QStringLiteral("Die Datei ist zu groß"));
        QVERIFY(!QFileInfo::exists(tDataDownload::ArchivePath()));
        for (const auto &step : std::as_const(progress))
            QVERIFY(step.first <= limit + (qint64(1) << 20));
    }

    // The update is unpacked only into a folder that is this user's alone.
    void workFolder_data()
    {
        QTest::addColumn<QString>("found"); // what is there before
        QTest::addColumn<bool>("accepted");
        QTest::newRow("nothing: created") << "none" << true;
        QTest::newRow("own private folder") << "0700" << true;
        QTest::newRow("own folder readable by others: closed") << "0755" << true;
        QTest::newRow("writable by everybody") << "0777" << false;
        QTest::newRow("writable by the group") << "0770" << false;
        QTest::newRow("link to another folder") << "link" << false;
        QTest::newRow("a file") << "file" << false;
        QTest::newRow("another user's folder") << "foreign" << false;
    }
    void workFolder()
    {
        QFETCH(QString, found);
        QFETCH(bool, accepted);
        const QString work = QDir::cleanPath(tDataDownload::WorkFolder());
        QDir(work).removeRecursively();
        QFile::remove(work);
        const QString other = mRoot.path() + QStringLiteral("/other");
        QDir(other).removeRecursively();
        QVERIFY(QDir().mkpath(other));
        WriteFile(other + QStringLiteral("/precious.txt"), "another folder's file");
        const QByteArray path = QFile::encodeName(work);
        if (found == u"link") {
            QVERIFY(QFile::link(other, work));
        } else if (found == u"file") {
            WriteFile(work, "x");
        } else if (found == u"foreign") {
            if (::geteuid() != 0)
                QSKIP("only the superuser can make a folder that belongs to another user");
            QCOMPARE(::mkdir(path.constData(), 0700), 0);
            QCOMPARE(::chown(path.constData(), 65534, 65534), 0);
        } else if (found != u"none") {
            QCOMPARE(::mkdir(path.constData(), 0700), 0);
            QCOMPARE(::chmod(path.constData(), mode_t(found.toUInt(nullptr, 8))), 0);
            WriteFile(work + QStringLiteral("/old.txt"), "old");
        }
        QString error;
        QCOMPARE(tDataDownload::PrepareWorkFolder(&error), accepted);
        struct stat info{};
        if (accepted) {
            QVERIFY(error.isEmpty());
            QCOMPARE(::lstat(path.constData(), &info), 0);
            QVERIFY(S_ISDIR(info.st_mode));
            QCOMPARE(info.st_mode & 0777, mode_t(0700));
            QCOMPARE(info.st_uid, ::geteuid());
            QVERIFY(!QFileInfo::exists(work + QStringLiteral("/old.txt")));
        } else {
            QVERIFY2(error.contains(QDir::toNativeSeparators(work)), qPrintable(error));
            // Nothing touched: neither the folder behind a link nor what another user left there.
            QCOMPARE(ReadFile(other + QStringLiteral("/precious.txt")), QByteArray("another folder's file"));
            if (found.startsWith(u'0'))
                QVERIFY(QFileInfo::exists(work + QStringLiteral("/old.txt")));
        }
        QFile::remove(work); // a file or link
        QDir(work).removeRecursively();
        QVERIFY(QDir().mkpath(work));
    }

    void abortedDownload()
    {
        QVERIFY(MakeZip(mWww + QStringLiteral("/velk-qvt/setup.zip"), {{"setup.sh", RandomBytes(200 * 1024)}}));
        tDataDownload update(Connection(QStringLiteral("slow")));
        tFileDownload transfer(update.Connection());
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(Fetch(transfer, update.ArchiveUrl(), tDataDownload::ArchivePath(), nullptr, true),
                 tDownloadOutcome::Aborted);
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!transfer.Success());
        QVERIFY(!QFileInfo::exists(tDataDownload::ArchivePath()));
    }

    // A transfer that fails ends with that outcome (a dialog waiting for it closes) and leaves no file.
    void failedDownload_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("port");
        QTest::newRow("untrusted certificate") << "ok" << -2;
        QTest::newRow("certificate for another host") << "ok" << -1;
        QTest::newRow("nobody listening") << "ok" << -3;
        QTest::newRow("server silent") << "silent" << 0;
    }
    void failedDownload()
    {
        QFETCH(QString, mode);
        QFETCH(int, port);
        QVERIFY(MakeZip(mWww + QStringLiteral("/velk-qvt/setup.zip"), {{"setup.sh", "x"}}));
        const int realPort = port == -1 ? mWrongHostPort : port == -2 ? mUntrustedPort : port == -3 ? mClosedPort
                                                                                                       : mGoodPort;
        tUpdateConnection connection = Connection(mode, realPort);
        connection.SetTimeoutMs(300);
        tDataDownload update(connection);
        tFileDownload transfer(update.Connection());
        QCOMPARE(Fetch(transfer, update.ArchiveUrl(), tDataDownload::ArchivePath()), tDownloadOutcome::Failed);
        QVERIFY(!transfer.Success());
        QVERIFY(!transfer.ErrorText().isEmpty());
        QVERIFY(!QFileInfo::exists(tDataDownload::ArchivePath()));
    }

    // The answer's status is not examined: an error page is saved and then fails at unpacking.
    void errorPageFailsAtUnpacking()
    {
        tDataDownload update(Connection(QStringLiteral("404")));
        tFileDownload transfer(update.Connection());
        QCOMPARE(Fetch(transfer, update.ArchiveUrl(), tDataDownload::ArchivePath()), tDownloadOutcome::Succeeded);
        QVERIFY(ReadFile(tDataDownload::ArchivePath()).contains("404 Not Found"));
        QString error;
        QVERIFY(!tDataDownload::UnpackNewVersion(&error));
        QVERIFY(!error.isEmpty());
    }

    // Entries that would land outside the work folder, or links, refuse the whole archive before anything is
    // written.
    void hostileArchives_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("symLink");
        QTest::newRow("parent folder") << QByteArray("../evil.txt") << false;
        QTest::newRow("parent folder deeper") << QByteArray("docs/../../evil.txt") << false;
        QTest::newRow("backslashes") << QByteArray("..\\evil.txt") << false;
        QTest::newRow("absolute") << QByteArray("/EVIL_ABSOLUTE/evil.txt") << false;
        QTest::newRow("drive") << QByteArray("C:/evil.txt") << false;
        QTest::newRow("symbolic link") << QByteArray("evil.txt") << true;
    }
    void hostileArchives()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, symLink);
        const QString work = tDataDownload::WorkFolder();
        QDir(work).removeRecursively();
        QVERIFY(QDir().mkpath(work));
        const QByteArray data = symLink ? QByteArray("../../outside.txt") : QByteArray("evil");
        QVERIFY(MakeZip(tDataDownload::ArchivePath(), {{"good.txt", "good"}, {name, data, symLink}}));
        QString error;
        QVERIFY(!tDataDownload::UnpackNewVersion(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFileInfo::exists(work + QStringLiteral("good.txt")));
        QVERIFY(!QFileInfo::exists(work + QStringLiteral("evil.txt")));
        QVERIFY(!QFileInfo::exists(mRoot.path() + QStringLiteral("/tmp/evil.txt")));
        QVERIFY(!QFileInfo::exists(QStringLiteral("/EVIL_ABSOLUTE")));
        QVERIFY(QFileInfo::exists(tDataDownload::ArchivePath()));
    }

    // Archives built to fill the disk are refused before they do, or stopped as soon as an entry lies about its size.
    void zipBombs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("entry inflates beyond its declared size") << "lies" << "größer als angegeben";
        QTest::newRow("declared size beyond the limit") << "huge" << "zu groß";
        QTest::newRow("too many entries") << "many" << "Zu viele Einträge";
    }
    void zipBombs()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        const QString work = tDataDownload::WorkFolder();
        QDir(work).removeRecursively();
        QVERIFY(QDir().mkpath(work));
        if (kind == u"many") {
            QList<tZipEntry> entries;
            for (int i = 0; i <= cMaxZipEntries; ++i)
                entries.append({"f" + QByteArray::number(i), {}});
            QVERIFY(MakeZip(tDataDownload::ArchivePath(), entries));
        } else {
            // Zeros deflate to almost nothing; the sizes in the local and the central header are then rewritten.
            QVERIFY(MakeZip(tDataDownload::ArchivePath(), {{"setup.bin", QByteArray(4 << 20, '\0')}}));
            QByteArray bytes = ReadFile(tDataDownload::ArchivePath());
            const quint32 declared = kind == u"lies" ? 1024u : 0xFFFFFF00u;
            const qsizetype central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
            QVERIFY(bytes.startsWith(QByteArray("PK\x03\x04", 4)) && central > 0);
            for (const qsizetype at : {qsizetype(22), central + 24})
                for (int i = 0; i < 4; ++i)
                    bytes[at + i] = char((declared >> (8 * i)) & 0xFF);
            WriteFile(tDataDownload::ArchivePath(), bytes);
        }
        QString reason;
        QVERIFY(!tDataDownload::UnpackNewVersion(&reason));
        QVERIFY2(reason.contains(error), qPrintable(reason));
        QCOMPARE(QDir(work).entryList(QDir::Files | QDir::Hidden), QStringList{"setup.zip"});
    }

    // A link already in the work folder is not followed out of it.
    void linkInWorkFolderNotFollowed()
    {
        const QString work = tDataDownload::WorkFolder();
        QDir(work).removeRecursively();
        const QString outside = mRoot.path() + QStringLiteral("/outside");
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QDir().mkpath(work));
        QVERIFY(QFile::link(outside, work + QStringLiteral("sub")));
        QVERIFY(MakeZip(tDataDownload::ArchivePath(), {{"sub/x.txt", "x"}}));
        QVERIFY(!tDataDownload::UnpackNewVersion());
        QVERIFY(!QFileInfo::exists(outside + QStringLiteral("/x.txt")));
    }

    void brokenArchive()
    {
        QVERIFY(MakeZip(tDataDownload::ArchivePath(), {{"setup.sh", RandomBytes(10000)}}));
        QByteArray bytes = ReadFile(tDataDownload::ArchivePath());
        bytes[100] = static_cast<char>(bytes[100] ^ 0xFF); // inside the compressed data
        WriteFile(tDataDownload::ArchivePath(), bytes);
        QVERIFY(!tDataDownload::UnpackNewVersion());
        WriteFile(tDataDownload::ArchivePath(), bytes.left(bytes.size() / 2));
        QVERIFY(!tDataDownload::UnpackNewVersion());
    }

    void sizeText_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("german");
        QTest::addColumn<QString>("english");
        QTest::newRow("negative") << qint64(-1) << "Unbekannt (-1)" << "Unbekannt (-1)";
        QTest::newRow("zero") << qint64(0) << "0 Byte" << "0 Byte";
        QTest::newRow("1023") << qint64(1023) << "1023 Byte" << "1023 Byte";
        QTest::newRow("1024") << qint64(1024) << "1,00 KiB" << "1.00 KiB";
        QTest::newRow("1536") << qint64(1536) << "1,50 KiB" << "1.50 KiB";
        QTest::newRow("MiB") << qint64(5) * 1024 * 1024 << "5,00 MiB" << "5.00 MiB";
        QTest::newRow("GiB") << (qint64(3) << 30) << "3,00 GiB" << "3.00 GiB";
        QTest::newRow("TiB") << (qint64(1) << 40) << "1,00 TiB" << "1.00 TiB";
        QTest::newRow("PiB, no thousands separator") << (qint64(1) << 60) << "1024,00 PiB" << "1024.00 PiB";
    }
    void sizeText()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, german);
        QFETCH(QString, english);
        QCOMPARE(tFileDownload::SizeText(bytes, QLocale(QLocale::German, QLocale::Germany)), german);
        QCOMPARE(tFileDownload::SizeText(bytes, QLocale(QLocale::English, QLocale::UnitedStates)), english);
    }

    void percent()
    {
        QCOMPARE(tFileDownload::Percent(1, 2), 50);
        QCOMPARE(tFileDownload::Percent(1, 200), 0); // 0.5 to the even neighbour
        QCOMPARE(tFileDownload::Percent(3, 200), 2); // 1.5
        QCOMPARE(tFileDownload::Percent(5, 200), 2); // 2.5
        QCOMPARE(tFileDownload::Percent(2, 3), 67);
        QCOMPARE(tFileDownload::Percent(7, 7), 100);
        QCOMPARE(tFileDownload::Percent(5, 0), 0);
        QCOMPARE(tFileDownload::Percent(qint64(1) << 62, (qint64(1) << 62) + 1), 100);
    }
};

QTEST_GUILESS_MAIN(TestDataDownload)
#include "TestDataDownload.moc"
