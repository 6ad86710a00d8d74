#include "ui/common/ChoiceList.h"

#include "ui/common/FrameActions.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/PageReading.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QSignalBlocker>

tChoiceList::tChoiceList(QComboBox *pBox, tWrite pWrite, tRead pRead, tShown pShown)
    : QObject(pBox), mBox(pBox), mWrite(std::move(pWrite)), mRead(std::move(pRead)), mShown(std::move(pShown))
{
    // activated comes from the user only, so a selection made by the program never writes back.
    connect(mBox, &QComboBox::activated, this, &tChoiceList::UserChoice);
    mBox->installEventFilter(this);
}

void tChoiceList::SetAround(tAround pBefore, tAround pAfter)
{
    mBefore = std::move(pBefore);
    mAfter = std::move(pAfter);
}

void tChoiceList::Fill(const tEntries &pEntries)
{
    const QSignalBlocker block(mBox);
    mBox->clear();
    mEntries = pEntries;
    for (const auto &entry : pEntries)
        mBox->addItem(QString(), entry.second);
    ShowNames();
    mBox->setCurrentIndex(-1);
}

void tChoiceList::SetOwnName(int pValue, const QString &pName)
{
    if (pName.isEmpty())
        mOwnNames.remove(pValue);
    else
        mOwnNames.insert(pValue, pName);
    ShowNames();
}

void tChoiceList::ShowNames()
{
    for (int i = 0; i < mBox->count() && i < mEntries.size(); ++i) {
        const auto &[name, value] = mEntries.at(i);
        const auto own = mOwnNames.constFind(value);
        mBox->setItemText(i, own != mOwnNames.cend() ? *own : mShown(name));
    }
}

bool tChoiceList::eventFilter(QObject *pWatched, QEvent *pEvent)
{
    if (pWatched == mBox && pEvent->type() == QEvent::LanguageChange)
        ShowNames();
    return QObject::eventFilter(pWatched, pEvent);
}

void tChoiceList::Clear()
{
    const QSignalBlocker block(mBox);
    mBox->clear();
    mEntries.clear();
}

void tChoiceList::Select(const QString &pName)
{
    int index = -1;
    for (int i = 0; i < mEntries.size() && index < 0; ++i)
        if (mEntries.at(i).first == pName)
            index = i;
    const QSignalBlocker block(mBox);
    mBox->setCurrentIndex(index);
}

void tChoiceList::SelectNone()
{
    const QSignalBlocker block(mBox);
    mBox->setCurrentIndex(-1);
}

bool tChoiceList::ReadBack()
{
    try {
        Select(mRead());
        return true;
    } catch (const std::exception &error) {
        SelectNone();
        if (IsNoAnswer(error))
            throw;
        return false;
    }
}

void tChoiceList::UserChoice(int pIndex)
{
    if (pIndex < 0 || pIndex >= mBox->count())
        return;
    {
        const QSignalBlocker block(mBox);
        mBox->setCurrentIndex(pIndex);
    }
    if (mBefore)
        mBefore();
    try {
        mWrite(mEntries.at(pIndex).first);
    } catch (const std::exception &error) {
        ShowCommandError(mBox->window(), error);
        // A silent instrument is not asked a second time.
        if (IsNoAnswer(error)) {
            SelectNone();
        } else {
            try {
                ReadBack();
            } catch (const std::exception &) {
                // went silent in between: no entry
            }
        }
    }
    if (mAfter)
        mAfter();
}
