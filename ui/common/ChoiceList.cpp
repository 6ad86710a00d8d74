#include "ui/common/ChoiceList.h"

#include "ui/common/FrameActions.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/PageReading.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

tChoiceList::tChoiceList(QComboBox *pBox, tWrite pWrite, tRead pRead)
    : QObject(pBox), mBox(pBox), mWrite(std::move(pWrite)), mRead(std::move(pRead))
{
    // activated comes from the user only, so a selection made by the program never writes back.
    connect(mBox, &QComboBox::activated, this, &tChoiceList::UserChoice);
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
    for (const auto &entry : pEntries)
        mBox->addItem(entry.first, entry.second);
    mBox->setCurrentIndex(-1);
}

void tChoiceList::Clear()
{
    const QSignalBlocker block(mBox);
    mBox->clear();
}

void tChoiceList::Select(int pValue)
{
    const QSignalBlocker block(mBox);
    mBox->setCurrentIndex(mBox->findData(pValue));
}

void tChoiceList::SelectNone()
{
    const QSignalBlocker block(mBox);
    mBox->setCurrentIndex(-1);
}

std::optional<int> tChoiceList::Value() const
{
    if (mBox->currentIndex() < 0)
        return std::nullopt;
    return mBox->currentData().toInt();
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
        mWrite(mBox->itemData(pIndex).toInt());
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
