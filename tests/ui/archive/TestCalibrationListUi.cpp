// The list of calibration checks on an SQLite archive of the test's own: every instrument's latest check, the next
// due first and the overdue one marked; an instrument's history with the drift of its error across a change of its
// unit; a kept certificate saved byte for byte with its digest said, and one changed behind the program's back
// refused.

#include "report/KeptCalibrations.h"
#include "tests/support/KeptCheck.h"
#include "tests/ui/ModalHelper.h"
#include "ui/archive/CalibrationList.h"
#include "ui/archive/FrmArchive.h"

#include <QCryptographicHash>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>


class TestCalibrationListUi : public QObject
{
    Q_OBJECT

    QTemporaryDir mFolder;
    tArchiveLocation mLocation;
    qint64 mOverdue = 0, mFirst = 0, mSecond = 0;

    static QByteArray Pdf(const QString &pNumber) { return "%PDF-1.4 certificate " + pNumber.toUtf8() + "\n%%EOF\n"; }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(mFolder.isValid());
        mLocation.Kind = tArchiveLocation::SQLite;
        mLocation.Path = mFolder.filePath(QStringLiteral("calibrations.sqlite"));
        tLogArchive archive(mLocation);
        // 41001234: checked in bar a year ago, then in mbar a month ago (due in eleven months); 41009999: checked
        // 200 days ago with an interval of 180 days (overdue).
        mFirst = tKeptCalibrations::Keep(archive, MadeUpCheck(QStringLiteral("HTM4100"), QStringLiteral("41001234"), QStringLiteral("bar"), 16, 0.004, 400, 365),
                                         Pdf)
                     .Id;
        mSecond = tKeptCalibrations::Keep(archive,
                                          MadeUpCheck(QStringLiteral("HTM4100"), QStringLiteral("41001234"), QStringLiteral("mbar"), 16000, 12, 30, 365), Pdf)
                      .Id;
        mOverdue = tKeptCalibrations::Keep(archive,
                                           MadeUpCheck(QStringLiteral("HTM4100"), QStringLiteral("41009999"), QStringLiteral("bar"), 16, 0.01, 200, 180), Pdf)
                       .Id;
    }

    void cleanup() { QVERIFY(!QApplication::activeModalWidget()); }

    void latestOfEveryInstrumentNextDueFirst()
    {
        TfrmCalibrations window(mLocation);
        QTableWidget *table = window.Table();
        QCOMPARE(table->rowCount(), 2);
        // The overdue instrument first, said and marked.
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("41009999"));
        QVERIFY2(table->item(0, 2)->text().endsWith(QStringLiteral("überfällig")), qPrintable(table->item(0, 2)->text()));
        QVERIFY(table->item(0, 2)->font().bold());
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("41001234"));
        QVERIFY(!table->item(1, 2)->text().contains(QStringLiteral("überfällig")));
        QVERIFY(!table->item(1, 2)->font().bold());
        QCOMPARE(table->item(1, 5)->text(), window.Latest().at(1).Number);
        QCOMPARE(window.StatusLabel()->text(), QStringLiteral("Geräte mit Kalibrierprüfung: 2 · überfällig: 1"));
        auto *history = window.findChild<QPushButton *>(QStringLiteral("btnHistory"));
        QVERIFY(!history->isEnabled());

        // The history of 41001234: both checks, each error in its own unit, the drift in the later one's.
        table->selectRow(1);
        QVERIFY(history->isEnabled());
        QStringList errors, drifts;
        QString due;
        bool closedByReturn = false;
        OnNextModal([&](QWidget *pDialog) {
            auto *rows = pDialog->findChild<tCalibrationHistoryTable *>(QStringLiteral("tblHistory"));
            for (int row = 0; rows && row < rows->rowCount(); ++row) {
                errors << rows->item(row, 3)->text();
                drifts << rows->item(row, 4)->text();
            }
            due = pDialog->findChild<QLabel *>(QStringLiteral("lblDue"))->text();
            // Return closes it (no certificate saved by a stray key).
            QTest::keyClick(pDialog, Qt::Key_Return);
            closedByReturn = !pDialog->isVisible();
            pDialog->close();
        });
        history->click();
        QVERIFY(closedByReturn);
        QCOMPARE(errors, QStringList({QStringLiteral("0,0040 bar"), QStringLiteral("12,0 mbar")}));
        QCOMPARE(drifts, QStringList({QStringLiteral("–"), QStringLiteral("8,0 mbar")}));
        QVERIFY2(due.startsWith(QStringLiteral("Nächste Kalibrierung fällig am")) && !due.contains(QStringLiteral("überfällig")),
                 qPrintable(due));
    }

    // A certificate is saved as it was kept, with its digest said; one changed behind the program's back is not.
    void certificateSavedAsKept()
    {
        TfrmCalibrations window(mLocation);
        const QString file = mFolder.filePath(QStringLiteral("certificate.pdf"));
        QCOMPARE(window.SaveCertificate(mSecond, file), QString());
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        QVERIFY(bytes.startsWith("%PDF-1.4 certificate 41001234-"));
        const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        QVERIFY2(window.StatusLabel()->text().contains(QString::fromLatin1(digest)), qPrintable(window.StatusLabel()->text()));

        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("behind"));
            db.setDatabaseName(mLocation.Path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("UPDATE calibrations SET pdf = x'2550444620747770' WHERE id = %1").arg(mFirst)));
            QVERIFY(query.exec(QStringLiteral("UPDATE calibrations SET record = '{' WHERE id = %1").arg(mOverdue)));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("behind"));
        window.Reload();
        const QString refused = mFolder.filePath(QStringLiteral("changed.pdf"));
        for (const qint64 id : {mFirst, mOverdue})
            QVERIFY(window.SaveCertificate(id, refused).contains(QStringLiteral("nicht mehr, was abgelegt wurde")));
        QVERIFY(!QFile::exists(refused));
        // A row whose record no longer reads says so, and offers no certificate.
        QCOMPARE(window.Table()->item(0, 3)->text(), QStringLiteral("verändert"));
        window.Table()->selectRow(0);
        QVERIFY(!window.findChild<QPushButton *>(QStringLiteral("btnCertificate"))->isEnabled());
        window.Table()->selectRow(1);
        QVERIFY(window.findChild<QPushButton *>(QStringLiteral("btnCertificate"))->isEnabled());
    }

    // A window waiting for the archive, and the window it belongs to, stay open until the job is done (the job writes
    // into the window's variables); a second job meanwhile is not started.
    void windowsHeldOpenWhileTheArchiveWorks()
    {
        QWidget owner;
        QWidget window(&owner, Qt::Window);
        owner.show();
        window.show();
        QSemaphore tried;
        bool second = true, answered = false;
        QVERIFY(CallArchive(window, mLocation, tArchiveAccess::Read, [&](tLogArchive &) {
            QMetaObject::invokeMethod(
                &owner,
                [&] {
                    owner.close();
                    window.close();
                    second = CallArchive(window, mLocation, tArchiveAccess::Read, [](tLogArchive &) {});
                    tried.release();
                },
                Qt::QueuedConnection);
            answered = tried.tryAcquire(1, 60000);
        }));
        QVERIFY(answered);
        QVERIFY(owner.isVisible() && window.isVisible());
        QVERIFY(!second);
        QVERIFY(window.isEnabled());
        QVERIFY(window.close() && owner.close());
    }

    // The archive window opens the list.
    void openedFromTheArchiveWindow()
    {
        TfrmArchive archive(mLocation);
        auto *button = archive.findChild<QPushButton *>(QStringLiteral("btnCalibrations"));
        QVERIFY(button && button->isEnabled());
        button->click();
        QTRY_VERIFY(archive.findChild<TfrmCalibrations *>());
        archive.findChild<TfrmCalibrations *>()->close();
    }
};

QTEST_MAIN(TestCalibrationListUi)
#include "TestCalibrationListUi.moc"
