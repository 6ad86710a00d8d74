#include "app/AppUtils.h"
#include "app/ConfigFrames.h"
#include "hardware/devices/Customization.h"
#include "app/FrmInfo.h"
#include "app/MakerInfo.h"
#include "sim/Simulation.h"
#include "app/FrmStart.h"
#include "core/Exception.h"
#include "services/DataDownload.h"
#include "tests/ui/ModalHelper.h"
#include "hardware/bluetooth/BluetoothManagerThread.h"
#include "hardware/bluetooth/stack/virtual/air/VirtualAir.h"
#include "core/DateTime.h"
#include "ui/bluetooth/BluetoothMonitor.h"
#include "ui/frame/FrmConfigPending.h"
#include "ui/frame/FrmDeviceConfig.h"
#include "ui/common/Language.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Resources.h"
#include "ui/tesmo/Verbindungsaufbau.h"
#include "ui/controls/QnComboCOM.h"
#include "hardware/serial/SerialPortNames.h"
#include "hardware/devices/Vorla_KnowHow.h"
#include "ui/vorla/FrmConfigVorla.h"
#include "tests/support/TestPaths.h"
#include "tests/support/ChildProcess.h"

#include <QDate>
#include <QDesktopServices>
#include <QUrl>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <csignal>

namespace {

tComProperties Port(int pNumber)
{
    tComProperties port;
    port.Number = pNumber;
    port.Port = QStringLiteral("COM%1").arg(pNumber);
    port.FriendlyName = QStringLiteral("HTM4100 (/dev/ttyACM0)");
    return port;
}

QString Label(QWidget *pWindow, const char *pName)
{
    return pWindow->findChild<QLabel *>(QLatin1String(pName))->text();
}

}  // namespace

class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        tLanguage::SetLanguage(QStringLiteral("de"), false);
        tQnComboCOM::SetPortSource([] { return QList<tComProperties>{Port(65)}; });
        SetConfigFrameFactoryTesmo(nullptr);
    }

    void familyTables()
    {
        QCOMPARE(DeviceCodeNames[tDevice::VorlaSF6], QStringLiteral("VorlaSF6"));
        QCOMPARE(DeviceModelNames[tDevice::Tesmo], QStringLiteral("HTM4100"));
        QCOMPARE(DeviceBluetoothNames[tDevice::VorlaSF6], QStringLiteral("RXD700M"));
        QVERIFY(DeviceBluetoothNames[tDevice::Tesmo].isEmpty());
        for (tDevice device : AllDevices)
            QVERIFY(EnabledDevices.Contains(device));
    }

    // --- single instance ------------------------------------------------------------------------------------

    void secondInstanceRestoresMinimisedWindow()
    {
        tAppUtils first;
        QVERIFY(first.IsFirstInstance(QStringLiteral("VELK_QVT_TEST")));
        TfrmStart window;
        connect(&first, &tAppUtils::RestoreRequested, &window, &TfrmStart::RestoreFromSecondStart);
        window.showMinimized();
        QVERIFY(window.isMinimized());

        tAppUtils second;
        QVERIFY(!second.IsFirstInstance(QStringLiteral("VELK_QVT_TEST")));
        QTRY_VERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());
    }

    void instanceNameMustBeIdentifier()
    {
        tAppUtils utils;
        QVERIFY_THROWS_EXCEPTION(eException, utils.IsFirstInstance(QStringLiteral("VELK-QVT")));
        QVERIFY(tAppUtils::IsValidIdentifier(QStringLiteral("_V1")));
        QVERIFY(!tAppUtils::IsValidIdentifier(QStringLiteral("1V")));
    }

    void secondProcessEndsAfterRestoringTheFirst()
    {
        QTemporaryDir runtime;
        QVERIFY(QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("velk.ui.debug=true"));

        QProcess first;
        first.setProcessEnvironment(env);
        TestChildren::EndWithTest(first);
        first.start(VelkTestPath(VELKQVT_EXECUTABLE), {});
        QVERIFY(first.waitForStarted());
        const auto stopFirst = qScopeGuard([&first] {
            first.kill();
            first.waitForFinished(15000);
        });
        // The first instance is ready once its rendezvous socket exists.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(runtime.path() + QStringLiteral("/VELK_QVT")), 15000);

        QProcess second;
        second.setProcessEnvironment(env);
        TestChildren::EndWithTest(second);
        second.start(VelkTestPath(VELKQVT_EXECUTABLE), {});
        QVERIFY(second.waitForFinished(15000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardError().contains("restore request sent"));

        QByteArray log;
        QTRY_VERIFY_WITH_TIMEOUT((log += first.readAllStandardError()).contains("restore request from a second start"),
                                 15000);
        QCOMPARE(first.state(), QProcess::Running);

        // A first instance that does not answer (stopped here) is told, not passed over in silence: the later
        // start says so on standard error and in a message box, and ends with status 1 once that is closed.
        QCOMPARE(::kill(pid_t(first.processId()), SIGSTOP), 0);
        const auto continueFirst = qScopeGuard([&first] { ::kill(pid_t(first.processId()), SIGCONT); });
        QProcess third;
        third.setProcessEnvironment(env);
        TestChildren::EndWithTest(third);
        third.start(VelkTestPath(VELKQVT_EXECUTABLE), {});
        QByteArray thirdErr;
        QTRY_VERIFY_WITH_TIMEOUT((thirdErr += third.readAllStandardError()).contains("does not answer"), 15000);
        QCOMPARE(third.state(), QProcess::Running); // the message box waits for the user
        third.kill();
        third.waitForFinished(15000);
    }

    // Terminate ends the program as Quit does: the simulated instrument's port link goes with it, and a link left
    // behind by a program that was killed (pointing at nothing) is cleared at the start, so the port keeps its number.
    void terminateEndsLikeQuit()
    {
        QTemporaryDir runtime;
        QVERIFY(QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QString ports = runtime.path() + QStringLiteral("/velk-qvt/ports");
        QVERIFY(QDir().mkpath(ports));
        QVERIFY(QFile::link(QStringLiteral("/dev/pts/no-such-terminal"), ports + QStringLiteral("/com200")));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess program;
        program.setProcessEnvironment(env);
        TestChildren::EndWithTest(program);
        program.start(VelkTestPath(VELKQVT_EXECUTABLE), {QStringLiteral("--simulate")});
        QVERIFY(program.waitForStarted());
        const auto stop = qScopeGuard([&program] {
            program.kill();
            program.waitForFinished(15000);
        });
        // The stale link is replaced by the simulated instrument's own, under the same number.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(ports + QStringLiteral("/com200")).exists(), 20000);
        QVERIFY(!QFileInfo::exists(ports + QStringLiteral("/com201")));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(runtime.path() + QStringLiteral("/VELK_QVT")), 20000);

        QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(!QFileInfo(ports + QStringLiteral("/com200")).isSymLink());
    }

    // --version and --help answer without a display (a terminal over ssh, the build writing the manual page); the
    // version is the one of the info dialog.
    void versionAndHelpWithoutDisplay()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        const auto output = [&env](const QString &pArgument) {
            QProcess program;
            program.setProcessEnvironment(env);
            TestChildren::EndWithTest(program);
            program.start(VelkTestPath(VELKQVT_EXECUTABLE), {pArgument});
            if (!program.waitForFinished(15000) || program.exitStatus() != QProcess::NormalExit
                || program.exitCode() != 0)
                return QStringLiteral("failed: ") + QString::fromLocal8Bit(program.readAllStandardError());
            return QString::fromLocal8Bit(program.readAllStandardOutput());
        };
        const tAppUtils utils;
        const QString dialogLine = TfrmInfo::VersionLine(utils.VersionText());
        QVERIFY(dialogLine.startsWith(QStringLiteral("Version: ")));
        QCOMPARE(output(QStringLiteral("--version")),
                 QStringLiteral("velk-qvt ") + dialogLine.mid(QStringLiteral("Version: ").size()) + u'\n');
        const QString help = output(QStringLiteral("--help"));
        for (const char *text : {"--simulate", "VELKQVT_BLUETOOTH", "VELKQVT_UPDATE_SERVER", "XDG_RUNTIME_DIR",
                                 "QT_LOGGING_RULES"})
            QVERIFY2(help.contains(QLatin1String(text)), qPrintable(help));
    }

    // --- info dialog ----------------------------------------------------------------------------------------

    void versionLine_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expected");
        QTest::newRow("four parts") << "2.3.1.15" << "Version: 2.3.1 (Build 15)";
        QTest::newRow("program") << "1.0.0.0" << "Version: 1.0.0 (Build 0)";
        QTest::newRow("three parts") << "2.3.1" << "Version: 2.3.1 (Build )";
        QTest::newRow("no version information") << "(Keine Versionsinfo)" << "Version: (Keine.Versionsinfo) (Build )";
    }
    void versionLine()
    {
        QFETCH(QString, version);
        QFETCH(QString, expected);
        QCOMPARE(TfrmInfo::VersionLine(version), expected);
    }

    void infoTextsByLanguageCode()
    {
        tAppUtils utils;
        QCOMPARE(utils.VersionText(), QStringLiteral(VELKQVT_VERSION_FOR_TEST));
        QVERIFY(utils.BuildDate() > 0);
        TfrmInfo info(utils);
        info.FillTexts(QStringLiteral("DE"));
        QVERIFY(Label(&info, "lblDisclaimer1").startsWith(QStringLiteral("Diese Software von VELK")));
        QVERIFY(Label(&info, "lblDisclaimer2").endsWith(QStringLiteral("Mehr finden Sie unter:")));
        QVERIFY(Label(&info, "lblCopyright").contains(QString::number(QDate::currentDate().year())));
        QCOMPARE(Label(&info, "lblDate"), DateOf(utils.BuildDate()).toString(LocaleDatePattern()));
        info.FillTexts(QStringLiteral("EN"));
        QVERIFY(Label(&info, "lblDisclaimer1").startsWith(QStringLiteral("This software from VELK")));
        QVERIFY(Label(&info, "lblCopyright").contains(QStringLiteral("All rights reserved")));

        // The web address opens in the browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openedUrl");
        const auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
        info.show();
        QTest::mouseClick(info.findChild<QLabel *>(QStringLiteral("lblWebsite")), Qt::LeftButton);
        QCOMPARE(mOpenedUrls.size(), 1);
        QCOMPARE(mOpenedUrls.first().host(), QUrl(MakerInfo::WebAddress).host());
    }

public slots:
    void openedUrl(const QUrl &pUrl) { mOpenedUrls << pUrl; }

private:
    QList<QUrl> mOpenedUrls;

private slots:

    void infoCommandPassesLanguageCode()
    {
        TfrmStart window;
        window.show();
        QString disclaimer;
        auto readInfo = [&disclaimer](QWidget *dialog) {
            disclaimer = Label(dialog, "lblDisclaimer1");
            dialog->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        };
        OnNextModal(readInfo);
        window.miInfoClick();
        QVERIFY(disclaimer.startsWith(QStringLiteral("Diese Software")));

        tLanguage::SetLanguage(QStringLiteral("en"), false);
        OnNextModal(readInfo);
        window.miInfoClick();
        QVERIFY(disclaimer.startsWith(QStringLiteral("This software")));
    }

    // --- start window ---------------------------------------------------------------------------------------

    void startWindowShowsFamilies()
    {
        TfrmStart window;
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("VELK-QVT"));
        QCOMPARE(Label(&window, "lblSubtitle"), QStringLiteral("VELK-QVT \u2013 Quvatra"));
        QVERIFY(!window.findChild<QLabel *>(QStringLiteral("imgLogo"))->pixmap().isNull());
        QCOMPARE(window.centralWidget()->size(), QSize(794, 515 - window.statusBar()->height()));
        for (tDevice device : AllDevices) {
            QToolButton *button = window.FamilyButton(device);
            QVERIFY(button->isVisible());
            QCOMPARE(button->text(), DeviceModelNames[device]);
            QVERIFY(!button->icon().isNull());
            QCOMPARE(button->size(), QSize(206, 245));
        }
        QCOMPARE(window.FamilyButton(tDevice::Tesmo)->pos(), QPoint(294, 119));
    }

    void updateNotice()
    {
        TfrmStart window;
        window.show();
        // The window's own check (the unconfigured server: up to date) is in before the states below are set.
        QSignalSpy checked(window.DataDownload(), &tDataDownload::VersionChecked);
        QVERIFY(checked.wait(5000));
        // Up to date: neither text nor icon.
        QVERIFY(window.UpdateNoticeText().isEmpty());
        QVERIFY(!window.UpdateIconVisible());

        // Six blanks leave room for the icon, which lies over the start of the notice.
        window.SetUpdateState(false, QStringLiteral("2.3.1.16"));
        window.ShowUpdateInfo(true);
        QCOMPARE(window.UpdateNoticeText(), QStringLiteral("      Neue Version 2.3.1 verfügbar"));
        QVERIFY(window.UpdateIconVisible());

        // A version that cannot be read is shown as it came.
        window.SetUpdateState(false, QStringLiteral("2.x"));
        window.ShowUpdateInfo(true);
        QCOMPARE(window.UpdateNoticeText(), QStringLiteral("      Neue Version 2.x verfügbar"));

        // The notice and the subtitle follow the language; the family captions do not.
        tLanguage::SetLanguage(QStringLiteral("en"), false);
        QTRY_COMPARE(window.UpdateNoticeText(), QStringLiteral("      New version 2.x available"));
        QCOMPARE(window.menuBar()->actions().first()->text(), QStringLiteral("&File"));
        QCOMPARE(window.FamilyButton(tDevice::Vorla)->text(), QStringLiteral("HTM4400"));

        window.close();
        QVERIFY(window.UpdateNoticeText().isEmpty());
        QVERIFY(!window.UpdateIconVisible());
    }

    void tesmoFlowReachesConfigurationWindow()
    {
        // No instrument on the chosen port: the Tesmo frame says so, and its window closes itself after appearing.
        QStringList messages;
        SetMessageBoxHook([&](tMessageBoxKind, const QString &pText, QString &) {
            messages << pText;
            return true;
        });
        const auto restore = qScopeGuard([] { SetMessageBoxHook(nullptr); });
        TfrmStart window;
        window.show();
        OnNextModal([&](QWidget *dialog) {
            QVERIFY(qobject_cast<tVerbindungsaufbau *>(dialog));
            dialog->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        });
        QTest::mouseClick(window.FamilyButton(tDevice::Tesmo), Qt::LeftButton);
        QCOMPARE(messages, QStringList{QStringLiteral("Fehler beim Verbinden.")});
        QVERIFY(window.isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void errorInFlowShowsErrorBox()
    {
        int port = 0;
        quint32 baud = 0;
        SetConfigFrameFactoryTesmo([&](int pComPort, quint32 pBaudrate, const QString &) -> TfrmConfigBase * {
            port = pComPort;
            baud = pBaudrate;
            throw eException(QStringLiteral("Port COM65 kann nicht geöffnet werden"));
        });
        TfrmStart window;
        window.show();
        QString error;
        OnNextModal([&](QWidget *dialog) {
            OnNextModal([&](QWidget *box) { error = AnswerMessageBox(box, QMessageBox::AcceptRole); }, dialog);
            dialog->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        });
        window.btnTesmoClick();
        QCOMPARE(port, 65);
        QCOMPARE(baud, 115200u);
        QCOMPARE(error, QStringLiteral("Port COM65 kann nicht geöffnet werden"));
        QVERIFY(window.isVisible());
        QVERIFY(window.isEnabled());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void simulatedTesmoIsListedAndChosen()
    {
        tQnComboCOM::SetPortSource(nullptr);  // the real port list
        tSimulation simulation;
        QString error;
        QVERIFY2(simulation.Start(error), qPrintable(error));
        QVERIFY(simulation.TesmoPort() >= 200 && simulation.TesmoPort() <= 255);
        bool listed = false;
        for (const tComProperties &port : ListComPorts())
            listed = listed || port.Number == simulation.TesmoPort();
        QVERIFY(listed);

        // Tesmo button, OK: the flow runs on the simulated port.
        int port = 0;
        SetConfigFrameFactoryTesmo([&port](int pComPort, quint32, const QString &pDeviceName) -> TfrmConfigBase * {
            port = pComPort;
            return new TfrmConfigPending(pDeviceName, QString());
        });
        TfrmStart window;
        window.SetPreferredTesmoPort(simulation.TesmoPort());
        window.show();
        OnNextModal([](QWidget *dialog) {
            OnNextModal([](QWidget *config) { config->close(); }, dialog);
            dialog->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        });
        window.btnTesmoClick();
        QCOMPARE(port, simulation.TesmoPort());
    }

    void vorlaFamiliesRunTheWirelessMonitor_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<int>("row");
        // The simulated classic instruments are not paired yet: the code is asked for. A Low Energy instrument's
        // code is put to the user the same way on connecting.
        QTest::addColumn<QStringList>("questions");
        const QStringList vorlas{"HTM4400 44001234", "HTM4400 44005678"};
        const QStringList pairing{"Pairing Code \"123456\" korrekt?"};
        QTest::newRow("Vorla classic") << int(tDevice::Vorla) << vorlas << 0 << pairing;
        QTest::newRow("Vorla Low Energy") << int(tDevice::Vorla) << vorlas << 1 << pairing;
        QTest::newRow("VorlaSF6") << int(tDevice::VorlaSF6) << QStringList({"RXD700M 70001234"}) << 0 << pairing;
    }

    // Simulate mode: the family button opens the wireless monitor with the family's filter; OK on a row builds
    // the configuration window, whose frame connects (pairing with the code put to the user) and identifies the
    // instrument.
    void vorlaFamiliesRunTheWirelessMonitor()
    {
        QFETCH(int, family);
        QFETCH(QStringList, listed);
        QFETCH(int, row);
        QFETCH(QStringList, questions);
        const tDevice device = static_cast<tDevice>(family);
        tSimulation simulation;
        QString error;
        QVERIFY2(simulation.Start(error), qPrintable(error));
        // The manager thread starts on the radio the simulation chose.
        tBluetoothManagerThread::DestroyInstance();
        tVirtualAir::Instance().SetTimeScale(0.05);
        const auto restore = qScopeGuard([] {
            tVirtualAir::Instance().SetTimeScale(1);
            SetMessageBoxHook(nullptr);
        });
        QStringList asked;
        SetMessageBoxHook([&](tMessageBoxKind pKind, const QString &pText, QString &) {
            if (pKind == tMessageBoxKind::Question)
                asked << pText;
            return true;
        });

        TfrmStart window;
        window.show();
        QString title;
        QStringList names;
        QString caption;
        QString identification;
        OnNextModal([&](QWidget *dialog) {
            auto *monitor = qobject_cast<TBluetoothMonitor *>(dialog);
            QVERIFY(monitor);
            title = monitor->windowTitle();
            QTRY_VERIFY_WITH_TIMEOUT(!monitor->DiscoveryRunning(), 10000);
            for (int row = 0; row < monitor->DeviceList()->topLevelItemCount(); ++row)
                names << monitor->DeviceList()->topLevelItem(row)->text(1);
            OnNextModal([&](QWidget *config) {
                caption = config->windowTitle();
                if (auto *frame = config->findChild<TfrmConfigVorla *>(); frame && frame->Device())
                    identification = frame->Device()->IDN();
                config->close();
            }, dialog);
            monitor->DeviceList()->setCurrentItem(monitor->DeviceList()->topLevelItem(row));
            monitor->findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        });
        if (device == tDevice::Vorla)
            window.btnVorlaClick();
        else
            window.btnVorlaSF6Click();
        QCOMPARE(title, QStringLiteral("Wireless Monitor"));
        QCOMPARE(names, listed);
        QCOMPARE(caption, DeviceModelNames[device]);
        QVERIFY2(identification.contains(DeviceModelNames[device]), qPrintable(identification));
        QCOMPARE(asked, questions);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", folder.path().toUtf8());
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QApplication app(argc, argv);
    InitResources();
    TestApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestApp.moc"
