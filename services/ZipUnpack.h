#pragma once

#include <QString>

// Unpacks every entry of the ZIP archive pArchive into pFolder (created if missing), replacing files of the same
// name. The archive is checked as a whole before anything is written: an entry whose path would leave the folder
// (absolute, a drive, "..") or that is a symbolic link makes the whole unpacking fail, as do more than
// cMaxZipEntries entries or more than cMaxZipBytes unpacked, so a hostile or broken archive writes nowhere else
// and cannot fill the disk. Each file is written beside its final name and renamed, so no half file remains.
// false with pError set on any failure; what was unpacked before a failure while writing stays.
bool UnpackZip(const QString &pArchive, const QString &pFolder, QString *pError = nullptr);

constexpr long long cMaxZipEntries = 100000;
constexpr long long cMaxZipBytes = 4LL << 30;
