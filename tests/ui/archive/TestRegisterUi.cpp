// The register window on an SQLite archive of the test's own: a bay with three compartments shown, gas added
// through the dialog (a number with a comma, an empty one refused), a correction that keeps both versions visible (of
// every kind of entry), a
// young entry deleted only after two questions, the record sheet written; and a log of the archive window assigned to
// the point its tag names.

#include "archive/EquipmentRegister.h"
#include "tests/support/LogBytes.h"
#include "ui/archive/FrmArchive.h"
#include "ui/archive/FrmRegister.h"
#include "ui/archive/FrmRegisterEntry.h"
#include "ui/common/MessageBoxes.h"
#include "ui/controls/QnNumberEdit.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

class TestRegisterUi : public QObject
{
    Q_OBJECT

    QTemporaryDir mFolder;
    int mCase = 0;

    tArchiveLocation Location() const
    {
        tArchiveLocation location;
        location.Kind = tArchiveLocation::SQLite;
        location.Path = mFolder.filePath(QStringLiteral("case%1.sqlite").arg(mCase));
        return location;
    }

    // A bay with three compartments, Q0 with two fillings (one corrected) and a leak check; the first version of
    // Q0's points, the corrected entry and its correction.
    struct tBay
    {
        qint64 Q0 = 0, Q1 = 0, Q8 = 0, Corrected = 0, Correction = 0;
    };
    tBay MakeBay()
    {
        tLogArchive archive(Location());
        tEquipmentRegister reg(archive);
        tBay bay;
        const qint64 site = reg.Write(tRegisterSite{{}, QStringLiteral("Umspannwerk Nord"), {}, {}});
        const qint64 object = reg.Write(tRegisterObject{{}, site, QStringLiteral("bay"), QStringLiteral("Feld 3"), {}});
        const auto point = [&](const char *pName, double pKg, const char *pTag) {
            tMeasuringPoint p;
            p.ObjectId = object;
            p.Kind = QStringLiteral("sf6");
            p.Name = QString::fromUtf8(pName);
            p.Tag = QString::fromUtf8(pTag);
            p.NominalKg = pKg;
            p.RatedDensity = 38;
            p.AlarmDensity = 34.2;
            return reg.Write(p);
        };
        bay.Q0 = point("Q0 Sammelschiene", 12.5, "Q0-F3");
        bay.Q1 = point("Q1 Leistungsschalter", 4.2, "");
        bay.Q8 = point("Q8 Kabelanschluss", 2.8, "");
        tGasEntry gas;
        gas.PointId = bay.Q0;
        gas.Kg = 1.2;
        gas.Date = QDate(2021, 3, 4);
        gas.Company = QStringLiteral("Gasservice Nord GmbH");
        bay.Corrected = reg.Write(gas);
        gas.Kg = 1.25;
        bay.Correction = reg.Write(gas, bay.Corrected, QStringLiteral("Waage falsch abgelesen"));
        tLeakCheck check;
        check.PointId = bay.Q0;
        check.Date = QDate(2024, 1, 1);
        check.Method = QStringLiteral("Dichteverlauf");
        check.RatePercentPerYear = 0.5;
        reg.Write(check);
        return bay;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVERIFY(mFolder.isValid());
    }

    void init() { ++mCase; }

    void cleanup()
    {
        TfrmRegisterEntry::SetHook(nullptr);
        SetMessageBoxHook(nullptr);
    }

    void bayWithThreeCompartments()
    {
        const tBay bay = MakeBay();
        TfrmRegister window(Location());
        window.show();
        QCOMPARE(window.Tree()->topLevelItemCount(), 1);
        QTreeWidgetItem *object = window.Tree()->topLevelItem(0)->child(0);
        QCOMPARE(object->text(0), QStringLiteral("Feld 3"));
        QCOMPARE(object->childCount(), 3);
        window.SelectPoint(bay.Q0);
        // The correction beside what it corrects, the corrected one greyed.
        QCOMPARE(window.GasTable()->rowCount(), 2);
        QCOMPARE(window.GasTable()->item(0, 8)->text(), QStringLiteral("korrigiert durch Nr. %1").arg(bay.Correction));
        QVERIFY(window.GasTable()->item(0, 3)->foreground().color() == QColor(150, 150, 150));
        QCOMPARE(window.GasTable()->item(1, 3)->text(), QStringLiteral("1,250"));
        const QString shown = window.PointLabel()->text();
        for (const QString &part : {QStringLiteral("Nennfüllmenge 12,500 kg"), QStringLiteral("Nachgefüllt 1,250 kg"),
                                    QStringLiteral("2024: 0,500"), QStringLiteral("01.01.2044")})
            QVERIFY2(shown.contains(part), qPrintable(part + QStringLiteral(" missing in ") + shown));

        // Gas recovered through the dialog: typed with a comma; an empty quantity is refused and nothing is written.
        for (const QString &typed : {QString(), QStringLiteral("0,35")}) {
            bool refused = false;
            TfrmRegisterEntry::SetHook([&](TfrmRegisterEntry &pDialog) {
                auto *kg = qobject_cast<tQnNumberEdit *>(pDialog.Field(QStringLiteral("kg")));
                kg->clear();
                QTest::keyClicks(kg, typed);
                pDialog.accept();
                refused = pDialog.result() != QDialog::Accepted;
                return true;
            });
            window.AddGas(tGasEntry::Recovered);
            QCOMPARE(refused, typed.isEmpty());
        }
        QCOMPARE(window.Register().Totals(bay.Q0).RecoveredKg, 0.35);
        QCOMPARE(window.GasTable()->rowCount(), 3);

        // Corrected again through the dialog: a reason is asked for.
        window.GasTable()->selectRow(1);
        TfrmRegisterEntry::SetHook([&](TfrmRegisterEntry &pDialog) {
            auto *kg = qobject_cast<tQnNumberEdit *>(pDialog.Field(QStringLiteral("kg")));
            kg->clear();
            QTest::keyClicks(kg, QStringLiteral("1.3"));
            qobject_cast<QLineEdit *>(pDialog.Field(QStringLiteral("reason")))->setText(QStringLiteral("Nachwägung"));
            return true;
        });
        window.CorrectSelected();
        QCOMPARE(window.Register().Totals(bay.Q0).AddedKg, 1.3);
        QCOMPARE(window.Register().GasHistory(bay.Corrected).size(), 3);

        // A young entry (the recovery of today) goes only after the question, its reason and a second question.
        int row = -1;
        for (int i = 0; i < window.GasTable()->rowCount(); ++i)
            if (window.GasTable()->item(i, 2)->text() == QStringLiteral("zurückgewonnen"))
                row = i;
        QVERIFY(row >= 0);
        window.GasTable()->selectRow(row);
        QStringList questions;
        SetMessageBoxHook([&](tMessageBoxKind pKind, const QString &pText, QString &pInput) {
            if (pKind == tMessageBoxKind::Input)
                pInput = QStringLiteral("doppelt erfasst");
            else
                questions << pText;
            return true;
        });
        window.DeleteSelected();
        QCOMPARE(questions.size(), 2);
        QVERIFY2(questions.last().contains(QStringLiteral("jünger als 5 Jahre")), qPrintable(questions.last()));
        QCOMPARE(window.Register().Totals(bay.Q0).RecoveredKg, 0.0);

        // The record sheet of the bay with its CSV beside.
        window.SelectPoint(bay.Q1);
        const QString pdf = mFolder.filePath(QStringLiteral("feld3.pdf"));
        QCOMPARE(window.ExportSheet(pdf), QString());
        QVERIFY(QFile::exists(pdf));
        QFile csv(mFolder.filePath(QStringLiteral("feld3.csv")));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QVERIFY(csv.readAll().contains("\r\njournal;"));
        tLogArchive archive(Location());
        QVERIFY(archive.CheckJournal().Sound());
    }

    // A leak check, a point, an object and a site are corrected as a gas entry is: the dialog starts from the valid
    // version, asks why, and the new version names the old one, which stays in the register.
    void everyKindOfEntryIsCorrected()
    {
        const tBay bay = MakeBay();
        TfrmRegister window(Location());
        window.show();
        const auto answer = [](const QList<std::pair<QString, QString>> &pTyped, QStringList *pSeen = nullptr) {
            TfrmRegisterEntry::SetHook([=](TfrmRegisterEntry &pDialog) {
                if (pSeen)
                    for (const char *key : {"name", "method", "address", "nominal", "volume"})
                        if (auto *field = pDialog.Field(QLatin1String(key)))
                            *pSeen << QLatin1String(key) + u'=' + qobject_cast<QLineEdit *>(field)->text();
                for (const auto &[key, text] : pTyped) {
                    auto *edit = qobject_cast<QLineEdit *>(pDialog.Field(key));
                    edit->clear();
                    QTest::keyClicks(edit, text);
                }
                return true;
            });
        };
        window.SelectPoint(bay.Q0);
        QCOMPARE(window.CheckTable()->rowCount(), 1);
        window.CheckTable()->selectRow(0);
        QStringList seen;
        answer({{QStringLiteral("method"), QStringLiteral("Dichtemessung")}, {QStringLiteral("reason"), QStringLiteral("verwechselt")}},
               &seen);
        window.CorrectSelected();
        QCOMPARE(seen, QStringList{QStringLiteral("method=Dichteverlauf")});
        const QList<const tLeakCheck *> checks = window.Register().ChecksOf(bay.Q0);
        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks.first()->Method, QStringLiteral("Dichtemessung"));
        QCOMPARE(checks.first()->RatePercentPerYear.value_or(0), 0.5);
        QCOMPARE(window.Register().CheckHistory(checks.first()->Row.Root).size(), 2);
        QCOMPARE(window.CheckTable()->rowCount(), 2);

        // The point: only the fields of a compartment, the charge typed with a comma; the bay's charge follows.
        window.SelectPoint(bay.Q1);
        seen.clear();
        answer({{QStringLiteral("nominal"), QStringLiteral("4,3")}, {QStringLiteral("reason"), QStringLiteral("Typenschild")}}, &seen);
        window.CorrectSelected();
        QCOMPARE(seen.size(), 2);
        QCOMPARE(seen[0], QStringLiteral("name=Q1 Leistungsschalter"));
        QVERIFY2(seen[1].startsWith(QStringLiteral("nominal=4,2")), qPrintable(seen[1]));
        QCOMPARE(window.Register().Point(bay.Q1)->NominalKg, 4.3);
        QCOMPARE(window.Register().Point(bay.Q1)->Row.Corrects, bay.Q1);
        QCOMPARE(window.Register().ObjectTotals(window.Register().Point(bay.Q1)->ObjectId).ChargeKg, 19.6);

        // The object and the site, chosen in the tree; without a reason nothing is written.
        QTreeWidgetItem *site = window.Tree()->topLevelItem(0);
        window.Tree()->setCurrentItem(site->child(0));
        answer({{QStringLiteral("name"), QStringLiteral("Feld 3a")}});
        window.CorrectSelected();
        QCOMPARE(window.Register().Objects.size(), 1);
        answer({{QStringLiteral("name"), QStringLiteral("Feld 3a")}, {QStringLiteral("reason"), QStringLiteral("umbenannt")}});
        window.CorrectSelected();
        QCOMPARE(window.Register().Objects.size(), 2);
        QCOMPARE(window.Tree()->topLevelItem(0)->child(0)->text(0), QStringLiteral("Feld 3a"));
        window.Tree()->setCurrentItem(window.Tree()->topLevelItem(0));
        answer({{QStringLiteral("address"), QStringLiteral("Am Netz 2")}, {QStringLiteral("reason"), QStringLiteral("Hausnummer")}});
        window.CorrectSelected();
        QCOMPARE(window.Register().Sites.size(), 2);
        QCOMPARE(window.Register().Sites.first().Row.CorrectedBy, window.Register().Sites.last().Row.Id);
        QCOMPARE(window.Tree()->topLevelItem(0)->text(1), QStringLiteral("Am Netz 2"));
        tLogArchive archive(Location());
        QVERIFY(archive.CheckJournal().Sound());
    }

    // A leak check entered with its method alone has no leak rate and no density: the dialog's number fields start
    // empty, not at 0, which would read as a density measured.
    void figuresNotTypedAreNone()
    {
        const tBay bay = MakeBay();
        TfrmRegister window(Location());
        window.show();
        window.SelectPoint(bay.Q8);
        TfrmRegisterEntry::SetHook([](TfrmRegisterEntry &pDialog) {
            for (const char *key : {"rate", "density", "protocol"})
                if (!qobject_cast<QLineEdit *>(pDialog.Field(QLatin1String(key)))->text().isEmpty())
                    return false;
            qobject_cast<QLineEdit *>(pDialog.Field(QStringLiteral("method")))->setText(QStringLiteral("Lecksuchgerät"));
            return true;
        });
        window.AddLeakCheck();
        const QList<const tLeakCheck *> checks = window.Register().ChecksOf(bay.Q8);
        QCOMPARE(checks.size(), 1);
        QVERIFY(!checks.first()->RatePercentPerYear);
        QVERIFY(!checks.first()->Density);
        QCOMPARE(checks.first()->ProtocolId, 0);
    }

    // The archive window assigns a log to the measuring point its tag names, proposed in the dialog.
    void logAssignedFromTheArchiveWindow()
    {
        const tBay bay = MakeBay();
        {
            tLogArchive archive(Location());
            QByteArray records;
            for (int row = 0; row < 10; ++row)
                records += LogRecordBytes(0x40, 5.0f) + LogRecordBytes(0x20, 20.0f);
            const QDate day(2026, 3, 2);
            const tRawLog log{tDevice::VorlaSF6,
                              LogHeaderBytes(QDateTime(day, QTime(9, 0)), QDateTime(day, QTime(10, 0)), 20, 70001234, 10, "q0-f3"),
                              tLogRecords(records)};
            tLogHeaderInfo header;
            tLogValueLists lists;
            log.Rebuild(header, lists);
            archive.Store(tArchiveEntry::FromDownload(
                              tArchivedInstrument{tDevice::VorlaSF6, QStringLiteral("RXD-700-M"), QStringLiteral("70001234"), {}, {}}
                                  .WithRecordedTag(header),
                              1, header, lists, log),
                          log);
        }
        TfrmArchive window(Location());
        window.show();
        window.Table()->selectRow(0);
        QVariant proposed;
        TfrmRegisterEntry::SetHook([&](TfrmRegisterEntry &pDialog) {
            proposed = pDialog.Choice(QStringLiteral("point"));
            return true;
        });
        window.AssignSelected();
        QCOMPARE(proposed.toLongLong(), bay.Q0);
        tLogArchive archive(Location());
        QCOMPARE(tEquipmentRegister(archive).Read().LogsOf(bay.Q0), QList<qint64>{1});
    }
};

QTEST_MAIN(TestRegisterUi)
#include "TestRegisterUi.moc"
