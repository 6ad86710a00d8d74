#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmSprache;
}

// The language dialog behind "Einstellungen" / "Sprache": lists the program's languages in their own names, the
// source language German among them, with the current one chosen.
class TfrmSprache : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSprache(QWidget *pParent = nullptr);
    ~TfrmSprache() override;

    // The code of the chosen language ("de", "en").
    QString SelectedLanguage() const;
    void SelectLanguage(const QString &pCode);

    // Shows the dialog; when the user confirms a language, the program switches to it and remembers it.
    // True when a language was confirmed.
    bool Execute();

protected:
    void changeEvent(QEvent *pEvent) override;

private:
    std::unique_ptr<Ui::TfrmSprache> ui;
};
