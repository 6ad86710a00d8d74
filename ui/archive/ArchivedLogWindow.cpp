#include "ui/archive/FrmArchive.h"

#include "core/DateTime.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/WindowPlacement.h"
#include "ui/logger/FrmLoggerPage.h"

#include <QLocale>
#include <QVBoxLayout>

QWidget *OpenArchivedLog(const tArchivedLog &pLog, QWidget *pParent)
{
    tLogHeaderInfo header;
    tLogValueLists lists;
    try {
        pLog.Raw.Rebuild(header, lists);
    } catch (const std::exception &error) {
        ShowMessage(pParent, TfrmArchive::tr("Der Log kann nicht gezeigt werden: %1").arg(QString::fromUtf8(error.what())));
        return nullptr;
    }
    auto *window = new QWidget(pParent, Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName(QStringLiteral("ArchivedLog"));
    const tArchiveEntry &entry = pLog.Entry;
    if (entry.Origin == tLogOrigin::Recording)
        window->setWindowTitle(TfrmArchive::tr("Archiv – %1 %2 – Aufzeichnung vom %3")
                                   .arg(entry.Instrument.Model, entry.Instrument.Serial,
                                        WallClockText(entry.Start, LocaleDatePattern() + QStringLiteral(" HH:mm"))));
    else if (entry.Origin == tLogOrigin::Imported) {
        // An import names its instrument only where the file or the user did (the model is otherwise "Import").
        QStringList instrument;
        if (entry.Instrument.Model != QLatin1String("Import") && entry.Instrument.Model != TfrmArchive::tr("Import"))
            instrument << entry.Instrument.Model;
        instrument << entry.Instrument.Serial;
        instrument.removeAll(QString());
        window->setWindowTitle(instrument.isEmpty()
                                   ? TfrmArchive::tr("Archiv – Import „%1“").arg(entry.LogName)
                                   : TfrmArchive::tr("Archiv – %1 – Import „%2“")
                                         .arg(instrument.join(QLatin1Char(' ')), entry.LogName));
    }
    else
        window->setWindowTitle(TfrmArchive::tr("Archiv – %1 %2 – Log %3")
                                   .arg(entry.Instrument.Model, entry.Instrument.Serial)
                                   .arg(entry.LogNumber));
    auto *page = new TfrmLoggerPage(window);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    page->ShowArchivedLog(entry.LogNumber, header, std::move(lists), entry.Instrument.Model,
                          entry.Origin != tLogOrigin::Download);
    page->SetArchivedOrigin(entry);
    PlaceWindow(window, QSize(1000, 700), pParent);
    window->show();
    return window;
}
