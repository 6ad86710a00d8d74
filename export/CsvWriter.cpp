#include "export/CsvWriter.h"

#include "core/Exception.h"
#include "core/IndexOutOfRange.h"
#include "export/AnsiCodePage.h"
#include "export/LogValueLists.h"

#include <QSaveFile>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace
{
const tExtended &At(const QList<tExtended> &pList, qsizetype pIndex)
{
    if (pIndex < 0 || pIndex >= pList.size())
        throw eIndexOutOfRange(QStringLiteral("List index out of bounds (%1)").arg(pIndex));
    return pList[pIndex];
}
} // namespace

QString tCsvWriter::FileErrorReason(int pErrno, const QString &pFileError)
{
    // The file layer reports a short write without a reason of its own ("Unknown error"); the system's error tells
    // what happened.
    switch (pErrno) {
    case ENOSPC:
        return QStringLiteral("The disk is full.");
    case EDQUOT:
        return QStringLiteral("The disk quota is used up.");
    case EFBIG:
        return QStringLiteral("The file is too large (it exceeds the file size limit).");
    case EROFS:
        return QStringLiteral("The file system is read-only.");
    default:
        break;
    }
    if ((pFileError.isEmpty() || pFileError == QLatin1String("Unknown error")) && pErrno != 0)
        return QString::fromLocal8Bit(std::strerror(pErrno));
    return pFileError;
}

QString tCsvWriter::FormatNumber(tExtended pValue, QChar pDecimalSeparator)
{
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, pValue, std::chars_format::fixed, 5);
    if (result.ec != std::errc())
        return QStringLiteral("NAN");
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    text.replace(u'.', pDecimalSeparator);
    return text;
}

QStringList tCsvWriter::Lines(const tLogValueLists &pLists, const tCsvExportSettings &pSettings,
                              const QLocale &pLocale)
{
    const QString &s = pSettings.ColumnSeparator;
    const QChar decimal = pSettings.DecimalSeparator;
    tFormatSettings format = pSettings.FormatSettings(pLocale);
    format.ElapsedHours = pSettings.ElapsedHours && pLists.RelativeTime;
    const bool temperature = pLists.ShowsTemperature();
    const bool minMax = pLists.MinMaxLogged();

    QStringList lines;
    lines.reserve(pLists.RowCount() + 1);
    QString title = QStringLiteral("Timestamp") + s + QStringLiteral("Pressure / ") + pLists.PressureUnitName + s;
    if (temperature)
        title += QStringLiteral("Temperature / ") + pLists.TemperatureUnitName + s;
    if (minMax)
        title += QStringLiteral("Pressure Min / ") + pLists.PressureUnitName + s + QStringLiteral("Pressure Max / ") +
                 pLists.PressureUnitName + s;
    lines.append(title);

    // Relative time stamps are a time of day only; absolute ones the date, a blank and the time ("c").
    const QString timePattern = pLists.RelativeTime ? pSettings.TimeFormat : QStringLiteral("c");
    for (qsizetype i = 0; i < pLists.RowCount(); ++i) {
        QString line = FormatDateTime(timePattern, pLists.mMesswertlisteZeit[i], format);
        line += s;
        line += FormatNumber(At(pLists.mMesswertlisteDruck, i), decimal);
        line += s;
        if (temperature) {
            line += FormatNumber(At(pLists.mMesswertlisteTemperatur, i), decimal);
            line += s;
        }
        if (minMax) {
            line += FormatNumber(At(pLists.mMesswertlisteDruckMin, i), decimal);
            line += s;
            line += FormatNumber(At(pLists.mMesswertlisteDruckMax, i), decimal);
            line += s;
        }
        lines.append(line);
    }
    return lines;
}

QByteArray tCsvWriter::Bytes(const tLogValueLists &pLists, const tCsvExportSettings &pSettings,
                             const QLocale &pLocale)
{
    const QStringList lines = Lines(pLists, pSettings, pLocale);
    const int codePage = tAnsiCodePage::ForLocale(pLocale);
    QByteArray bytes;
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    bytes.reserve(size);
    for (const QString &line : lines) {
        bytes += tAnsiCodePage::Encode(line, codePage);
        bytes += "\r\n";
    }
    return bytes;
}

void tCsvWriter::WriteFile(const QString &pFileName, const QByteArray &pBytes)
{
    QSaveFile file(pFileName);
    errno = 0;
    // Unbuffered: a write the disk does not take in full fails right here. Through the buffer it would fail only
    // in commit, which then still puts the cut-off file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw eException(QStringLiteral("Cannot create file \"%1\". %2")
                             .arg(pFileName, FileErrorReason(errno, file.errorString())));
    errno = 0;
    if (file.write(pBytes) != pBytes.size()) {
        const QString error = FileErrorReason(errno, file.errorString());
        file.cancelWriting();
        throw eException(QStringLiteral("Cannot write file \"%1\". %2").arg(pFileName, error));
    }
    errno = 0;
    if (!file.commit())
        throw eException(QStringLiteral("Cannot write file \"%1\". %2")
                             .arg(pFileName, FileErrorReason(errno, file.errorString())));
}

void tCsvWriter::Export(const QString &pFileName, const tLogValueLists &pLists, const tCsvExportSettings &pSettings,
                        const QLocale &pLocale)
{
    WriteFile(pFileName, Bytes(pLists, pSettings, pLocale));
}
