#pragma once

#include <QString>

class QWidget;

// The program's message boxes. The captions are the program's title; the button texts are our own translatable
// texts, so the boxes speak the chosen language whatever Qt translations the system has.

// A note with an OK button.
void ShowMessage(QWidget *pParent, const QString &pText);

// The application's error box: an error that escaped a flow.
void ShowErrorBox(QWidget *pParent, const QString &pText);

// A question with the buttons Yes and No; pDefaultYes chooses the default button. True for Yes.
bool AskYesNo(QWidget *pParent, const QString &pText, bool pDefaultYes);
