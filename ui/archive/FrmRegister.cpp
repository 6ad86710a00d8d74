#include "ui/archive/FrmRegister.h"

#include "archive/ArchiveWorker.h"
#include "archive/LeakRateTrend.h"
#include "archive/ProgramArchive.h"
#include "core/DateTime.h"
#include "core/OutputFile.h"
#include "report/RegisterSheet.h"
#include "services/ProgramVersion.h"
#include "ui/archive/CalibrationList.h"
#include "ui/archive/FrmRegisterEntry.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/WaitCursor.h"
#include "ui/common/WindowPlacement.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

enum tLevel
{
    cSite = 0,
    cObject = 1,
    cPoint = 2
};

QString Kg(double pKg) { return QLocale().toString(pKg, 'f', 3); }

QString ObjectKind(const QString &pKind)
{
    if (pKind == u"bay")
        return TfrmRegister::tr("Schaltfeld");
    if (pKind == u"gas-line")
        return TfrmRegister::tr("Gasleitung");
    if (pKind == u"water-main")
        return TfrmRegister::tr("Wasserleitungsabschnitt");
    return pKind;
}

// Every version of the entries of a point, each entry's versions together (a correction beside what it corrects),
// the entries in the order of their first version's date.
template <class T> QList<const T *> Versions(const QList<T> &pList, qint64 pPoint)
{
    QList<const T *> found;
    QHash<qint64, QDate> first;
    for (const T &entry : pList)
        if (entry.PointId == pPoint && !entry.Row.Hidden) {
            found << &entry;
            if (!first.contains(entry.Row.Root))
                first.insert(entry.Row.Root, entry.Date);
        }
    std::stable_sort(found.begin(), found.end(), [&](const T *a, const T *b) {
        return std::make_tuple(first.value(a->Row.Root), a->Row.Root, a->Row.Id) <
               std::make_tuple(first.value(b->Row.Root), b->Row.Root, b->Row.Id);
    });
    return found;
}
QString DateText(const QDate &pDate) { return QLocale().toString(pDate, LocaleDatePattern()); }

QTableWidget *MakeTable(QWidget *pParent, const QString &pName)
{
    auto *table = new QTableWidget(pParent);
    table->setObjectName(pName);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// One row of an entry table: the entry's key in the first cell's data; a version that is no longer valid greyed.
void AddRow(QTableWidget *pTable, const tRegisterRow &pRow, const QStringList &pCells)
{
    const int row = pTable->rowCount();
    pTable->insertRow(row);
    for (int column = 0; column < pCells.size(); ++column) {
        auto *item = new QTableWidgetItem(pCells[column]);
        if (column == 0)
            item->setData(Qt::UserRole, pRow.Id);
        if (!pRow.Current())
            item->setForeground(QColor(150, 150, 150));
        pTable->setItem(row, column, item);
    }
}

} // namespace

void ShowRegisterWindow(QWidget *pParent)
{
    static QPointer<TfrmRegister> window;
    if (!window) {
        tArchiveLocation location;
        QString error;
        try {
            location = ProgramArchive::Location();
        } catch (const eArchiveError &failure) {
            error = failure.Message();
        }
        window = new TfrmRegister(location, pParent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        PlaceWindow(window, QSize(1150, 650), pParent);
        if (!error.isEmpty())
            window->StatusLabel()->setText(error);
    } else {
        window->Reload();
    }
    window->show();
    window->raise();
    window->activateWindow();
}

TfrmRegister::TfrmRegister(const tArchiveLocation &pLocation, QWidget *pParent)
    : QWidget(pParent, Qt::Window), mLocation(pLocation)
{
    setObjectName(QStringLiteral("TfrmRegister"));
    mTree = new QTreeWidget(this);
    mTree->setObjectName(QStringLiteral("treRegister"));
    mTree->setColumnCount(2);
    mTree->header()->setStretchLastSection(true);
    mPoint = new QLabel(this);
    mPoint->setObjectName(QStringLiteral("lblPoint"));
    mPoint->setWordWrap(true);
    mPoint->setTextInteractionFlags(Qt::TextSelectableByMouse);
    mPoint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mGas = MakeTable(this, QStringLiteral("tblGas"));
    mChecks = MakeTable(this, QStringLiteral("tblChecks"));
    mStatus = new QLabel(this);
    mStatus->setObjectName(QStringLiteral("lblStatus"));
    mStatus->setWordWrap(true);

    const QList<std::pair<const char *, std::function<void()>>> acts{
        {"btnSite", [this] { AddSite(); }},
        {"btnObject", [this] { AddObject(); }},
        {"btnPoint", [this] { AddPoint(); }},
        {"btnAddGas", [this] { AddGas(tGasEntry::Added); }},
        {"btnRecoverGas", [this] { AddGas(tGasEntry::Recovered); }},
        {"btnLeakCheck", [this] { AddLeakCheck(); }},
        {"btnCorrect", [this] { CorrectSelected(); }},
        {"btnDelete", [this] { DeleteSelected(); }},
        {"btnSheet", [this] {
             if (const QString failed = ExportSheet(); !failed.isEmpty())
                 ShowErrorBox(this, failed);
         }},
        {"btnClose", [this] { close(); }},
    };
    // Two rows: what is added, then what is done with an entry and the sheet.
    auto *adding = new QHBoxLayout;
    auto *acting = new QHBoxLayout;
    for (const auto &[name, act] : acts) {
        auto *button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        connect(button, &QPushButton::clicked, this, act);
        mButtons << button;
        const QLatin1String key(name);
        (mButtons.size() <= 6 ? adding : acting)->addWidget(button);
        if (key == u"btnPoint" || key == u"btnDelete")
            (mButtons.size() <= 6 ? adding : acting)->addSpacing(12);
    }
    adding->addStretch(1);
    acting->insertStretch(acting->count() - 1, 1);
    auto *right = new QWidget(this);
    auto *details = new QVBoxLayout(right);
    details->setContentsMargins(0, 0, 0, 0);
    details->addWidget(mPoint);
    details->addWidget(mGas, 3);
    details->addWidget(mChecks, 2);
    auto *split = new QSplitter(this);
    split->addWidget(mTree);
    split->addWidget(right);
    split->setStretchFactor(1, 3);
    split->setSizes({340, 800});
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(split, 1);
    layout->addWidget(mStatus);
    layout->addLayout(adding);
    layout->addLayout(acting);

    connect(mTree, &QTreeWidget::currentItemChanged, this, [this] {
        ShowPoint();
        UpdateActions();
    });
    // A click in the tree chooses its item again over an entry of the tables (to correct or delete it).
    connect(mTree, &QTreeWidget::itemClicked, this, [this] {
        mGas->clearSelection();
        mChecks->clearSelection();
        mLastTable = nullptr;
        UpdateActions();
    });
    connect(mGas, &QTableWidget::itemSelectionChanged, this, [this] {
        mLastTable = mGas;
        UpdateActions();
    });
    connect(mChecks, &QTableWidget::itemSelectionChanged, this, [this] {
        mLastTable = mChecks;
        UpdateActions();
    });
    Retranslate();
    Reload();
}

bool TfrmRegister::Call(tArchiveAccess pAccess, const std::function<void(tLogArchive &)> &pJob)
{
    if (mLocation.Kind == tArchiveLocation::Off) {
        mStatus->setText(tr("Das Archiv ist ausgeschaltet."));
        return false;
    }
    try {
        return CallArchive(*this, mLocation, pAccess, pJob);
    } catch (const eException &error) {
        ShowMessage(this, error.Message());
    }
    return false;
}

bool TfrmRegister::Write(const std::function<void(tEquipmentRegister &)> &pWrite)
{
    const bool written = Call(tArchiveAccess::Write, [&](tLogArchive &pArchive) {
        tEquipmentRegister reg(pArchive);
        pWrite(reg);
    });
    Reload();
    return written;
}

void TfrmRegister::Reload()
{
    tRegister read;
    if (Call(tArchiveAccess::Read, [&](tLogArchive &pArchive) { read = tEquipmentRegister(pArchive).Read(); }))
        mRegister = read;
    FillTree();
}

void TfrmRegister::FillTree()
{
    const qint64 point = SelectedRoot(cPoint);
    const qint64 object = SelectedRoot(cObject);
    mTree->clear();
    QTreeWidgetItem *chosen = nullptr;
    for (const tRegisterSite &site : mRegister.Sites) {
        if (!site.Row.Current())
            continue;
        auto *siteItem = new QTreeWidgetItem(mTree, {site.Name, site.Address});
        siteItem->setData(0, Qt::UserRole, site.Row.Root);
        for (const tRegisterObject *entry : mRegister.ObjectsOf(site.Row.Root)) {
            auto *objectItem = new QTreeWidgetItem(siteItem, {entry->Name, ObjectKind(entry->Kind)});
            objectItem->setData(0, Qt::UserRole, entry->Row.Root);
            if (entry->Row.Root == object && point == 0)
                chosen = objectItem;
            for (const tMeasuringPoint *measuring : mRegister.PointsOf(entry->Row.Root)) {
                const QString what = measuring->IsSf6()
                                         ? tr("SF6-Gasraum, %1 kg").arg(Kg(measuring->NominalKg))
                                         : tr("Leitung, %1 l").arg(QLocale().toString(measuring->VolumeLitres, 'f', 1));
                auto *pointItem = new QTreeWidgetItem(objectItem, {measuring->Name, what});
                pointItem->setData(0, Qt::UserRole, measuring->Row.Root);
                if (measuring->Row.Root == point)
                    chosen = pointItem;
            }
        }
    }
    mTree->expandAll();
    mTree->resizeColumnToContents(0);
    if (chosen)
        mTree->setCurrentItem(chosen);
    ShowPoint();
    UpdateActions();
}

qint64 TfrmRegister::SelectedRoot(int pLevel) const
{
    // The chosen item or the one above it at pLevel.
    QTreeWidgetItem *item = mTree->currentItem();
    int level = 0;
    for (QTreeWidgetItem *up = item ? item->parent() : nullptr; up; up = up->parent())
        ++level;
    while (item && level > pLevel) {
        item = item->parent();
        --level;
    }
    return item && level == pLevel ? item->data(0, Qt::UserRole).toLongLong() : 0;
}

void TfrmRegister::SelectPoint(qint64 pRoot)
{
    for (QTreeWidgetItemIterator it(mTree); *it; ++it)
        if ((*it)->parent() && (*it)->parent()->parent() && (*it)->data(0, Qt::UserRole).toLongLong() == pRoot)
            mTree->setCurrentItem(*it);
}

void TfrmRegister::ShowPoint()
{
    mGas->setRowCount(0);
    mChecks->setRowCount(0);
    mLastTable = nullptr;
    const tMeasuringPoint *point = mRegister.Point(SelectedRoot(cPoint));
    if (!point) {
        const qint64 object = SelectedRoot(cObject);
        if (object > 0) {
            const tGasTotals totals = mRegister.ObjectTotals(object);
            mPoint->setText(tr("%1: %2 Messstellen; SF6 Füllung %3 kg, nachgefüllt %4 kg, zurückgewonnen %5 kg")
                                .arg(mRegister.Object(object) ? mRegister.Object(object)->Name : QString())
                                .arg(mRegister.PointsOf(object).size())
                                .arg(Kg(totals.ChargeKg), Kg(totals.AddedKg), Kg(totals.RecoveredKg)));
        } else {
            mPoint->setText(tr("Eine Messstelle wählen, um ihre Einträge zu sehen."));
        }
        return;
    }
    const qint64 root = point->Row.Root;
    if (!point->IsSf6()) {
        mPoint->setText(tr("<b>%1</b> (Nr. %2): Leitung, Volumen %3 l, %4")
                            .arg(point->Name.toHtmlEscaped())
                            .arg(root)
                            .arg(QLocale().toString(point->VolumeLitres, 'f', 1), point->Material.toHtmlEscaped()));
        return;
    }
    const tGasTotals totals = mRegister.Totals(root);
    const tLeakRateTrend trend = tLeakRateTrend::Of(*point, mRegister.ChecksOf(root), mRegister.GasOf(root));
    QStringList years;
    for (const auto &[year, rate] : trend.Years)
        years << QStringLiteral("%1: %2").arg(year).arg(QLocale().toString(rate, 'f', 3));
    QStringList logs;
    for (const qint64 log : mRegister.LogsOf(root))
        logs << QString::number(log);
    QString text =
        tr("<b>%1</b> (Nr. %2) · %3 · Nennfüllmenge %4 kg · Bemessungsfülldichte %5 kg/m³ · Alarm bei %6 kg/m³")
            .arg(point->Name.toHtmlEscaped())
            .arg(root)
            .arg(point->Gas.toHtmlEscaped(), Kg(point->NominalKg), QLocale().toString(point->RatedDensity, 'f', 2),
                 QLocale().toString(point->AlarmDensity, 'f', 2)) +
        QStringLiteral("<br>") +
        tr("Nachgefüllt %1 kg · zurückgewonnen %2 kg").arg(Kg(totals.AddedKg), Kg(totals.RecoveredKg));
    if (!years.isEmpty())
        text += QStringLiteral("<br>") + tr("Leckrate je Jahr (%/Jahr): %1").arg(years.join(QStringLiteral(" · "))) +
                QStringLiteral("<br>") +
                (trend.AlarmDate ? tr("Alarmdichte voraussichtlich erreicht am <b>%1</b>").arg(DateText(*trend.AlarmDate))
                                 : tr("Alarmdichte beim jetzigen Verlauf nicht absehbar"));
    if (!point->Tag.isEmpty())
        text += QStringLiteral("<br>") + tr("Tag %1").arg(point->Tag.toHtmlEscaped());
    if (!logs.isEmpty())
        text += QStringLiteral("<br>") + tr("Zugeordnete Logs: %1").arg(logs.join(QStringLiteral(", ")));
    mPoint->setText(text);

    const auto state = [](const tRegisterRow &pRow) {
        if (pRow.CorrectedBy > 0)
            return tr("korrigiert durch Nr. %1").arg(pRow.CorrectedBy);
        if (pRow.Corrects > 0)
            return tr("korrigiert Nr. %1: %2").arg(pRow.Corrects).arg(pRow.Reason);
        return QString();
    };
    for (const tGasEntry *entry : Versions(mRegister.Gas, root))
        AddRow(mGas, entry->Row,
               {QString::number(entry->Row.Id), DateText(entry->Date),
                entry->Kind == tGasEntry::Added ? tr("nachgefüllt") : tr("zurückgewonnen"), Kg(entry->Kg), entry->Cylinder,
                entry->Company, entry->Certificate, entry->Row.WrittenBy, state(entry->Row)});
    for (const tLeakCheck *check : Versions(mRegister.Checks, root))
        AddRow(mChecks, check->Row,
               {QString::number(check->Row.Id), DateText(check->Date), check->Method,
                check->Tight ? tr("dicht") : tr("undicht"),
                check->RatePercentPerYear ? QLocale().toString(*check->RatePercentPerYear, 'f', 3) : QStringLiteral("–"),
                check->Density ? QLocale().toString(*check->Density, 'f', 2) : QStringLiteral("–"),
                check->ProtocolId > 0 ? QString::number(check->ProtocolId) : QStringLiteral("–"), check->Row.WrittenBy,
                state(check->Row)});
    mGas->resizeColumnsToContents();
    mChecks->resizeColumnsToContents();
}

void TfrmRegister::UpdateActions()
{
    const bool point = mRegister.Point(SelectedRoot(cPoint)) && mRegister.Point(SelectedRoot(cPoint))->IsSf6();
    const auto enable = [&](const char *pName, bool pOn) {
        for (QPushButton *button : mButtons)
            if (button->objectName() == QLatin1String(pName))
                button->setEnabled(pOn);
    };
    enable("btnObject", SelectedRoot(cSite) > 0);
    enable("btnPoint", SelectedRoot(cObject) > 0);
    for (const char *name : {"btnAddGas", "btnRecoverGas", "btnLeakCheck"})
        enable(name, point);
    const bool entry = mLastTable && !mLastTable->selectedItems().isEmpty();
    enable("btnCorrect", entry || SelectedRoot(cSite) > 0);
    enable("btnDelete", entry || SelectedRoot(cSite) > 0);
}

namespace {

QVariant Initial(double pValue) { return pValue > 0 ? QVariant(pValue) : QVariant(); }
QVariant Initial(const std::optional<double> &pValue) { return pValue ? QVariant(*pValue) : QVariant(); }

// A correction asks why, which the journal records with it.
QList<tRegisterField> WithReason(QList<tRegisterField> pFields, bool pCorrection)
{
    if (pCorrection)
        pFields << tRegisterField{QStringLiteral("reason"), TfrmRegister::tr("Grund der Korrektur"), tRegisterField::Text,
                                  {}, true};
    return pFields;
}

QList<tRegisterField> SiteFields(const tRegisterSite &pSite, bool pCorrection)
{
    return WithReason({{QStringLiteral("name"), TfrmRegister::tr("Name"), tRegisterField::Text, pSite.Name, true},
                       {QStringLiteral("address"), TfrmRegister::tr("Anschrift"), tRegisterField::Text, pSite.Address},
                       {QStringLiteral("note"), TfrmRegister::tr("Bemerkung"), tRegisterField::Text, pSite.Note}},
                      pCorrection);
}

QList<tRegisterField> ObjectFields(const tRegisterObject &pObject, bool pCorrection)
{
    QList<QPair<QString, QVariant>> kinds{{TfrmRegister::tr("Schaltfeld"), QStringLiteral("bay")},
                                          {TfrmRegister::tr("Gasleitung"), QStringLiteral("gas-line")},
                                          {TfrmRegister::tr("Wasserleitungsabschnitt"), QStringLiteral("water-main")}};
    // A word of the user's (the command line takes any) stays choosable.
    if (!pObject.Kind.isEmpty() && std::none_of(kinds.cbegin(), kinds.cend(), [&](const auto &k) { return k.second == pObject.Kind; }))
        kinds << QPair<QString, QVariant>{pObject.Kind, pObject.Kind};
    return WithReason({{QStringLiteral("name"), TfrmRegister::tr("Name"), tRegisterField::Text, pObject.Name, true},
                       {QStringLiteral("kind"), TfrmRegister::tr("Art"), tRegisterField::Choice,
                        pObject.Kind.isEmpty() ? QStringLiteral("bay") : pObject.Kind, true, kinds},
                       {QStringLiteral("note"), TfrmRegister::tr("Bemerkung"), tRegisterField::Text, pObject.Note}},
                      pCorrection);
}

// A new point chooses its kind; a correction keeps it (its gas entries and checks belong to what it is) and asks
// only for the fields of its kind.
QList<tRegisterField> PointFields(const tMeasuringPoint &pPoint, bool pCorrection)
{
    QList<tRegisterField> fields{{QStringLiteral("name"), TfrmRegister::tr("Name"), tRegisterField::Text, pPoint.Name, true}};
    if (!pCorrection)
        fields << tRegisterField{QStringLiteral("kind"), TfrmRegister::tr("Art"), tRegisterField::Choice, QStringLiteral("sf6"), true,
                                 {{TfrmRegister::tr("SF6-Gasraum"), QStringLiteral("sf6")}, {TfrmRegister::tr("Leitung"), QStringLiteral("line")}}};
    fields << tRegisterField{QStringLiteral("tag"), TfrmRegister::tr("Tag des Geräts"), tRegisterField::Text, pPoint.Tag};
    if (!pCorrection || pPoint.IsSf6())
        fields << tRegisterField{QStringLiteral("nominal"), TfrmRegister::tr("Nennfüllmenge (kg)"), tRegisterField::Number,
                                 Initial(pPoint.NominalKg)}
               << tRegisterField{QStringLiteral("rated"), TfrmRegister::tr("Bemessungsfülldichte (kg/m³)"),
                                 tRegisterField::Number, Initial(pPoint.RatedDensity)}
               << tRegisterField{QStringLiteral("alarm"), TfrmRegister::tr("Alarmdichte (kg/m³)"), tRegisterField::Number,
                                 Initial(pPoint.AlarmDensity)};
    if (!pCorrection || !pPoint.IsSf6())
        fields << tRegisterField{QStringLiteral("volume"), TfrmRegister::tr("Volumen (l)"), tRegisterField::Number,
                                 Initial(pPoint.VolumeLitres)}
               << tRegisterField{QStringLiteral("material"), TfrmRegister::tr("Werkstoff"), tRegisterField::Text, pPoint.Material};
    if (pCorrection)
        fields << tRegisterField{QStringLiteral("note"), TfrmRegister::tr("Bemerkung"), tRegisterField::Text, pPoint.Note};
    return WithReason(fields, pCorrection);
}

// The fields the dialog asked for into pPoint; the others stay as they were.
tMeasuringPoint PointFrom(const TfrmRegisterEntry &pDialog, tMeasuringPoint pPoint)
{
    pPoint.Name = pDialog.Text(QStringLiteral("name"));
    if (pDialog.Field(QStringLiteral("kind")))
        pPoint.Kind = pDialog.Choice(QStringLiteral("kind")).toString();
    pPoint.Tag = pDialog.Text(QStringLiteral("tag"));
    for (const auto &[key, value] : {std::pair{"nominal", &pPoint.NominalKg}, std::pair{"rated", &pPoint.RatedDensity},
                                     std::pair{"alarm", &pPoint.AlarmDensity}, std::pair{"volume", &pPoint.VolumeLitres}})
        if (pDialog.Field(QLatin1String(key)))
            *value = pDialog.Number(QLatin1String(key)).value_or(0);
    for (const auto &[key, value] : {std::pair{"material", &pPoint.Material}, std::pair{"note", &pPoint.Note}})
        if (pDialog.Field(QLatin1String(key)))
            *value = pDialog.Text(QLatin1String(key));
    return pPoint;
}

QList<tRegisterField> CheckFields(const tLeakCheck &pCheck, bool pCorrection)
{
    return WithReason(
        {{QStringLiteral("date"), TfrmRegister::tr("Datum"), tRegisterField::Date,
          pCheck.Date.isValid() ? QVariant(pCheck.Date) : QVariant(), true},
         {QStringLiteral("method"), TfrmRegister::tr("Verfahren"), tRegisterField::Text, pCheck.Method, true},
         {QStringLiteral("leaking"), TfrmRegister::tr("Undicht"), tRegisterField::Check, !pCheck.Tight},
         {QStringLiteral("rate"), TfrmRegister::tr("Leckrate (%/Jahr)"), tRegisterField::Number, Initial(pCheck.RatePercentPerYear)},
         {QStringLiteral("density"), TfrmRegister::tr("Dichte bei 20 °C (kg/m³)"), tRegisterField::Number, Initial(pCheck.Density)},
         {QStringLiteral("protocol"), TfrmRegister::tr("Protokoll im Archiv (Nr.)"), tRegisterField::Number,
          pCheck.ProtocolId > 0 ? QVariant(double(pCheck.ProtocolId)) : QVariant()},
         {QStringLiteral("note"), TfrmRegister::tr("Bemerkung"), tRegisterField::Text, pCheck.Note}},
        pCorrection);
}

tLeakCheck CheckFrom(const TfrmRegisterEntry &pDialog, tLeakCheck pCheck)
{
    pCheck.Date = pDialog.Date(QStringLiteral("date"));
    pCheck.Method = pDialog.Text(QStringLiteral("method"));
    pCheck.Tight = !pDialog.Checked(QStringLiteral("leaking"));
    pCheck.RatePercentPerYear = pDialog.Number(QStringLiteral("rate"));
    pCheck.Density = pDialog.Number(QStringLiteral("density"));
    pCheck.ProtocolId = qint64(pDialog.Number(QStringLiteral("protocol")).value_or(0));
    pCheck.Note = pDialog.Text(QStringLiteral("note"));
    return pCheck;
}

QList<tRegisterField> GasFields(const tGasEntry &pEntry, bool pCorrection)
{
    return WithReason(
        {{QStringLiteral("kg"), TfrmRegister::tr("Menge (kg)"), tRegisterField::Number, Initial(pEntry.Kg), true},
         {QStringLiteral("date"), TfrmRegister::tr("Datum"), tRegisterField::Date,
          pEntry.Date.isValid() ? QVariant(pEntry.Date) : QVariant(), true},
         {QStringLiteral("cylinder"), TfrmRegister::tr("Flasche"), tRegisterField::Text, pEntry.Cylinder},
         {QStringLiteral("company"), TfrmRegister::tr("Unternehmen"), tRegisterField::Text, pEntry.Company, true},
         {QStringLiteral("certificate"), TfrmRegister::tr("Zertifikat"), tRegisterField::Text, pEntry.Certificate},
         {QStringLiteral("note"), TfrmRegister::tr("Bemerkung"), tRegisterField::Text, pEntry.Note}},
        pCorrection);
}

tGasEntry GasFrom(const TfrmRegisterEntry &pDialog, tGasEntry pEntry)
{
    pEntry.Kg = pDialog.Number(QStringLiteral("kg")).value_or(0);
    pEntry.Date = pDialog.Date(QStringLiteral("date"));
    pEntry.Cylinder = pDialog.Text(QStringLiteral("cylinder"));
    pEntry.Company = pDialog.Text(QStringLiteral("company"));
    pEntry.Certificate = pDialog.Text(QStringLiteral("certificate"));
    pEntry.Note = pDialog.Text(QStringLiteral("note"));
    return pEntry;
}

} // namespace

void TfrmRegister::AddSite()
{
    TfrmRegisterEntry dialog(tr("Standort"), SiteFields({}, false), this);
    if (!dialog.Ask())
        return;
    Write([&](tEquipmentRegister &pRegister) {
        pRegister.Write(tRegisterSite{{}, dialog.Text(QStringLiteral("name")), dialog.Text(QStringLiteral("address")),
                                      dialog.Text(QStringLiteral("note"))});
    });
}

void TfrmRegister::AddObject()
{
    const qint64 site = SelectedRoot(cSite);
    if (site == 0)
        return;
    TfrmRegisterEntry dialog(tr("Objekt"), ObjectFields({}, false), this);
    if (!dialog.Ask())
        return;
    Write([&](tEquipmentRegister &pRegister) {
        pRegister.Write(tRegisterObject{{}, site, dialog.Choice(QStringLiteral("kind")).toString(),
                                        dialog.Text(QStringLiteral("name")), dialog.Text(QStringLiteral("note"))});
    });
}

void TfrmRegister::AddPoint()
{
    const qint64 object = SelectedRoot(cObject);
    if (object == 0)
        return;
    tMeasuringPoint point;
    point.ObjectId = object;
    TfrmRegisterEntry dialog(tr("Messstelle"), PointFields(point, false), this);
    if (!dialog.Ask())
        return;
    point = PointFrom(dialog, point);
    Write([&](tEquipmentRegister &pRegister) { pRegister.Write(point); });
}

void TfrmRegister::AddGas(tGasEntry::tKind pKind)
{
    tGasEntry entry;
    entry.PointId = SelectedRoot(cPoint);
    entry.Kind = pKind;
    if (!mRegister.Point(entry.PointId))
        return;
    // The company and certificate of the last entry as a start: the same service company usually comes again.
    const QList<const tGasEntry *> earlier = mRegister.GasOf(entry.PointId);
    if (!earlier.isEmpty()) {
        entry.Company = earlier.last()->Company;
        entry.Certificate = earlier.last()->Certificate;
    }
    TfrmRegisterEntry dialog(pKind == tGasEntry::Added ? tr("Gas nachgefüllt") : tr("Gas zurückgewonnen"),
                             GasFields(entry, false), this);
    if (!dialog.Ask())
        return;
    Write([&](tEquipmentRegister &pRegister) { pRegister.Write(GasFrom(dialog, entry)); });
}

void TfrmRegister::AddLeakCheck()
{
    tLeakCheck check;
    check.PointId = SelectedRoot(cPoint);
    if (!mRegister.Point(check.PointId))
        return;
    TfrmRegisterEntry dialog(tr("Dichtheitsprüfung"), CheckFields(check, false), this);
    if (!dialog.Ask())
        return;
    check = CheckFrom(dialog, check);
    Write([&](tEquipmentRegister &pRegister) { pRegister.Write(check); });
}

void TfrmRegister::CorrectSelected()
{
    // The entry chosen in a table, else the point, object or site chosen in the tree: its valid version.
    const auto correct = [this](const auto &pEntry, const QList<tRegisterField> &pFields, const auto &pFrom) {
        if (!pEntry.Row.Current()) {
            ShowMessage(this, tr("Eintrag %1 ist schon korrigiert; bitte die gültige Fassung korrigieren.").arg(pEntry.Row.Id));
            return;
        }
        TfrmRegisterEntry dialog(tr("Eintrag %1 korrigieren").arg(pEntry.Row.Id), pFields, this);
        if (!dialog.Ask())
            return;
        const auto corrected = pFrom(dialog, pEntry);
        Write([&](tEquipmentRegister &pRegister) {
            pRegister.Write(corrected, pEntry.Row.Id, dialog.Text(QStringLiteral("reason")));
        });
    };
    const auto chosen = [this](const auto &pList) -> decltype(&pList.first()) {
        if (!mLastTable || mLastTable->selectedItems().isEmpty())
            return nullptr;
        const qint64 id = mLastTable->item(mLastTable->selectedItems().first()->row(), 0)->data(Qt::UserRole).toLongLong();
        const auto found = std::find_if(pList.cbegin(), pList.cend(), [&](const auto &e) { return e.Row.Id == id; });
        return found == pList.cend() ? nullptr : &*found;
    };
    if (mLastTable == mGas) {
        if (const tGasEntry *entry = chosen(mRegister.Gas))
            correct(*entry, GasFields(*entry, true), GasFrom);
        return;
    }
    if (mLastTable == mChecks) {
        if (const tLeakCheck *check = chosen(mRegister.Checks))
            correct(*check, CheckFields(*check, true), CheckFrom);
        return;
    }
    if (const tMeasuringPoint *point = mRegister.Point(SelectedRoot(cPoint))) {
        correct(*point, PointFields(*point, true), PointFrom);
    } else if (const tRegisterObject *object = mRegister.Object(SelectedRoot(cObject))) {
        correct(*object, ObjectFields(*object, true), [](const TfrmRegisterEntry &pDialog, tRegisterObject pObject) {
            pObject.Name = pDialog.Text(QStringLiteral("name"));
            pObject.Kind = pDialog.Choice(QStringLiteral("kind")).toString();
            pObject.Note = pDialog.Text(QStringLiteral("note"));
            return pObject;
        });
    } else if (const tRegisterSite *site = mRegister.Site(SelectedRoot(cSite))) {
        correct(*site, SiteFields(*site, true), [](const TfrmRegisterEntry &pDialog, tRegisterSite pSite) {
            pSite.Name = pDialog.Text(QStringLiteral("name"));
            pSite.Address = pDialog.Text(QStringLiteral("address"));
            pSite.Note = pDialog.Text(QStringLiteral("note"));
            return pSite;
        });
    }
}

void TfrmRegister::DeleteSelected()
{
    QString table;
    qint64 id = 0;
    if (mLastTable && !mLastTable->selectedItems().isEmpty()) {
        table = mLastTable == mGas ? QStringLiteral("gas") : QStringLiteral("leak_checks");
        id = mLastTable->item(mLastTable->selectedItems().first()->row(), 0)->data(Qt::UserRole).toLongLong();
    } else if (const qint64 point = SelectedRoot(cPoint); mRegister.Point(point)) {
        table = QStringLiteral("points");
        id = mRegister.Point(point)->Row.Id;
    } else if (const qint64 object = SelectedRoot(cObject); mRegister.Object(object)) {
        table = QStringLiteral("objects");
        id = mRegister.Object(object)->Row.Id;
    } else if (const qint64 site = SelectedRoot(cSite); mRegister.Site(site)) {
        table = QStringLiteral("sites");
        id = mRegister.Site(site)->Row.Id;
    }
    if (id == 0)
        return;
    if (!AskYesNo(this,
                  tr("Eintrag %1 löschen? Er verschwindet aus dem Register, bleibt aber gespeichert; das Journal hält "
                     "fest, wer ihn wann und warum gelöscht hat.")
                      .arg(id),
                  false))
        return;
    tDeletion deletion;
    deletion.Reason = InputText(this, tr("Löschen"), tr("Grund der Löschung (wird im Journal festgehalten):"), false).trimmed();
    if (deletion.Reason.isEmpty())
        return;
    // Records are kept five years for the authority: a deletion within them is asked a second time.
    const QDate day = tEquipmentRegister::RetentionDay(mRegister, table, id);
    if (tLogArchive::WithinRetention(day.startOfDay())) {
        if (!AskYesNo(this,
                      tr("Der Eintrag vom %1 ist jünger als %2 Jahre und für die Behörde aufzubewahren. Trotzdem "
                         "löschen?")
                          .arg(DateText(day))
                          .arg(tLogArchive::cRetentionYears),
                      false))
            return;
        deletion.RetentionConfirmed = true;
    }
    Write([&](tEquipmentRegister &pRegister) { pRegister.Delete(table, id, deletion); });
}

QString TfrmRegister::ExportSheet(const QString &pPdf)
{
    QString pdf = pPdf;
    if (pdf.isEmpty()) {
        const QString proposed = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                     .filePath(tr("Anlagenregister") + QStringLiteral(".pdf"));
        pdf = QFileDialog::getSaveFileName(this, tr("Registerauszug speichern"), proposed, tr("PDF-Dateien (*.pdf)"));
        if (pdf.isEmpty())
            return QString();
    }
    tRegisterSheetData data;
    if (const qint64 object = SelectedRoot(cObject); object > 0)
        data.Objects << object;
    tJournalCheck journal;
    if (!Call(tArchiveAccess::Read, [&](tLogArchive &pArchive) {
            data.Register = tEquipmentRegister(pArchive).Read();
            journal = pArchive.CheckJournal();
        }))
        return tr("Das Archiv konnte nicht gelesen werden.");
    data.JournalSeq = journal.HeadSeq;
    data.JournalSha256 = journal.Head;
    data.JournalSound = journal.Sound();
    data.Created = QDateTime::currentDateTime();
    data.ProgramVersion = ProgramVersion::Text();
    try {
        const tWaitCursor wait;
        tRegisterSheet::WritePdf(pdf, data);
        QString csv = pdf;
        if (csv.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            csv.chop(4);
        tOutputFile::WriteWhole(csv + QStringLiteral(".csv"), tRegisterSheet::Csv(data));
    } catch (const std::exception &error) {
        return QString::fromUtf8(error.what());
    }
    mStatus->setText(tr("Registerauszug geschrieben: %1 (Journal Eintrag %2)").arg(QDir::toNativeSeparators(pdf)).arg(journal.HeadSeq));
    return QString();
}

void TfrmRegister::changeEvent(QEvent *pEvent)
{
    if (pEvent->type() == QEvent::LanguageChange) {
        Retranslate();
        FillTree();
    }
    QWidget::changeEvent(pEvent);
}

void TfrmRegister::Retranslate()
{
    setWindowTitle(tr("Anlagenregister"));
    mTree->setHeaderLabels({tr("Standort / Objekt / Messstelle"), tr("Art")});
    mGas->setColumnCount(9);
    mGas->setHorizontalHeaderLabels({tr("Nr."), tr("Datum"), tr("Vorgang"), tr("Menge kg"), tr("Flasche"), tr("Unternehmen"),
                                     tr("Zertifikat"), tr("Eingetragen von"), tr("Stand")});
    mChecks->setColumnCount(9);
    mChecks->setHorizontalHeaderLabels({tr("Nr."), tr("Datum"), tr("Verfahren"), tr("Ergebnis"), tr("Leckrate %/Jahr"),
                                        tr("Dichte kg/m³"), tr("Protokoll"), tr("Eingetragen von"), tr("Stand")});
    const QStringList texts{tr("Standort…"),          tr("Objekt…"),      tr("Messstelle…"),
                            tr("Gas nachgefüllt…"),   tr("Gas zurückgewonnen…"), tr("Dichtheitsprüfung…"),
                            tr("Korrigieren…"),       tr("Löschen…"),     tr("Registerauszug…"),
                            tr("Schließen")};
    for (int i = 0; i < mButtons.size() && i < texts.size(); ++i)
        mButtons[i]->setText(texts[i]);
}
