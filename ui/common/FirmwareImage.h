#pragma once

#include <QString>

// The firmware images the program carries as resources, looked up by family code name: the last resource whose
// file name contains "FW_" followed by the code name ("TESMO", "VORLA"; letter case aside) is the image. Its
// version is the end of its name: FW_TESMO_02_04_002 is 02.04.002.
namespace tFirmwareImage {

// The resource of pCodeName's image below the search folder; empty when there is none.
QString Find(const QString &pCodeName);
// The version of an image from its name (the last 9 characters, "_" read as "."); empty for an empty name.
QString VersionOf(const QString &pResource);

// The folder searched (":/" and below by default); tests put a folder of their own images there. An empty text
// restores the default.
void SetSearchFolder(const QString &pFolder);

} // namespace tFirmwareImage
