#include "tests/support/PreviewApp.h"

#include "ui/common/Language.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/Resources.h"

#include <QFile>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

tPreviewApp::tRuntime::tRuntime()
{
    qputenv("XDG_RUNTIME_DIR", Folder.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", Folder.path().toUtf8());
    QFile::setPermissions(Folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

tPreviewApp::tPreviewApp(int &pArgc, char **pArgv, const QString &pDefaultPrefix) : mApp(pArgc, pArgv)
{
    InitResources();
    mApp.setStyleSheet(StyleSheet());
    mLanguage = pArgc > 1 ? QString::fromLocal8Bit(pArgv[1]) : QStringLiteral("de");
    mPrefix = pArgc > 2 ? QString::fromLocal8Bit(pArgv[2]) : pDefaultPrefix;
    mOption = pArgc > 3 ? QString::fromLocal8Bit(pArgv[3]) : QString();
    tLanguage::SetLanguage(mLanguage, false);
    SetMessageBoxHook([](tMessageBoxKind, const QString &pText, QString &) {
        std::printf("box: %s\n", qPrintable(pText));
        return true;
    });
}

bool tPreviewApp::Option(const char *pWord) const
{
    return mOption == QLatin1String(pWord);
}

QString tPreviewApp::Save(QWidget &pWindow, const QString &pName) const
{
    const QString file = QStringLiteral("%1_%2_%3.png").arg(mPrefix, mLanguage, pName);
    pWindow.grab().save(file);
    return file;
}

void tPreviewApp::SaveEveryPage(QWidget &pWindow, QTabWidget *pTabs, int pWaitMs,
                                const std::function<void(int)> &pActivate) const
{
    for (int i = 0; i < pTabs->count(); ++i) {
        if (pActivate)
            pActivate(i);
        else
            pTabs->setCurrentIndex(i);
        if (mOption == QLatin1String("least") || qEnvironmentVariableIsSet("VELK_PREVIEW_LEAST"))
            pWindow.resize(pWindow.minimumSize());
        QTest::qWait(pWaitMs);
        std::printf("%s\n", qPrintable(Save(pWindow, pTabs->widget(i)->objectName())));
    }
}
