#include "ui/frame/ProfileDialogs.h"

#include "export/LogFileName.h"
#include "ui/common/MessageBoxes.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QTableWidgetItem *TextItem(const QString &pText)
{
    auto *item = new QTableWidgetItem(pText);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QTableWidget *NewTable(QWidget *pParent, const QStringList &pHeaders)
{
    auto *table = new QTableWidget(0, int(pHeaders.size()), pParent);
    table->setHorizontalHeaderLabels(pHeaders);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setTabKeyNavigation(false);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    return table;
}

// Why the item was not written, in the words of the check or the instrument; a reason that begins with the setting's
// key begins with its name as the table shows it instead.
QString Reason(const tProfileItem &pItem)
{
    const QString &key = pItem.Key;
    const QString label = ProfileSettingLabel(key);
    if (label == key || !pItem.Message.startsWith(key))
        return pItem.Message;
    const QChar next = pItem.Message.size() > key.size() ? pItem.Message[key.size()] : QChar(u' ');
    if (next.isLetterOrNumber() || next == u'-')
        return pItem.Message;
    return label + pItem.Message.mid(key.size());
}
}

QString ProfileSettingLabel(const QString &pKey)
{
    static const QList<std::pair<const char *, const char *>> labels{
        {"language", QT_TRANSLATE_NOOP("ProfileDialogs", "Sprache")},
        {"auto-off", QT_TRANSLATE_NOOP("ProfileDialogs", "Automatische Abschaltung")},
        {"display-light", QT_TRANSLATE_NOOP("ProfileDialogs", "Displaybeleuchtung aus nach")},
        {"ble", QT_TRANSLATE_NOOP("ProfileDialogs", "Bluetooth Low Energy")},
        {"user-unit-1", QT_TRANSLATE_NOOP("ProfileDialogs", "Benutzereinheit 1")},
        {"user-unit-2", QT_TRANSLATE_NOOP("ProfileDialogs", "Benutzereinheit 2")},
        {"user-unit-3", QT_TRANSLATE_NOOP("ProfileDialogs", "Benutzereinheit 3")},
        {"unit-main", QT_TRANSLATE_NOOP("ProfileDialogs", "Druckeinheit")},
        {"unit-density", QT_TRANSLATE_NOOP("ProfileDialogs", "Dichteeinheit")},
        {"unit-temperature", QT_TRANSLATE_NOOP("ProfileDialogs", "Temperatureinheit")},
        {"alarm-low", QT_TRANSLATE_NOOP("ProfileDialogs", "Alarm unten")},
        {"alarm-high", QT_TRANSLATE_NOOP("ProfileDialogs", "Alarm oben")},
        {"tare", QT_TRANSLATE_NOOP("ProfileDialogs", "Tara")},
        {"density", QT_TRANSLATE_NOOP("ProfileDialogs", "Dichte")},
        {"sample-rate", QT_TRANSLATE_NOOP("ProfileDialogs", "Messrate")},
        {"rate-unit", QT_TRANSLATE_NOOP("ProfileDialogs", "Einheit Rate")},
        {"average-time", QT_TRANSLATE_NOOP("ProfileDialogs", "Zeit für Mittelwert (s)")},
        {"display-filter", QT_TRANSLATE_NOOP("ProfileDialogs", "Displayfilter")},
        {"second-display", QT_TRANSLATE_NOOP("ProfileDialogs", "Zweite Anzeige")},
        {"display-digits", QT_TRANSLATE_NOOP("ProfileDialogs", "Stellen der Anzeige")},
        {"offset", QT_TRANSLATE_NOOP("ProfileDialogs", "Justage: Offset")},
        {"span", QT_TRANSLATE_NOOP("ProfileDialogs", "Justage: Spanne")},
        {"date-format", QT_TRANSLATE_NOOP("ProfileDialogs", "Datumsformat")},
        {"date", QT_TRANSLATE_NOOP("ProfileDialogs", "Datum")},
        {"time", QT_TRANSLATE_NOOP("ProfileDialogs", "Uhrzeit")},
        {"tag", QT_TRANSLATE_NOOP("ProfileDialogs", "Messstellen-Tag")},
        {"log-interval", QT_TRANSLATE_NOOP("ProfileDialogs", "Logger: Intervall (s)")},
        {"log-duration", QT_TRANSLATE_NOOP("ProfileDialogs", "Logger: Dauer")},
        {"log-auto-start", QT_TRANSLATE_NOOP("ProfileDialogs", "Logger: Autostart")},
    };
    for (const auto &[key, label] : labels)
        if (pKey == QLatin1String(key))
            return QCoreApplication::translate("ProfileDialogs", label);
    return pKey;
}

QString ProfileStateText(tProfileItem::tState pState)
{
    using tState = tProfileItem::tState;
    switch (pState) {
    case tState::Unchanged:
        return QCoreApplication::translate("ProfileDialogs", "unverändert");
    case tState::Differs:
        return QString();
    case tState::Written:
        return QCoreApplication::translate("ProfileDialogs", "geschrieben");
    case tState::Refused:
        return QCoreApplication::translate("ProfileDialogs", "vom Gerät abgelehnt");
    case tState::Unreadable:
        return QCoreApplication::translate("ProfileDialogs", "nicht lesbar");
    case tState::NotOffered:
        return QCoreApplication::translate("ProfileDialogs", "von Modell oder Firmware nicht angeboten");
    case tState::Locked:
        return QCoreApplication::translate("ProfileDialogs", "durch Schreibschutz gesperrt");
    case tState::Invalid:
        return QCoreApplication::translate("ProfileDialogs", "vom Gerät so nicht übernehmbar");
    case tState::Unknown:
        return QCoreApplication::translate("ProfileDialogs", "unbekannte Einstellung, übersprungen");
    case tState::LeftOut:
        return QCoreApplication::translate("ProfileDialogs", "nicht angehakt");
    case tState::NotSent:
        return QCoreApplication::translate("ProfileDialogs", "nicht geschrieben, das Gerät antwortet nicht");
    }
    return QString();
}

TdlgProfileSave::TdlgProfileSave(const tProfile &pProfile, QWidget *pParent) : QDialog(pParent), mProfile(pProfile)
{
    setObjectName(QStringLiteral("dlgProfileSave"));
    setWindowTitle(tr("Profil speichern"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("Die Einstellungen des Geräts (Seriennummer %1). PINs, Seriennummer, Datum und "
                                "Uhrzeit gehören nicht ins Profil.")
                                 .arg(pProfile.Origin.SerialNumber),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    mTable = NewTable(this, {tr("Einstellung"), tr("Wert")});
    mTable->setObjectName(QStringLiteral("tblProfileSettings"));
    layout->addWidget(mTable, 1);
    mAdjustment = new QCheckBox(tr("&Justage (Offset und Spanne) mitspeichern"), this);
    mAdjustment->setObjectName(QStringLiteral("chkProfileAdjustment"));
    mAdjustment->setToolTip(tr("Die Justage gehört zu einem einzelnen Sensor."));
    mTag = new QCheckBox(tr("&Messstellen-Tag mitspeichern"), this);
    mTag->setObjectName(QStringLiteral("chkProfileTag"));
    mTag->setToolTip(tr("Der Tag benennt die Messstelle eines einzelnen Geräts."));
    mAdjustment->setVisible(pProfile.Settings.contains(QStringLiteral("offset")) ||
                            pProfile.Settings.contains(QStringLiteral("span")));
    mTag->setVisible(pProfile.Settings.contains(QStringLiteral("tag")));
    layout->addWidget(mAdjustment);
    layout->addWidget(mTag);
    connect(mAdjustment, &QCheckBox::toggled, this, &TdlgProfileSave::ShowSettings);
    connect(mTag, &QCheckBox::toggled, this, &TdlgProfileSave::ShowSettings);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *save = buttons->addButton(tr("&Speichern…"), QDialogButtonBox::AcceptRole);
    save->setObjectName(QStringLiteral("btnProfileSave"));
    save->setDefault(true);
    buttons->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    connect(save, &QPushButton::clicked, this, &TdlgProfileSave::SaveClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &TdlgProfileSave::reject);
    layout->addWidget(buttons);
    ShowSettings();
    setMinimumSize(480, 520);
}

tProfile TdlgProfileSave::Profile() const
{
    const int include = (mAdjustment->isChecked() ? IncludeAdjustment : 0) | (mTag->isChecked() ? IncludeTag : 0);
    tProfile profile = mProfile;
    for (const tSetting &setting : tSetting::All())
        if (!ProfileHolds(setting, include))
            profile.Settings.remove(setting.Key);
    return profile;
}

void TdlgProfileSave::ShowSettings()
{
    const tProfile profile = Profile();
    mTable->setRowCount(0);
    // In the catalogue's order, as the pages show them.
    for (const tSetting &setting : tSetting::All()) {
        const auto found = profile.Settings.constFind(setting.Key);
        if (found == profile.Settings.cend())
            continue;
        const int row = mTable->rowCount();
        mTable->insertRow(row);
        mTable->setItem(row, 0, TextItem(ProfileSettingLabel(setting.Key)));
        mTable->setItem(row, 1, TextItem(found.value()));
    }
    mTable->resizeColumnToContents(0);
}

bool TdlgProfileSave::SaveTo(const QString &pPath)
{
    try {
        Profile().Save(pPath);
    } catch (const eException &error) {
        ShowMessage(this, tr("Das Profil konnte nicht gespeichert werden.") + u'\n' + error.Message());
        return false;
    }
    mSaved = true;
    return true;
}

void TdlgProfileSave::SaveClick()
{
    const QString name = ProposedFileName(mProfile.Model, mProfile.Origin.SerialNumber, tr("Profil"),
                                          QDate::currentDate()) +
                         QStringLiteral(".json");
    const QString path = QFileDialog::getSaveFileName(this, tr("Profil speichern"), name,
                                                      tr("Profile (*.json);;Alle Dateien (*)"));
    if (!path.isEmpty() && SaveTo(path))
        accept();
}

void TdlgProfileSave::reject()
{
    if (!mSaved && !AskYesNo(this, tr("Das gelesene Profil ist nicht gespeichert. Trotzdem schließen?"), false))
        return;
    QDialog::reject();
}

TdlgProfileApply::TdlgProfileApply(
    const QString &pFileName, const tProfile &pProfile, QList<tProfileItem> pItems,
    std::function<void(QList<tProfileItem> &, const std::function<bool(const tProfileItem &)> &)> pWrite,
    QWidget *pParent)
    : QDialog(pParent), mItems(std::move(pItems)), mWrite(std::move(pWrite))
{
    setObjectName(QStringLiteral("dlgProfileApply"));
    setWindowTitle(tr("Profil anwenden"));
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("Profil %1 (%2 %3, gespeichert von Gerät %4). Angehakte Einstellungen werden in "
                                "dieser Reihenfolge geschrieben und zurückgelesen.")
                                 .arg(pFileName, DeviceCodeNames[pProfile.Family], pProfile.Model,
                                      pProfile.Origin.SerialNumber),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    mTable = NewTable(this, {tr("Einstellung"), tr("Gerät"), tr("Profil"), tr("Schreiben"), tr("Ergebnis")});
    mTable->setObjectName(QStringLiteral("tblProfileItems"));
    layout->addWidget(mTable, 1);
    // Why a setting was not written, in the words of the check or the instrument: for the row chosen.
    mDetail = new QLabel(this);
    mDetail->setObjectName(QStringLiteral("lblProfileDetail"));
    mDetail->setWordWrap(true);
    mDetail->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(mDetail);
    // Space ticks the chosen row's box on and off, wherever in the row the cursor is.
    auto *toggle = new QShortcut(QKeySequence(Qt::Key_Space), mTable, nullptr, nullptr, Qt::WidgetShortcut);
    connect(toggle, &QShortcut::activated, this, [this] {
        QTableWidgetItem *box = mTable->currentRow() >= 0 ? mTable->item(mTable->currentRow(), 3) : nullptr;
        if (box != nullptr && (box->flags() & Qt::ItemIsUserCheckable))
            box->setCheckState(box->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    connect(mTable, &QTableWidget::currentCellChanged, this, [this](int pRow) {
        mDetail->setText(pRow >= 0 && pRow < mItems.size() ? Reason(mItems[pRow]) : QString());
    });
    mSummary = new QLabel(this);
    mSummary->setObjectName(QStringLiteral("lblProfileSummary"));
    mSummary->setWordWrap(true);
    layout->addWidget(mSummary);
    auto *buttons = new QDialogButtonBox(this);
    mWriteButton = buttons->addButton(tr("&Schreiben"), QDialogButtonBox::ActionRole);
    mWriteButton->setObjectName(QStringLiteral("btnProfileWrite"));
    mCloseButton = buttons->addButton(tr("Schließen"), QDialogButtonBox::RejectRole);
    connect(mWriteButton, &QPushButton::clicked, this, &TdlgProfileApply::WriteClick);
    connect(buttons, &QDialogButtonBox::rejected, this, &TdlgProfileApply::reject);
    layout->addWidget(buttons);
    ShowItems();
    mTable->resizeColumnsToContents();
    setMinimumSize(720, 520);
}

void TdlgProfileApply::ShowItems()
{
    using tState = tProfileItem::tState;
    mTable->setRowCount(0);
    int differing = 0, holding = 0, failing = 0;
    for (const tProfileItem &item : mItems) {
        const int row = mTable->rowCount();
        mTable->insertRow(row);
        mTable->setItem(row, 0, TextItem(ProfileSettingLabel(item.Key)));
        mTable->setItem(row, 1, TextItem(item.Instrument));
        mTable->setItem(row, 2, TextItem(item.Profile));
        auto *box = TextItem(QString());
        box->setData(Qt::UserRole, item.Key);
        if (item.Writable()) {
            box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            box->setCheckState(Qt::Checked);
            ++differing;
        }
        mTable->setItem(row, 3, box);
        auto *result = TextItem(ProfileStateText(item.State));
        if (!item.Message.isEmpty() && item.State != tState::Unchanged && item.State != tState::Written)
            result->setToolTip(Reason(item));
        if (!item.Holds() && !item.Writable() && item.State != tState::LeftOut)
            result->setForeground(QColor(180, 0, 0));
        holding += item.Holds();
        failing += !item.Holds();
        mTable->setItem(row, 4, result);
    }
    if (!mWritten)
        mSummary->setText(differing == 0 ? tr("Das Gerät stimmt mit dem Profil überein; nichts zu schreiben.")
                                         : tr("Abweichende Einstellungen: %1").arg(differing));
    else
        mSummary->setText(tr("%1 von %2 Einstellungen des Profils gelten jetzt auf dem Gerät; %3 nicht.")
                              .arg(holding)
                              .arg(mItems.size())
                              .arg(failing));
    mWriteButton->setEnabled(!mWritten && differing > 0);
    if (mWritten || differing == 0)
        mCloseButton->setDefault(true);
}

bool TdlgProfileApply::IsTicked(const QString &pKey) const
{
    for (int row = 0; row < mTable->rowCount(); ++row) {
        const QTableWidgetItem *box = mTable->item(row, 3);
        if (box->data(Qt::UserRole).toString() == pKey)
            return (box->flags() & Qt::ItemIsUserCheckable) && box->checkState() == Qt::Checked;
    }
    return false;
}

void TdlgProfileApply::SetTicked(const QString &pKey, bool pTicked)
{
    for (int row = 0; row < mTable->rowCount(); ++row)
        if (QTableWidgetItem *box = mTable->item(row, 3); box->data(Qt::UserRole).toString() == pKey)
            box->setCheckState(pTicked ? Qt::Checked : Qt::Unchecked);
}

void TdlgProfileApply::WriteClick()
{
    if (mWritten)
        return;
    mWriteButton->setEnabled(false);
    mWrite(mItems, [this](const tProfileItem &pItem) { return IsTicked(pItem.Key); });
    mWritten = true;
    const int row = mTable->currentRow();
    ShowItems();
    mTable->setCurrentCell(row, 0);
}
