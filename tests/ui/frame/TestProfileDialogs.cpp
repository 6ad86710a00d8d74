// The profile dialogs of the configuration window on a Tesmo simulated on a pseudo-terminal: what "Profil
// anwenden…" shows beside the instrument, writes of it and reports afterwards, and what "Profil speichern…" saves.

#include "hardware/devices/LinkFactory.h"
#include "hardware/devices/Tesmo.h"
#include "sim/SimTesmo.h"
#include "ui/common/MessageBoxes.h"
#include "ui/frame/ProfileDialogs.h"
#include "tests/support/SimTesmoOnPort.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
constexpr int cPort = 171;
}

class TestProfileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void applyWritesTheTickedDifferences();
    void applyOfAMatchingProfileHasNothingToWrite();
    void saveHoldsAdjustmentOnlyWhenTicked();
    void unsavedReadingAsksBeforeEscCloses();
    void everySettingHasAName();

private:
    // The dialog's table row of pKey: its result text.
    static QString Result(const TdlgProfileApply &pDialog, const QString &pKey);
    TdlgProfileApply *NewApplyDialog(const tProfile &pProfile);

    QTemporaryDir mRuntime;
    std::unique_ptr<tSimTesmo> mSim;
    std::shared_ptr<iCommandLink> mLink;
    std::unique_ptr<tTesmo> mTesmo;
    std::unique_ptr<iProfileDevice> mDevice;
};

void TestProfileDialogs::initTestCase()
{
    QVERIFY(mRuntime.isValid());
    qputenv("XDG_RUNTIME_DIR", mRuntime.path().toLocal8Bit());
}

void TestProfileDialogs::init()
{
    mDevice.reset();
    mTesmo.reset();
    mLink.reset();
    mSim = std::make_unique<tSimTesmo>();
    StartSimOnPort(*mSim, cPort);
    mLink = tLinkFactory::SerialLink(cPort, 115200);
    mTesmo = std::make_unique<tTesmo>(mLink);
    mDevice = std::make_unique<tProfileDevice<tTesmo>>(*mTesmo, tDevice::Tesmo);
    SetMessageBoxHook({});
}

QString TestProfileDialogs::Result(const TdlgProfileApply &pDialog, const QString &pKey)
{
    const auto *table = pDialog.findChild<QTableWidget *>(QStringLiteral("tblProfileItems"));
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 3)->data(Qt::UserRole).toString() == pKey)
            return table->item(row, 4)->text();
    return QStringLiteral("(no row)");
}

TdlgProfileApply *TestProfileDialogs::NewApplyDialog(const tProfile &pProfile)
{
    const tSettingTarget target = mDevice->Target();
    CheckProfileFits(pProfile, target);
    QList<tProfileItem> items = CheckProfile(pProfile, target);
    mDevice->Compare(items);
    return new TdlgProfileApply(
        QStringLiteral("p.json"), pProfile, items,
        [this](QList<tProfileItem> &pItems, const std::function<bool(const tProfileItem &)> &pTicked) {
            mDevice->Apply(pItems, pTicked);
        });
}

void TestProfileDialogs::applyWritesTheTickedDifferences()
{
    tProfile profile = mDevice->Read();
    profile.Settings.insert(QStringLiteral("language"), QStringLiteral("EN"));
    profile.Settings.insert(QStringLiteral("auto-off"), QStringLiteral("Off"));
    profile.Settings.insert(QStringLiteral("unit-main"), QStringLiteral("psi"));
    profile.Settings.insert(QStringLiteral("log-interval"), QStringLiteral("10000"));
    mSim->Refuse("UNIT.MAIN;");
    std::unique_ptr<TdlgProfileApply> dialog(NewApplyDialog(profile));
    // A box for each difference the instrument can take, ticked; none for the value it cannot.
    QVERIFY(dialog->IsTicked(QStringLiteral("language")));
    QVERIFY(dialog->IsTicked(QStringLiteral("auto-off")));
    QVERIFY(dialog->IsTicked(QStringLiteral("unit-main")));
    QVERIFY(!dialog->IsTicked(QStringLiteral("log-interval")));
    QCOMPARE(Result(*dialog, QStringLiteral("log-interval")), QStringLiteral("vom Gerät so nicht übernehmbar"));
    QCOMPARE(Result(*dialog, QStringLiteral("density")), QStringLiteral("unverändert"));
    // Why, in the words of the check, below the table for the chosen row: the setting named as the table names it.
    auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("tblProfileItems"));
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 3)->data(Qt::UserRole).toString() == u"log-interval")
            table->setCurrentCell(row, 0);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblProfileDetail"))->text(),
             QStringLiteral("Logger: Intervall (s): \"10000\" ist keine ganze Zahl von 0 bis 9999"));

    dialog->SetTicked(QStringLiteral("auto-off"), false);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnProfileWrite")), Qt::LeftButton);
    QCOMPARE(Result(*dialog, QStringLiteral("language")), QStringLiteral("geschrieben"));
    QCOMPARE(Result(*dialog, QStringLiteral("auto-off")), QStringLiteral("nicht angehakt"));
    // The refusal names itself and stops nothing: the settings after it were written.
    QCOMPARE(Result(*dialog, QStringLiteral("unit-main")), QStringLiteral("vom Gerät abgelehnt"));
    QCOMPARE(mSim->State().Language, 1);
    QCOMPARE(mSim->State().AutoOff, 1);
    QCOMPARE(mSim->State().MainUnitCode, 7);
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("btnProfileWrite"))->isEnabled());
    const QString summary = dialog->findChild<QLabel *>(QStringLiteral("lblProfileSummary"))->text();
    QVERIFY2(summary.contains(QStringLiteral("3 nicht")), qPrintable(summary));
}

void TestProfileDialogs::applyOfAMatchingProfileHasNothingToWrite()
{
    std::unique_ptr<TdlgProfileApply> dialog(NewApplyDialog(mDevice->Read()));
    QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("btnProfileWrite"))->isEnabled());
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblProfileSummary"))->text(),
             QStringLiteral("Das Gerät stimmt mit dem Profil überein; nichts zu schreiben."));
}

void TestProfileDialogs::saveHoldsAdjustmentOnlyWhenTicked()
{
    TdlgProfileSave dialog(mDevice->Read());
    QVERIFY(!dialog.Profile().Settings.contains(QStringLiteral("offset")));
    QVERIFY(dialog.Profile().Settings.contains(QStringLiteral("unit-main")));
    dialog.findChild<QCheckBox *>(QStringLiteral("chkProfileAdjustment"))->setChecked(true);
    QCOMPARE(dialog.Profile().Settings.value(QStringLiteral("offset")), QStringLiteral("0 bar"));
    QCOMPARE(dialog.Profile().Settings.value(QStringLiteral("span")), QStringLiteral("1"));
    // A Tesmo has no tag: its box is not offered.
    QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("chkProfileTag"))->isHidden());

    const QString path = mRuntime.filePath(QStringLiteral("saved.json"));
    QVERIFY(dialog.SaveTo(path));
    const tProfile saved = tProfile::Load(path);
    QCOMPARE(saved.Settings, dialog.Profile().Settings);
    QCOMPARE(saved.Origin.SerialNumber, QStringLiteral("41001234"));
}

// The tables name every setting of the catalogue in words, none by its key.
void TestProfileDialogs::everySettingHasAName()
{
    for (const tSetting &setting : tSetting::All())
        QVERIFY2(ProfileSettingLabel(setting.Key) != setting.Key, qPrintable(setting.Key));
}

void TestProfileDialogs::unsavedReadingAsksBeforeEscCloses()
{
    QStringList asked;
    bool answer = false;
    SetMessageBoxHook([&](tMessageBoxKind, const QString &pText, QString &) {
        asked << pText;
        return answer;
    });
    TdlgProfileSave dialog(mDevice->Read());
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(asked.size(), 1);
    QVERIFY(dialog.isVisible());
    answer = true;
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    SetMessageBoxHook({});
}

QTEST_MAIN(TestProfileDialogs)
#include "TestProfileDialogs.moc"
