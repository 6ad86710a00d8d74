/*
 * Keeps a handful of user choices in one QSettings store. Each reader and writer first asks
 * Usable(), which stats the settings file and turns away one that is not a regular file or is too
 * large. It then opens a fresh QSettings through Open() for just that value or group. Technician
 * and reference texts are cut to the same length when written and when read, so a hand-edited file
 * cannot hand out longer values. LanguageLocale reads no stored value.
 */
#include "services/ProgramSettings.h"

#include "core/LoggingCategories.h"

#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>

namespace {
// 1 MiB: Usable() turns away a larger settings file before QSettings would read it.
constexpr qint64 cMaxSettingsFileBytes = 1024 * 1024;
const QString cLanguageKey = QStringLiteral("Sprache");
const QString cTechnicianKey = QStringLiteral("protocol/technician");
// A name, not a text of pages.
constexpr int cTechnicianLength = 120;
const QString cSharedTestProgramsKey = QStringLiteral("Pruefprogramme/GemeinsamerOrdner");
}

QString ProgramSettings::RememberedTechnician()
{
    // The QSettings from Open() is a temporary that lives only for this expression. The cut
    // applies on reading, so a longer value already in the file still comes back as at most 120
    // characters.
    return Usable() ? Open().value(cTechnicianKey).toString().left(cTechnicianLength) : QString();
}

void ProgramSettings::RememberTechnician(const QString &pName)
{
    if (Usable())
        Open().setValue(cTechnicianKey, pName.left(cTechnicianLength));
}

ProgramSettings::tRememberedReference ProgramSettings::RememberedReference()
{
    tRememberedReference reference;
    if (!Usable())
        return reference;
    QSettings settings = Open();
    // Each of the four fields is cut to 200 characters on reading here, just as it is on writing
    // below.
    auto text = [&](const char *pKey) { return settings.value(QLatin1String(pKey)).toString().left(200); };
    reference.Type = text("calibration/referenceType");
    reference.Serial = text("calibration/referenceSerial");
    reference.Certificate = text("calibration/referenceCertificate");
    reference.Uncertainty = text("calibration/referenceUncertainty");
    return reference;
}

void ProgramSettings::RememberReference(const tRememberedReference &pReference)
{
    if (!Usable())
        return;
    QSettings settings = Open();
    settings.setValue(QStringLiteral("calibration/referenceType"), pReference.Type.left(200));
    settings.setValue(QStringLiteral("calibration/referenceSerial"), pReference.Serial.left(200));
    settings.setValue(QStringLiteral("calibration/referenceCertificate"), pReference.Certificate.left(200));
    settings.setValue(QStringLiteral("calibration/referenceUncertainty"), pReference.Uncertainty.left(200));
}

QString ProgramSettings::SharedTestProgramFolder()
{
    return Usable() ? Open().value(cSharedTestProgramsKey).toString() : QString();
}

void ProgramSettings::RememberSharedTestProgramFolder(const QString &pFolder)
{
    if (Usable())
        Open().setValue(cSharedTestProgramsKey, pFolder);
}

QString ProgramSettings::RememberedLanguage()
{
    return Usable() ? Open().value(cLanguageKey).toString() : QString();
}

void ProgramSettings::RememberLanguage(const QString &pCode)
{
    if (Usable())
        Open().setValue(cLanguageKey, pCode);
}

QLocale ProgramSettings::LanguageLocale(const QString &pCode)
{
    const QLocale system = QLocale::system();
    // Takes the system locale's name up to the first '_'. For de_AT that is de, so pCode de keeps
    // the de_AT number and date formats, while pCode en gives QLocale(en).
    if (system.name().section(QLatin1Char('_'), 0, 0) == pCode)
        return system;
    return QLocale(pCode);
}

QSettings ProgramSettings::Open()
{
    // QSettings cannot be copied, so returning it by value works only through C++17's guaranteed
    // copy elision. Callers must initialise from Open() directly.
    return QSettings(QStringLiteral("VELK"), QStringLiteral("VELK-QVT"));
}

bool ProgramSettings::Usable()
{
    // Where QSettings keeps the organisation's settings for this user.
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/VELK/VELK-QVT.conf");
    struct stat info{};
    if (::stat(QFile::encodeName(file).constData(), &info) != 0)
        return true; // not there yet: written new
    // Directories, pipes and devices end here. Nothing keeps the result, so each later call stats
    // the file and warns again.
    if (!S_ISREG(info.st_mode)) {
        qCWarning(lcUi) << "settings file" << file << "is no regular file: ignored, nothing is remembered";
        return false;
    }
    if (info.st_size > cMaxSettingsFileBytes) {
        qCWarning(lcUi) << "settings file" << file << "holds" << qint64(info.st_size)
                        << "bytes, more than a settings file can: ignored, nothing is remembered";
        return false;
    }
    return true;
}
