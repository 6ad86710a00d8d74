#include "ui/common/CommandLock.h"

#include <QAction>
#include <QWidget>

void tCommandLock::AddWidget(QWidget *pWidget)
{
    mWidgets.append(pWidget);
}

void tCommandLock::AddAction(QAction *pAction)
{
    mActions.append(pAction);
}

void tCommandLock::SetAround(std::function<void()> pOnLock, std::function<void()> pOnUnlock)
{
    mOnLock = std::move(pOnLock);
    mOnUnlock = std::move(pOnUnlock);
}

void tCommandLock::Lock()
{
    if (mDepth++ > 0)
        return;
    mWidgetStates.clear();
    mActionStates.clear();
    for (const QPointer<QWidget> &widget : mWidgets) {
        // The widget's own setting, not what a disabled parent makes of it.
        mWidgetStates.append(widget && !widget->testAttribute(Qt::WA_ForceDisabled));
        if (widget)
            widget->setEnabled(false);
    }
    for (const QPointer<QAction> &action : mActions) {
        mActionStates.append(action && action->isEnabled());
        if (action)
            action->setEnabled(false);
    }
    if (mOnLock)
        mOnLock();
}

void tCommandLock::Unlock()
{
    if (mDepth == 0 || --mDepth > 0)
        return;
    for (int i = 0; i < mWidgets.size() && i < mWidgetStates.size(); ++i)
        if (mWidgets[i])
            mWidgets[i]->setEnabled(mWidgetStates[i]);
    for (int i = 0; i < mActions.size() && i < mActionStates.size(); ++i)
        if (mActions[i])
            mActions[i]->setEnabled(mActionStates[i]);
    if (mOnUnlock)
        mOnUnlock();
}
