// info: the identification and the values of the General page.

#include "cli/CliCommand.h"
#include "cli/CliContext.h"
#include "cli/CliOutput.h"
#include "cli/CliSettings.h"
#include "cli/CliTesmo.h"
#include "cli/CliVorla.h"
#include "cli/CliValues.h"
#include "services/VersionNumber.h"
#include "cli/CliText.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
struct tInfoField
{
    QString Key;    // JSON name
    QString Label;  // text name
    QJsonValue Value;
};

QString Text(const QJsonValue &pValue)
{
    if (pValue.isBool())
        return pValue.toBool() ? CliText::tr("yes") : CliText::tr("no");
    return pValue.isDouble() ? QString::number(pValue.toDouble()) : pValue.toString();
}

QList<tInfoField> TesmoFields(tCliTesmo &tesmo)
{
    tesmo.Device(); // identified first
    QList<tInfoField> fields;
    auto add = [&](const QString &pKey, const QString &pLabel, const QJsonValue &pValue) {
        fields.append({pKey, pLabel, pValue});
    };
    auto call = [&](auto pOperation) { return tesmo.Call(pOperation); };
    auto text = [&](QString (tTesmo::*pQuery)()) { return tesmo.Text(pQuery); };
    add(QStringLiteral("port"), CliText::tr("Port"), tesmo.PortName());
    add(QStringLiteral("identification"), CliText::tr("Identification"), tesmo.Identification());
    add(QStringLiteral("serialNumber"), CliText::tr("Serial number"), text(&tTesmo::GetSerialnumber));
    add(QStringLiteral("manufacturer"), CliText::tr("Manufacturer"), text(&tTesmo::GetManufacturer));
    add(QStringLiteral("deviceName"), CliText::tr("Device name"), text(&tTesmo::GetDeviceName));
    add(QStringLiteral("model"), CliText::tr("Model"), text(&tTesmo::GetModel));
    add(QStringLiteral("dateOfManufacture"), CliText::tr("Date of manufacture"),
        tCliValues::Date(call([](tTesmo &d) { return d.GetDateOfManufacture(); })));
    add(QStringLiteral("firmwareVersion"), CliText::tr("Firmware version"), text(&tTesmo::GetFWVersionAWE));
    add(QStringLiteral("hardwareVersion"), CliText::tr("Hardware version"), text(&tTesmo::GetHWVersionAWE));
    add(QStringLiteral("serialNumberBoard"), CliText::tr("Serial number board"), text(&tTesmo::GetSerialnumberAWE));
    add(QStringLiteral("serialNumberSensor"), CliText::tr("Serial number sensor"),
        text(&tTesmo::GetSerialnumberSensor));
    call([&](tTesmo &d) {
        add(QStringLiteral("battery"), CliText::tr("Battery (%)"), d.GetBatteryState());
        add(QStringLiteral("language"), CliText::tr("Language"), EnumName(TesmoLanguageNames, d.GetLanguage()));
        add(QStringLiteral("autoOff"), CliText::tr("Auto-off"), EnumName(TesmoAutoOffNames, d.GetAutoOffTime()));
        add(QStringLiteral("displayLight"), CliText::tr("Display light"),
            EnumName(TesmoLightOffNames, d.GetLightOffTime()));
        add(QStringLiteral("operatingHours"), CliText::tr("Operating hours"), double(d.GetOperationHours()));
    });
    return fields;
}

// The General page of the Vorla frames: identification, versions of instrument and sensor module, settings.
QList<tInfoField> VorlaFields(tCliVorla &vorla)
{
    tVorla &device = vorla.Device(); // paired, connected and identified first
    QList<tInfoField> fields;
    auto add = [&](const QString &pKey, const QString &pLabel, const QJsonValue &pValue) {
        fields.append({pKey, pLabel, pValue});
    };
    auto call = [&](auto pOperation) { return vorla.Call(pOperation); };
    auto text = [&](QString (tVorla::*pQuery)()) { return vorla.Text(pQuery); };
    add(QStringLiteral("address"), CliText::tr("Address"), vorla.LinkName());
    add(QStringLiteral("link"), CliText::tr("Link"),
        device.IsLowEnergy() ? QStringLiteral("low-energy") : QStringLiteral("classic"));
    add(QStringLiteral("identification"), CliText::tr("Identification"), vorla.Identification());
    add(QStringLiteral("serialNumber"), CliText::tr("Serial number"), text(&tVorla::GetSerialnumber));
    add(QStringLiteral("manufacturer"), CliText::tr("Manufacturer"), text(&tVorla::GetManufacturer));
    add(QStringLiteral("deviceName"), CliText::tr("Device name"), text(&tVorla::GetDeviceName));
    add(QStringLiteral("model"), CliText::tr("Model"), text(&tVorla::GetModel));
    tVorlaDateFormat format{};
    add(QStringLiteral("dateOfManufacture"), CliText::tr("Date of manufacture"),
        tCliValues::Date(call([&](tVorla &d) { return d.GetDateOfManufacture(format); })));
    const QString firmware = text(&tVorla::GetFWVersionAWE);
    add(QStringLiteral("firmwareVersion"), CliText::tr("Firmware version"), firmware);
    add(QStringLiteral("hardwareVersion"), CliText::tr("Hardware version"), text(&tVorla::GetHWVersionAWE));
    add(QStringLiteral("serialNumberBoard"), CliText::tr("Serial number board"), text(&tVorla::GetSerialnumberAWE));
    add(QStringLiteral("serialNumberSensor"), CliText::tr("Serial number sensor"),
        text(&tVorla::GetSerialnumberSMU));
    add(QStringLiteral("firmwareVersionSensor"), CliText::tr("Firmware version sensor"),
        text(&tVorla::GetFWVersionSMU));
    add(QStringLiteral("hardwareVersionSensor"), CliText::tr("Hardware version sensor"),
        text(&tVorla::GetHWVersionSMU));
    call([&](tVorla &d) {
        add(QStringLiteral("battery"), CliText::tr("Battery (%)"), d.GetBatteryState());
        add(QStringLiteral("language"), CliText::tr("Language"), EnumName(VorlaLanguageNames, d.GetLanguage()));
        add(QStringLiteral("autoOff"), CliText::tr("Auto-off"), EnumName(VorlaAutoOffNames, d.GetAutoOffTime()));
        add(QStringLiteral("displayLight"), CliText::tr("Display light"),
            EnumName(VorlaLightOffNames, d.GetLightOffTime()));
        add(QStringLiteral("date"), CliText::tr("Date"), tCliValues::Date(d.GetDate(format)));
        add(QStringLiteral("time"), CliText::tr("Time"), tCliValues::TimeOfDay(d.GetTime()));
        add(QStringLiteral("operatingHours"), CliText::tr("Operating hours"), double(d.GetOperationHours()));
    });
    add(QStringLiteral("tag"), CliText::tr("Tag"), CliSettings::Get(CliSettings::Find(QStringLiteral("tag")), vorla));
    // The write protection as the General page shows it: the logger and adjustment locks where the firmware has
    // them (a version that cannot be compared hides nothing).
    bool extended = true;
    try {
        extended = tVersionNumber(firmware).CompareTo(tVersionNumber(QString::fromLatin1(tVorla::cExtendedLockFirmware))) >= 0;
    } catch (const std::exception &) {
    }
    bool locks[5] = {};
    call([&](tVorla &d) {
        if (extended)
            d.GetLockState(locks[0], locks[1], locks[2], locks[3], locks[4]);
        else
            d.GetLockState(locks[0], locks[1], locks[2]);
    });
    add(QStringLiteral("zeroButtonLocked"), CliText::tr("Zero button locked"), locks[0]);
    add(QStringLiteral("menuButtonLocked"), CliText::tr("Menu button locked"), locks[1]);
    add(QStringLiteral("deviceLocked"), CliText::tr("Device locked"), locks[2]);
    if (extended) {
        add(QStringLiteral("loggerLocked"), CliText::tr("Logger locked"), locks[3]);
        add(QStringLiteral("adjustmentLocked"), CliText::tr("Adjustment locked"), locks[4]);
    }
    return fields;
}

void Info(tCliContext &pContext)
{
    const QList<tInfoField> fields = pContext.IsVorla() ? VorlaFields(pContext.Vorla()) : TesmoFields(pContext.Tesmo());
    if (pContext.Arguments().IsSet(QStringLiteral("json"))) {
        QJsonObject object;
        for (const tInfoField &field : fields)
            object.insert(field.Key, field.Value);
        tCliOutput::Raw(tCliOutput::TerminalSafeJson(QJsonDocument(object).toJson(QJsonDocument::Indented)));
        return;
    }
    QList<std::pair<QString, QString>> lines;
    for (const tInfoField &field : fields)
        lines.append({field.Label, Text(field.Value)});
    tCliOutput::Fields(lines);
}
}

QList<tCliCommand> InfoCommands()
{
    tCliCommand info;
    info.Name = QStringLiteral("info");
    info.Summary = CliText::tr("show the instrument's identification and general settings");
    info.Options = {{QStringLiteral("json"), {}, CliText::tr("one JSON object instead of lines of text")}};
    info.UsesDevice = true;
    info.Run = Info;
    return {info};
}
