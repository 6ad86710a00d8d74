#pragma once

// Shared by the preview programs, which save pictures of a frame for looking at by eye (run by hand on a virtual
// screen, not by ctest).

#include <QApplication>
#include <QString>
#include <QTemporaryDir>

#include <functional>

class QTabWidget;
class QWidget;

// The start-up they share: a private runtime and settings folder (nothing of the user's is read or written), the
// application with the program's resources and style sheet, the language of the first argument (default "de"), the
// prefix of the picture files in the second, and message boxes written to the console instead of waiting for a click.
class tPreviewApp
{
public:
    tPreviewApp(int &pArgc, char **pArgv, const QString &pDefaultPrefix);

    const QString &Language() const { return mLanguage; }
    // Whether the third argument is pWord.
    bool Option(const char *pWord) const;
    // Saves a picture of pWindow as <prefix>_<language>_<pName>.png; gives the file's name.
    QString Save(QWidget &pWindow, const QString &pName) const;
    // Makes every page of pTabs the current one in turn (pActivate instead, when given), gives it pWaitMs to be read
    // and saves a picture of pWindow named after the page, printing the file's name. With VELK_PREVIEW_LEAST set in the
    // environment, the window is at its least size for each picture.
    void SaveEveryPage(QWidget &pWindow, QTabWidget *pTabs, int pWaitMs,
                       const std::function<void(int pIndex)> &pActivate = {}) const;

private:
    struct tRuntime
    {
        tRuntime();
        QTemporaryDir Folder;
    };

    tRuntime mRuntime;
    QApplication mApp;
    QString mLanguage;
    QString mPrefix;
    QString mOption;
};
