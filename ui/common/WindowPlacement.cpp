#include "ui/common/WindowPlacement.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

void CenterOnMainWindow(QWidget *pWindow)
{
    QWidget *main = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != pWindow && qobject_cast<QMainWindow *>(w) && w->isVisible()) {
            main = w;
            break;
        }
    }
    const QRect area = main ? main->frameGeometry() : (pWindow->screen() ? pWindow->screen()->availableGeometry() : QRect());
    if (area.isEmpty())
        return;
    QRect frame = pWindow->frameGeometry();
    frame.moveCenter(area.center());
    pWindow->move(frame.topLeft());
}
