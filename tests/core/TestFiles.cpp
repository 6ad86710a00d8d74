// Where the program may write: links only when they cannot have been planted by someone else, pipes and devices as
// streams, never a regular file in place of something else, a replaced file with its owner and mode, nothing left
// beside it by a program killed half way. Refusals come before anything is written. What it reads whole: a pipe
// within its deadline, never a wait for ever.

#include "core/Exception.h"
#include "core/InputFile.h"
#include "core/OutputFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr uid_t cOtherUser = 65534; // "nobody": a user that is not the one running the test

QByteArray Read(const QString &pFileName)
{
    QFile file(pFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void Write(const QString &pFileName, const QByteArray &pBytes)
{
    QFile file(pFileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(pBytes);
}

QString Refusal(const QString &pFileName)
{
    try {
        tOutputFile::WriteWhole(pFileName, "new\r\n");
    } catch (const eException &error) {
        return error.Message();
    }
    return {};
}

mode_t ModeOf(const QString &pPath)
{
    struct stat info{};
    return ::lstat(QFile::encodeName(pPath).constData(), &info) == 0 ? info.st_mode : 0;
}
} // namespace

class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    // A link of the user's own is followed (the file it points at gets the export, the link stays a link); one
    // that another user placed in a shared folder (sticky, writable by all), and one that points at nothing, are
    // refused, and what they point at stays as it was.
    void links_data()
    {
        QTest::addColumn<bool>("foreignOwner");
        QTest::addColumn<bool>("dangling");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("own link") << false << false << QString();
        QTest::newRow("another user's link in a shared folder")
            << true << false << "in einen gemeinsamen Ordner gelegt";
        QTest::newRow("link to nothing") << false << true << "ins Leere zeigt";
    }
    void links()
    {
        QFETCH(bool, foreignOwner);
        QFETCH(bool, dangling);
        QFETCH(QString, refusal);
        if (foreignOwner && ::geteuid() != 0)
            QSKIP("giving a link to another user needs root");
        QTemporaryDir root;
        const QString shared = root.filePath("shared");
        const QString target = root.filePath("protected.txt");
        QVERIFY(QDir().mkpath(shared));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        if (!dangling)
            Write(target, "old\r\n");
        const QString link = shared + "/Log 1.csv";
        QVERIFY(QFile::link(target, link));
        if (foreignOwner)
            QCOMPARE(::lchown(QFile::encodeName(link).constData(), cOtherUser, cOtherUser), 0);

        if (refusal.isEmpty()) {
            QCOMPARE(tOutputFile::Check(link), tOutputFile::tKind::ReplaceFile);
            QCOMPARE(Refusal(link), QString());
            QCOMPARE(Read(target), QByteArray("new\r\n"));
        } else {
            QVERIFY_THROWS_EXCEPTION(eException, tOutputFile::Check(link));
            const QString message = Refusal(link);
            QVERIFY2(message.contains(refusal), qPrintable(message));
            QCOMPARE(QFileInfo::exists(target), !dangling);
            if (!dangling)
                QCOMPARE(Read(target), QByteArray("old\r\n"));
        }
        QVERIFY(S_ISLNK(ModeOf(link)));
        QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 1);
    }

    // A named pipe gets the bytes as a stream and stays a pipe; a device (/dev/null) is written, not replaced.
    void streams()
    {
        QTemporaryDir folder;
        const QString pipe = folder.filePath("pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QByteArray received;
        std::thread reader([&] {
            QFile in(pipe);
            if (in.open(QIODevice::ReadOnly))
                received = in.readAll();
        });
        // The reader opens the pipe in its own time; the writer waits for it, bounded, rather than failing.
        QString message;
        for (int attempt = 0; attempt < 1000; ++attempt) {
            message = Refusal(pipe);
            if (!message.contains(QStringLiteral("Kein Programm liest")))
                break;
            QThread::msleep(10);
        }
        reader.join();
        QCOMPARE(message, QString());
        QCOMPARE(received, QByteArray("new\r\n"));
        QVERIFY(S_ISFIFO(ModeOf(pipe)));

        QCOMPARE(tOutputFile::Check("/dev/null"), tOutputFile::tKind::Stream);
        QCOMPARE(Refusal("/dev/null"), QString());
        QVERIFY(S_ISCHR(ModeOf("/dev/null")));
    }

    // A pipe nobody reads from is told at once instead of holding the export.
    void pipeWithoutReader()
    {
        QTemporaryDir folder;
        const QString pipe = folder.filePath("pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        const QString message = Refusal(pipe);
        QVERIFY2(message.contains(QStringLiteral("Kein Programm liest aus der Pipe")), qPrintable(message));
    }

    // Neither a folder nor a socket is replaced by a file; the folder's content and the socket stay.
    void otherKindsRefused()
    {
        QTemporaryDir folder;
        QLocalServer server;
        server.setSocketOptions(QLocalServer::UserAccessOption);
        const QString socket = folder.filePath("socket");
        QVERIFY(server.listen(socket));
        const QString message = Refusal(socket);
        QVERIFY2(message.contains(QStringLiteral("ist ein Socket")), qPrintable(message));
        QVERIFY(S_ISSOCK(ModeOf(socket)));

        const QString sub = folder.filePath("sub");
        QVERIFY(QDir().mkpath(sub));
        QVERIFY2(Refusal(sub).contains(QStringLiteral("ist ein Ordner")), qPrintable(Refusal(sub)));
        QVERIFY(S_ISDIR(ModeOf(sub)));
    }

    // The new file takes the old one's mode and, where the process may give files away, its owner.
    void replacedFileKeepsOwnerAndMode()
    {
        QTemporaryDir folder;
        const QString file = folder.filePath("Log 2.csv");
        Write(file, "old\r\n");
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), 0640), 0);
        const bool root = ::geteuid() == 0;
        if (root)
            QCOMPARE(::chown(QFile::encodeName(file).constData(), cOtherUser, cOtherUser), 0);
        QCOMPARE(Refusal(file), QString());
        QCOMPARE(Read(file), QByteArray("new\r\n"));
        struct stat info{};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0640));
        QCOMPARE(info.st_uid, root ? cOtherUser : ::geteuid());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Log 2.csv"});
    }

    // A program killed while it writes (SIGKILL: nothing of its own runs any more) leaves no file beside the
    // targets: the new one does not appear, the replaced one stays as it was, one completed before is whole. Nothing
    // shows in the folder while the files are written either.
    void killedHalfWayLeavesNothing()
    {
        QTemporaryDir folder;
        const QString replaced = folder.filePath("Log 1.csv");
        Write(replaced, "old\r\n");
        int ready[2];
        QCOMPARE(::pipe(ready), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            tOutputFile::WriteWhole(folder.filePath("Log 0.csv"), "done\r\n");
            tOutputFile first(replaced);
            first.Write("part", 4);
            tOutputFile second(folder.filePath("Log 2.csv"));
            second.Write("part", 4);
            const bool hidden = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size() == 2;
            (void)::write(ready[1], hidden ? "h" : "v", 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char seen = 0;
        QCOMPARE(::read(ready[0], &seen, 1), ssize_t(1));
        ::close(ready[0]);
        QCOMPARE(::kill(child, SIGKILL), 0);
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QCOMPARE(seen, 'h');
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"Log 0.csv", "Log 1.csv"}));
        QCOMPARE(Read(replaced), QByteArray("old\r\n"));
        QCOMPARE(Read(folder.filePath("Log 0.csv")), QByteArray("done\r\n"));
    }

    // A file read whole that is a pipe or a device: read as a stream until its end, never waited for beyond the
    // deadline, never beyond its bound; a folder is refused.
    void readWhole_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("file") << "file" << QByteArray("{}\n") << QString();
        QTest::newRow("pipe, written and closed") << "pipe" << QByteArray("{}\n") << QString();
        QTest::newRow("pipe without writer") << "pipe without writer" << QByteArray()
                                             << "aus der Pipe kam in 1 s nichts (kein Programm schreibt hinein)";
        QTest::newRow("pipe whose writer never ends") << "pipe held open" << QByteArray()
                                                      << "die Pipe brachte ihren Inhalt nicht innerhalb von 1 s";
        QTest::newRow("device without end") << "/dev/zero" << QByteArray(11, '\0') << QString();
        QTest::newRow("folder") << "folder" << QByteArray() << "es ist ein Ordner";
    }
    void readWhole()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(QString, refusal);
        QTemporaryDir folder;
        QString path = folder.filePath("profile.json");
        std::thread writer;
        int held = -1;
        if (kind == u"file") {
            Write(path, content);
        } else if (kind.startsWith(u"pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            if (kind == u"pipe")
                writer = std::thread([path, content] {
                    QFile out(path);
                    if (out.open(QIODevice::WriteOnly))
                        out.write(content);
                });
            else if (kind == u"pipe held open") {
                // A writer that has begun and stays without ever ending.
                held = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
                QCOMPARE(::write(held, "{", 1), ssize_t(1));
            }
        } else if (kind == u"folder") {
            path = folder.path();
        } else {
            path = kind;
        }
        QElapsedTimer timer;
        timer.start();
        QString message;
        QByteArray bytes;
        try {
            bytes = tInputFile::Read(path, 10, 1000);
        } catch (const eException &error) {
            message = error.Message();
        }
        const qint64 elapsed = timer.elapsed();
        if (writer.joinable())
            writer.join();
        if (held >= 0)
            ::close(held);
        QCOMPARE(message, refusal);
        QCOMPARE(bytes, content);
        // The deadline ends the wait: never an endless one (the bound leaves the slack of a loaded machine).
        QVERIFY2(elapsed < 30000, qPrintable(QString::number(elapsed)));
    }

    // A folder that cannot be written is named as the folder, before anything is written.
    void folderNamed()
    {
        if (::geteuid() == 0)
            QSKIP("root may write into any folder");
        QTemporaryDir folder;
        QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 0500), 0);
        const QString file = folder.filePath("Log 3.csv");
        QString message;
        try {
            tOutputFile::Check(file);
        } catch (const eException &error) {
            message = error.Message();
        }
        ::chmod(QFile::encodeName(folder.path()).constData(), 0700);
        const QString notWritable = QStringLiteral("In den Ordner \"%1\" kann nicht geschrieben werden");
        QVERIFY2(message.contains(notWritable.arg(folder.path())), qPrintable(message));
    }
};

QTEST_GUILESS_MAIN(TestFiles)
#include "TestFiles.moc"
