#include "profiles/Profile.h"

#include "core/EndRequested.h"
#include "core/FileName.h"
#include "core/InputFile.h"
#include "core/JsonSource.h"
#include "core/OutputFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <vector>

#include <sys/stat.h>

namespace {
const QString cFormatName = QStringLiteral("velk-qvt-profile");

std::optional<tDevice> FamilyOfName(const QString &pName)
{
    for (tDevice device : AllDevices)
        if (DeviceCodeNames[device].compare(pName, Qt::CaseInsensitive) == 0)
            return device;
    return std::nullopt;
}

QString FamilyAndModel(tDevice pFamily, const QString &pModel)
{
    return pModel.isEmpty() ? DeviceCodeNames[pFamily]
                            : QStringLiteral("%1 %2").arg(DeviceCodeNames[pFamily], pModel);
}
}

QByteArray tProfile::ToJson() const
{
    QJsonObject origin{{QStringLiteral("serialNumber"), Origin.SerialNumber},
                       {QStringLiteral("firmware"), Origin.Firmware},
                       {QStringLiteral("time"), Origin.Time},
                       {QStringLiteral("programVersion"), Origin.ProgramVersion}};
    QJsonObject settings;
    for (auto it = Settings.cbegin(); it != Settings.cend(); ++it)
        settings.insert(it.key(), it.value());
    const QJsonObject root{{QStringLiteral("format"), cFormatName},
                           {QStringLiteral("formatVersion"), FormatVersion},
                           {QStringLiteral("family"), DeviceCodeNames[Family]},
                           {QStringLiteral("model"), Model},
                           {QStringLiteral("origin"), origin},
                           {QStringLiteral("settings"), settings}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

tProfile tProfile::FromJson(const QByteArray &pJson, const QString &pName)
{
    const tJsonSource source(pJson);
    if (!source.Parsed())
        throw eProfileError(QCoreApplication::translate("tProfile", "%1: kein Profil: %2 in Zeile %3, Spalte %4")
                                .arg(pName, source.SyntaxError())
                                .arg(source.SyntaxPlace().Line)
                                .arg(source.SyntaxPlace().Column));
    // The parser keeps one of two equal keys: which of two values a file means is not to be guessed.
    if (source.DuplicateKey())
        throw eProfileError(QCoreApplication::translate("tProfile", "%1: der Schlüssel \"%2\" steht zweimal im Profil")
                                .arg(pName, source.DuplicateKey()->Key));
    const QJsonDocument &document = source.Document();
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QStringLiteral("format")).toString() != cFormatName)
        throw eProfileError(QCoreApplication::translate("tProfile", "%1: kein Profil dieses Programms").arg(pName));
    tProfile profile;
    const QJsonValue version = root.value(QStringLiteral("formatVersion"));
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != double(version.toInt()))
        throw eProfileError(QCoreApplication::translate("tProfile", "%1: das Profil hat keine gültige Formatversion").arg(pName));
    profile.FormatVersion = version.toInt();
    if (profile.FormatVersion > cFormatVersion)
        throw eProfileError(QCoreApplication::translate("tProfile", "%1: das Profil hat die Formatversion %2; dieses "
                                                               "Programm liest bis %3 (ein neueres Programm hat es "
                                                               "geschrieben)")
                                .arg(pName)
                                .arg(profile.FormatVersion)
                                .arg(cFormatVersion));
    const QString familyName = root.value(QStringLiteral("family")).toString();
    const std::optional<tDevice> family = FamilyOfName(familyName);
    if (!family)
        throw eProfileError(QCoreApplication::translate("tProfile", "%1: die Gerätefamilie \"%2\" des Profils ist keine von %3, %4, %5")
                                .arg(pName, familyName, DeviceCodeNames[tDevice::Tesmo],
                                     DeviceCodeNames[tDevice::Vorla], DeviceCodeNames[tDevice::VorlaSF6]));
    profile.Family = *family;
    profile.Model = root.value(QStringLiteral("model")).toString();
    const QJsonObject origin = root.value(QStringLiteral("origin")).toObject();
    profile.Origin.SerialNumber = origin.value(QStringLiteral("serialNumber")).toString();
    profile.Origin.Firmware = origin.value(QStringLiteral("firmware")).toString();
    profile.Origin.Time = origin.value(QStringLiteral("time")).toString();
    profile.Origin.ProgramVersion = origin.value(QStringLiteral("programVersion")).toString();
    const QJsonValue settings = root.value(QStringLiteral("settings"));
    if (!settings.isObject())
        throw eProfileError(QCoreApplication::translate("tProfile", "%1: das Profil enthält keine Einstellungen").arg(pName));
    const QJsonObject object = settings.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString())
            throw eProfileError(QCoreApplication::translate("tProfile", "%1: der Wert von %2 ist kein Text").arg(pName, it.key()));
        profile.Settings.insert(it.key(), it.value().toString());
    }
    return profile;
}

tProfile tProfile::Load(const QString &pPath)
{
    // A regular file that is too large is refused by its size, before it is read.
    struct stat info{};
    if (::stat(FileName::Encode(pPath).constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > cMaxFileBytes)
        throw eProfileError(QCoreApplication::translate("tProfile", "%1: %2 Bytes, größer als ein Profil sein darf (1 MB)")
                                .arg(pPath)
                                .arg(qint64(info.st_size)));
    QByteArray bytes;
    try {
        // Read with the bound too: a file may grow meanwhile, and a pipe or a device reports no size.
        bytes = tInputFile::Read(pPath, cMaxFileBytes, cReadTimeoutMs);
    } catch (const eEndRequested &) {
        throw;
    } catch (const eException &error) {
        throw eProfileError(QCoreApplication::translate("tProfile", "%1: kann nicht gelesen werden (%2)").arg(pPath, error.Message()));
    }
    if (bytes.size() > cMaxFileBytes)
        throw eProfileError(QCoreApplication::translate("tProfile", "%1: größer als ein Profil sein darf (1 MB)").arg(pPath));
    return FromJson(bytes, QFileInfo(pPath).fileName());
}

void tProfile::Save(const QString &pPath) const
{
    // Written as every whole file of the program: complete or not at all, a pipe or a device as a stream.
    try {
        tOutputFile::WriteWhole(pPath, ToJson());
    } catch (const eEndRequested &) {
        throw;
    } catch (const eException &error) {
        throw eProfileError(error.Message());
    }
}

bool ProfileHolds(const tSetting &pSetting, int pInclude)
{
    switch (pSetting.Scope) {
    case tSettingScope::Profile:
        return true;
    case tSettingScope::Adjustment:
        return (pInclude & IncludeAdjustment) != 0;
    case tSettingScope::Tag:
        return (pInclude & IncludeTag) != 0;
    case tSettingScope::Never:
        return false;
    }
    return false;
}

QString tProfileItem::StateWord(tState pState)
{
    switch (pState) {
    case tState::Unchanged:
        return QStringLiteral("unchanged");
    case tState::Differs:
        return QStringLiteral("differs");
    case tState::Written:
        return QStringLiteral("written");
    case tState::Refused:
        return QStringLiteral("refused");
    case tState::Unreadable:
        return QStringLiteral("unreadable");
    case tState::NotOffered:
        return QStringLiteral("not-offered");
    case tState::Locked:
        return QStringLiteral("locked");
    case tState::Invalid:
        return QStringLiteral("invalid");
    case tState::Unknown:
        return QStringLiteral("unknown");
    case tState::LeftOut:
        return QStringLiteral("left-out");
    case tState::NotSent:
        return QStringLiteral("not-sent");
    }
    return {};
}

void CheckProfileFits(const tProfile &pProfile, const tSettingTarget &pTarget)
{
    if (pProfile.FormatVersion > tProfile::cFormatVersion)
        throw eProfileError(QCoreApplication::translate("tProfile", "Das Profil hat die Formatversion %1; dieses Programm liest bis %2.")
                                .arg(pProfile.FormatVersion)
                                .arg(tProfile::cFormatVersion));
    // A profile fits the model it was saved from, and only one that is known on both sides: one without a model
    // would go onto every model of the family.
    if (pProfile.Model.isEmpty())
        throw eProfileError(QCoreApplication::translate("tProfile", "Das Profil nennt kein Modell; es passt nur auf "
                                                                    "Geräte des Modells, von dem es gespeichert wurde."));
    if (pTarget.Model.isEmpty())
        throw eProfileError(QCoreApplication::translate("tProfile", "Das Gerät nennt sein Modell nicht; ob das "
                                                                    "Profil passt, lässt sich nicht prüfen."));
    if (pProfile.Family != pTarget.Family || pProfile.Model.compare(pTarget.Model, Qt::CaseInsensitive) != 0)
        throw eProfileError(QCoreApplication::translate("tProfile", "Das Profil ist für ein %1, dieses Gerät ist ein %2.")
                                .arg(FamilyAndModel(pProfile.Family, pProfile.Model),
                                     FamilyAndModel(pTarget.Family, pTarget.Model)));
}

QList<tProfileItem> CheckProfile(const tProfile &pProfile, const tSettingTarget &pTarget)
{
    using tState = tProfileItem::tState;
    QList<tProfileItem> items;
    for (const tSetting &setting : tSetting::All()) {
        const auto found = pProfile.Settings.constFind(setting.Key);
        if (found == pProfile.Settings.cend())
            continue;
        tProfileItem item;
        item.Key = setting.Key;
        item.Setting = &setting;
        item.Profile = found.value();
        const auto check = [&](const auto &pFamily) {
            item.Profile = pFamily.Check(found.value());
            // A value bound to a unit is kept with its unit, so it means the same on every instrument.
            if (pFamily.Kind == tSettingKind::UnitValue && !item.Profile.contains(u' '))
                throw eSettingValueError(QCoreApplication::translate("tSettingValues", "%1: \"%2\" hat keine Einheit").arg(setting.Key, found.value()));
            if (pFamily.CheckOn)
                pFamily.CheckOn(item.Profile, pTarget);
        };
        if (setting.Scope == tSettingScope::Never) {
            item.State = tState::Invalid;
            item.Message = QCoreApplication::translate("tProfile", "%1 wird nie aus einem Profil übernommen").arg(setting.Key);
        } else if (!setting.OfferedOn(pTarget)) {
            item.State = tState::NotOffered;
            item.Message = QCoreApplication::translate("tProfile", "%1 gibt es bei diesem Modell oder dieser Firmware nicht").arg(setting.Key);
        } else {
            try {
                if (pTarget.IsVorla())
                    check(setting.Vorla);
                else
                    check(setting.Tesmo);
                item.State = setting.LockedOn(pTarget) ? tState::Locked : tState::Differs;
                if (item.State == tState::Locked)
                    item.Message = QCoreApplication::translate("tProfile", "%1 ist durch den Schreibschutz des Geräts gesperrt").arg(setting.Key);
            } catch (const eSettingValueError &error) {
                item.State = tState::Invalid;
                item.Message = error.Message();
            }
        }
        items << item;
    }
    for (auto it = pProfile.Settings.cbegin(); it != pProfile.Settings.cend(); ++it) {
        if (tSetting::Find(it.key()) != nullptr)
            continue;
        tProfileItem item;
        item.Key = it.key();
        item.Profile = it.value();
        item.State = tState::Unknown;
        item.Message = QCoreApplication::translate("tProfile", "%1 ist keine Einstellung dieses Programms; übersprungen").arg(it.key());
        items << item;
    }
    return items;
}
