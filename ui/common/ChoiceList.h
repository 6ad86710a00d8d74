#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <array>
#include <cstddef>
#include <functional>
#include <optional>

class QComboBox;

// A drop-down list of fixed choices whose change goes to the instrument at once. Each entry carries its value (the
// ordinal of the enumeration) which is what is sent and what a read value is looked up by. Only a choice of the
// user is sent: selecting from code (Select) never counts as a change. When the instrument refuses, the user sees
// "Fehler beim Ausführen des Befehls", a line break and the error's message, and the list shows the instrument's
// value again (no entry when that read fails too; none without asking when the instrument did not answer at all).
// The entries show the names of the instrument's tables as tInstrumentTexts shows them, in the language in force
// (also after a change of language), or a name of the instrument's own (SetOwnName: a user-defined unit's).
class tChoiceList : public QObject
{
    Q_OBJECT

public:
    using tEntries = QList<QPair<QString, int>>;
    using tWrite = std::function<void(int pValue)>;
    using tRead = std::function<int()>;
    using tAround = std::function<void()>;

    // The entries of an enumeration's names: each name with its ordinal.
    template <std::size_t N>
    static tEntries NameEntries(const std::array<const char *, N> &pNames)
    {
        tEntries entries;
        for (std::size_t i = 0; i < N; ++i)
            entries.append({QString::fromUtf8(pNames[i]), static_cast<int>(i)});
        return entries;
    }

    // Lives as long as pBox (a child of it).
    tChoiceList(QComboBox *pBox, tWrite pWrite, tRead pRead);

    // Hooks run before and after a user's change (a page stops its live values around its commands).
    void SetAround(tAround pBefore, tAround pAfter);

    QComboBox *Box() const { return mBox; }
    void Fill(const tEntries &pEntries);
    // The entry with pValue shows pName as it is (an empty name: the table's name again).
    void SetOwnName(int pValue, const QString &pName);
    // The instrument's own name of the entry with pValue; empty when it has none (yet).
    QString OwnName(int pValue) const { return mOwnNames.value(pValue); }
    void Clear();
    // Selects the entry with pValue, none when no entry has it; never sends.
    void Select(int pValue);
    void SelectNone();
    std::optional<int> Value() const;

    // What happens when the user chooses pIndex (also for tests).
    void UserChoice(int pIndex);

    // Selects the read value, none when the read fails; never sends. False on failure; an instrument that did not
    // answer at all raises on (a page reading ends there).
    bool ReadBack();

protected:
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    void ShowNames();

    QComboBox *mBox;
    tEntries mEntries;
    QHash<int, QString> mOwnNames;
    tWrite mWrite;
    tRead mRead;
    tAround mBefore;
    tAround mAfter;
};
