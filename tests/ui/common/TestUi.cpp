/*
 * Exercises the program's Qt widgets and helpers through QTest: the numeric edit, the serial-port
 * combo box, the connection dialog, the configuration window, language switching, window
 * placement, the wheel guard, settings-file guarding, the protocol dialog and the built-in
 * resources. Tests share process-wide state: the default QLocale, the static port source of
 * tQnComboCOM, the current and remembered language, and a settings folder that main points at a
 * temporary directory before QApplication exists. init() puts the locale and port source back
 * before each slot, and tests that change the language set German again at their end. This keeps
 * later slots, which expect German texts and comma separators, independent of earlier ones.
 */
#include "tests/ui/ModalHelper.h"
#include "ui/common/DmImages.h"
#include "ui/common/FrmSprache.h"
#include "ui/common/Language.h"
#include "ui/common/Resources.h"
#include "ui/common/StatusStep.h"
#include "ui/common/WheelGuard.h"
#include "ui/common/WindowPlacement.h"
#include "ui/frame/FrmConfigBase.h"
#include "ui/frame/FrmDeviceConfig.h"
#include "ui/logger/FrmProtocol.h"
#include "services/ProgramSettings.h"
#include "ui/tesmo/Verbindungsaufbau.h"
#include "ui/controls/QnComboCOM.h"
#include "hardware/serial/SerialPortNames.h"
#include "ui/controls/QnNumberEdit.h"
#include "core/PortFolder.h"

#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QTest>

#include <sys/stat.h>

namespace {

// Builds a port record whose name is always "COM" plus the number, so Port(10) gives "COM10" with
// an empty friendly name and root "USB"; the port-list tests sort, label and filter on exactly
// these fields.
tComProperties Port(int pNumber, const QString &pFriendlyName = QString(), const QString &pRoot = QStringLiteral("USB"))
{
    tComProperties port;
    port.Number = pNumber;
    port.Port = QStringLiteral("COM%1").arg(pNumber);
    port.FriendlyName = pFriendlyName;
    port.DeviceRoot = pRoot;
    return port;
}

// A frame of a chosen size that counts the window's calls and reports progress on demand.
class tTestFrame : public TfrmConfigBase
{
public:
    // The size given here is the frame's designed size, from which the window test expects to
    // derive its minimum; the flag makes the frame act as if the connection failed.
    explicit tTestFrame(QSize pSize, bool pConnectionFailed = false) : mConnectionFailed(pConnectionFailed)
    {
        resize(pSize);
    }
    // Records the call count, the sender and the sender's size at that moment, so a test can check
    // the window already had its final size when the frame was told. A failed connection asks the
    // window to close; otherwise WM_FIRST_READING is posted, which reaches PrivateMessage only
    // after control returns to the event loop.
    void DoParentFormShow(QWidget *Sender) override
    {
        ++ShowCalls;
        ShowSender = Sender;
        SizeAtShow = Sender->size();
        if (mConnectionFailed)
            RequestClose(Sender);
        else
            PostPrivateMessage(WM_FIRST_READING);
    }
    // Keeps posted messages in arrival order, so a test can see the list is still empty right
    // after show() and filled once events run.
    void PrivateMessage(int pMessage) override { Messages << pMessage; }
    // Lets the test drive ReportStatus from outside, as a transfer would.
    void Report(bool pShow, int pStatus) { ReportStatus(pShow, pStatus); }

    int ShowCalls = 0;
    QWidget *ShowSender = nullptr;
    QSize SizeAtShow;
    QList<int> Messages;

private:
    // Chosen once in the constructor and read only in DoParentFormShow.
    bool mConnectionFailed;
};

}  // namespace

// QTest runs the private slots in declaration order and calls init() before each one; a slot named
// X_data supplies the rows for slot X.
class TestUi : public QObject
{
    Q_OBJECT

private slots:
    // Every test starts from German formatting and from the real port list, whatever the slot
    // before it changed.
    void init()
    {
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        // With no source set, the combo box reads the system's ports, which portListFromPortFolder
        // relies on to see the published links.
        tQnComboCOM::SetPortSource(nullptr);
    }

    // --- numeric edit ---------------------------------------------------------------------------------------

    void numberEditInput_data()
    {
        // kind holds a tValueType as int; min and max both 0 is the no-range case, as the rows "no
        // range int negative" and "no range uint negative" show.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("caret");  // -1: at the end
        // action is "verb:argument": type, paste, seldel (select that many characters from the
        // start, then Delete), set (call SetValue) or key.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("expected");

        // The value types are cast to int so they fit the int column and can be streamed into each
        // row.
        const int f = int(tValueType::vtFloat), i = int(tValueType::vtInt), u = int(tValueType::vtUInt),
                  h = int(tValueType::vtHex);
        QTest::newRow("uint refuses minus") << u << "de_DE" << 0.0 << 0.0 << "34" << -1 << "type:-" << "34";
        QTest::newRow("uint refuses letter") << u << "de_DE" << 0.0 << 0.0 << "34" << -1 << "type:a" << "34";
        QTest::newRow("uint paste negative ignored") << u << "de_DE" << 0.0 << 0.0 << "34" << -1 << "paste:-5" << "34";
        // With the caret after "3" in "34", pasting "12" inserts at the caret: "3" + "12" + "4"
        // gives "3124".
        QTest::newRow("uint paste at caret") << u << "de_DE" << 0.0 << 0.0 << "34" << 1 << "paste:12" << "3124";
        // A typed separator is replaced by the one of the current locale, so a point becomes a
        // comma under de_DE and a comma becomes a point under en_US.
        QTest::newRow("float point becomes comma") << f << "de_DE" << 0.0 << 0.0 << "1" << -1 << "type:." << "1,";
        QTest::newRow("float comma becomes point") << f << "en_US" << 0.0 << 0.0 << "1" << -1 << "type:," << "1.";
        QTest::newRow("float typed with point") << f << "de_DE" << 0.0 << 0.0 << "" << -1 << "type:12.5" << "12,5";
        QTest::newRow("float paste separator") << f << "de_DE" << 0.0 << 0.0 << "" << -1 << "paste:1.5" << "1,5";
        // An exponent letter typed directly after digits at the end is refused, while the next row
        // inserts one between two digits, where it yields a complete number.
        QTest::newRow("float typed exponent refused") << f << "de_DE" << 0.0 << 0.0 << "" << -1 << "type:1E" << "1";
        // Caret 1 in "15" puts "e" between the digits and it is shown as a capital: "1E5".
        QTest::newRow("float exponent inserted") << f << "de_DE" << 0.0 << 0.0 << "15" << 1 << "type:e" << "1E5";
        // Deleting the "1" at caret 0 would leave "E5", which is not a number, so the edit keeps
        // "1E5".
        QTest::newRow("float delete that breaks") << f << "de_DE" << 0.0 << 0.0 << "1E5" << 0 << "key:delete" << "1E5";
        QTest::newRow("float selection delete that breaks") << f << "de_DE" << 0.0 << 0.0 << "1E5" << -1 << "seldel:1"
                                                            << "1E5";
        // Selecting two characters of "1,25" removes "1," and leaves "25", still a valid number.
        QTest::newRow("float selection delete") << f << "de_DE" << 0.0 << 0.0 << "1,25" << -1 << "seldel:2" << "25";
        // Caret 2 sits after "E" in "1E5", so Backspace removes it and leaves "15".
        QTest::newRow("float backspace") << f << "de_DE" << 0.0 << 0.0 << "1E5" << 2 << "key:backspace" << "15";
        // "1e999" is beyond the range of a double, so the whole paste is dropped.
        QTest::newRow("float paste overflow ignored") << f << "de_DE" << 0.0 << 0.0 << "1" << -1 << "paste:e999" << "1";
        // Up adds one step of 1 to 0,2; the expected "1,2" depends on the display rounding to 15
        // significant digits, as the row name states.
        QTest::newRow("float step shows 15 digits") << f << "de_DE" << 0.0 << 0.0 << "0,2" << -1 << "key:up" << "1,2";
        QTest::newRow("int minus inside refused") << i << "de_DE" << 0.0 << 0.0 << "5" << -1 << "type:-" << "5";
        // A minus is accepted only as the first character, here with the caret at position 0.
        QTest::newRow("int leading minus") << i << "de_DE" << 0.0 << 0.0 << "5" << 0 << "type:-" << "-5";
        QTest::newRow("int up from empty") << i << "de_DE" << 0.0 << 0.0 << "" << -1 << "key:up" << "1";
        // This is the largest qint64; Up must not wrap around to a negative value.
        QTest::newRow("int up stops at 64-bit end") << i << "de_DE" << 0.0 << 0.0 << "9223372036854775807" << -1
                                                    << "key:up" << "9223372036854775807";
        // With limits 10 and 20, SetValue(25) is clamped to 20, while the next two rows show the
        // arrow keys also stay inside them.
        QTest::newRow("range clamps written value") << i << "de_DE" << 10.0 << 20.0 << "15" << -1 << "set:25" << "20";
        QTest::newRow("range keeps up arrow at max") << i << "de_DE" << 10.0 << 20.0 << "20" << -1 << "key:up" << "20";
        QTest::newRow("range down arrow") << i << "de_DE" << 10.0 << 20.0 << "20" << -1 << "key:down" << "19";
        // "-3.0" contains a point, so it goes through SetValue(double) and is clamped to the
        // minimum, shown with a German comma.
        QTest::newRow("float range clamps") << f << "de_DE" << 0.5 << 2.5 << "1" << -1 << "set:-3.0" << "0,5";
        QTest::newRow("no range int negative") << i << "de_DE" << 0.0 << 0.0 << "1" << -1 << "set:-5" << "-5";
        // Without a range, an unsigned edit still turns -5 into 0, whereas the signed edit in the
        // row above keeps -5.
        QTest::newRow("no range uint negative") << u << "de_DE" << 0.0 << 0.0 << "1" << -1 << "set:-5" << "0";
        QTest::newRow("hex shows capitals") << h << "de_DE" << 0.0 << 0.0 << "0" << -1 << "set:255" << "FF";
        QTest::newRow("hex typed lower case") << h << "de_DE" << 0.0 << 0.0 << "" << -1 << "type:a" << "A";
        QTest::newRow("hex refuses g") << h << "de_DE" << 0.0 << 0.0 << "1" << -1 << "type:g" << "1";
        // "0x1F" contains "x", which is not a hex digit, so the whole paste is refused and the
        // edit stays empty.
        QTest::newRow("hex paste prefix ignored") << h << "de_DE" << 0.0 << 0.0 << "" << -1 << "paste:0x1F" << "";
        // Sixteen hex digits already fill 64 bits; a seventeenth is refused.
        QTest::newRow("hex 17 digits refused") << h << "de_DE" << 0.0 << 0.0 << "FFFFFFFFFFFFFFFF" << -1 << "type:1"
                                               << "FFFFFFFFFFFFFFFF";
        // 2.5 is rounded half to even, giving 2; 3.5 would give 4 by the same rule.
        QTest::newRow("int rounds float halves to even") << i << "de_DE" << 0.0 << 0.0 << "0" << -1 << "set:2.5" << "2";
    }
    void numberEditInput()
    {
        QFETCH(int, kind);
        QFETCH(QString, locale);
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(QString, start);
        QFETCH(int, caret);
        QFETCH(QString, action);
        QFETCH(QString, expected);

        // The locale is set before the edit is built, so the edit uses that locale's decimal
        // separator from the start.
        QLocale::setDefault(QLocale(locale));
        tQnNumberEdit edit;
        edit.SetValueType(tValueType(kind));
        edit.setText(start);
        edit.SetValueMin(min);
        edit.SetValueMax(max);
        // The start text is set again after the limits, so the text under test is the row's start
        // value whatever setting the limits did to the first one.
        edit.setText(start);
        // A caret of -1 means the end of the start text.
        edit.setCursorPosition(caret < 0 ? start.size() : caret);

        // section splits at the first colon only, so "paste:0x1F" yields verb "paste" and argument
        // "0x1F", and "key:up" yields verb "key", which the later branches test by argument.
        const QString verb = action.section(QLatin1Char(':'), 0, 0);
        const QString arg = action.section(QLatin1Char(':'), 1);
        if (verb == QLatin1String("type")) {
            QTest::keyClicks(&edit, arg);
        } else if (verb == QLatin1String("paste")) {
            // Pasting goes through the clipboard and Ctrl+V, so the edit's own paste handling runs
            // rather than setText.
            QApplication::clipboard()->setText(arg);
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        } else if (verb == QLatin1String("seldel")) {
            edit.setSelection(0, arg.toInt());
            QTest::keyClick(&edit, Qt::Key_Delete);
        } else if (verb == QLatin1String("set")) {
            // A point in the argument selects the double overload, so "2.5" and "-3.0" arrive as
            // doubles and "25" or "-5" as qint64.
            if (arg.contains(QLatin1Char('.')))
                edit.SetValue(arg.toDouble());
            else
                edit.SetValue(arg.toLongLong());
        } else if (arg == QLatin1String("up")) {
            QTest::keyClick(&edit, Qt::Key_Up);
        } else if (arg == QLatin1String("down")) {
            QTest::keyClick(&edit, Qt::Key_Down);
        } else if (arg == QLatin1String("delete")) {
            QTest::keyClick(&edit, Qt::Key_Delete);
        } else if (arg == QLatin1String("backspace")) {
            QTest::keyClick(&edit, Qt::Key_Backspace);
        }
        QCOMPARE(edit.text(), expected);
    }

    void numberEditValue_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        // The QVariant type matters to QCOMPARE: integer results are expected as qint64 and
        // decimal ones as double.
        QTest::addColumn<QVariant>("expected");
        const int f = int(tValueType::vtFloat), i = int(tValueType::vtInt), u = int(tValueType::vtUInt),
                  h = int(tValueType::vtHex);
        // Empty text reads as the value given to SetValueCleared, not as 0.
        QTest::newRow("empty reads as cleared") << u << "" << QVariant(7.5);
        QTest::newRow("lone minus reads 0") << i << "-" << QVariant(qint64(0));
        // A lone separator reads as qint64 0 even for a float edit.
        QTest::newRow("lone separator reads 0") << f << "," << QVariant(qint64(0));
        QTest::newRow("float with comma") << f << "1,5" << QVariant(1.5);
        // Shown before the language changed: either separator reads.
        QTest::newRow("float with point") << f << "1.5" << QVariant(1.5);
        // Text that cannot be read at all returns the cleared value, 7.5, while the lone minus and
        // lone separator in the rows above read as 0.
        QTest::newRow("unreadable reads as cleared") << i << "12x" << QVariant(7.5);
        QTest::newRow("hex") << h << "FF" << QVariant(qint64(255));
        // All 64 bits set read back as a signed qint64, which is -1.
        QTest::newRow("hex all bits") << h << "FFFFFFFFFFFFFFFF" << QVariant(qint64(-1));
    }
    void numberEditValue()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QVariant, expected);
        tQnNumberEdit edit;
        edit.SetValueType(tValueType(kind));
        // 7.5 cannot come out of any row's text, so the rows can tell a read value from the
        // cleared one.
        edit.SetValueCleared(7.5);
        edit.setText(text);
        QCOMPARE(edit.Value(), expected);
    }

    // A fresh edit shows "0", and SetValue with a string, a date or a bool leaves that text
    // unchanged; even true is not taken as 1.
    void numberEditIgnoresNonNumbers()
    {
        tQnNumberEdit edit;
        QCOMPARE(edit.text(), QStringLiteral("0"));
        edit.SetValue(QStringLiteral("12"));
        edit.SetValue(QDate(2024, 1, 1));
        edit.SetValue(true);
        QCOMPARE(edit.text(), QStringLiteral("0"));
    }

    void numberEditFocusNormalises()
    {
        tQnNumberEdit edit;
        edit.SetValueType(tValueType::vtInt);
        edit.SetValue(5);
        // Focus events are sent directly, so the edit needs no window on screen or real keyboard
        // focus.
        QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);

        // A lone "-" typed in place of 5 is normalised to 0 on leaving.
        QApplication::sendEvent(&edit, &in);
        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("-"));
        QCOMPARE(edit.text(), QStringLiteral("-"));
        QApplication::sendEvent(&edit, &out);
        QCOMPARE(edit.text(), QStringLiteral("0"));

        // A "-" that was already there on entering stays.
        edit.setText(QStringLiteral("-"));
        QApplication::sendEvent(&edit, &in);
        QApplication::sendEvent(&edit, &out);
        QCOMPARE(edit.text(), QStringLiteral("-"));

        // A typed number out of range is not replaced: it stays, red, and the range is told until the box holds
        // one it can take.
        edit.SetValue(5);
        edit.SetValueMin(1);
        edit.SetValueMax(9);
        // Before any refusal the edit carries no range message.
        QVERIFY(edit.Refusal().isEmpty());
        QApplication::sendEvent(&edit, &in);
        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("42"));
        QApplication::sendEvent(&edit, &out);
        QCOMPARE(edit.text(), QStringLiteral("42"));
        QVERIFY(!edit.IsInRange());
        // On leaving with 42, the refusal text names the limits, and the same text becomes the
        // tooltip and a background colour is set in the style sheet; typing 7 below clears all
        // three.
        QCOMPARE(edit.Refusal(), QStringLiteral("Erlaubt sind Werte von 1 bis 9."));
        QCOMPARE(edit.toolTip(), edit.Refusal());
        QVERIFY(edit.styleSheet().contains(QStringLiteral("background-color")));
        QApplication::sendEvent(&edit, &in);
        edit.selectAll();
        QTest::keyClicks(&edit, QStringLiteral("7"));
        QApplication::sendEvent(&edit, &out);
        QCOMPARE(edit.text(), QStringLiteral("7"));
        QVERIFY(edit.Refusal().isEmpty());
        QVERIFY(edit.toolTip().isEmpty());
        QVERIFY(edit.styleSheet().isEmpty());

        // The same for a decimal number typed with a point where the language writes a comma.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        // Constructed after the locale is set, with no value type chosen, yet it accepts 3.75 and
        // reads 1.25 back as a double.
        tQnNumberEdit number;
        number.SetValueMin(0.5);
        number.SetValueMax(2.5);
        QApplication::sendEvent(&number, &in);
        number.selectAll();
        QTest::keyClicks(&number, QStringLiteral("3.75"));
        QApplication::sendEvent(&number, &out);
        // The point typed in "3.75" is shown as a comma under de_DE, and the value stays in the
        // box although it is out of range.
        QCOMPARE(number.text(), QStringLiteral("3,75"));
        QCOMPARE(number.Refusal(), QStringLiteral("Erlaubt sind Werte von 0,5 bis 2,5."));
        QApplication::sendEvent(&number, &in);
        number.selectAll();
        QTest::keyClicks(&number, QStringLiteral("1.25"));
        QApplication::sendEvent(&number, &out);
        QCOMPARE(number.Value(), QVariant(1.25));
        QVERIFY(number.Refusal().isEmpty());

        // A change of language writes the number anew with the new separator; one out of range stays as typed.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        // Sending LanguageChange to the edit is what makes it write its number again with the new
        // locale's separator.
        QEvent language(QEvent::LanguageChange);
        QApplication::sendEvent(&number, &language);
        QCOMPARE(number.text(), QStringLiteral("1.25"));
        // Set with a comma under en_US and outside 0.5 to 2.5, the text is kept as typed on the
        // language change and AcceptedValue reports false.
        number.setText(QStringLiteral("3,75"));
        QApplication::sendEvent(&number, &language);
        QCOMPARE(number.text(), QStringLiteral("3,75"));
        QVERIFY(!number.AcceptedValue());
        // Back to German for the slots that follow, although init() would do the same.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    }

    // --- port list ------------------------------------------------------------------------------------------

    void portListSortedAndSelection()
    {
        // The list is captured by reference, so assigning to it later changes what the next
        // RefreshPorts reads.
        QList<tComProperties> ports{Port(10), Port(3), Port(1)};
        tQnComboCOM::SetPortSource([&ports] { return ports; });
        tQnComboCOM combo;
        // Sorting is by number, so COM10 comes after COM3 although it would come first as text.
        QCOMPARE(tQnComboCOM::GetAvailableComPorts(), (QStringList{"COM1", "COM3", "COM10"}));
        QCOMPARE(combo.count(), 3);
        QCOMPARE(combo.itemText(2), QStringLiteral("COM10"));
        // With nothing chosen yet, the first port in sorted order is current.
        QCOMPARE(combo.PortNumber(), 1);

        // Each real change of the chosen port emits Change once; the spy counts them.
        QSignalSpy changes(&combo, &tQnComboCOM::Change);
        combo.SetPortNumber(3);
        QCOMPARE(combo.PortNumber(), 3);
        QCOMPARE(changes.count(), 1);

        // COM3 still there: it stays chosen, no change reported.
        ports = {Port(3), Port(1), Port(12)};
        combo.RefreshPorts();
        QCOMPARE(combo.PortNumber(), 3);
        QCOMPARE(changes.count(), 1);

        // COM3 unplugged: the first port is taken and the change reported.
        ports = {Port(12), Port(1)};
        combo.RefreshPorts();
        QCOMPARE(combo.PortNumber(), 1);
        QCOMPARE(changes.count(), 2);

        // A number that is not listed changes nothing; 1 must not pick COM12.
        combo.SetPortNumber(12);
        // COM5 is not in the list, so COM12 stays chosen.
        combo.SetPortNumber(5);
        QCOMPARE(combo.PortNumber(), 12);
        ports = {Port(12), Port(1)};
        combo.SetPortNumber(1);
        QCOMPARE(combo.currentText(), QStringLiteral("COM1"));

        ports.clear();
        combo.RefreshPorts();
        // With no ports at all the combo box reports -1.
        QCOMPARE(combo.PortNumber(), -1);
    }

    void portListFriendlyNamesAndFilter()
    {
        tQnComboCOM::SetPortSource([] {
            // The friendly name follows the port name after one space, and with SetShowDeviceRoot
            // the root follows after another.
            return QList<tComProperties>{Port(65, QStringLiteral("HTM4100 (/dev/ttyACM0)")),
                                         Port(1, QStringLiteral("Serial (/dev/ttyS0)"), QStringLiteral("ACPI"))};
        });
        tQnComboCOM combo;
        combo.SetShowFriendlyName(true);
        QCOMPARE(combo.itemText(1), QStringLiteral("COM65 HTM4100 (/dev/ttyACM0)"));
        combo.SetPortNumber(65);
        QCOMPARE(combo.PortNumber(), 65);
        combo.SetShowDeviceRoot(true);
        QCOMPARE(combo.itemText(0), QStringLiteral("COM1 Serial (/dev/ttyS0) ACPI"));
        // The filter " usb " differs from "USB" in spaces and case; the test expects it to match
        // anyway once filtering is switched on.
        combo.SetFilterDeviceRoot(QStringLiteral(" usb "));
        QCOMPARE(combo.count(), 2);  // no filtering until Filtered is set
        combo.SetFiltered(true);
        QCOMPARE(combo.count(), 1);
        // Port 65 has root "USB", passes the filter and stays chosen.
        QCOMPARE(combo.PortNumber(), 65);
    }

    void portListFromPortFolder()
    {
        // Ports published as links in the user's port folder, the way simulated instruments appear.
        const QString device = QStringLiteral("/dev/null");
        for (int number : {100, 12, 7})
            QVERIFY(PublishPort(number, device));
        // The guard removes the links on every way out of the slot, also when a QVERIFY returns
        // early.
        const auto unpublish = qScopeGuard([&device] {
            for (int number : {100, 12, 7})
                UnpublishPort(number, device);
        });
        tQnComboCOM combo;
        combo.SetShowFriendlyName(true);
        QStringList published;
        // Only entries whose text contains the device path are collected, and the first word of
        // each, the port name, is kept.
        for (int i = 0; i < combo.count(); ++i)
            if (combo.itemText(i).contains(device))
                published << combo.itemText(i).section(QLatin1Char(' '), 0, 0);
        // The published ports appear in numeric order, whatever order they were published in.
        QCOMPARE(published, (QStringList{"COM7", "COM12", "COM100"}));

        combo.SetPortNumber(12);
        QCOMPARE(combo.PortNumber(), 12);
        combo.showPopup();  // opening the list reads the ports again
        combo.hidePopup();
        QCOMPARE(combo.PortNumber(), 12);
        // Once the link for port 12 is gone, a refresh cannot keep it and moves to the first
        // entry.
        UnpublishPort(12, device);
        combo.RefreshPorts();
        QVERIFY(combo.PortNumber() != 12);
        QCOMPARE(combo.currentIndex(), 0);
    }

    // --- connection dialog ----------------------------------------------------------------------------------

    void connectionDialogWithoutPort()
    {
        // No ports at all, so the dialog must refuse OK.
        tQnComboCOM::SetPortSource([] { return QList<tComProperties>(); });
        tVerbindungsaufbau dialog(tDevice::Tesmo);
        auto *type = dialog.findChild<QComboBox *>(QStringLiteral("cmbVerbindungsart"));
        // This device offers exactly one link type, USB.
        QCOMPARE(type->count(), 1);
        QCOMPARE(type->currentText(), QStringLiteral("USB"));

        // OK without a port: the message, and the dialog stays open; then Cancel ends it with false.
        QString message;
        // The handler answers the message box that OK opens, then arms a second handler for the
        // dialog itself and queues the Cancel click behind it; a queued call runs only once
        // Execute's event loop is running.
        OnNextModal([&](QWidget *box) {
            message = AnswerMessageBox(box, QMessageBox::AcceptRole);
            OnNextModal([](QWidget *) {}, &dialog);
            QMetaObject::invokeMethod(&dialog, [&dialog] {
                QVERIFY(dialog.isVisible());
                dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
            }, Qt::QueuedConnection);
        });
        // OK is clicked from the event loop, after Execute has started showing the dialog; a
        // direct click here would happen before the dialog is open.
        QMetaObject::invokeMethod(&dialog, [&dialog] {
            dialog.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        }, Qt::QueuedConnection);
        QVERIFY(!dialog.Execute());
        QCOMPARE(message, QStringLiteral("Kein Gerät ausgewählt!"));
    }

    void connectionDialogReturnsPortAndBaudrate()
    {
        tQnComboCOM::SetPortSource([] { return QList<tComProperties>{Port(3), Port(65, QStringLiteral("HTM4100"))}; });
        tVerbindungsaufbau dialog(tDevice::Tesmo);
        auto *combo = dialog.findChild<tQnComboCOM *>(QStringLiteral("cmbComPort"));
        QCOMPARE(combo->itemText(1), QStringLiteral("COM65 HTM4100"));
        combo->SetPortNumber(65);
        // For this device the baud rate field is disabled, and 115200 is still returned.
        QVERIFY(!dialog.findChild<tQnNumberEdit *>(QStringLiteral("edtBaudrate"))->isEnabled());
        QMetaObject::invokeMethod(&dialog, [&dialog] {
            dialog.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        }, Qt::QueuedConnection);
        QVERIFY(dialog.Execute());
        QCOMPARE(dialog.ComPort(), 65);
        QCOMPARE(dialog.Baudrate(), 115200u);
    }

    void connectionDialogLinkTypes()
    {
        // One device preselects the Wireless link; the other offers no link type at all.
        tVerbindungsaufbau vorla(tDevice::Vorla), sf6(tDevice::VorlaSF6);
        QCOMPARE(vorla.findChild<QComboBox *>(QStringLiteral("cmbVerbindungsart"))->currentText(),
                 QStringLiteral("Wireless"));
        QCOMPARE(sf6.findChild<QComboBox *>(QStringLiteral("cmbVerbindungsart"))->count(), 0);
    }

    // --- configuration window -------------------------------------------------------------------------------

    void configWindowSizesToFrame()
    {
        TfrmDeviceConfig window(QStringLiteral("HTM4100"));
        auto *frame = new tTestFrame(QSize(768, 620));
        window.SetConfigFrame(frame);
        window.show();
        QCOMPARE(window.windowTitle(), QStringLiteral("HTM4100"));
        // The frame's designed size with the status bar is the least; the window opens larger where the screen has
        // room, never larger than the screen (it is at that size when the frame is told), and the frame fills it
        // above the status bar.
        QCOMPARE(window.minimumSize(), QSize(768, 640));
        const QRect screen = window.screen()->availableGeometry();
        QVERIFY2(window.width() >= 768 && window.height() >= 640 && window.width() <= screen.width() &&
                     window.height() <= screen.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(window.width()).arg(window.height())));
        // The window must be larger than its minimum in at least one direction, unless the screen
        // is under 700 pixels high.
        QVERIFY(window.width() > 768 || window.height() > 640 || screen.height() < 700);
        QCOMPARE(frame->ShowCalls, 1);
        QCOMPARE(frame->ShowSender, &window);
        QCOMPARE(frame->SizeAtShow, window.size());
        // The frame fills the window except for the 20-pixel status bar below it.
        QCOMPARE(frame->size(), window.size() - QSize(0, 20));
        QVERIFY(!window.TransferRunning());
        // The first reading is posted, so it runs once the window is on screen.
        QVERIFY(frame->Messages.isEmpty());
        // QTRY_COMPARE runs the event loop until the posted message arrives or it times out.
        QTRY_COMPARE(frame->Messages, QList<int>{TfrmConfigBase::WM_FIRST_READING});
        QCOMPARE(StatusStep(14), 71);

        // Progress: a visible empty bar at 0, hidden again after the transfer.
        frame->Report(true, 0);
        QVERIFY(window.TransferRunning());
        QCOMPARE(window.ProgressBar()->value(), 0);
        // The value is passed to the bar as it is: 994 reads back as 994.
        frame->Report(true, 994);
        QCOMPARE(window.ProgressBar()->value(), 994);
        frame->Report(false, 0);
        QVERIFY(!window.TransferRunning());

        // No transfer: closing asks nothing.
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
    }

    void configWindowConfirmsClosingDuringTransfer()
    {
        TfrmDeviceConfig window(QStringLiteral("HTM4100"));
        auto *frame = new tTestFrame(QSize(411, 292));
        window.SetConfigFrame(frame);
        window.show();
        // A report with pShow true starts a transfer, so closing must now ask first.
        frame->Report(true, 500);

        QString question;
        // Answering No refuses the close, and the frame still receives status.
        OnNextModal([&](QWidget *box) { question = AnswerMessageBox(box, QMessageBox::NoRole); });
        QVERIFY(!window.close());
        QCOMPARE(question, QStringLiteral("Soll der laufende Transfer wirklich abgebrochen werden?"));
        QVERIFY(window.isVisible());
        QVERIFY(frame->OnStatus());

        // Escape does not close the window, and asks nothing.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isVisible());
        // No modal box opened for Escape, so nothing was asked.
        QVERIFY(!QApplication::activeModalWidget());

        // Answering Yes lets the close go through.
        OnNextModal([&](QWidget *box) { AnswerMessageBox(box, QMessageBox::YesRole); });
        QVERIFY(window.close());
        QVERIFY(!window.isVisible());
        // Later progress goes nowhere.
        QVERIFY(!frame->OnStatus());
        frame->Report(true, 900);
        // The bar keeps the last value it received, 500, and the 900 reported after closing does
        // not reach it.
        QCOMPARE(window.ProgressBar()->value(), 500);
    }

    void configWindowClosesAfterFailedConnection()
    {
        TfrmDeviceConfig window(QStringLiteral("HTM4100"));
        // This frame asks to close as soon as the window tells it it is shown.
        window.SetConfigFrame(new tTestFrame(QSize(411, 292), true));
        // The show is queued, so exec()'s event loop is already running when the frame's close
        // request arrives.
        QTimer::singleShot(0, &window, [&window] { window.show(); });
        // exec() returns once the frame's close request has run.
        QCOMPARE(window.exec(), int(QDialog::Rejected));
    }

    // --- languages ------------------------------------------------------------------------------------------

    void languageSwitchRetranslatesOpenWindows()
    {
        QVERIFY(tLanguage::AvailableLanguages().contains(QStringLiteral("de")));
        QVERIFY(tLanguage::AvailableLanguages().contains(QStringLiteral("en")));
        tQnComboCOM::SetPortSource([] { return QList<tComProperties>{Port(3)}; });
        tVerbindungsaufbau dialog(tDevice::Tesmo);
        dialog.show();
        TfrmDeviceConfig window(QStringLiteral("HTM4100"));
        window.show();
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("lblVerbindungsart"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Verbinden"));

        // SetLanguage returns true for a known code; the title changes through events, hence QTRY.
        QVERIFY(tLanguage::SetLanguage(QStringLiteral("en"), false));
        QTRY_COMPARE(dialog.windowTitle(), QStringLiteral("Connect"));
        QCOMPARE(label->text(), QStringLiteral("Communication"));
        // The locale follows the language, so English switches the decimal separator to a point.
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
        QCOMPARE(window.windowTitle(), QStringLiteral("HTM4100"));  // a model name stays
        // Retranslation keeps the chosen port.
        QCOMPARE(dialog.findChild<tQnComboCOM *>(QStringLiteral("cmbComPort"))->PortNumber(), 3);

        QVERIFY(tLanguage::SetLanguage(QStringLiteral("de"), false));
        QTRY_COMPARE(dialog.windowTitle(), QStringLiteral("Verbinden"));
        QCOMPARE(label->text(), QStringLiteral("Kommunikation"));
        // An unknown code is refused and the current language stays German.
        QVERIFY(!tLanguage::SetLanguage(QStringLiteral("xx"), false));
        QCOMPARE(tLanguage::CurrentLanguage(), QStringLiteral("de"));
    }

    void languageDialogOffersSourceLanguage()
    {
        TfrmSprache dialog;
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lstSprachen"));
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            names << list->item(i)->text();
        // Each language by its own name, German first.
        const QHash<QString, QString> native{{"de", "Deutsch"}, {"en", "English"}, {"es", "Español"},
                                             {"fr", "Français"}, {"it", "Italiano"}, {"ru", "Русский"},
                                             {"pl", "Polski"}};
        QStringList expected;
        for (const QString &code : tLanguage::AvailableLanguages())
            expected << native.value(code, code);
        QCOMPARE(names, expected);
        // Whatever else is available, German, English and Spanish come first, in that order.
        QCOMPARE(names.mid(0, 3), (QStringList{"Deutsch", "English", "Español"}));
        // All of them in sight, the last one too.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The last item's bottom edge must lie inside the viewport, so every language can be seen
        // without scrolling.
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        QVERIFY2(last.bottom() < list->viewport()->height(),
                 qPrintable(QStringLiteral("%1 of %2").arg(last.bottom()).arg(list->viewport()->height())));
        // The current language is preselected when the dialog opens.
        QCOMPARE(dialog.SelectedLanguage(), tLanguage::CurrentLanguage());

        dialog.SelectLanguage(QStringLiteral("en"));
        QMetaObject::invokeMethod(&dialog, [&dialog] {
            dialog.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
        }, Qt::QueuedConnection);
        // Confirming both switches and remembers the language; the dialog's own title then follows
        // into English.
        QVERIFY(dialog.Execute());
        QCOMPARE(tLanguage::CurrentLanguage(), QStringLiteral("en"));
        QCOMPARE(tLanguage::RememberedLanguage(), QStringLiteral("en"));
        QTRY_COMPARE(dialog.windowTitle(), QStringLiteral("Language"));
        // Back to German and remembered as such, for the slots that follow.
        QVERIFY(tLanguage::SetLanguage(QStringLiteral("de")));
    }

    void languageChoiceRemembered()
    {
        QVERIFY(tLanguage::SetLanguage(QStringLiteral("en")));
        QCOMPARE(tLanguage::RememberedLanguage(), QStringLiteral("en"));
        QVERIFY(tLanguage::SetLanguage(QStringLiteral("de")));
        QCOMPARE(tLanguage::RememberedLanguage(), QStringLiteral("de"));
        // At start, the remembered language, here German, becomes the current one.
        tLanguage::ApplyStartLanguage();
        QCOMPARE(tLanguage::CurrentLanguage(), QStringLiteral("de"));
    }

    // A window is never placed with its title bar off the screen: a frame beyond any edge comes back onto the
    // screen, with room for the title bar the window manager has not drawn yet; one larger than the screen keeps
    // its top-left corner (where it is dragged from) on it.
    void windowKeptOnScreen_data()
    {
        // Offsets and expected corners are relative to the available area's top-left, so the rows
        // hold on any screen layout.
        QTest::addColumn<QPoint>("offset"); // from the screen's available top-left
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A frame above and left of the screen comes back to the left edge and down by
        // cAssumedTitleBarHeight, which leaves room for the title bar.
        QTest::newRow("above and left") << QPoint(-500, -500) << QSize(300, 200) << QPoint(0, cAssumedTitleBarHeight);
        // The frame's top lies 7 pixels above the title-bar allowance, leaving part of the bar off
        // screen, so it moves down to cAssumedTitleBarHeight.
        QTest::newRow("title bar just off") << QPoint(40, 7 - cAssumedTitleBarHeight) << QSize(300, 200)
                                           << QPoint(40, cAssumedTitleBarHeight);
        // A 300x200 frame beyond the bottom-right corner is moved until its far edges meet the
        // screen's, at width - 300 and height - 200.
        QTest::newRow("below and right") << QPoint(screen.width(), screen.height()) << QSize(300, 200)
                                        << QPoint(screen.width() - 300, screen.height() - 200);
        // Larger than the screen in both directions, the frame keeps its top-left corner on the
        // screen at the title-bar allowance.
        QTest::newRow("larger than the screen") << QPoint(-100, 100) << screen.size() + QSize(200, 200)
                                               << QPoint(0, cAssumedTitleBarHeight);
        QTest::newRow("on the screen") << QPoint(50, 60) << QSize(300, 200) << QPoint(50, 60);
    }
    void windowKeptOnScreen()
    {
        QFETCH(QPoint, offset);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget window;
        const QRect kept = KeptOnScreen(&window, QRect(screen.topLeft() + offset, size));
        QCOMPARE(kept.topLeft(), screen.topLeft() + expected);
        // Only the position changes; the size always stays as it was.
        QCOMPARE(kept.size(), size);
    }

    // A wheel turn over a field without the keyboard focus scrolls the page and leaves the field (and the
    // instrument behind it) alone; with the focus it changes the field as usual.
    void wheelChangesOnlyFocusedFields()
    {
        // The guard is installed before the fields are created.
        InstallWheelGuard();
        QScrollArea area;
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        auto *spin = new QSpinBox;
        spin->setRange(0, 100);
        spin->setValue(50);
        auto *time = new QTimeEdit(QTime(14, 5));
        auto *choice = new QComboBox;
        choice->addItems({"a", "b", "c"});
        auto *other = new QPushButton("x");
        layout->addWidget(spin);
        layout->addWidget(time);
        layout->addWidget(choice);
        layout->addWidget(other);
        // The spacing makes the page much taller than the 200-pixel area, so a wheel turn has
        // something to scroll.
        layout->addSpacing(3000);
        area.setWidget(page);
        area.resize(300, 200);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // Focus goes to the button, so none of the three fields has it during the first turns.
        other->setFocus();

        const auto turn = [](QWidget *pField) {
            const QPoint at = pField->rect().center();
            // A delta of -120 is one notch turned towards the user.
            QWheelEvent wheel(at, pField->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(pField, &wheel);
        };
        for (QWidget *field : std::initializer_list<QWidget *>{spin, time, choice}) {
            const int scrolled = area.verticalScrollBar()->value();
            turn(field);
            // The scroll bar must have moved down for each field; the class name in the message
            // tells which field failed.
            QVERIFY2(area.verticalScrollBar()->value() > scrolled, qPrintable(field->metaObject()->className()));
            // Scrolling back to the top gives the next field the same room to scroll.
            area.verticalScrollBar()->setValue(0);
        }
        QCOMPARE(spin->value(), 50);
        QCOMPARE(time->time(), QTime(14, 5));
        QCOMPARE(choice->currentIndex(), 0);
        QVERIFY(!spin->hasFocus() && !time->hasFocus() && !choice->hasFocus());

        spin->setFocus();
        turn(spin);
        // With focus, the same notch lowers the spin box by one step, from 50 to 49.
        QCOMPARE(spin->value(), 49);
    }

    // A settings file that is a named pipe or far too large is not read (it would hold the start or fill the
    // memory): the language falls back to the default and is not written there either.
    void unusableSettingsFileIgnored_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("named pipe") << true;
        QTest::newRow("larger than 1 MB") << false;
    }
    void unusableSettingsFileIgnored()
    {
        QFETCH(bool, pipe);
        // XDG_CONFIG_HOME points at main's temporary folder, so this file is the program's
        // settings file for this test run.
        const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/VELK");
        const QString file = folder + QStringLiteral("/VELK-QVT.conf");
        QVERIFY(QDir().mkpath(folder));
        QFile::remove(file);
        if (pipe) {
            // mkfifo returns 0 on success; a reader of the pipe would wait for a writer that never
            // comes.
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        } else {
            QFile big(file);
            QVERIFY(big.open(QIODevice::WriteOnly));
            // Valid content naming English comes first, then the file is padded to 2 MiB (2097152
            // bytes), above the 1 MB limit, so the value must not be read.
            big.write("[General]\nSprache=en\n");
            QVERIFY(big.resize(2 * 1024 * 1024));
        }
        // Neither file yields a remembered language.
        QCOMPARE(tLanguage::RememberedLanguage(), QString());
        QVERIFY(tLanguage::SetLanguage(QStringLiteral("de")));
        // Setting the language must leave the pipe a pipe and the large file at its exact size, so
        // nothing was written to either.
        QCOMPARE(QFileInfo(file).isFile(), !pipe);
        if (!pipe)
            QCOMPARE(QFileInfo(file).size(), 2 * 1024 * 1024);
        QVERIFY(QFile::remove(file));
    }

    // --- protocol dialog ------------------------------------------------------------------------------------

    // Company and technician are remembered in the settings; what else was typed stays for the next dialog of the
    // run, also after Esc.
    void protocolDialogRemembers()
    {
        {
            TfrmProtocol dialog;
            dialog.findChild<QLineEdit *>(QStringLiteral("edtCompany"))->setText(QStringLiteral("Muster GmbH"));
            dialog.findChild<QLineEdit *>(QStringLiteral("edtTechnician"))->setText(QStringLiteral("Erika Prüfer"));
            // The values go beside the PDF unless the user says otherwise.
            QVERIFY(dialog.WriteCsv());
            dialog.show();
            // Clicking Save PDF accepts the dialog and records SavePdf as the action.
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("btnSavePdf")), Qt::LeftButton);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            QCOMPARE(dialog.Action(), TfrmProtocol::SavePdf);
        }
        // The company is read back from the settings, not from the dialog.
        QCOMPARE(ProgramSettings::Open().value(QStringLiteral("protocol/company")).toString(),
                 QStringLiteral("Muster GmbH"));
        {
            TfrmProtocol dialog;
            QCOMPARE(dialog.Parties().Technician, QStringLiteral("Erika Prüfer"));
            auto *customer = dialog.findChild<QLineEdit *>(QStringLiteral("edtCustomer"));
            dialog.show();
            customer->setFocus();
            QTest::keyClicks(customer, QStringLiteral("Stadtwerke"));
            // Escape rejects the dialog, yet the customer typed before it is kept for the next
            // dialog.
            QTest::keyClick(&dialog, Qt::Key_Escape);
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        TfrmProtocol again;
        QCOMPARE(again.Parties().Customer, QStringLiteral("Stadtwerke"));
        QCOMPARE(again.Parties().Company, QStringLiteral("Muster GmbH"));
        again.findChild<QLineEdit *>(QStringLiteral("edtSite"))->setText(QStringLiteral("Pumpwerk Nord"));
        QTest::mouseClick(again.findChild<QPushButton *>(QStringLiteral("btnSavePdf")), Qt::LeftButton);

        // Another instrument starts with empty customer fields, keeps company and technician, and offers the last
        // customers, sites and objects in a list.
        TfrmProtocol other(QStringLiteral("HTM4400 44001234"));
        QCOMPARE(other.Parties().Customer, QString());
        QCOMPARE(other.Parties().Site, QString());
        QCOMPARE(other.Parties().Technician, QStringLiteral("Erika Prüfer"));
        auto *site = other.findChild<QLineEdit *>(QStringLiteral("edtSite"));
        // The site completer offers the site entered in the dialog before it.
        QCOMPARE(site->completer()->model()->index(0, 0).data().toString(), QStringLiteral("Pumpwerk Nord"));
        auto *customers = other.findChild<QLineEdit *>(QStringLiteral("edtCustomer"))->completer()->model();
        // Exactly one customer has been entered so far, so the list holds one entry.
        QCOMPARE(customers->rowCount(), 1);
        QCOMPARE(customers->index(0, 0).data().toString(), QStringLiteral("Stadtwerke"));
    }

    // --- resources ------------------------------------------------------------------------------------------

    void resourcesPresent()
    {
        // The firmware resource must have this exact size in bytes.
        QCOMPARE(QFile(QStringLiteral(":/firmware/FW_TESMO_02_04_002")).size(), 147777);
        QFile vorla(QStringLiteral(":/firmware/FW_VORLA_01_01_007")), sf6(QStringLiteral(":/firmware/FW_VORLASF6_01_01_007"));
        QVERIFY(vorla.open(QIODevice::ReadOnly));
        QVERIFY(sf6.open(QIODevice::ReadOnly));
        const QByteArray hex = vorla.readAll();
        // The two firmware files must be byte for byte the same.
        QCOMPARE(hex, sf6.readAll());
        const QList<QByteArray> records = hex.trimmed().split('\n');
        QCOMPARE(records.size(), 14855);
        // The last line must be the Intel HEX end-of-file record.
        QVERIFY(records.last().startsWith(":00000001FF"));
        QVERIFY(!QPixmap(QStringLiteral(":/images/OEM_Logo")).isNull());
        QVERIFY(!QPixmap(QStringLiteral(":/images/OEM_ProductImage_Tesmo_Hot")).isNull());
        // There are 13 names, and each must give a 32x32 pixmap; an unknown name gives a null
        // icon.
        QCOMPARE(TdmImages::Names().size(), 13);
        for (const QString &name : TdmImages::Names())
            QVERIFY2(!TdmImages::Icon(name).pixmap(32, 32).isNull(), qPrintable(name));
        QVERIFY(TdmImages::Icon(QStringLiteral("NoSuchPicture")).isNull());
    }
};

int main(int argc, char *argv[])
{
    // The language choice goes to a settings folder of the test's own.
    QTemporaryDir config;
    // Both variables are set before QApplication is built, so settings and runtime files land in
    // the temporary folder, which is removed when main returns.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", config.path().toUtf8());
    // Owner-only permissions, as Qt expects of a runtime directory.
    QFile::setPermissions(config.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QApplication app(argc, argv);
    // The resources are registered before any test runs; resourcesPresent and the image lookups
    // depend on them.
    InitResources();
    TestUi test;
    // Runs every private slot of TestUi in order and returns the number of failures.
    return QTest::qExec(&test, argc, argv);
}

#include "TestUi.moc"
