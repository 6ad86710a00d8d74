#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

// The program's message boxes. The captions are the program's title; the button texts are our own translatable
// texts, so the boxes speak the chosen language whatever Qt translations the system has.

// A note with an OK button.
void ShowMessage(QWidget *pParent, const QString &pText);

// The application's error box: an error that escaped a flow.
void ShowErrorBox(QWidget *pParent, const QString &pText);

// A note without buttons that stays on screen while the caller waits for something it cannot hurry (an instrument
// that first finishes sending an earlier transfer); it goes when the returned window is destroyed. Shown without
// waiting; nullptr when a test's hook took it.
std::unique_ptr<QWidget> ShowWaitNotice(QWidget *pParent, const QString &pText);

// A question with the buttons Yes and No; pDefaultYes chooses the default button. True for Yes.
bool AskYesNo(QWidget *pParent, const QString &pText, bool pDefaultYes);

// A text input box with OK and Cancel; pMasked shows "*" for every typed character. The typed text, or an empty
// text when the box was cancelled.
QString InputText(QWidget *pParent, const QString &pCaption, const QString &pPrompt, bool pMasked);

// Tests answer the boxes above without showing them. The hook gets the kind of box and its text; for a question
// its result is the answer Yes, for an input box pInput is what was typed and the result says OK. Without a hook
// (nullptr, the default) the boxes are shown.
enum class tMessageBoxKind
{
    Message,
    Error,
    Notice,
    Question,
    Input,
};
using tMessageBoxHook = std::function<bool(tMessageBoxKind pKind, const QString &pText, QString &pInput)>;
void SetMessageBoxHook(tMessageBoxHook pHook);
