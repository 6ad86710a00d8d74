// Pictures of the export dialog for looking at by eye (not run by ctest): a CSV file as it always was, the CSV's
// options chosen, and a workbook for several logs of the archive window:
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tests/ui/logger/export_dialog_preview en /tmp/export
// writes /tmp/export_en_<state>.png. With "hold" as third argument the last dialog stays open (for a picture of the
// whole screen under a window manager).

#include "tests/support/PreviewApp.h"
#include "ui/logger/FrmExportSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <cstdio>

int main(int argc, char *argv[])
{
    tPreviewApp preview(argc, argv, QStringLiteral("/tmp/export"));
    const auto save = [&](TfrmExportSettings &pDialog, const char *pState) {
        pDialog.show();
        QTest::qWait(400);
        std::printf("%s\n", qPrintable(preview.Save(pDialog, QLatin1String(pState))));
    };
    {
        TfrmExportSettings dialog;
        dialog.SetRelativeTime(true);
        save(dialog, "csv");
        dialog.findChild<QComboBox *>(QStringLiteral("cmbEncoding"))->setCurrentIndex(1);
        dialog.findChild<QCheckBox *>(QStringLiteral("chkIsoTimes"))->setChecked(true);
        save(dialog, "csv_options");
    }
    TfrmExportSettings dialog;
    dialog.SetSeveralLogs(true);
    dialog.SetWorkbook(true);
    dialog.findChild<QCheckBox *>(QStringLiteral("chkOneWorkbook"))->setChecked(true);
    save(dialog, "workbook_several");
    if (preview.Option("hold"))
        return dialog.exec();
    return 0;
}
