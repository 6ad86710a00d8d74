#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Title bar height assumed for a window whose frame the window manager has not drawn yet.
inline constexpr int cAssumedTitleBarHeight = 32;

// Centres a window without owner on the program's main window (the start window), or on the screen when there
// is none, as the program's dialogs open in front of the window they were started from.
void CenterOnMainWindow(QWidget *pWindow);

// Opens pWindow at pWish where its screen has room for it (never below the window's least size, never larger than
// the screen's free area with the title bar), centred on the window pOver belongs to (the start window when pOver
// is nothing), moved as little as needed to lie on the screen.
void PlaceWindow(QWidget *pWindow, QSize pWish, const QWidget *pOver = nullptr);

// pWish bounded by the room of the screen pWindow is on (its free area less the title bar) and by the window's
// least size.
QSize FittedSize(const QWidget *pWindow, QSize pWish);

// pFrame moved as little as needed to lie on the screen that holds its centre (or the window's screen when no
// screen does): never with its title bar above the screen's top or past its left edge.
QRect KeptOnScreen(const QWidget *pWindow, const QRect &pFrame);
