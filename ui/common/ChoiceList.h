#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>

class QComboBox;

// A drop-down list of fixed choices whose change goes to the instrument at once: the choices of one setting, each
// entry an instrument's name of a choice (what is sent and what a read value is looked up by) with its ordinal (what
// a user-defined unit's own name is kept by). Only a choice of the user is sent: selecting from code never counts as
// a change. When the instrument refuses, the user sees "Fehler beim Ausführen des Befehls", a line break and the
// error's message, and the list shows the instrument's value again (no entry when that read fails too; none without
// asking when the instrument did not answer at all). The entries show what the list's text function gives for the
// names (the settings catalogue's texts of the setting's values), in the language in force (also after a change of
// language), or a name of the instrument's own (SetOwnName: a user-defined unit's).
class tChoiceList : public QObject
{
    Q_OBJECT

public:
    using tEntries = QList<QPair<QString, int>>;
    using tWrite = std::function<void(const QString &pName)>;
    using tRead = std::function<QString()>;
    using tShown = std::function<QString(const QString &pName)>;
    using tAround = std::function<void()>;

    // Lives as long as pBox (a child of it). pWrite sends a name, pRead reads the instrument's, pShown gives the text
    // an entry shows.
    tChoiceList(QComboBox *pBox, tWrite pWrite, tRead pRead, tShown pShown);

    // Hooks run before and after a user's change (a page stops its live values around its commands).
    void SetAround(tAround pBefore, tAround pAfter);

    QComboBox *Box() const { return mBox; }
    void Fill(const tEntries &pEntries);
    // The entry with the ordinal pValue shows pName as it is (an empty name: the setting's text again).
    void SetOwnName(int pValue, const QString &pName);
    // The instrument's own name of the entry with pValue; empty when it has none (yet).
    QString OwnName(int pValue) const { return mOwnNames.value(pValue); }
    void Clear();

    // What happens when the user chooses pIndex (also for tests).
    void UserChoice(int pIndex);

    // Selects the read value, none when the read fails; never sends. False on failure; an instrument that did not
    // answer at all raises on (a page reading ends there).
    bool ReadBack();

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void ShowNames();
    // Selects the entry of the instrument's name pName, none when no entry has it; never sends.
    void Select(const QString &pName);
    void SelectNone();

    QComboBox *mBox;
    tEntries mEntries;
    QHash<int, QString> mOwnNames;
    tWrite mWrite;
    tRead mRead;
    tShown mShown;
    tAround mBefore;
    tAround mAfter;
};
