// tTesmo with its serial link (tSerialCommandLink → tSynchronousSerialDevice → tCOMPort) on a real
// pseudo-terminal, against the simulated Tesmo published as a COM port.

#include "core/ConvertError.h"
#include "hardware/devices/IntelHexFile.h"
#include "hardware/devices/Tesmo.h"
#include "hardware/devices/LinkFactory.h"
#include "hardware/serial/SerialCommandLink.h"
#include "hardware/protocol/TesmoException.h"
#include "hardware/protocol/TesmoLogDataHeader.h"
#include "hardware/serial/SynchronousSerialDevice.h"
#include "sim/SimTesmo.h"
#include "tests/support/CallOutcome.h"
#include "tests/support/SimTesmoOnPort.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace
{
constexpr int cPort = 241;

tSimTesmoState Factory()
{
    tSimTesmoState state;
    state.Logs = tSimTesmoState::SampleLogs({3, 12, 20000});
    state.PressureSwingBar = 0; // fixed live values, so a reading can be compared
    state.TemperatureSwingC = 0;
    return state;
}

// One operation of the table: what it does with the instrument, and what it checks afterwards.
struct tOperation
{
    QList<QByteArray> Commands; // what must reach the instrument; a single "prefix*" checks the first only
    std::function<void(tTesmo &, tSimTesmo &)> Run;
};
} // namespace

Q_DECLARE_METATYPE(tOperation)

class TestTesmoOnPty : public QObject
{
    Q_OBJECT

    QTemporaryDir mRuntime;
    std::unique_ptr<tSimTesmo> mSim;
    std::shared_ptr<tSerialCommandLink> mLayer;
    std::unique_ptr<tTesmo> mTesmo;

private slots:
    void initTestCase()
    {
        QVERIFY(mRuntime.isValid());
        qputenv("XDG_RUNTIME_DIR", mRuntime.path().toLocal8Bit());
        // An English process: its short time format writes "9:45 AM", which must not reach the instrument.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        mSim = std::make_unique<tSimTesmo>(Factory());
        StartSimOnPort(*mSim, cPort);
        // The serial link the factory makes; a test below looks at its port.
        mLayer = std::dynamic_pointer_cast<tSerialCommandLink>(tLinkFactory::SerialLink(cPort, 115200));
        QVERIFY(mLayer);
        mTesmo = std::make_unique<tTesmo>(mLayer);
    }

    void init()
    {
        ResetSim(*mSim, cPort, Factory());
    }

    void cleanupTestCase()
    {
        mTesmo.reset();
        mLayer.reset();
        mSim.reset();
    }

    void everyOperation_data()
    {
        QTest::addColumn<tOperation>("operation");
        const auto row = [](const char *pName, QList<QByteArray> pCommands,
                            std::function<void(tTesmo &, tSimTesmo &)> pRun) {
            QTest::newRow(pName) << tOperation{std::move(pCommands), std::move(pRun)};
        };
        using S = tSimTesmo;
        using T = tTesmo;
        // INFO
        row("GetSerialnumber", {"INFO.SN?"}, [](T &t, S &) { QCOMPARE(t.GetSerialnumber(), "41001234"); });
        row("GetManufacturer", {"INFO.MANU?"}, [](T &t, S &) { QCOMPARE(t.GetManufacturer(), "VELK"); });
        row("GetDeviceName", {"INFO.DVNA?"}, [](T &t, S &) { QCOMPARE(t.GetDeviceName(), "HTM4100"); });
        row("GetModel", {"INFO.MODL?"}, [](T &t, S &) { QCOMPARE(t.GetModel(), "HTM4100-0016-REL"); });
        row("GetHWVersionAWE", {"INFO.HWVA?"}, [](T &t, S &) { QCOMPARE(t.GetHWVersionAWE(), "01.00.003"); });
        row("GetFWVersionAWE", {"INFO.FWVA?"}, [](T &t, S &) { QCOMPARE(t.GetFWVersionAWE(), "02.04.001"); });
        row("GetSerialnumberAWE", {"INFO.SNAW?"}, [](T &t, S &) { QCOMPARE(t.GetSerialnumberAWE(), "A0412345"); });
        row("GetSerialnumberSensor", {"INFO.SNSE?"},
            [](T &t, S &) { QCOMPARE(t.GetSerialnumberSensor(), "S0412345"); });
        row("GetDateOfManufacture", {"INFO.DOM?"},
            [](T &t, S &) { QCOMPARE(t.GetDateOfManufacture(), EncodeDate(2024, 3, 15)); });
        row("GetOperationHours", {"INFO.OPHR?"}, [](T &t, S &) { QCOMPARE(t.GetOperationHours(), 10000u); });
        row("SetOperationHours", {"INFO.OPHR;02:103:08"}, [](T &t, S &s) {
            t.SetOperationHours(2 * 8760 + 103 * 24 + 8);
            QCOMPARE(s.State().OperationHours, 2u * 8760 + 103 * 24 + 8);
        });
        row("GetBatteryState", {"INFO.BATT?"}, [](T &t, S &) { QCOMPARE(t.GetBatteryState(), 87); });
        row("GetErrorCode", {"INFO.ERR?"}, [](T &t, S &s) {
            s.UpdateState([](tSimTesmoState &p) { p.ErrorCodes = {0x01, 0xA5}; });
            QList<std::uint8_t> codes{0x7F};
            t.GetErrorCode(&codes);
            QCOMPARE(codes, (QList<std::uint8_t>{0x7F, 0x01, 0xA5}));
        });
        // SET
        row("IDN", {"SET.IDN?"}, [](T &t, S &) { QVERIFY(t.IDN().contains("HTM4100")); });
        row("Reset", {"SET.RST;TRUE"}, [](T &t, S &s) {
            s.UpdateState([](tSimTesmoState &p) { p.Language = 4; });
            t.Reset();
            QCOMPARE(s.State().ResetCount, 1);
        });
        row("SwitchOff", {"SET.PWOF;TRUE"}, [](T &t, S &s) {
            t.SwitchOff();
            QCOMPARE(s.State().SwitchOffCount, 1);
        });
        row("GetLanguage", {"SET.LANG?"}, [](T &t, S &) { QCOMPARE(t.GetLanguage(), tTesmoLanguage::laDE); });
        row("SetLanguage", {"SET.LANG;3"}, [](T &t, S &s) {
            t.SetLanguage(tTesmoLanguage::laFR);
            QCOMPARE(s.State().Language, 3);
        });
        row("GetAutoOffTime", {"SET.AOFT?"}, [](T &t, S &) { QCOMPARE(t.GetAutoOffTime(), tTesmoAutoOff::ao15min); });
        row("SetAutoOffTime", {"SET.AOFT;0"}, [](T &t, S &s) {
            t.SetAutoOffTime(tTesmoAutoOff::aoOff);
            QCOMPARE(s.State().AutoOff, 0);
        });
        row("GetLightOffTime", {"SET.LOFT?"},
            [](T &t, S &) { QCOMPARE(t.GetLightOffTime(), tTesmoLightOff::lo30sec); });
        row("SetLightOffTime", {"SET.LOFT;0"}, [](T &t, S &s) {
            t.SetLightOffTime(tTesmoLightOff::loOff);
            QCOMPARE(s.State().LightOff, 0);
        });
        row("SetPINCode", {"SET.PIN;0000;4711"}, [](T &t, S &s) {
            t.SetPINCode("0000", "4711");
            QCOMPARE(s.State().Pin, QByteArray("4711"));
        });
        row("SetButtonLockZero", {"SET.WPZR;TRUE;0000"}, [](T &t, S &s) {
            t.SetButtonLockZero(true, "0000");
            QVERIFY(s.State().LockZero);
        });
        row("SetButtonLockMenu", {"SET.WPMU;TRUE;0000"}, [](T &t, S &s) {
            t.SetButtonLockMenu(true, "0000");
            QVERIFY(s.State().LockMenu);
        });
        row("GetLockState", {"SET.WPST?"}, [](T &t, S &s) {
            s.UpdateState([](tSimTesmoState &p) { p.LockMenu = true; });
            bool zero = true, menu = false;
            t.GetLockState(zero, menu);
            QVERIFY(!zero);
            QVERIFY(menu);
        });
        row("GetBLE", {"SET.BTLE?"}, [](T &t, S &) { QVERIFY(!t.GetBLE()); });
        row("SetBLE", {"SET.BTLE;TRUE"}, [](T &t, S &s) {
            t.SetBLE(true);
            QVERIFY(s.State().BluetoothLowEnergy);
        });
        // UNIT
        row("GetUnitMain", {"UNIT.MAIN?"}, [](T &t, S &) { QCOMPARE(t.GetUnitMain(), tTesmoUnit::bar); });
        row("SetUnitMain", {"UNIT.MAIN;006"}, [](T &t, S &s) {
            t.SetUnitMain(tTesmoUnit::psi);
            QCOMPARE(s.State().MainUnitCode, 6);
        });
        row("GetUnitDens", {"UNIT.DENS?"}, [](T &t, S &) { QCOMPARE(t.GetUnitDens(), tTesmoUnit::kg_dm3); });
        row("SetUnitDens", {"UNIT.DENS;092"}, [](T &t, S &s) {
            t.SetUnitDens(tTesmoUnit::kg_m3);
            QCOMPARE(s.State().DensityUnitCode, 92);
        });
        row("GetUnitTemp", {"UNIT.TEMP?"}, [](T &t, S &) { QCOMPARE(t.GetUnitTemp(), tTesmoUnit::DegC); });
        row("SetUnitTemp", {"UNIT.TEMP;033"}, [](T &t, S &s) {
            t.SetUnitTemp(tTesmoUnit::DegF);
            QCOMPARE(s.State().TemperatureUnitCode, 33);
        });
        row("GetUserUnit", {"UNIT.CS2?"}, [](T &t, S &) {
            long double factor = 0;
            QCOMPARE(t.GetUserUnit(2, factor).trimmed(), "PSI2");
            QVERIFY(qAbs(double(factor) - 14.5037738) < 1e-5);
        });
        row("SetUserUnit", {"UNIT.CS1;2.500000E+00;AB    "}, [](T &t, S &s) {
            t.SetUserUnit(1, 2.5L, "AB");
            QCOMPARE(s.State().UserUnits[0].Name, QByteArray("AB    "));
        });
        // MEAS
        row("GetPressure", {"MEAS.PRES?"}, [](T &t, S &) {
            tTesmoUnit unit = tTesmoUnit::psi;
            QVERIFY(qAbs(double(t.GetPressure(unit)) - 2.5) < 1e-4);
            QCOMPARE(unit, tTesmoUnit::bar);
        });
        row("GetTemperature", {"MEAS.TEMP?"}, [](T &t, S &) {
            tTesmoUnit unit = tTesmoUnit::bar;
            QVERIFY(qAbs(double(t.GetTemperature(unit)) - 22.0) < 1e-3);
            QCOMPARE(unit, tTesmoUnit::DegC);
        });
        row("GetDensity", {"MEAS.DENS?"}, [](T &t, S &) {
            tTesmoUnit unit = tTesmoUnit::bar;
            QVERIFY(qAbs(double(t.GetDensity(unit)) - 1.0) < 1e-5);
            QCOMPARE(unit, tTesmoUnit::kg_dm3);
        });
        row("SetDensity", {"MEAS.DENS;1.200000E+00;096"}, [](T &t, S &s) {
            t.SetDensity(1.2L, tTesmoUnit::kg_dm3);
            QVERIFY(qAbs(s.State().DensityKgDm3 - 1.2) < 1e-6);
        });
        row("GetPeakLow", {"MEAS.PKLO?"}, [](T &t, S &) { tTesmoUnit u; t.GetPeakLow(u); });
        row("GetPeakHigh", {"MEAS.PKHI?"}, [](T &t, S &) { tTesmoUnit u; t.GetPeakHigh(u); });
        row("ClearPeakValues", {"MEAS.PKCL"}, [](T &t, S &) { t.ClearPeakValues(); });
        row("GetAlarmLow", {"MEAS.ALLO?"}, [](T &t, S &) {
            tTesmoUnit unit;
            QVERIFY(qAbs(double(t.GetAlarmLow(unit)) - 0.5) < 1e-6);
        });
        row("SetAlarmLow", {"MEAS.ALLO;7.500000E-01;007"}, [](T &t, S &s) {
            t.SetAlarmLow(0.75L, tTesmoUnit::bar);
            QVERIFY(qAbs(s.State().AlarmLowBar - 0.75) < 1e-6);
        });
        row("GetAlarmHigh", {"MEAS.ALHI?"}, [](T &t, S &) {
            tTesmoUnit unit;
            QVERIFY(qAbs(double(t.GetAlarmHigh(unit)) - 10.0) < 1e-5);
        });
        row("SetAlarmHigh", {"MEAS.ALHI;1.200000E+01;007"}, [](T &t, S &s) {
            t.SetAlarmHigh(12, tTesmoUnit::bar);
            QVERIFY(qAbs(s.State().AlarmHighBar - 12) < 1e-6);
        });
        row("GetTare", {"MEAS.TARE?"}, [](T &t, S &) {
            long double value = 9;
            QVERIFY(!t.GetTare(value));
            QCOMPARE(double(value), 0.0);
        });
        row("SetTare", {"MEAS.TARE;TRUE;2.500000E-01"}, [](T &t, S &s) {
            t.SetTare(true, 0.25L);
            QVERIFY(s.State().TareActive);
        });
        // SENS
        row("GetMode", {"SENS.MODE?"}, [](T &t, S &) { QCOMPARE(t.GetMode(), tTesmoPType::ptGauge); });
        row("GetRangeLow", {"SENS.LOW?"}, [](T &t, S &) { tTesmoUnit u; QCOMPARE(double(t.GetRangeLow(u)), 0.0); });
        row("GetRangeHigh", {"SENS.UPP?"}, [](T &t, S &) { tTesmoUnit u; QCOMPARE(double(t.GetRangeHigh(u)), 16.0); });
        row("GetOffset", {"SENS.OFST?"}, [](T &t, S &) { tTesmoUnit u; QCOMPARE(double(t.GetOffset(u)), 0.0); });
        row("SetOffset", {"SENS.OFST;-1.000000E-02;007"}, [](T &t, S &s) {
            t.SetOffset(-0.01L, tTesmoUnit::bar);
            QVERIFY(qAbs(s.State().OffsetBar + 0.01) < 1e-9);
        });
        row("Zero", {"SENS.ZERO;0.000000E+00;007"}, [](T &t, S &) { t.Zero(0, tTesmoUnit::bar); });
        row("GetSpan", {"SENS.SPAN?"}, [](T &t, S &) { QCOMPARE(double(t.GetSpan()), 1.0); });
        row("SetSpan", {"SENS.SPAN;1.001000E+00"}, [](T &t, S &s) {
            t.SetSpan(1.001L);
            QVERIFY(qAbs(s.State().Span - 1.001) < 1e-9);
        });
        row("GetSampleRate", {"SENS.RATE?"}, [](T &t, S &) { QCOMPARE(t.GetSampleRate(), tTesmoSampleRate::sr1Hz); });
        row("SetSampleRate", {"SENS.RATE;2"}, [](T &t, S &s) {
            t.SetSampleRate(tTesmoSampleRate::sr2Hz);
            QCOMPARE(s.State().SampleRate, 2);
        });
        row("GetAccuracy", {"SENS.ACC?"}, [](T &t, S &) { QCOMPARE(double(t.GetAccuracy()), 0.25); });
        row("GetDateOfCalibration", {"SENS.DOC?"},
            [](T &t, S &) { QCOMPARE(t.GetDateOfCalibration(), EncodeDate(2025, 1, 20)); });
        // DISP
        row("GetDisplayFilter", {"DISP.FILT?"}, [](T &t, S &) { QCOMPARE(t.GetDisplayFilter(), tTesmoFilter::fiOff); });
        row("SetDisplayFilter", {"DISP.FILT;3"}, [](T &t, S &s) {
            t.SetDisplayFilter(tTesmoFilter::fiHigh);
            QCOMPARE(s.State().DisplayFilter, 3);
        });
        row("GetSecondDisplay", {"DISP.SEC?"},
            [](T &t, S &) { QCOMPARE(t.GetSecondDisplay(), tTesmoSecondDisplay::sdTemp); });
        row("SetSecondDisplay", {"DISP.SEC;3"}, [](T &t, S &s) {
            t.SetSecondDisplay(tTesmoSecondDisplay::sdAlarm);
            QCOMPARE(s.State().SecondDisplay, 3);
        });
        // LOG
        row("GetLogCount", {"LOG.NUM?"}, [](T &t, S &) { QCOMPARE(t.GetLogCount(), 3); });
        row("GetLogMemoryUsage", {"LOG.MEM?"}, [](T &t, S &) { QVERIFY(t.GetLogMemoryUsage() >= 0); });
        row("GetLogSettings", {"LOG.SETG?"}, [](T &t, S &) {
            bool running = true, durationOn = true, autoStartOn = true;
            int interval = 0, h = 0, m = 0, s = 0;
            tDateTime autoStart = 0;
            t.GetLogSettings(running, interval, durationOn, autoStartOn, h, m, s, autoStart);
            QVERIFY(!running);
            QCOMPARE(interval, 10);
            QCOMPARE(h * 3600 + m * 60 + s, 5400);
            QCOMPARE(TimeOf(autoStart), QTime(14, 5));
        });
        row("StartLog", {"LOG.RUN"}, [](T &t, S &s) {
            t.StartLog();
            QVERIFY(s.State().LogRunning);
        });
        row("StopLog", {"LOG.STOP"}, [](T &t, S &s) {
            s.UpdateState([](tSimTesmoState &p) { p.LogRunning = true; });
            t.StopLog();
            QVERIFY(!s.State().LogRunning);
        });
        row("SetLogInterval", {"LOG.RATE;0030"}, [](T &t, S &s) {
            t.SetLogInterval(30);
            QCOMPARE(s.State().LogInterval, 30);
        });
        row("SetLogDuration", {"LOG.DURA;TRUE;0001:30:05"}, [](T &t, S &s) {
            t.SetLogDuration(true, 1, 30, 5);
            QCOMPARE(s.State().LogDurationSeconds, 5405);
        });
        row("SetLogAutoStartTime", {"LOG.STTI;TRUE;09:45"}, [](T &t, S &s) {
            t.SetLogAutoStartTime(true, EncodeTime(9, 45, 0, 0));
            QVERIFY(s.State().LogAutoStartActive);
            QCOMPARE(s.State().LogAutoStartTime.hour(), 9);
            QCOMPARE(s.State().LogAutoStartTime.minute(), 45);
        });
        row("ClearLastLog", {"LOG.CLR.LAST;TRUE"}, [](T &t, S &s) {
            t.ClearLastLog();
            QCOMPARE(s.State().Logs.size(), 2);
        });
        row("ClearAllLogs", {"LOG.CLR.ALL;TRUE"}, [](T &t, S &s) {
            t.ClearAllLogs();
            QVERIFY(s.State().Logs.isEmpty());
        });
        row("GetLogHeader", {"LOG.INFO;002"}, [](T &t, S &) {
            tTesmoLogDataHeader header;
            t.GetLogHeader(2, &header);
            QCOMPARE(header.ValueCount(), 12u);
            QCOMPARE(header.Serial(), "41001234");
            QCOMPARE(DateTimeToQDateTime(header.TimestampStart()), QDateTime(QDate(2026, 3, 3), QTime(8, 0)));
            QCOMPARE(header.PressureUnit(), tTesmoUnit::bar);
            QCOMPARE(header.TemperatureUnit(), tTesmoUnit::DegC);
            QVERIFY(header.LogName().startsWith("LOG2"));
        });
        row("GetLogValues", {"LOG.READ;002"}, [](T &t, S &s) {
            tTesmoLogValueList values;
            t.GetLogValues(2, 12, 10, &values);
            const tSimTesmoLog log = s.State().Logs[1];
            QCOMPARE(values.size(), 12);
            for (int i = 0; i < values.size(); ++i)
            {
                QCOMPARE(values[i].Number(), std::uint32_t(i + 1));
                QCOMPARE(values[i].ValueKind(), LogValueKindFromByte(log.Kind(std::uint32_t(i))));
                QCOMPARE(values[i].Value(), log.Value(std::uint32_t(i)));
            }
        });
        // Firmware
        row("UploadFirmwareFile raw", {"SET.HEX;*"}, [](T &t, S &s) {
            QByteArray image(300, '\0');
            for (int i = 0; i < image.size(); ++i)
                image[i] = char(i * 13 + 1);
            t.UploadFirmwareFile(image, 2, 2, nullptr);
            QCOMPARE(s.ReceivedCommands().size(), 3);
            QCOMPARE(s.State().FirmwareReceived, image);
        });
        row("UploadFirmwareFile HEX", {"SET.HEX;*"}, [](T &t, S &s) {
            tIntelHexFile file;
            file.LoadFromBytes(":0400000001020304F2\n:020000040000FA\n:0200060011EEF9\n:00000001FF\n");
            t.UploadFirmwareFile(file, 2, 1, nullptr);
            QCOMPARE(s.State().FirmwareReceived, QByteArray::fromHex("01020304000011EE"));
        });
        row("FlashFirmwareFile", {"SET.HEX;*"}, [](T &t, S &s) {
            t.UploadFirmwareFile(QByteArray("image"), 2, 2, nullptr);
            bool status = false;
            t.FlashFirmwareFile(status);
            QVERIFY(status);
            QCOMPARE(s.State().FirmwareFlashed, QByteArray("image"));
            QCOMPARE(s.ReceivedCommands().last(), QByteArray("SET.FLSH"));
        });
    }
    void everyOperation()
    {
        QFETCH(tOperation, operation);
        const QString failure = CallOutcome([&] { operation.Run(*mTesmo, *mSim); });
        QCOMPARE(failure, "none");
        if (QTest::currentTestFailed())
            return;
        const QList<QByteArray> received = mSim->ReceivedCommands();
        if (operation.Commands.size() == 1 && operation.Commands[0].endsWith('*'))
        {
            QVERIFY(!received.isEmpty());
            QVERIFY2(received[0].startsWith(operation.Commands[0].chopped(1)), received[0].constData());
        }
        else
            QCOMPARE(received, operation.Commands);
    }

    void connectAndAMissingPort()
    {
        QVERIFY(mLayer->Connect());
        QVERIFY(mLayer->IsConnected());

        // A port number nothing is published under: no wait, the usual first symptoms.
        auto missing = tLinkFactory::SerialLink(cPort - 1, 115200);
        QVERIFY(!missing->Connect(0));
        QVERIFY(!missing->IsConnected());
        tTesmo tesmo(missing);
        QCOMPARE(CallOutcome([&] { tesmo.IDN(); }), "tesmo: no IDN");
        QCOMPARE(CallOutcome([&] { tesmo.SetLanguage(tTesmoLanguage::laGB); }),
                 "general: Falsche Datenlänge (erwartet = 4, empfangen = 0)");
        QVERIFY(mSim->ReceivedCommands().isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("prefix");
        QTest::addColumn<std::function<void(tTesmo &)>>("call");
        QTest::addColumn<QString>("failure");
        QTest::newRow("set") << QByteArray("SET.LANG;")
                             << std::function<void(tTesmo &)>([](tTesmo &t) { t.SetLanguage(tTesmoLanguage::laIT); })
                             << "tesmo: language error";
        QTest::newRow("echo") << QByteArray("UNIT.MAIN;")
                              << std::function<void(tTesmo &)>([](tTesmo &t) { t.SetUnitMain(tTesmoUnit::psi); })
                              << "tesmo: invalid unit";
        QTest::newRow("INFO query") << QByteArray("INFO.SN?")
                                    << std::function<void(tTesmo &)>([](tTesmo &t) { t.GetSerialnumber(); })
                                    << "tesmo: invalid data (ERROR)";
        QTest::newRow("PIN") << QByteArray("SET.PIN;")
                             << std::function<void(tTesmo &)>([](tTesmo &t) { t.SetPINCode("0000", "1"); })
                             << "tesmo: PIN error";
        QTest::newRow("firmware block")
            << QByteArray("SET.HEX;")
            << std::function<void(tTesmo &)>([](tTesmo &t) { t.UploadFirmwareFile(QByteArray(200, 'x'), 2, 2, nullptr); })
            << "general: upload hex file data";
        QTest::newRow("flash is reported, not raised")
            << QByteArray("SET.FLSH") << std::function<void(tTesmo &)>([](tTesmo &t) {
                   bool status = true;
                   t.FlashFirmwareFile(status);
                   QVERIFY(!status);
               })
            << "none";
    }
    void refusals()
    {
        QFETCH(QByteArray, prefix);
        QFETCH(std::function<void(tTesmo &)>, call);
        QFETCH(QString, failure);
        mSim->Refuse(prefix);
        QCOMPARE(CallOutcome([&] { call(*mTesmo); }), failure);
        // One refused command, nothing after it; the next command works.
        QCOMPARE(mSim->ReceivedCommands().size(), 1);
        mSim->ClearRefusals();
        QCOMPARE(mTesmo->GetBatteryState(), 87);
    }

    void answerLongerThanItsBound()
    {
        mSim->InjectFault(tSimTesmoFaults::Overlong(8).For("MEAS.PRES?"));
        tTesmoUnit unit;
        const QString failure = CallOutcome([&] { mTesmo->GetPressure(unit); });
        QVERIFY2(failure.startsWith("general: Falsche Datenlänge (erwartet = 17, empfangen = "), qPrintable(failure));
        mSim->InjectFault(tSimTesmoFaults::Overlong(1).For("SET.LANG;"));
        QCOMPARE(CallOutcome([&] { mTesmo->SetLanguage(tTesmoLanguage::laGB); }),
                 "general: Falsche Datenlänge (erwartet = 4, empfangen = 5)");
        QCOMPARE(mTesmo->GetLanguage(), tTesmoLanguage::laGB);
    }

    void splitAnswersAreJoined()
    {
        mSim->InjectFault(tSimTesmoFaults::Split(1, 2).For("INFO.MODL?"));
        QCOMPARE(mTesmo->GetModel(), "HTM4100-0016-REL");
        mSim->InjectFault(tSimTesmoFaults::Split(7, 1).For("LOG.INFO;"));
        tTesmoLogDataHeader header;
        mTesmo->GetLogHeader(1, &header);
        QCOMPARE(header.ValueCount(), 3u);
    }

    // The one test that waits out the 5-second time-out: the answer comes after it.
    void timeOutThenLateAnswer()
    {
        mSim->InjectFault(tSimTesmoFaults::Delay(5400).For("LOG.RUN"));
        QCOMPARE(CallOutcome([&] { mTesmo->StartLog(); }), "general: Falsche Datenlänge (erwartet = 4, empfangen = 0)");
        QByteArray sent, received;
        mTesmo->GetDataSentReceived(sent, received);
        QCOMPARE(sent, QByteArray("LOG.RUN"));
        QCOMPARE(received, QByteArray());

        // The late "TRUE" reaches the port; it must not pass for the answer of the next command.
        QCOMPARE(mLayer->SerialDevice().COMPort().WaitForInput(3000), tCOMPortWait::Readable);
        QCOMPARE(mTesmo->GetLanguage(), tTesmoLanguage::laDE);
        QCOMPARE(mTesmo->GetBatteryState(), 87);
    }

    void instrumentVanishesDuringLogDownload()
    {
        QList<int> progress;
        mTesmo->SetOnProgress([&progress](int pProgress) { progress << pProgress; });
        mSim->InjectFault(tSimTesmoFaults::VanishAfter(40000).For("LOG.READ;"));
        tTesmoLogValueList values;
        const QString failure = CallOutcome([&] { mTesmo->GetLogValues(3, 20000, 10000, &values); });
        QCOMPARE(failure, "general: Falsche Datenlänge (erwartet = 100000, empfangen = 0)");
        QVERIFY(values.isEmpty());
        QVERIFY(mSim->Vanished());
        QVERIFY(!progress.isEmpty()); // it was under way
        QVERIFY(progress.last() < 100);

        // While it is away, a command fails at once and clearly.
        QCOMPARE(CallOutcome([&] { mTesmo->GetLogCount(); }), "tesmo: invalid data ()");

        // The instrument comes back on a new device under the same port number; the same objects go on.
        StartSimOnPort(*mSim, cPort);
        progress.clear();
        QCOMPARE(mTesmo->GetLogCount(), 3);
        tTesmoLogDataHeader header;
        mTesmo->GetLogHeader(3, &header);
        mTesmo->GetLogValues(3, header.ValueCount(), 10000, &values);
        QCOMPARE(values.size(), 20000);
        QCOMPARE(values.last().Number(), 20000u);
        QCOMPARE(progress.last(), 100);
        mTesmo->SetOnProgress(nullptr);
    }
};

QTEST_GUILESS_MAIN(TestTesmoOnPty)
#include "TestTesmoOnPty.moc"
