#pragma once

#include "profiles/ProfileRun.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <type_traits>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

// The instrument as the profile dialogs reach it: the family's device object behind one interface. Every call is
// one or more command exchanges; failures raise the device's exceptions.
class iProfileDevice
{
public:
    virtual ~iProfileDevice() = default;
    virtual tSettingTarget Target() = 0;
    // The instrument's profile with every setting it offers, the adjustment and the tag included.
    virtual tProfile Read() = 0;
    virtual void Compare(QList<tProfileItem> &pItems) = 0;
    virtual void Apply(QList<tProfileItem> &pItems, const std::function<bool(const tProfileItem &)> &pTicked) = 0;
};

template <class tDev>
class tProfileDevice final : public iProfileDevice
{
public:
    tProfileDevice(tDev &pDevice, tDevice pFamily) : mDevice(pDevice), mFamily(pFamily) {}

    tSettingTarget Target() override
    {
        if constexpr (std::is_same_v<tDev, tTesmo>)
            return ReadSettingTarget(mDevice);
        else
            return ReadSettingTarget(mDevice, mFamily);
    }
    tProfile Read() override
    {
        return ProfileRun::Read<tDev>(Call(), Target(), IncludeAdjustment | IncludeTag);
    }
    void Compare(QList<tProfileItem> &pItems) override { ProfileRun::Compare<tDev>(pItems, Call()); }
    void Apply(QList<tProfileItem> &pItems, const std::function<bool(const tProfileItem &)> &pTicked) override
    {
        ProfileRun::Apply<tDev>(pItems, pTicked, Call(), [this] { return mDevice.NoAnswer(); });
    }

private:
    auto Call()
    {
        return [this](auto &&pOperation) { return pOperation(mDevice); };
    }

    tDev &mDevice;
    tDevice mFamily;
};

// An item's state in words.
QString ProfileStateText(tProfileItem::tState pState);

// "Profil speichern…": the instrument's settings as read, named and written as the configuration pages name and
// write them, the adjustment and the tag only when ticked, saved to a file the user chooses. Only what the
// instrument has is read and listed (its model, firmware and accuracy class). Cancelling closes without a question:
// the instrument still holds every setting, and reading them again is one click.
class TdlgProfileSave : public QDialog
{
    Q_OBJECT

public:
    TdlgProfileSave(const tProfile &pProfile, QWidget *pParent = nullptr);

    // The profile as it would be saved now (with or without adjustment and tag).
    tProfile Profile() const;
    // Saves to pPath; false with a message shown when that failed.
    bool SaveTo(const QString &pPath);

private:
    void ShowSettings();
    void SaveClick();

    tProfile mProfile;
    QTableWidget *mTable = nullptr;
    QCheckBox *mAdjustment = nullptr;
    QCheckBox *mTag = nullptr;
};

// "Profil anwenden…": the instrument beside the profile (names and values as the configuration pages show them), a box
// for every setting that differs (ticked), and after "Schreiben" what became of each setting. pWrite writes the ticked ones and fills in their results.
class TdlgProfileApply : public QDialog
{
    Q_OBJECT

public:
    TdlgProfileApply(const QString &pFileName, const tProfile &pProfile, QList<tProfileItem> pItems,
                     std::function<void(QList<tProfileItem> &, const std::function<bool(const tProfileItem &)> &)> pWrite,
                     QWidget *pParent = nullptr);

    const QList<tProfileItem> &Items() const { return mItems; }
    bool Written() const { return mWritten; }
    // Whether the box of pKey is there and ticked.
    bool IsTicked(const QString &pKey) const;
    void SetTicked(const QString &pKey, bool pTicked);
    void WriteClick();

private:
    void ShowItems();

    QList<tProfileItem> mItems;
    std::function<void(QList<tProfileItem> &, const std::function<bool(const tProfileItem &)> &)> mWrite;
    QTableWidget *mTable = nullptr;
    QLabel *mDetail = nullptr;
    QLabel *mSummary = nullptr;
    QPushButton *mWriteButton = nullptr;
    QPushButton *mCloseButton = nullptr;
    bool mWritten = false;
};
