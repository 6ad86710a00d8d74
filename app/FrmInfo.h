#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmInfo;
}
class tAppUtils;

// The info dialog: the maker's address, the program's version and build date, the disclaimer, the web site and
// the rights notice. Created once at start and shown again on each "Info" command.
class TfrmInfo : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmInfo(const tAppUtils &pAppUtils, QWidget *pParent = nullptr);
    ~TfrmInfo() override;

    // Fills the texts and shows the dialog modally. "DE" gives the German texts, every other code the English.
    void ShowSprache(const QString &pSprache);
    // Fills the texts without showing the dialog.
    void FillTexts(const QString &pSprache);

    // "Version: 2.3.1 (Build 15)" for the version text 2.3.1.15.
    static QString VersionLine(const QString &pVersionText);

    // Opens the maker's web site in the browser.
    void lblWebsiteClick();

protected:
    void changeEvent(QEvent *pEvent) override;
    bool eventFilter(QObject *pWatched, QEvent *pEvent) override;

private:
    std::unique_ptr<Ui::TfrmInfo> ui;
    const tAppUtils &mAppUtils;
    QString mSprache = QStringLiteral("DE");
};
