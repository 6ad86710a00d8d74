#pragma once

#include "archive/EquipmentRegister.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;
class QTreeWidget;

// Opens the equipment register's window of the program (or brings it to the front).
void ShowRegisterWindow(QWidget *pParent);

// "Anlagenregister": the register of the archive as a tree of sites, objects and measuring points; for the chosen
// SF6 compartment its charge and densities, the gas added and recovered, the leak checks (corrected entries beside
// their corrections, greyed, deleted ones left out), the totals, the leak rate per year and the day it would reach
// the alarm density, and the logs assigned to it. Entries are added, corrected (with a reason) and deleted (with a
// reason, asked twice within the five years' retention) through small dialogs; nothing is changed in place. The
// record sheet for the authority is written as PDF with its CSV beside. The window works on the program's archive
// thread, as the archive window does.
class TfrmRegister : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmRegister(const tArchiveLocation &pLocation, QWidget *pParent = nullptr);

    void Reload();
    // Chooses the measuring point pRoot in the tree.
    void SelectPoint(qint64 pRoot);
    const tRegister &Register() const { return mRegister; }

    // The acts of the buttons (each asks through its dialog first).
    void AddSite();
    void AddObject();
    void AddPoint();
    void AddGas(tGasEntry::tKind pKind);
    void AddLeakCheck();
    void CorrectSelected();
    void DeleteSelected();
    // Writes the record sheet of the chosen object (all objects when a site or nothing is chosen) as pPdf with the
    // CSV beside it (same name, ".csv"); asks for the file when pPdf is empty. What failed, empty on success.
    QString ExportSheet(const QString &pPdf = QString());

    QTreeWidget *Tree() const { return mTree; }
    QTableWidget *GasTable() const { return mGas; }
    QTableWidget *CheckTable() const { return mChecks; }
    QLabel *PointLabel() const { return mPoint; }
    QLabel *StatusLabel() const { return mStatus; }

protected:
    void changeEvent(QEvent *pEvent) override;

private:
    void Retranslate();
    void FillTree();
    void ShowPoint();
    void UpdateActions();
    qint64 SelectedRoot(int pLevel) const;
    // Runs pJob on the program's archive thread; false (said to the user) when it failed.
    bool Call(tArchiveAccess pAccess, const std::function<void(tLogArchive &)> &pJob);
    bool Write(const std::function<void(tEquipmentRegister &)> &pWrite);

    tArchiveLocation mLocation;
    tRegister mRegister;
    QTreeWidget *mTree;
    QLabel *mPoint;
    QTableWidget *mGas;
    QTableWidget *mChecks;
    QLabel *mStatus;
    QList<QPushButton *> mButtons;
    QTableWidget *mLastTable = nullptr;
};
