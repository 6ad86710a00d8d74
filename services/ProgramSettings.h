#pragma once

#include <QLocale>
#include <QSettings>
#include <QString>

// The few values the program remembers for the user (the interface language, where the log archive lives), in
// one settings file shared by the window program and the command line. Only a regular file of sensible size is
// read or written: a named pipe there would hold the program before its first window, a huge file would be read
// whole into memory.
namespace ProgramSettings {

// The settings; use only while Usable().
QSettings Open();
// False (and a warning in the log) when the settings file is no regular file or too large to be one.
bool Usable();

// The interface language the user chose ("de", "en"), empty when none is remembered; the window program and the
// command line's protocol speak it.
QString RememberedLanguage();
void RememberLanguage(const QString &pCode);
// The technician's name the protocols carry and the archive's journal records with every act; empty when none is
// remembered.
QString RememberedTechnician();
void RememberTechnician(const QString &pName);
// The folder a team shares its test programs in (empty: none); VELKQVT_TEST_PROGRAMS overrides it where it is read.
QString SharedTestProgramFolder();
void RememberSharedTestProgramFolder(const QString &pFolder);

// The reference of the last calibration check whose values were typed in: what the next one offers again.
struct tRememberedReference
{
    QString Type;
    QString Serial;
    QString Certificate;
    QString Uncertainty; // its expanded uncertainty as typed: a value in the check's unit, or N% of the span
};
tRememberedReference RememberedReference();
void RememberReference(const tRememberedReference &pReference);
// The locale numbers and dates of a language are written in: the system's own where it speaks that language (it
// keeps its country's formats), otherwise the language's main locale.
QLocale LanguageLocale(const QString &pCode);

} // namespace ProgramSettings
