#pragma once

#include <QString>

// The maker's address and web site as the info dialog shows them.
namespace MakerInfo {

inline const QString Company = QStringLiteral("VELK Messtechnik GmbH");
inline const QString Street = QStringLiteral("Am Messpunkt 3");
inline const QString City = QStringLiteral("79108 Freiburg im Breisgau");
inline const QString WebAddress = QStringLiteral("https://www.velk.example/");
inline const QString WebText = QStringLiteral("www.velk.example");

}  // namespace MakerInfo
