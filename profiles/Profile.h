#pragma once

#include "profiles/SettingCatalogue.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// A file that is no profile this program can use, or a profile meant for another instrument. The message names the
// file (or both instruments) and what is wrong.
class eProfileError : public eException
{
public:
    using eException::eException;
};

// Where a profile was read: the instrument and the program that saved it. Never applied to an instrument.
struct tProfileOrigin
{
    QString SerialNumber;
    QString Firmware;
    QString Time;            // UTC, ISO 8601
    QString ProgramVersion;
};

// The settings of one instrument as a file keeps them, to be put onto others of its family and model. Every value is
// text as the settings catalogue reads and takes it; a value bound to a unit carries its unit ("1.5 bar"). PINs,
// the serial number, date and time are never among the settings; the sensor adjustment and the tag only when the
// user asked for them on saving.
struct tProfile
{
    static constexpr int cFormatVersion = 1;
    // A larger file is refused before it is read.
    static constexpr qint64 cMaxFileBytes = 1024 * 1024;
    // A profile that comes through a pipe must be complete within this time (a pipe nobody writes into is told
    // then, instead of holding the program and the instrument's port for ever).
    static constexpr int cReadTimeoutMs = 10000;

    int FormatVersion = cFormatVersion;
    tDevice Family = tDevice::Tesmo;
    QString Model;
    tProfileOrigin Origin;
    QMap<QString, QString> Settings;  // key → value

    QByteArray ToJson() const;
    // eProfileError for malformed JSON (line and column named), a newer format version, a family that is not known,
    // missing parts; pName names the file in the messages.
    static tProfile FromJson(const QByteArray &pJson, const QString &pName);
    // The file read with its size checked first, a pipe within cReadTimeoutMs (eProfileError; eEndRequested when a
    // signal ends the wait).
    static tProfile Load(const QString &pPath);
    // Written whole or not at all, a pipe or a device as a stream (eProfileError naming the file).
    void Save(const QString &pPath) const;
};

// What may go into a profile beyond its usual settings.
enum tProfileInclude
{
    IncludeNothing = 0,
    IncludeAdjustment = 1,
    IncludeTag = 2,
};

// Whether a profile saved with pInclude holds the setting.
bool ProfileHolds(const tSetting &pSetting, int pInclude);

// One setting of a profile against one instrument: checked, compared and, when ticked, written.
struct tProfileItem
{
    enum class tState
    {
        Unchanged,    // the instrument holds the profile's value
        Differs,      // checked, to be written when ticked
        Written,      // written and read back
        Refused,      // the instrument refused it, or holds something else afterwards
        Unreadable,   // could not be read (before writing, or back after it)
        NotOffered,   // this model or firmware has no such setting
        Locked,       // a write protection the instrument has on covers it
        Invalid,      // the value is outside what the instrument takes (a unit it does not offer)
        Unknown,      // no setting of that key
        LeftOut,      // the user ticked it off
        NotSent,      // the instrument stopped answering before it came
    };

    QString Key;
    const tSetting *Setting = nullptr;  // nullptr for an unknown key
    QString Profile;                    // the profile's value, in the catalogue's spelling where it could be read
    QString Instrument;                 // what the instrument holds (after writing: what it read back)
    QString Message;                    // what went wrong, in the words of the check or the instrument
    tState State = tState::Differs;

    // Whether the profile's value holds on the instrument (or will once it is written: Differs).
    bool Holds() const { return State == tState::Unchanged || State == tState::Written; }
    // Whether it is to be written when the user keeps it ticked.
    bool Writable() const { return State == tState::Differs; }
    // The state as a word for files and the command line: "written", "not-offered" …
    static QString StateWord(tState pState);
};

// Refuses (eProfileError naming both) a profile of another family or model than pTarget's, and one of a newer
// format.
void CheckProfileFits(const tProfile &pProfile, const tSettingTarget &pTarget);

// Every setting of the profile against the catalogue and what pTarget offers, in the catalogue's (the writing's)
// order, unknown keys last: Differs for what can be written (the instrument's value is not read yet), every other
// state with its reason. Reads and sends nothing.
QList<tProfileItem> CheckProfile(const tProfile &pProfile, const tSettingTarget &pTarget);
