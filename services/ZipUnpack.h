#pragma once

#include <QString>

#include <functional>

// Progress of an unpacking: bytes written so far of the total the archive declares.
using tUnpackProgress = std::function<void(long long pDone, long long pTotal)>;

// Unpacks every entry of the ZIP archive pArchive into pFolder (created if missing), replacing files of the same
// name. The archive is checked as a whole before anything is written: an entry whose path would leave the folder
// (absolute, a drive, "..") or that is a symbolic link makes the whole unpacking fail, as do more than
// cMaxZipEntries entries, more than cMaxZipBytes declared in all, or less free space in pFolder than the archive
// declares (plus cZipSpaceReserve), so a hostile or broken archive writes nowhere else and cannot fill the disk.
// While writing, an entry that inflates to more than it declares stops the unpacking at once. Each file is written
// beside its final name and renamed, so no half file remains. false with pError set on any failure; what was
// unpacked before a failure while writing stays. Runs on any thread; pProgress is called on the same thread.
bool UnpackZip(const QString &pArchive, const QString &pFolder, QString *pError = nullptr,
               const tUnpackProgress &pProgress = {});

// A setup archive holds the program, its libraries and resources: a few hundred files and some hundred megabytes.
// The limits leave ample room for that and none for an archive built to fill the disk.
constexpr long long cMaxZipEntries = 10000;
constexpr long long cMaxZipBytes = 1LL << 30;
// Free space that is left on the disk after unpacking.
constexpr long long cZipSpaceReserve = 64LL << 20;
