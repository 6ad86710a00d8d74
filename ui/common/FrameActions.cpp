#include "ui/common/FrameActions.h"

#include "core/Exception.h"
#include "ui/common/MessageBoxes.h"

#include <QCoreApplication>
#include <QWidget>

void ShowCommandError(QWidget *pParent, const std::exception &pError)
{
    ShowMessage(pParent, QCoreApplication::translate("tChoiceList", "Fehler beim Ausführen des Befehls")
                             + QLatin1Char('\n') + ExceptionMessage(pError));
}

void RunButtonCommand(QWidget *pButton, const std::function<void()> &pBefore, const std::function<void()> &pAfter,
                      const std::function<void()> &pCommand)
{
    pButton->setEnabled(false);
    if (pBefore)
        pBefore();
    try {
        pCommand();
    } catch (const std::exception &error) {
        ShowCommandError(pButton->window(), error);
    }
    if (pAfter)
        pAfter();
    pButton->setEnabled(true);
}

void PlaceOverTabRow(QWidget *pButton, const QWidget *pTabs)
{
    const QRect tabs = pTabs->geometry();
    pButton->move(tabs.right() - pButton->width() + 1, tabs.top() - 12);
    pButton->raise();
}
