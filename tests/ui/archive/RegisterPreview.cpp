// Opens the register window on an archive with a bay of three compartments (gas added, recovered, corrected; leak
// checks over three years) and saves a picture of it and of the archive window, for looking at them by eye (not run
// by ctest):
//   build/tests/ui/archive/register_preview de /tmp/register [wait]
// writes /tmp/register_de_register.png, /tmp/register_de_archive.png and the correction dialogs of a leak check and a
// compartment (..._correct_check.png, ..._correct_point.png); "wait" leaves the windows open for 30 s
// (for a picture of the whole screen under a window manager). The list of calibration checks (three instruments, one
// overdue) and an instrument's history: ..._calibrations.png, ..._calibrations_least.png (at its least size),
// ..._calibration_history.png, ..._calibration_history_least.png, and the archive window at its least size,
// ..._archive_least.png.

#include "archive/EquipmentRegister.h"
#include "tests/support/PreviewApp.h"
#include "report/KeptCalibrations.h"
#include "tests/support/KeptCheck.h"
#include "ui/archive/CalibrationList.h"
#include "ui/archive/FrmArchive.h"
#include "ui/archive/FrmRegister.h"
#include "ui/archive/FrmRegisterEntry.h"

#include <QDialog>
#include <QTableWidget>

#include <QTimer>

int main(int argc, char *argv[])
{
    tPreviewApp preview(argc, argv, QStringLiteral("/tmp/register"));
    QTemporaryDir folder;
    tArchiveLocation location;
    location.Kind = tArchiveLocation::SQLite;
    location.Path = folder.filePath(QStringLiteral("archive.sqlite"));
    qint64 q0 = 0, q1 = 0;
    {
        tLogArchive archive(location);
        archive.SetUser({QStringLiteral("pruefer"), QStringLiteral("Erika Mustermann")});
        tEquipmentRegister reg(archive);
        const qint64 site = reg.Write(tRegisterSite{{}, QStringLiteral("Umspannwerk Nord"), QStringLiteral("Am Netz 1"), {}});
        const qint64 bay = reg.Write(tRegisterObject{{}, site, QStringLiteral("bay"), QStringLiteral("Feld 3"), {}});
        const auto point = [&](const char *pName, double pKg, const char *pTag) {
            tMeasuringPoint p;
            p.ObjectId = bay;
            p.Kind = QStringLiteral("sf6");
            p.Name = QString::fromUtf8(pName);
            p.Tag = QString::fromUtf8(pTag);
            p.NominalKg = pKg;
            p.RatedDensity = 38;
            p.AlarmDensity = 34.2;
            return reg.Write(p);
        };
        q0 = point("Q0 Sammelschiene", 12.5, "Q0-F3");
        q1 = point("Q1 Leistungsschalter", 4.2, "Q1-F3");
        point("Q8 Kabelanschluss", 2.8, "");
        const auto gas = [&](tGasEntry::tKind pKind, double pKg, QDate pDate) {
            tGasEntry entry;
            entry.PointId = q0;
            entry.Kind = pKind;
            entry.Kg = pKg;
            entry.Date = pDate;
            entry.Cylinder = QStringLiteral("Fl. 4711");
            entry.Company = QStringLiteral("Gasservice Nord GmbH");
            entry.Certificate = QStringLiteral("DE-F-GAS-0815");
            return reg.Write(entry);
        };
        const qint64 first = gas(tGasEntry::Added, 1.2, QDate(2021, 3, 4));
        gas(tGasEntry::Added, 0.85, QDate(2022, 6, 10));
        gas(tGasEntry::Recovered, 12.4, QDate(2023, 9, 1));
        gas(tGasEntry::Added, 12.5, QDate(2023, 9, 2));
        tGasEntry corrected = tEquipmentRegister(archive).Read().Gas.first();
        corrected.Kg = 1.25;
        reg.Write(corrected, first, QStringLiteral("Waage falsch abgelesen"));
        for (const auto &[date, rate] : {std::pair{QDate(2022, 1, 10), 0.2}, std::pair{QDate(2023, 1, 12), 0.35},
                                         std::pair{QDate(2024, 1, 15), 0.5}}) {
            tLeakCheck check;
            check.PointId = q0;
            check.Date = date;
            check.Method = QStringLiteral("Dichteverlauf 30 Tage");
            check.RatePercentPerYear = rate;
            reg.Write(check);
        }
    }
    {
        // Checks of three instruments: one checked twice (its unit changed in between), one overdue.
        tLogArchive archive(location);
        const auto check = [&](const char *pModel, const char *pSerial, const char *pUnit, double pHigh, double pOffset,
                               int pDaysAgo, int pInterval) {
            tKeptCalibrations::Keep(archive,
                                    MadeUpCheck(QString::fromUtf8(pModel), QString::fromUtf8(pSerial), QString::fromUtf8(pUnit),
                                                pHigh, pOffset, pDaysAgo, pInterval),
                                    [](const QString &) { return QByteArray("%PDF-1.4\n%%EOF\n"); });
        };
        check("HTM4100", "41001234", "bar", 16, 0.004, 400, 365);
        check("HTM4100", "41001234", "mbar", 16000, 12, 30, 365);
        check("HTM4400", "44020077", "bar", 40, 0.3, 200, 180);
        check("RXD-700-M", "70000815", "bar", 10, 0.002, 90, 365);
    }
    TfrmArchive archiveWindow(location);
    archiveWindow.resize(1100, 420);
    archiveWindow.move(20, 560);
    archiveWindow.show();
    TfrmRegister window(location);
    window.resize(1150, 520);
    window.move(20, 20);
    window.show();
    window.SelectPoint(q0);
    QApplication::processEvents();
    std::printf("%s\n", qPrintable(preview.Save(window, QStringLiteral("register"))));
    std::printf("%s\n", qPrintable(preview.Save(archiveWindow, QStringLiteral("archive"))));
    archiveWindow.resize(archiveWindow.minimumSizeHint());
    QApplication::processEvents();
    std::printf("%s\n", qPrintable(preview.Save(archiveWindow, QStringLiteral("archive_least"))));
    TfrmCalibrations calibrations(location);
    calibrations.resize(980, 420);
    calibrations.show();
    QApplication::processEvents();
    std::printf("%s\n", qPrintable(preview.Save(calibrations, QStringLiteral("calibrations"))));
    calibrations.resize(calibrations.minimumSizeHint());
    QApplication::processEvents();
    std::printf("%s\n", qPrintable(preview.Save(calibrations, QStringLiteral("calibrations_least"))));
    calibrations.Table()->selectRow(2);
    QTimer::singleShot(500, [&] {
        if (auto *history = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            std::printf("%s\n", qPrintable(preview.Save(*history, QStringLiteral("calibration_history"))));
            history->resize(history->minimumSizeHint());
            QApplication::processEvents();
            std::printf("%s\n", qPrintable(preview.Save(*history, QStringLiteral("calibration_history_least"))));
            history->close();
        }
    });
    calibrations.ShowHistory();
    // The dialogs of a correction: a leak check's and a compartment's, started from the valid version.
    QString picture;
    TfrmRegisterEntry::SetHook([&](TfrmRegisterEntry &pDialog) {
        pDialog.show();
        QApplication::processEvents();
        std::printf("%s\n", qPrintable(preview.Save(pDialog, picture)));
        return false;
    });
    window.CheckTable()->selectRow(2);
    picture = QStringLiteral("correct_check");
    window.CorrectSelected();
    window.SelectPoint(q1);
    picture = QStringLiteral("correct_point");
    window.CorrectSelected();
    TfrmRegisterEntry::SetHook(nullptr);
    if (preview.Option("wait")) {
        QTimer::singleShot(30000, qApp, &QCoreApplication::quit);
        return QApplication::exec();
    }
    return 0;
}
