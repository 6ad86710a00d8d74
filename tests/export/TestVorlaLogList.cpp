// The measured-value lists of a Vorla and a VorlaSF6 log: dated rows, the clock set anew at the temperature records
// of an interval-0 log, minimum and maximum lists, SF6 rows and the units.

#include "core/DateTime.h"
#include "export/VorlaLogListBuilder.h"
#include "hardware/protocol/VorlaLogDataHeader.h"

#include <QTest>

#include <cmath>

namespace
{
// Raw records written as "T21.5 P1 N0.9 X1.1": Temperature, Pressure, pressure Error, miNimum, maXimum, Marker,
// Sf6, sf6 Failure.
tVorlaLogValueList Records(const QString &pText)
{
    tVorlaLogValueList values;
    for (const QString &item : pText.split(u' ', Qt::SkipEmptyParts)) {
        tLogValueKind kind = vkInvalid;
        switch (item.at(0).toLatin1()) {
        case 'T': kind = vkTemp; break;
        case 'P': kind = vkPressure; break;
        case 'E': kind = vkPressureError; break;
        case 'N': kind = vkMin; break;
        case 'X': kind = vkMax; break;
        case 'M': kind = vkMarker; break;
        case 'S': kind = vkSF6; break;
        case 'F': kind = vkSF6Error; break;
        }
        values.append(tVorlaLogValue(std::uint32_t(values.size() + 1), kind, item.mid(1).toFloat()));
    }
    return values;
}

const tDateTime cStart = EncodeDate(2025, 6, 2) + EncodeTime(8, 0, 0, 0);
} // namespace

class TestVorlaLogList : public QObject
{
    Q_OBJECT

private slots:
    void Build_data()
    {
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("sf6");
        QTest::addColumn<int>("unit"); // tVorlaUnit ordinal of the pressure unit
        QTest::addColumn<QString>("records");
        QTest::addColumn<QList<double>>("seconds"); // of each row after the start
        QTest::addColumn<QList<double>>("pressures");
        QTest::addColumn<QList<double>>("temperatures");
        QTest::addColumn<QList<double>>("minimums");
        QTest::addColumn<QList<double>>("maximums");
        const int bar = int(tVorlaUnit::bar);
        QTest::newRow("interval 5: temperature records do not move the clock")
            << 5 << false << bar << "T20 P1 P2 T21 M1 P3" << QList<double>{0, 5, 10} << QList<double>{1, 2, 3}
            << QList<double>{20, 20, 21} << QList<double>{} << QList<double>{};
        // 50 Hz: 20 ms a row; the second temperature record marks the start of second 1, and the rows of the
        // (partial) first second end one row before it.
        QTest::newRow("interval 0: the clock set at every temperature record")
            << 0 << false << bar << "T20 P1 P2 P3 T21 P4 E0 T22 P6" << QList<double>{0.94, 0.96, 0.98, 1.0, 1.02, 2.0}
            << QList<double>{1, 2, 3, 4, 0, 6} << QList<double>{20, 20, 20, 21, 21, 22} << QList<double>{}
            << QList<double>{};
        QTest::newRow("rows before the first temperature record carry it")
            << 1 << false << bar << "P1 T20 P2" << QList<double>{0, 1} << QList<double>{1, 2} << QList<double>{20, 20}
            << QList<double>{} << QList<double>{};
        QTest::newRow("minimum and maximum one short begin with the first pressure")
            << 1 << false << bar << "T20 P1 N0.5 X1.5 P2 N1.5 X2.5 P3" << QList<double>{0, 1, 2}
            << QList<double>{1, 2, 3} << QList<double>{20, 20, 20} << QList<double>{1, 0.5, 1.5}
            << QList<double>{1, 1.5, 2.5};
        QTest::newRow("user unit: the header's factor")
            << 1 << false << int(tVorlaUnit::UserUnit3) << "T20 P1.5 N1 X2" << QList<double>{0}
            << QList<double>{3} << QList<double>{20} << QList<double>{2} << QList<double>{4};
        QTest::newRow("VorlaSF6: SF6 rows as stored, pressure records are none")
            << 1 << true << int(tVorlaUnit::g_l20C) << "T20 P9 S6.5 F0 S6.25 N6 X7" << QList<double>{0, 1, 2}
            << QList<double>{6.5, 0, 6.25} << QList<double>{20, 20, 20} << QList<double>{6.5, 6}
            << QList<double>{6.5, 7};
    }
    void Build()
    {
        QFETCH(int, interval);
        QFETCH(bool, sf6);
        QFETCH(int, unit);
        QFETCH(QString, records);
        QFETCH(QList<double>, seconds);
        QFETCH(QList<double>, pressures);
        QFETCH(QList<double>, temperatures);
        QFETCH(QList<double>, minimums);
        QFETCH(QList<double>, maximums);
        tVorlaLogDataHeader header;
        header.SetTimestampStart(cStart);
        header.SetInterval(std::uint16_t(interval));
        header.SetSampleRate(tVorlaSampleRate(0));
        header.SetPressureUnit(tVorlaUnit(unit));
        header.SetCustomUnitFactorToBar(2.0f);
        tLogValueLists lists;
        tVorlaLogListBuilder::Build(header, Records(records), sf6, lists);

        QCOMPARE(lists.RowCount(), seconds.size());
        for (qsizetype i = 0; i < seconds.size(); ++i) {
            const double after = (lists.mMesswertlisteZeit[i] - cStart) * cSecondsPerDay;
            QVERIFY2(std::abs(after - seconds[i]) < 1e-6, qPrintable(QStringLiteral("row %1: %2 s").arg(i).arg(after)));
        }
        const auto asDoubles = [](const QList<tExtended> &pList) {
            QList<double> result;
            for (tExtended value : pList)
                result.append(double(value));
            return result;
        };
        QCOMPARE(asDoubles(lists.mMesswertlisteDruck), pressures);
        QCOMPARE(asDoubles(lists.mMesswertlisteTemperatur), temperatures);
        QCOMPARE(asDoubles(lists.mMesswertlisteDruckMin), minimums);
        QCOMPARE(asDoubles(lists.mMesswertlisteDruckMax), maximums);
        QVERIFY(!lists.RelativeTime && lists.ShowsTemperature());
    }

    // Without a temperature record the file and the list have no temperature column; °F and the tag name.
    void TemperatureAndHeader()
    {
        tVorlaLogDataHeader header;
        header.SetInterval(1);
        tLogValueLists lists;
        tVorlaLogListBuilder::Build(header, Records("P1 P2"), false, lists);
        QVERIFY(!lists.ShowsTemperature());

        header.SetTemperatureUnit(tVorlaUnit::DegF);
        tVorlaLogListBuilder::Build(header, Records("T20 P1"), false, lists);
        QCOMPARE(double(lists.mMesswertlisteTemperatur.value(0)), 68.0);
        QCOMPARE(lists.TemperatureUnitName, QString::fromUtf8("°F"));

        header.SetTagName(QString::fromLatin1("KESSEL 7\0\0\0", 11));
        const tLogHeaderInfo info = tVorlaLogListBuilder::HeaderInfo(header);
        QCOMPARE(info.Name, QStringLiteral("KESSEL 7"));
        QVERIFY(info.HasStartStop);
    }
};

QTEST_APPLESS_MAIN(TestVorlaLogList)
#include "TestVorlaLogList.moc"
