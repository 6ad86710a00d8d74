// info: the identification and the values of the General page.

#include "cli/CliCommand.h"
#include "cli/CliContext.h"
#include "cli/CliOutput.h"
#include "cli/CliTesmo.h"
#include "cli/CliValues.h"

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
    return pValue.isDouble() ? QString::number(pValue.toDouble()) : pValue.toString();
}

void Info(tCliContext &pContext)
{
    tCliTesmo &tesmo = pContext.Tesmo();
    tesmo.Device(); // identified first
    QList<tInfoField> fields;
    auto add = [&](const QString &pKey, const QString &pLabel, const QJsonValue &pValue) {
        fields.append({pKey, pLabel, pValue});
    };
    auto call = [&](auto pOperation) { return tesmo.Call(pOperation); };
    auto text = [&](QString (tTesmo::*pQuery)()) { return tesmo.Text(pQuery); };
    add(QStringLiteral("port"), QStringLiteral("Port"), tesmo.PortName());
    add(QStringLiteral("identification"), QStringLiteral("Identification"), tesmo.Identification());
    add(QStringLiteral("serialNumber"), QStringLiteral("Serial number"), text(&tTesmo::GetSerialnumber));
    add(QStringLiteral("manufacturer"), QStringLiteral("Manufacturer"), text(&tTesmo::GetManufacturer));
    add(QStringLiteral("deviceName"), QStringLiteral("Device name"), text(&tTesmo::GetDeviceName));
    add(QStringLiteral("model"), QStringLiteral("Model"), text(&tTesmo::GetModel));
    add(QStringLiteral("dateOfManufacture"), QStringLiteral("Date of manufacture"),
        tCliValues::Date(call([](tTesmo &d) { return d.GetDateOfManufacture(); })));
    add(QStringLiteral("firmwareVersion"), QStringLiteral("Firmware version"), text(&tTesmo::GetFWVersionAWE));
    add(QStringLiteral("hardwareVersion"), QStringLiteral("Hardware version"), text(&tTesmo::GetHWVersionAWE));
    add(QStringLiteral("serialNumberBoard"), QStringLiteral("Serial number board"), text(&tTesmo::GetSerialnumberAWE));
    add(QStringLiteral("serialNumberSensor"), QStringLiteral("Serial number sensor"),
        text(&tTesmo::GetSerialnumberSensor));
    call([&](tTesmo &d) {
        add(QStringLiteral("battery"), QStringLiteral("Battery (%)"), d.GetBatteryState());
        add(QStringLiteral("language"), QStringLiteral("Language"), EnumName(TesmoLanguageNames, d.GetLanguage()));
        add(QStringLiteral("autoOff"), QStringLiteral("Auto-off"), EnumName(TesmoAutoOffNames, d.GetAutoOffTime()));
        add(QStringLiteral("displayLight"), QStringLiteral("Display light"),
            EnumName(TesmoLightOffNames, d.GetLightOffTime()));
        add(QStringLiteral("operatingHours"), QStringLiteral("Operating hours"), double(d.GetOperationHours()));
    });

    if (pContext.Arguments().IsSet(QStringLiteral("json"))) {
        QJsonObject object;
        for (const tInfoField &field : fields)
            object.insert(field.Key, field.Value);
        tCliOutput::Raw(QJsonDocument(object).toJson(QJsonDocument::Indented));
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
    info.Summary = QStringLiteral("show the instrument's identification and general settings");
    info.Options = {{QStringLiteral("json"), {}, QStringLiteral("one JSON object instead of lines of text")}};
    info.UsesDevice = true;
    info.Run = Info;
    return {info};
}
