// Opens "Kalibrierung prüfen…" from the Tesmo configuration window against a simulated Tesmo on a pressure line and
// saves pictures of the window before, during and after a short run (the program acting as the person at the
// pressure source and the reference), for looking at by eye (not run by ctest):
//   xvfb-run -a -s "-screen 0 1280x900x24" build/tests/ui/tesmo/calibration_preview de /tmp/calibration
// writes /tmp/calibration_de_<step>.png. A third argument "small" shows the window at its least size; "hold"
// keeps each step on the screen for 3 s (for a picture of the whole screen with its window manager); "typed" types
// the reference's values in, where otherwise a second simulated Tesmo on the line is the reference. After the run
// the instrument's history is shown.

#include "analysis/CalibrationSequence.h"
#include "archive/ProgramArchive.h"
#include "hardware/devices/LinkFactory.h"
#include "report/KeptCalibrations.h"
#include "ui/frame/CalibrationDialog.h"
#include "sim/SimPressureSource.h"
#include "tests/support/KeptCheck.h"
#include "tests/support/PreviewApp.h"
#include "tests/ui/tesmo/TesmoPreviewWindow.h"
#include "ui/controls/QnNumberEdit.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QToolButton>

int main(int argc, char *argv[])
{
    tPreviewApp preview(argc, argv, QStringLiteral("/tmp/calibration"));
    const bool small = preview.Option("small");
    const bool hold = preview.Option("hold");
    const bool typed = preview.Option("typed");
    const auto line = tSimPressureSource::Create(0.0);
    tSimTesmoState state;
    state.PressureSource = line;
    state.SensorError.OffsetBar = 0.03;
    state.SensorError.Gain = 1.002;
    tSimTesmo sim(state);
    tSimTesmoState referenceState;
    referenceState.PressureSource = line;
    referenceState.SerialNumber = 44009999;
    tSimTesmo reference(referenceState);
    const int referencePort = typed || !reference.Start() ? 0 : reference.PublishOnFreePort();
    // Two earlier checks of the instrument in the preview's archive, for its history: its error as found drifting.
    if (const std::unique_ptr<tLogArchive> archive = ProgramArchive::Open(tArchiveAccess::Write)) {
        for (const auto &[daysAgo, offset] : {std::pair(400, 0.004), std::pair(35, 0.012)})
            tKeptCalibrations::Keep(*archive,
                                    MadeUpCheck(QStringLiteral("HTM4100"), QString::number(state.SerialNumber),
                                                QStringLiteral("bar"), 16, offset, daysAgo, 365),
                                    [](const QString &) { return QByteArray("%PDF-1.4\n%%EOF\n"); });
    }
    TfrmDeviceConfig window(QStringLiteral("HTM4100"));
    TfrmConfigTesmo *frame = ShowTesmoFrame(sim, window);
    if (!frame)
        return 1;
    auto pause = [&] { QTest::qWait(hold ? 3000 : 300); };
    // A short sequence of the user's own (in the preview's private folder): three points up and down, held 1 s.
    QDir().mkpath(tCalibrationSequences::UserFolder());
    QFile quick(tCalibrationSequences::UserFolder() + QStringLiteral("/quick.json"));
    if (!quick.open(QIODevice::WriteOnly))
        return 1;
    quick.write(R"json({"format": "velk-qvt-calibration-sequence", "formatVersion": 1, "id": "quick",
        "name": {"de": "Kurz (Vorschau)", "en": "Short (preview)"}, "method": "Test",
        "points": [0, 50, 100], "series": ["up", "down"], "holdSeconds": 1, "topHoldSeconds": 2})json");
    quick.close();
    std::printf("%s\n", qPrintable(preview.Save(window, QStringLiteral("frame"))));
    pause();
    // The window is modal: it is driven from a timer once it shows.
    QTimer::singleShot(1500, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog) {
            QCoreApplication::exit(2);
            return;
        }
        if (small)
            dialog->resize(dialog->minimumSizeHint());
        if (referencePort > 0) {
            qobject_cast<TdlgCalibration *>(dialog)->SetReferenceDevice(std::make_unique<tOwnedCalibrationDevice<tTesmo>>(
                std::make_unique<tTesmo>(tLinkFactory::SerialLink(std::uint16_t(referencePort), tTesmo::cBaudrate)),
                tDevice::Tesmo));
        } else {
            dialog->findChild<QLineEdit *>(QStringLiteral("edtReferenceType"))->setText(QStringLiteral("Druckwaage DW-60"));
            dialog->findChild<QLineEdit *>(QStringLiteral("edtReferenceSerial"))->setText(QStringLiteral("DW-1187"));
            dialog->findChild<QLineEdit *>(QStringLiteral("edtReferenceUncertainty"))->setText(QStringLiteral("0,002"));
        }
        dialog->findChild<QLineEdit *>(QStringLiteral("edtReferenceCertificate"))->setText(QStringLiteral("D-K-15090-2025-11"));
        dialog->findChild<QLineEdit *>(QStringLiteral("edtCustomer"))->setText(QStringLiteral("Stadtwerke Nord"));
        auto *sequence = dialog->findChild<QComboBox *>(QStringLiteral("cbSequence"));
        sequence->setCurrentIndex(sequence->findData(QStringLiteral("quick")));
        QTest::qWait(300);
        std::printf("%s\n", qPrintable(preview.Save(*dialog, QStringLiteral("ready"))));
        pause();
        dialog->findChild<QPushButton *>(QStringLiteral("btnStart"))->click();
        // The person: sets what the window asks for, types the reference's value when asked.
        auto *instruction = dialog->findChild<QLabel *>(QStringLiteral("lblInstruction"));
        auto *take = dialog->findChild<QPushButton *>(QStringLiteral("btnTake"));
        static const QRegularExpression target(QStringLiteral("(-?[0-9]+(?:[.,][0-9]+)?) bar"));
        bool shownRunning = false;
        for (int step = 0; step < 4000 && !dialog->findChild<QPushButton *>(QStringLiteral("btnKeep"))->isEnabled(); ++step) {
            const QRegularExpressionMatch match = target.match(instruction->text());
            if (match.hasMatch())
                line->SetPressure(QString(match.captured(1)).replace(u',', u'.').toDouble());
            if (take->isEnabled() || (!typed && step == 40)) {
                if (!shownRunning) {
                    std::printf("%s\n", qPrintable(preview.Save(*dialog, QStringLiteral("reading"))));
                    pause();
                    shownRunning = true;
                }
                if (take->isEnabled())
                    take->click();
            }
            QTest::qWait(100);
        }
        std::printf("%s\n", qPrintable(preview.Save(*dialog, QStringLiteral("as_found"))));
        pause();
        // The adjustment written (the boxes are answered yes), then the instrument's history with it kept.
        dialog->findChild<QPushButton *>(QStringLiteral("btnAdjust"))->click();
        QTimer::singleShot(1500, [&] {
            if (QWidget *history = QApplication::activeModalWidget()) {
                if (small)
                    history->resize(history->minimumSizeHint());
                std::printf("%s\n", qPrintable(preview.Save(*history, QStringLiteral("history"))));
                pause();
                history->close();
            }
        });
        dialog->findChild<QPushButton *>(QStringLiteral("btnHistory"))->click();
        QCoreApplication::exit(0);
    });
    frame->findChild<QToolButton *>(QStringLiteral("btnCheckCalibration"))->click();
    return 0;
}
