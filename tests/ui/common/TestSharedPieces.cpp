// The pieces every configuration frame shares and that hold logic of their own.

#include "core/Exception.h"
#include "core/WaitKeepAlive.h"
#include "ui/common/CommandLock.h"
#include "core/DateTime.h"
#include "ui/common/FirmwareImage.h"
#include "ui/common/LocaleNumber.h"
#include "ui/common/PageReading.h"
#include "ui/common/Resources.h"
#include "ui/common/WindowKeepAlive.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <limits>

class TestSharedPieces : public QObject
{
    Q_OBJECT

private slots:
    void decimalsFromRange_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("decimals");
        QTest::newRow("0 to 16 bar") << 0.0 << 16.0 << 4;
        QTest::newRow("0 to 0.4 bar") << 0.0 << 0.4 << 6;
        QTest::newRow("0 to 1000 bar") << 0.0 << 1000.0 << 2;
        QTest::newRow("-1 to 9 bar") << -1.0 << 9.0 << 4;
        QTest::newRow("no span") << 5.0 << 5.0 << 5;
        QTest::newRow("a million and more") << 0.0 << 2.5e6 << 0;
        QTest::newRow("span far below any sensor") << 0.0 << 1e-30 << 15;
        QTest::newRow("span that is no number") << 0.0 << std::numeric_limits<double>::infinity() << 2;
    }
    void decimalsFromRange()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, decimals);
        QCOMPARE(tLocaleNumber::DecimalsForRange(low, high), decimals);
    }

    void datePatternWithFullYear_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("dd.MM.yyyy");
        QTest::newRow("American English") << QLocale(QLocale::English, QLocale::UnitedStates)
                                           << QStringLiteral("M/d/yyyy");
    }
    void datePatternWithFullYear()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, pattern);
        QCOMPARE(LocaleDatePattern(locale), pattern);
    }

    void firmwareImageByFamilyCode()
    {
        const QString tesmo = tFirmwareImage::Find(QStringLiteral("Tesmo"));
        QVERIFY2(tesmo.endsWith(QStringLiteral("/FW_TESMO_02_04_002")), qPrintable(tesmo));
        QCOMPARE(tFirmwareImage::VersionOf(tesmo), QStringLiteral("02.04.002"));
        QVERIFY(tFirmwareImage::Find(QStringLiteral("NOSUCHFAMILY")).isEmpty());
        QVERIFY(tFirmwareImage::VersionOf(QString()).isEmpty());
    }

    // A lock gives every control back its own setting, also one that was off before and one whose parent was
    // off meanwhile (its effective state then says nothing about its own).
    void commandLockRestoresOwnStates()
    {
        QWidget parent;
        auto *button = new QPushButton(&parent);
        auto *offBefore = new QPushButton(&parent);
        offBefore->setEnabled(false);
        QAction action(nullptr);
        int pauses = 0, resumes = 0;
        tCommandLock lock;
        lock.AddWidget(button);
        lock.AddWidget(offBefore);
        lock.AddAction(&action);
        lock.SetAround([&] { ++pauses; }, [&] { ++resumes; });

        parent.setEnabled(false);
        lock.Lock();
        parent.setEnabled(true);
        {
            tTransferGuard nested(lock);
            QVERIFY(!button->isEnabled());
            QVERIFY(!action.isEnabled());
        }
        QVERIFY(lock.IsLocked());
        QVERIFY(!button->isEnabled());
        lock.Unlock();
        QVERIFY(!lock.IsLocked());
        QVERIFY(button->isEnabled());
        QVERIFY(!offBefore->isEnabled());
        QVERIFY(action.isEnabled());
        QCOMPARE(pauses, 1);
        QCOMPARE(resumes, 1);
        lock.Unlock(); // one too many changes nothing
        QCOMPARE(resumes, 1);
    }

    // A field that may fail shows its fallback and the reading goes on, unless the instrument did not answer at
    // all: then the reading ends there.
    void pageReadingEndsAtSilence_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QStringList>("done");
        QTest::newRow("refused") << false << QStringList{"fallback", "next"};
        QTest::newRow("no answer") << true << QStringList{"fallback"};
    }
    void pageReadingEndsAtSilence()
    {
        QFETCH(bool, silent);
        QFETCH(QStringList, done);
        QStringList log;
        QList<bool> enabled;
        tPageReading reading([&](bool pEnabled) { enabled << pEnabled; }, {}, 2);
        const bool complete = reading.Run([&] {
            tPageReading::Guarded(
                [&] {
                    if (silent)
                        throw eNoAnswer<eException>(QStringLiteral("time-out"));
                    throw eException(QStringLiteral("refused"));
                },
                [&] { log << "fallback"; });
            log << "next";
        });
        QCOMPARE(log, done);
        QCOMPARE(complete, !silent);
        QCOMPARE(reading.NoAnswer(), silent);
        QCOMPARE(enabled, QList<bool>{false});
    }

    // While a command waits, the window repaints and queued work runs, but no timer fires (a live-value tick
    // would start a second command in the middle of the first); held-back ticks come afterwards.
    void keepAliveRepaintsButHoldsTimers()
    {
        struct tCountingWidget : QWidget
        {
            int Paints = 0;
            void paintEvent(QPaintEvent *) override
            {
                QPainter(this).fillRect(rect(), Qt::white);
                ++Paints;
            }
        } widget;
        widget.resize(40, 40);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        InstallWindowKeepAlive();
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(1);
        bool queued = false;
        QMetaObject::invokeMethod(&widget, [&] { queued = true; }, Qt::QueuedConnection);
        const int paintsBefore = widget.Paints;
        widget.update();
        QElapsedTimer waiting;
        waiting.start();
        while (waiting.elapsed() < 60) {
            tWaitKeepAlive::Run();
            QThread::msleep(5);
        }
        QVERIFY(queued);
        QVERIFY(widget.Paints > paintsBefore);
        QCOMPARE(ticks, 0);
        QTRY_VERIFY(ticks > 0);
    }

    void exceptionTextDecodedAsUtf8()
    {
        QCOMPARE(ExceptionMessage(eException(QStringLiteral("Überlauf"))), QStringLiteral("Überlauf"));
        QCOMPARE(ExceptionMessage(std::runtime_error("\xC3\x9C" "berlauf")), QStringLiteral("Überlauf"));
        QVERIFY(IsNoAnswer(eNoAnswer<eException>(QStringLiteral("x"))));
        QVERIFY(!IsNoAnswer(eException(QStringLiteral("x"))));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InitResources();
    TestSharedPieces test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestSharedPieces.moc"
