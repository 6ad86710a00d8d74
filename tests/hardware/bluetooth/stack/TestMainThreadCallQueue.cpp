// The main-thread call queue when the program ends while another thread waits in it for the main thread (the
// Bluetooth manager thread waiting for the pairing prompt): the waiter is released with false when the application
// object goes, and a program that ends by exit() (as Qt ends it when the display goes away) ends, instead of
// hanging in the destruction of a condition variable that the waiter still waits on. The test program runs itself
// as that program, so that a hang is a child that does not end rather than a test that never returns.

#include "hardware/bluetooth/stack/MainThreadCallQueue.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// The program that ends: a thread hands a call to the main thread, which never runs it; once the call waits, the
// program ends as pHow says. Prints what the waiter got.
int RunEndingProgram(int pArgc, char *pArgv[], const char *pHow)
{
    std::thread waiter;
    {
        QCoreApplication app(pArgc, pArgv);
        waiter = std::thread([] {
            const bool ran = tMainThreadCallQueue::Instance().Call([] {});
            std::printf("call %s\n", ran ? "ran" : "failed");
            std::fflush(stdout);
        });
        // The call is queued at once; the main thread never turns its event loop, so it stays waiting.
        while (!tMainThreadCallQueue::Instance().HasPending())
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (std::strcmp(pHow, "exit") == 0)
            std::exit(1);
    }
    // The application object has gone.
    waiter.join();
    return 0;
}

} // namespace

class TestMainThreadCallQueue : public QObject
{
    Q_OBJECT

private slots:
    void waiterAtTheProgramsEnd_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("output");
        QTest::newRow("application object destroyed") << "application" << 0 << QByteArray("call failed\n");
        // The waiter is not woken inside exit(): the process simply ends with it.
        QTest::newRow("exit()") << "exit" << 1 << QByteArray();
    }

    void waiterAtTheProgramsEnd()
    {
        QFETCH(QString, how);
        QFETCH(int, status);
        QFETCH(QByteArray, output);
        QProcess program;
        program.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ending-program"), how});
        QVERIFY(program.waitForStarted());
        // A hang is what is tested against; the child ends in milliseconds.
        const bool ended = program.waitForFinished(30000);
        if (!ended) {
            program.kill();
            program.waitForFinished(5000);
        }
        QVERIFY2(ended, "the program hangs at its end");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), status);
        QCOMPARE(program.readAllStandardOutput(), output);
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--ending-program") == 0)
        return RunEndingProgram(1, argv, argv[2]);
    QCoreApplication app(argc, argv);
    TestMainThreadCallQueue test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestMainThreadCallQueue.moc"
