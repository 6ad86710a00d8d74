// Shows the logger page's "Prüfung" tab with a test program on an imported log, for looking at by eye (not run by
// ctest):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/ui/logger/program_tab_preview de /tmp/program_tab
// writes /tmp/program_tab_<language>_<state>.png: the water main's contraction method extended then passed, the
// same with the protocol's required fields missing, and a gas tightness test that failed. With "hold" as third
// argument the window stays open at the end (for a picture of the whole screen under a window manager).

#include "export/LogImport.h"
#include "tests/support/PreviewApp.h"
#include "tests/support/ProgramCurves.h"
#include "ui/archive/FrmArchive.h"
#include "ui/controls/QnNumberEdit.h"
#include "ui/logger/FrmLoggerPage.h"
#include "ui/logger/LogProgramFields.h"
#include "ui/logger/LogTestPanel.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

namespace {

// The case's curve as another logger writes it, imported as the archive window imports it.
tArchivedLog Imported(const tProgramCase &pCase, const QString &pFileName)
{
    const QDateTime start(QDate(2026, 12, 10), QTime(7, 30), Qt::UTC);
    QByteArray file = "Zeit;Druck [" + pCase.Curve.Unit.toUtf8() + "]\n";
    for (const auto &[seconds, value] : pCase.Curve.Values())
        file += start.addMSecs(qRound64(seconds * 1000)).toString(Qt::ISODate).chopped(1).toUtf8() + ';' +
                QByteArray::number(value, 'f', 4) + '\n';
    tArchivedLog log;
    log.Raw = tLogImport::Read(file, pFileName, {{}, {}, QStringLiteral("FL-2207")});
    log.Entry.Instrument.Model = QStringLiteral("Import");
    log.Entry.Instrument.Serial = QStringLiteral("FL-2207");
    log.Entry.Origin = tLogOrigin::Imported;
    log.Entry.LogName = pFileName;
    return log;
}

void Fill(tLogProgramFields &pFields, const tProgramCase &pCase)
{
    pFields.ChooseProgram(pCase.Program);
    for (auto it = pCase.Inputs.begin(); it != pCase.Inputs.end(); ++it) {
        QWidget *field = pFields.InputField(it.key());
        if (auto *choice = qobject_cast<QComboBox *>(field))
            choice->setCurrentIndex(choice->findData(it.value()));
        else if (auto *edit = qobject_cast<QLineEdit *>(field))
            edit->setText(QLocale().toString(it.value()));
    }
    for (auto it = pCase.Texts.begin(); it != pCase.Texts.end(); ++it)
        if (auto *edit = qobject_cast<QLineEdit *>(pFields.InputField(it.key())))
            edit->setText(it.value());
    if (pCase.Range)
        pFields.findChild<QLineEdit *>(QStringLiteral("edtProgramRange"))->setText(QLocale().toString(*pCase.Range));
    if (pCase.Accuracy)
        pFields.findChild<QLineEdit *>(QStringLiteral("edtProgramAccuracy"))->setText(QLocale().toString(*pCase.Accuracy));
}

} // namespace

int main(int argc, char *argv[])
{
    tPreviewApp preview(argc, argv, QStringLiteral("/tmp/program_tab"));
    const bool hold = preview.Option("hold");
    auto save = [&](QWidget &pWindow, const char *pState) {
        QTest::qWait(300);
        std::printf("%s\n", qPrintable(preview.Save(pWindow, QLatin1String(pState))));
    };
    auto show = [&](const tProgramCase &pCase, const QString &pFile) -> QWidget * {
        QWidget *window = OpenArchivedLog(Imported(pCase, pFile), nullptr);
        if (!window)
            return nullptr;
        window->resize(1400, 900);
        auto *page = window->findChild<TfrmLoggerPage *>();
        auto *tabs = page->findChild<QTabWidget *>(QStringLiteral("tabLogValues"));
        tabs->setCurrentWidget(page->TestPanel());
        Fill(*page->TestPanel()->ProgramFields(), pCase);
        return window;
    };

    tProgramCase contraction, tightness;
    for (const tProgramCase &programCase : ProgramCases()) {
        if (programCase.Name == u"contraction extended then passes")
            contraction = programCase;
        if (programCase.Name == u"gas tightness fails")
            tightness = programCase;
    }
    contraction.Texts.insert(QStringLiteral("competentPerson"), QStringLiteral("A. Meister"));
    QWidget *window = show(contraction, QStringLiteral("Leitung-Los3.csv"));
    if (!window)
        return 1;
    save(*window, "contraction");
    QWidget *second = show(tightness, QStringLiteral("Keller.csv"));
    save(*second, "tightness_failed");
    delete second;
    if (hold) {
        window->setGeometry(window->screen()->availableGeometry().adjusted(20, 20, -20, -20));
        window->raise();
        window->activateWindow();
        return QApplication::exec();
    }
    delete window;
    return 0;
}
