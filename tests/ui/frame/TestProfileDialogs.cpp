// The profile dialogs of the configuration window on a Tesmo simulated on a pseudo-terminal: what "Profil
// anwenden…" shows beside the instrument, writes of it and reports afterwards, and what "Profil speichern…" saves.

#include "hardware/devices/LinkFactory.h"
#include "hardware/devices/Tesmo.h"
#include "sim/SimTesmo.h"
#include "ui/common/Language.h"
#include "ui/common/MessageBoxes.h"
#include "ui/common/SettingTexts.h"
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
    void saveNamesSettingsAsTheWindow_data();
    void saveNamesSettingsAsTheWindow();
    void saveListsWhatTheClassHas();
    void cancelClosesWithoutAQuestion();
    void everySettingHasAName();

private:
    // The dialog's table row of pKey: its result text.
    static QString Result(const TdlgProfileApply &pDialog, const QString &pKey);
    static QString Saved(const TdlgProfileSave &pDialog, const QString &pLabel);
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
    // The instrument beside the profile, named and written as the pages name and write them.
    auto *items = dialog->findChild<QTableWidget *>(QStringLiteral("tblProfileItems"));
    const auto row = [&](const char *pKey) {
        for (int i = 0; i < items->rowCount(); ++i)
            if (items->item(i, 3)->data(Qt::UserRole).toString() == QLatin1String(pKey))
                return QStringList{items->item(i, 0)->text(), items->item(i, 1)->text(), items->item(i, 2)->text()};
        return QStringList();
    };
    QCOMPARE(row("auto-off"), (QStringList{"Auto-Aus", "15 min", "Aus"}));
    QCOMPARE(row("unit-main"), (QStringList{"Haupteinheit", "bar", "psi"}));
    // Why, in the words of the check, below the table for the chosen row: the setting named as the table names it.
    auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("tblProfileItems"));
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 3)->data(Qt::UserRole).toString() == u"log-interval")
            table->setCurrentCell(row, 0);
    QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("lblProfileDetail"))->text(),
             QStringLiteral("Log-Intervall (s): \"10000\" ist keine ganze Zahl von 0 bis 9999"));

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
        QVERIFY2(tSettingTexts::Label(setting.Key) != setting.Key, qPrintable(setting.Key));
}

// The value of the row that pLabel names in the save dialog's table; "(no row)" when none does.
QString TestProfileDialogs::Saved(const TdlgProfileSave &pDialog, const QString &pLabel)
{
    const auto *table = pDialog.findChild<QTableWidget *>(QStringLiteral("tblProfileSettings"));
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == pLabel)
            return table->item(row, 1)->text();
    return QStringLiteral("(no row)");
}

// The names and values of the configuration pages, in the language shown: the settings catalogue's labels, the
// instrument's names as the pages' lists show them, numbers as the language writes them.
void TestProfileDialogs::saveNamesSettingsAsTheWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("rows"); // label, value, label, value …
    QTest::newRow("German") << "de"
                            << QStringList{"Auto-Aus", "15 min", "Displaybeleuchtung", "30 s", "Alarm Min.", "0,5 bar",
                                           "Haupteinheit", "bar", "Displayfilter", "Aus", "Zweite Anzeige",
                                           "Temperatur", "Bluetooth Low Energy", "Aus", "Benutzereinheit 2",
                                           "PSI2, Faktor 14,50377", "Log-Intervall (s)", "10", "Log-Dauer", "Aus",
                                           "Dichte Medium", "1 kg/dm³"};
    QTest::newRow("English") << "en"
                             << QStringList{"Auto-off", "15 min", "Display light", "30 s", "Alarm min.", "0.5 bar",
                                            "Main unit", "bar", "Display filter", "Off", "Second display",
                                            "Temperature", "Bluetooth Low Energy", "Off", "User unit 2",
                                            "PSI2, factor 14.50377", "Log interval (s)", "10", "Log duration", "Off",
                                            "Medium density", "1 kg/dm³"};
}

void TestProfileDialogs::saveNamesSettingsAsTheWindow()
{
    QFETCH(QString, language);
    QFETCH(QStringList, rows);
    struct tGerman
    {
        ~tGerman() { tLanguage::SetLanguage(QStringLiteral("de"), false); }
    } german;
    QVERIFY(tLanguage::SetLanguage(language, false));
    TdlgProfileSave dialog(mDevice->Read());
    for (qsizetype i = 0; i + 1 < rows.size(); i += 2)
        QCOMPARE(Saved(dialog, rows[i]), rows[i + 1]);
    // The file keeps the command line's spelling.
    QCOMPARE(dialog.Profile().Settings.value(QStringLiteral("alarm-low")), QStringLiteral("0.5 bar"));
    QCOMPARE(dialog.Profile().Settings.value(QStringLiteral("auto-off")), QStringLiteral("15min"));
}

// A Tesmo of class 0.5 has no density unit for its display and no second user unit: they are neither read nor listed.
void TestProfileDialogs::saveListsWhatTheClassHas()
{
    mSim->UpdateState([](tSimTesmoState &pState) { pState.AccuracyClass = "0.5"; });
    mSim->ClearReceivedCommands();
    TdlgProfileSave dialog(mDevice->Read());
    QCOMPARE(Saved(dialog, QStringLiteral("Dichteeinheit")), QStringLiteral("(no row)"));
    QCOMPARE(Saved(dialog, QStringLiteral("Benutzereinheit 2")), QStringLiteral("(no row)"));
    QCOMPARE(Saved(dialog, QStringLiteral("Benutzereinheit 1")), QStringLiteral("USER1, Faktor 1"));
    QVERIFY(!dialog.Profile().Settings.contains(QStringLiteral("unit-density")));
    for (const QByteArray &command : mSim->ReceivedCommands())
        QVERIFY2(!command.startsWith("UNIT.DENS") && !command.startsWith("UNIT.CS2"), command.constData());
}

// Cancelling drops nothing the instrument does not still hold: Esc and "Abbrechen" close at once.
void TestProfileDialogs::cancelClosesWithoutAQuestion()
{
    QStringList asked;
    SetMessageBoxHook([&](tMessageBoxKind, const QString &pText, QString &) {
        asked << pText;
        return false;
    });
    const tProfile profile = mDevice->Read();
    TdlgProfileSave dialog(profile);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    TdlgProfileSave again(profile);
    again.show();
    for (QPushButton *button : again.findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("Abbrechen"))
            button->click();
    QVERIFY(!again.isVisible());
    QVERIFY2(asked.isEmpty(), qPrintable(asked.join(u'|')));
    SetMessageBoxHook({});
}

QTEST_MAIN(TestProfileDialogs)
#include "TestProfileDialogs.moc"
