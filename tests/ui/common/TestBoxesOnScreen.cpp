// The program's message boxes on a real X server with a window manager, answered from the keyboard as a person
// answers them: each box must come up in front and active, and take Return or Escape, whatever the instrument
// wait it was opened from. The test starts its own Xvfb and openbox and types with xdotool; without them it is
// skipped.

#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "core/WaitKeepAlive.h"
#include "hardware/bluetooth/stack/BluetoothStack.h"
#include "hardware/bluetooth/stack/MainThreadCallQueue.h"
#include "sim/SimVorla.h"
#include "ui/bluetooth/PairingPrompt.h"
#include "tests/support/FrameFixture.h"
#include "ui/common/FirmwareImage.h"
#include "ui/common/Language.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Resources.h"
#include "ui/common/WindowKeepAlive.h"
#include "ui/vorla/FrmConfigVorla.h"
#include "tests/support/ChildProcess.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include <poll.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// The X server and window manager of this test; empty when one of the programs is missing.
struct tDisplay
{
    QProcess Server;
    QProcess WindowManager;
    QString Missing;
};
tDisplay *gDisplay = nullptr;

// Runs an xdotool command and returns what it printed.
QByteArray XDoTool(const char *pArguments)
{
    QByteArray output;
    const QByteArray command = QByteArray("xdotool ") + pArguments + " 2>/dev/null";
    if (FILE *pipe = popen(command.constData(), "r")) {
        char buffer[256];
        while (const size_t read = fread(buffer, 1, sizeof buffer, pipe))
            output.append(buffer, qsizetype(read));
        pclose(pipe);
    }
    return output.trimmed();
}

// Every message box the program shows: its text and window, and how many have gone again. Watched through the
// application's events, so the boxes run exactly as in the program (no hook answers them).
class tBoxWatch : public QObject
{
public:
    tBoxWatch() { qApp->installEventFilter(this); }
    ~tBoxWatch() override { qApp->removeEventFilter(this); }

    struct tBox
    {
        QString Text;
        WId Window = 0;
        // Whether the window it stands in front of is one the user sees.
        bool OwnerOnScreen = false;
    };
    QList<tBox> Shown() const
    {
        std::lock_guard lock(mMutex);
        return mShown;
    }
    int Hidden() const { return mHidden; }

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override
    {
        if (auto *box = qobject_cast<QMessageBox *>(pWatched)) {
            if (pEvent->type() == QEvent::Show) {
                std::lock_guard lock(mMutex);
                const QWidget *owner = box->parentWidget();
                mShown << tBox{box->text(), box->winId(), owner && owner->window()->isVisible()};
            } else if (pEvent->type() == QEvent::Hide) {
                ++mHidden;
            }
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    mutable std::mutex mMutex;
    QList<tBox> mShown;
    std::atomic<int> mHidden{0};
};

// Answers the next boxes from the keyboard, one key each, from a thread of its own while the user-interface thread
// is inside the box (and maybe inside an instrument wait around it). A key goes to whatever window the X server
// has focused, so a box that is not active never gets it. A box that does not come to the front, or does not
// take its key, is noted and closed, so that the test goes on and reports it.
class tKeyboard
{
public:
    tKeyboard(tBoxWatch &pWatch, QStringList pKeys) : mWatch(pWatch), mKeys(std::move(pKeys))
    {
        mFirst = int(pWatch.Shown().size());
        mThread = std::thread([this] { Run(); });
    }
    ~tKeyboard() { Finish(); }

    // Waits for the thread; what went wrong, empty when every box came up active and took its key.
    QString Finish()
    {
        if (mThread.joinable())
            mThread.join();
        return mProblem;
    }

private:
    template <class F>
    static bool WaitFor(F pCondition, std::chrono::milliseconds pDeadline)
    {
        const auto end = std::chrono::steady_clock::now() + pDeadline;
        while (!pCondition()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }

    void Rescue()
    {
        QMetaObject::invokeMethod(
            qApp, [] {
                if (QWidget *modal = QApplication::activeModalWidget(); qobject_cast<QMessageBox *>(modal))
                    modal->close();
            },
            Qt::QueuedConnection);
    }

    void Run()
    {
        for (int i = 0; i < mKeys.size(); ++i) {
            const int index = mFirst + i;
            if (!WaitFor([&] { return mWatch.Shown().size() > index; }, 30s)) {
                mProblem = QStringLiteral("box %1 (for %2) never came").arg(i + 1).arg(mKeys.at(i));
                return;
            }
            const tBoxWatch::tBox box = mWatch.Shown().at(index);
            if (!box.OwnerOnScreen)
                mProblem = QStringLiteral("box \"%1\" stands in front of a window that is not on screen").arg(box.Text);
            const QByteArray window = QByteArray::number(quint64(box.Window));
            if (!WaitFor([&] { return XDoTool("getactivewindow") == window; }, 10s)) {
                mProblem = QStringLiteral("box \"%1\" was not the active window").arg(box.Text);
                Rescue();
                return;
            }
            XDoTool(("key " + mKeys.at(i)).toLatin1().constData());
            if (!WaitFor([&] { return mWatch.Hidden() > index; }, 10s)) {
                mProblem = QStringLiteral("box \"%1\" did not take %2").arg(box.Text, mKeys.at(i));
                Rescue();
                return;
            }
            if (!mProblem.isEmpty())
                return;
        }
    }

    tBoxWatch &mWatch;
    const QStringList mKeys;
    int mFirst = 0;
    QString mProblem;
    std::thread mThread;
};

// The moment a frame connects in the program: the start window is on screen and the wireless monitor, chosen from
// with OK, has just gone (the window system may still name it the active one); the configuration window is built,
// its frame connects, and only then is it shown.
class tVorlaFlow : public tVorlaFrameFixture
{
public:
    using tVorlaFrameFixture::tVorlaFrameFixture;

    bool Open(bool pWaitForStartUp = true) override
    {
        QDialog monitor;
        monitor.setWindowTitle(QStringLiteral("Wireless Monitor"));
        monitor.resize(300, 270);
        monitor.show();
        if (!QTest::qWaitForWindowActive(&monitor))
            return false;
        monitor.hide();
        return tVorlaFrameFixture::Open(pWaitForStartUp);
    }
};

constexpr int cRounds = 10;

}  // namespace

class TestBoxesOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!gDisplay->Missing.isEmpty())
            QSKIP(qPrintable(gDisplay->Missing));
        InitResources();
        tLanguage::SetLanguage(QStringLiteral("de"), false);
        tBluetoothStack::SetBackend(tBluetoothBackend::Virtual);
        QVERIFY(tBluetoothManagerThread::GetInstance()->GetFirstAvailableRadio() != nullptr);
        SetMessageBoxHook(nullptr);
        // A small image of the instrument's own version: the Firmware page has nothing to offer.
        QVERIFY(mImages.isValid());
        QVERIFY(tVorlaFrameFixture::WriteSmallImage(mImages.path(), QStringLiteral("FW_VORLA_01_01_007")));
        tFirmwareImage::SetSearchFolder(mImages.path());
        mStart.setWindowTitle(QStringLiteral("Start"));
        mStart.resize(640, 480);
        mStart.show();
        QVERIFY(QTest::qWaitForWindowActive(&mStart));
    }

    void cleanupTestCase() { tFirmwareImage::SetSearchFolder(QString()); }

    void pairingPromptTakesReturn_data()
    {
        QTest::addColumn<bool>("lowEnergy");
        // Classic: the code is asked inside the pairing's wait; Low Energy: inside the connection's wait.
        QTest::newRow("classic") << false;
        QTest::newRow("Low Energy") << true;
    }

    // Return on the pairing prompt is "Ja": the instrument is paired and connected.
    void pairingPromptTakesReturn()
    {
        QFETCH(bool, lowEnergy);
        for (int round = 1; round <= cRounds; ++round) {
            tBoxWatch watch;
            tVorlaFlow flow(tVorlaFrameFixture::State(tSimVorlaState::Vorla), lowEnergy);
            flow.Sim->SetPaired(false);
            tKeyboard keyboard(watch, {QStringLiteral("Return")});
            QVERIFY(flow.Open(false));
            const QString problem = keyboard.Finish();
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(problem)));
            QCOMPARE(watch.Shown().value(0).Text, QStringLiteral("Pairing Code \"123456\" korrekt?"));
            QVERIFY2(!flow.Frame->ConnectError(), qPrintable(QStringLiteral("round %1").arg(round)));
        }
    }

    // The prompt of a pairing that the Bluetooth layer hands to the main thread while it waits for an instrument
    // (a connection that pairs on its way): the call is run from the wait's keep-alive, inside its event
    // processing. Return is "Ja", Escape "Nein".
    void promptHandedOverDuringWait_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("Return") << "Return" << true;
        QTest::newRow("Escape") << "Escape" << false;
    }

    void promptHandedOverDuringWait()
    {
        QFETCH(QString, key);
        QFETCH(bool, accepted);
        InstallWindowKeepAlive();
        for (int round = 1; round <= cRounds; ++round) {
            tBoxWatch watch;
            tKeyboard keyboard(watch, {key});
            std::atomic<bool> answered = false;
            bool answer = !accepted;
            std::thread pairing([&] {
                tMainThreadCallQueue::Instance().Call([&] { PairingPrompt(&mStart)(123456, answer); });
                answered = true;
            });
            // An instrument wait as the links run it: the keep-alive now and then, the thread asleep between.
            const auto deadline = std::chrono::steady_clock::now() + 60s;
            while (!answered && std::chrono::steady_clock::now() < deadline) {
                tWaitKeepAlive::Run();
                std::this_thread::sleep_for(std::chrono::milliseconds(tWaitKeepAlive::cKeepAliveSliceMs));
            }
            const QString problem = keyboard.Finish();
            if (!answered)
                tMainThreadCallQueue::Instance().RunPending();
            pairing.join();
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(problem)));
            QCOMPARE(answer, accepted);
        }
    }

    void failedConnectionShowsItsMessage_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("message");
        const QString unreachable = QStringLiteral("Fehler beim Verbinden. Bitte prüfen, ob der Wireless-Betrieb");
        // Escape on the prompt is "Nein"; then the message, answered with Return.
        QTest::newRow("refused pairing") << "refused" << QStringList{"Escape", "Return"}
                                         << QStringLiteral("Keine Verbindung: der Pairing Code wurde abgelehnt.");
        QTest::newRow("silent instrument") << "silent" << QStringList{"Return", "Escape"} << unreachable;
        QTest::newRow("late instrument") << "late" << QStringList{"Return", "Return"} << unreachable;
    }

    // Every failed connection ends with its message in front, and the window that was to show the instrument
    // closes again.
    void failedConnectionShowsItsMessage()
    {
        QFETCH(QString, fault);
        QFETCH(QStringList, keys);
        QFETCH(QString, message);
        for (int round = 1; round <= cRounds; ++round) {
            tBoxWatch watch;
            tVorlaFlow flow;
            flow.Sim->SetPaired(false);
            if (fault == QLatin1String("silent"))
                flow.FallSilent();
            else if (fault == QLatin1String("late"))
                flow.Sim->InjectFault(tSimVorlaFaults::Late(3000).For("SET.IDN?"));
            tKeyboard keyboard(watch, keys);
            QVERIFY(flow.Open(false));
            const QString problem = keyboard.Finish();
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("round %1: %2").arg(round).arg(problem)));
            QVERIFY(flow.Frame->ConnectError());
            QCOMPARE(watch.Shown().size(), 2);
            QVERIFY2(watch.Shown().at(1).Text.startsWith(message), qPrintable(watch.Shown().at(1).Text));
            QTRY_VERIFY(!flow.Window->isVisible());
        }
    }

    // Visiting the Firmware page of an instrument that has the carried version: the note that it is up to date
    // stands on the page, so no box comes up (which a wait could have hidden) and the page stays usable.
    void firmwareNoteAfterPageReading()
    {
        for (int round = 1; round <= cRounds; ++round) {
            tBoxWatch watch;
            tVorlaFlow flow;
            flow.Sim->SetPaired(true);
            QVERIFY(flow.Open(true));
            QVERIFY(!flow.Frame->ConnectError());
            QVERIFY(QTest::qWaitForWindowActive(flow.Window.get()));
            flow.ShowPage("tbshtFirmware");
            QTest::qWait(200);
            QVERIFY2(watch.Shown().isEmpty(), qPrintable(watch.Shown().value(0).Text));
            QVERIFY(flow.Get<QWidget>("tbshtFirmware")->isEnabled());
            QVERIFY(QApplication::activeWindow() == flow.Window.get());
        }
    }

private:
    QTemporaryDir mImages;
    QMainWindow mStart;
};

namespace {

// Starts Xvfb on a display it picks itself and openbox on it; notes what is missing instead.
void StartDisplay(tDisplay &pDisplay)
{
    for (const char *program : {"Xvfb", "openbox", "xdotool"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
            pDisplay.Missing = QStringLiteral("%1 is not installed").arg(QLatin1String(program));
            return;
        }
    }
    // The server writes its display number into a pipe once it takes connections.
    int numberPipe[2];
    if (pipe(numberPipe) != 0) {
        pDisplay.Missing = QStringLiteral("no pipe for Xvfb");
        return;
    }
    // Both end with the test however it ends (they outlived every run before).
    TestChildren::EndWithTest(pDisplay.Server);
    TestChildren::EndWithTest(pDisplay.WindowManager);
    pDisplay.Server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    pDisplay.Server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QString::number(numberPipe[1]),
                                                   QStringLiteral("-screen"), QStringLiteral("0"),
                                                   QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                                   QStringLiteral("tcp")});
    close(numberPipe[1]);
    QByteArray number;
    pollfd readable{numberPipe[0], POLLIN, 0};
    char byte = 0;
    while (poll(&readable, 1, 30000) == 1 && read(numberPipe[0], &byte, 1) == 1 && byte != '\n')
        number.append(byte);
    close(numberPipe[0]);
    if (number.isEmpty()) {
        pDisplay.Missing = QStringLiteral("Xvfb did not start");
        return;
    }
    qputenv("DISPLAY", ":" + number);
    // openbox runs its start-up command once it manages the screen.
    QTemporaryDir ready;
    const QString readyFile = ready.filePath(QStringLiteral("ready"));
    pDisplay.WindowManager.start(QStringLiteral("openbox"),
                                 {QStringLiteral("--startup"), QStringLiteral("touch ") + readyFile});
    // Before the application exists there is no event to wait for: the file is looked for now and then.
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!QFile::exists(readyFile) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    if (!QFile::exists(readyFile)) {
        pDisplay.Missing = QStringLiteral("openbox did not start");
        return;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
}

}  // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    tDisplay display;
    gDisplay = &display;
    StartDisplay(display);
    int status = 0;
    {
        QApplication app(argc, argv);
        TestBoxesOnScreen test;
        status = QTest::qExec(&test, argc, argv);
        tBluetoothManagerThread::DestroyInstance();
    }
    display.WindowManager.terminate();
    display.WindowManager.waitForFinished(5000);
    display.Server.terminate();
    display.Server.waitForFinished(5000);
    return status;
}

#include "TestBoxesOnScreen.moc"
