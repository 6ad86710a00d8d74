#include "ui/common/WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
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
    pWindow->move(KeptOnScreen(pWindow, frame).topLeft());
}

QRect KeptOnScreen(const QWidget *pWindow, const QRect &pFrame)
{
    QScreen *screen = QGuiApplication::screenAt(pFrame.center());
    if (!screen)
        screen = pWindow->screen() ? pWindow->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return pFrame;
    const QRect available = screen->availableGeometry();
    // Before a window is first shown its frame is not known yet: room is left for a title bar above it.
    const int titleRoom = pWindow->frameGeometry() == pWindow->geometry() ? cAssumedTitleBarHeight : 0;
    QRect frame = pFrame;
    if (frame.right() > available.right())
        frame.moveRight(available.right());
    if (frame.bottom() > available.bottom())
        frame.moveBottom(available.bottom());
    // The title bar last: a window larger than the screen keeps the part the user drags it by.
    if (frame.left() < available.left())
        frame.moveLeft(available.left());
    if (frame.top() < available.top() + titleRoom)
        frame.moveTop(available.top() + titleRoom);
    return frame;
}
