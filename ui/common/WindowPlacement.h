#pragma once

#include <QRect>

class QWidget;

// Title bar height assumed for a window whose frame the window manager has not drawn yet.
inline constexpr int cAssumedTitleBarHeight = 32;

// Centres a window without owner on the program's main window (the start window), or on the screen when there
// is none, as the program's dialogs open in front of the window they were started from.
void CenterOnMainWindow(QWidget *pWindow);

// pFrame moved as little as needed to lie on the screen that holds its centre (or the window's screen when no
// screen does): never with its title bar above the screen's top or past its left edge.
QRect KeptOnScreen(const QWidget *pWindow, const QRect &pFrame);
