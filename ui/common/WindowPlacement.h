#pragma once

class QWidget;

// Centres a window without owner on the program's main window (the start window), or on the screen when there
// is none, as the program's dialogs open in front of the window they were started from.
void CenterOnMainWindow(QWidget *pWindow);
