#include "ui/common/WindowPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

namespace
{
// Room a window manager's frame takes beside a window (borders).
constexpr int cAssumedBorder = 8;

QWidget *MainWindow(const QWidget *pExcept)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != pExcept && qobject_cast<QMainWindow *>(w) && w->isVisible())
            return w;
    }
    return nullptr;
}

void CenterOn(QWidget *pWindow, const QWidget *pOver)
{
    const QRect area = pOver ? pOver->frameGeometry()
                             : (pWindow->screen() ? pWindow->screen()->availableGeometry() : QRect());
    if (area.isEmpty())
        return;
    QRect frame = pWindow->frameGeometry();
    frame.moveCenter(area.center());
    pWindow->move(KeptOnScreen(pWindow, frame).topLeft());
}
} // namespace

void CenterOnMainWindow(QWidget *pWindow)
{
    CenterOn(pWindow, MainWindow(pWindow));
}

QSize FittedSize(const QWidget *pWindow, QSize pWish)
{
    QSize size = pWish;
    if (const QScreen *screen = pWindow->screen() ? pWindow->screen() : QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        size = size.boundedTo({available.width() - 2 * cAssumedBorder,
                               available.height() - cAssumedTitleBarHeight - cAssumedBorder});
    }
    return size.expandedTo(pWindow->minimumSize()).expandedTo(pWindow->minimumSizeHint());
}

void PlaceWindow(QWidget *pWindow, QSize pWish, const QWidget *pOver)
{
    // On the screen of the window it is opened over, before the size is fitted to that screen.
    const QWidget *over = pOver ? pOver->window() : MainWindow(pWindow);
    if (over && over->screen() && pWindow->screen() != over->screen())
        pWindow->setScreen(over->screen());
    if (pWish.isValid())
        pWindow->resize(FittedSize(pWindow, pWish));
    CenterOn(pWindow, over);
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
