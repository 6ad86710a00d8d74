#include "profiles/Profile.h"

#include "core/EndRequested.h"
#include "core/FileName.h"
#include "core/InputFile.h"
#include "core/OutputFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>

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

// Line and column (from 1) of a byte offset in pText.
std::pair<int, int> LineAndColumn(const QByteArray &pText, qsizetype pOffset)
{
    int line = 1, column = 1;
    for (qsizetype i = 0; i < pOffset && i < pText.size(); ++i) {
        if (pText[i] == '\n') {
            ++line;
            column = 1;
        } else if ((pText[i] & 0xC0) != 0x80) {
            ++column;
        }
    }
    return {line, column};
}

// The parser's reason in the program's words: Qt's own text is English where no Qt translation is installed. The
// English translation keeps Qt's wording.
QString ParseErrorText(QJsonParseError::ParseError pError)
{
    switch (pError) {
    case QJsonParseError::NoError:
        break;
    case QJsonParseError::UnterminatedObject:
        return QCoreApplication::translate("tProfile", "Objekt nicht abgeschlossen");
    case QJsonParseError::MissingNameSeparator:
        return QCoreApplication::translate("tProfile", "Doppelpunkt nach dem Namen fehlt");
    case QJsonParseError::UnterminatedArray:
        return QCoreApplication::translate("tProfile", "Liste nicht abgeschlossen");
    case QJsonParseError::MissingValueSeparator:
        return QCoreApplication::translate("tProfile", "Komma zwischen den Werten fehlt");
    case QJsonParseError::IllegalValue:
        return QCoreApplication::translate("tProfile", "ungültiger Wert");
    case QJsonParseError::TerminationByNumber:
        return QCoreApplication::translate("tProfile", "Text endet mitten in einer Zahl");
    case QJsonParseError::IllegalNumber:
        return QCoreApplication::translate("tProfile", "ungültige Zahl");
    case QJsonParseError::IllegalEscapeSequence:
        return QCoreApplication::translate("tProfile", "ungültige Escape-Sequenz");
    case QJsonParseError::IllegalUTF8String:
        return QCoreApplication::translate("tProfile", "ungültiger UTF-8-Text");
    case QJsonParseError::UnterminatedString:
        return QCoreApplication::translate("tProfile", "Text nicht abgeschlossen");
    case QJsonParseError::MissingObject:
        return QCoreApplication::translate("tProfile", "nach einem Komma fehlt ein Objekt");
    case QJsonParseError::DeepNesting:
        return QCoreApplication::translate("tProfile", "zu tief verschachtelt");
    case QJsonParseError::DocumentTooLarge:
        return QCoreApplication::translate("tProfile", "Dokument zu groß");
    case QJsonParseError::GarbageAtEnd:
        return QCoreApplication::translate("tProfile", "überzählige Zeichen am Ende des Dokuments");
    }
    return QCoreApplication::translate("tProfile", "unbekannter Fehler %1").arg(int(pError));
}

// The four hexadecimal digits of a "backslash u" escape at pAt, -1 when they are not.
int HexUnit(const QByteArray &pJson, qsizetype pAt)
{
    bool ok = false;
    const int unit = pJson.mid(pAt, 4).toInt(&ok, 16);
    return ok && pAt + 4 <= pJson.size() ? unit : -1;
}

// The JSON string that starts with the quote at pAt, decoded; pAt is left after its closing quote.
QString JsonString(const QByteArray &pJson, qsizetype &pAt)
{
    QString text;
    qsizetype run = ++pAt; // the start of bytes taken as they stand
    while (pAt < pJson.size() && pJson[pAt] != '"') {
        if (pJson[pAt] != '\\') {
            ++pAt;
            continue;
        }
        text += QString::fromUtf8(pJson.constData() + run, pAt - run);
        const char escaped = pAt + 1 < pJson.size() ? pJson[pAt + 1] : '\0';
        pAt += 2;
        switch (escaped) {
        case 'b': text += u'\b'; break;
        case 'f': text += u'\f'; break;
        case 'n': text += u'\n'; break;
        case 'r': text += u'\r'; break;
        case 't': text += u'\t'; break;
        case 'u': {
            // One UTF-16 unit; the two of a pair come as two escapes and join in the text.
            const int unit = HexUnit(pJson, pAt);
            if (unit >= 0) {
                text += QChar(char16_t(unit));
                pAt += 4;
            }
            break;
        }
        default: text += QLatin1Char(escaped); break;
        }
        run = pAt;
    }
    text += QString::fromUtf8(pJson.constData() + run, std::min(pAt, pJson.size()) - run);
    ++pAt;
    return text;
}

// The first key that one object of pJson (JSON the parser took) holds twice; a null text when there is none.
QString FirstDuplicateKey(const QByteArray &pJson)
{
    struct tLevel
    {
        bool Object = false;
        bool ExpectKey = false;
        QSet<QString> Keys;
    };
    std::vector<tLevel> levels;
    qsizetype at = 0;
    while (at < pJson.size()) {
        const char c = pJson[at];
        if (c == '"') {
            const QString text = JsonString(pJson, at);
            if (!levels.empty() && levels.back().Object && levels.back().ExpectKey) {
                tLevel &level = levels.back();
                level.ExpectKey = false;
                if (level.Keys.contains(text))
                    return text;
                level.Keys.insert(text);
            }
            continue;
        }
        if (c == '{' || c == '[')
            levels.push_back({c == '{', c == '{', {}});
        else if ((c == '}' || c == ']') && !levels.empty())
            levels.pop_back();
        else if (c == ',' && !levels.empty() && levels.back().Object)
            levels.back().ExpectKey = true;
        ++at;
    }
    return QString();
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
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(pJson, &error);
    if (error.error != QJsonParseError::NoError) {
        const auto [line, column] = LineAndColumn(pJson, error.offset);
        throw eProfileError(QCoreApplication::translate("tProfile", "%1: kein Profil: %2 in Zeile %3, Spalte %4")
                                .arg(pName, ParseErrorText(error.error))
                                .arg(line)
                                .arg(column));
    }
    // The parser keeps one of two equal keys: which of two values a file means is not to be guessed.
    if (const QString key = FirstDuplicateKey(pJson); !key.isNull())
        throw eProfileError(QCoreApplication::translate("tProfile", "%1: der Schlüssel \"%2\" steht zweimal im Profil")
                                .arg(pName, key));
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
