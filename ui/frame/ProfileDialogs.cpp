#include "ui/frame/ProfileDialogs.h"

#include "export/LogFileName.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/SettingTexts.h"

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

// Why the item was not written, in the words of the check or the instrument; the setting named as the table names it.
QString Reason(const tProfileItem &pItem)
{
    return tSettingTexts::Refusal(pItem.Key, pItem.Message);
}

// A value of the item as the window writes it; a key the catalogue does not know keeps the file's text.
QString Shown(const tProfileItem &pItem, const QString &pValue)
{
    return pItem.Setting != nullptr ? tSettingTexts::Value(*pItem.Setting, pValue) : pValue;
}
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
    mAdjustment = new QCheckBox(tr("&Justage (%1 und %2) mitspeichern")
                                    .arg(tSettingTexts::Label(QStringLiteral("offset")),
                                         tSettingTexts::Label(QStringLiteral("span"))),
                                this);
    mAdjustment->setObjectName(QStringLiteral("chkProfileAdjustment"));
    mAdjustment->setToolTip(tr("Die Justage gehört zu einem einzelnen Sensor."));
    mTag = new QCheckBox(tr("%1 mitspeichern").arg(u'&' + tSettingTexts::Label(QStringLiteral("tag"))), this);
    mTag->setObjectName(QStringLiteral("chkProfileTag"));
    mTag->setToolTip(tr("Sie benennt die Messstelle eines einzelnen Geräts."));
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
        mTable->setItem(row, 0, TextItem(tSettingTexts::Label(setting)));
        mTable->setItem(row, 1, TextItem(tSettingTexts::Value(setting, found.value())));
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
        mTable->setItem(row, 0, TextItem(tSettingTexts::Label(item.Key)));
        mTable->setItem(row, 1, TextItem(Shown(item, item.Instrument)));
        mTable->setItem(row, 2, TextItem(Shown(item, item.Profile)));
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
