#pragma once

#include <exception>
#include <functional>

class QWidget;

// What every configuration frame does around its action buttons.

// "Fehler beim Ausführen des Befehls", a line break and the error's message.
void ShowCommandError(QWidget *pParent, const std::exception &pError);

// The command of an action button (zero, clear peaks): the button is disabled while it runs and pBefore and pAfter
// run around it (a page pauses its live values there); a failure is told with ShowCommandError.
void RunButtonCommand(QWidget *pButton, const std::function<void()> &pBefore, const std::function<void()> &pAfter,
                      const std::function<void()> &pCommand);

// Places a frame's switch-off button over the right end of the tab row of pTabs, where no tab reaches.
void PlaceOverTabRow(QWidget *pButton, const QWidget *pTabs);
