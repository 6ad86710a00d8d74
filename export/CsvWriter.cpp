#include "export/CsvWriter.h"

#include "core/Exception.h"
#include "core/OutputFile.h"
#include "core/IndexOutOfRange.h"
#include "core/IsoTimeStamp.h"
#include "export/AnsiCodePage.h"
#include "export/FixedFive.h"
#include "export/LogValueLists.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
// The time pattern's settings; a relative time stamp may count its hours on past a day.
tFormatSettings FormatSettingsFor(const tLogValueLists &pLists, const tCsvExportSettings &pSettings,
                                  const QLocale &pLocale)
{
    tFormatSettings format = pSettings.FormatSettings(pLocale);
    format.ElapsedHours = pSettings.ElapsedHours && pLists.RelativeTime;
    return format;
}

bool IsAscii(QStringView pText)
{
    return std::all_of(pText.begin(), pText.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// How one thread writes the time stamps: the time pattern (a formatter remembers the date of its last value), or
// ISO 8601 (which remembers the offset of its last hour).
struct tTimeWriter
{
    tDateTimeFormatter Pattern;
    tIsoTimeStamp Iso;
};

// What every line of one export shares: the columns, the separators, the time pattern.
class tRowFormat
{
public:
    tRowFormat(const tLogValueLists &pLists, const tCsvExportSettings &pSettings, const QLocale &pLocale)
        : mLists(pLists), mSeparator(pSettings.ColumnSeparator), mDecimal(pSettings.DecimalSeparator),
          mTemperature(pLists.ShowsTemperature()), mMinMax(pLists.MinMaxLogged()),
          // Relative time stamps are a time of day only; absolute ones the date, a blank and the time ("c").
          mTimePattern(pLists.RelativeTime ? pSettings.TimeFormat : QStringLiteral("c")),
          mFormatSettings(FormatSettingsFor(pLists, pSettings, pLocale)), mCodePage(tAnsiCodePage::ForLocale(pLocale)),
          // Lines of nothing but ASCII are the same bytes in every code page, and a number with a decimal
          // separator from ASCII is ASCII: such lines are written straight from the formatted fields.
          mAsciiFields(IsAscii(mSeparator) && mDecimal.unicode() < 0x80), mSeparatorBytes(mSeparator.toLatin1()),
          mNumbers(1 + (mTemperature ? 1 : 0) + (mMinMax ? 2 : 0)), mEmptyErrors(pSettings.EmptyErrorReadings),
          mUtf8(pSettings.Utf8Bom), mIso(pSettings.IsoTimes && pLists.HasDates())
    {
        tCsvWriter::CheckLists(pLists);
        mColumns[0] = &mLists.mMesswertlisteDruck;
        mColumns[1] = mTemperature ? &mLists.mMesswertlisteTemperatur : &mLists.mMesswertlisteDruckMin;
        mColumns[2] = mTemperature ? &mLists.mMesswertlisteDruckMin : &mLists.mMesswertlisteDruckMax;
        mColumns[3] = &mLists.mMesswertlisteDruckMax;
    }

    // The time stamps' writer for one thread.
    tTimeWriter TimeFormatter() const { return {tDateTimeFormatter(mTimePattern, mFormatSettings), {}}; }

    QString Title() const
    {
        const QString &s = mSeparator;
        QString title =
            QStringLiteral("Timestamp") + s + QStringLiteral("Pressure / ") + mLists.PressureUnitName + s;
        if (mTemperature)
            title += QStringLiteral("Temperature / ") + mLists.TemperatureUnitName + s;
        if (mMinMax)
            title += QStringLiteral("Pressure Min / ") + mLists.PressureUnitName + s + QStringLiteral("Pressure Max / ") +
                     mLists.PressureUnitName + s;
        return title;
    }

    // Whether value pRow of pColumn is written as an empty field.
    bool Empty(const tLogValueColumn &pColumn, qsizetype pRow) const { return mEmptyErrors && pColumn.IsError(pRow); }

    // Line pRow as text, time stamp pTime.
    QString Line(const tTimeWriter &pTime, qsizetype pRow, tDateTime pTimeStamp) const
    {
        const QString &s = mSeparator;
        QString line = mIso ? pTime.Iso.Text(mLists.DateTimeOf(pTimeStamp)) : pTime.Pattern.Format(pTimeStamp);
        line += s;
        for (int n = 0; n < mNumbers; ++n) {
            if (!Empty(*mColumns[n], pRow))
                line += tCsvWriter::FormatNumber((*mColumns[n])[pRow], mDecimal);
            line += s;
        }
        return line;
    }

    QByteArray Encode(const QString &pLine) const
    {
        return (mUtf8 ? pLine.toUtf8() : tAnsiCodePage::Encode(pLine, mCodePage)) + "\r\n";
    }

    // Rows pFirst to pFirst + pCount - 1 as the file's bytes into pOut (emptied first).
    void FormatRows(const tTimeWriter &pTime, qsizetype pFirst, qsizetype pCount, std::vector<char> &pOut) const
    {
        constexpr qsizetype cTimeRoom = 256; // a longer time stamp goes the way of Lines
        const qsizetype separator = mSeparatorBytes.size();
        const qsizetype lineRoom = cTimeRoom + mNumbers * (qsizetype(FixedFive::cMaxLength) + separator) + separator + 2;
        qsizetype used = 0;
        const auto room = [&](qsizetype pSize) {
            if (used + pSize > qsizetype(pOut.size()))
                pOut.resize(std::max({pOut.size() * 2, std::size_t(used + pSize), std::size_t(pCount) * 48}));
            return pOut.data() + used;
        };
        // Mostly one character: not worth a call to copy it.
        const char *const separatorData = mSeparatorBytes.constData();
        const auto putSeparator = [&](char *pAt) {
            if (separator == 1) {
                *pAt = *separatorData;
                return pAt + 1;
            }
            return std::copy_n(separatorData, separator, pAt);
        };
        const char decimal = char(mDecimal.unicode());
        bool asStored[4] = {};
        bool errors[4] = {};
        for (int n = 0; n < mNumbers; ++n) {
            asStored[n] = mColumns[n]->ReadsAsStored();
            errors[n] = mEmptyErrors && mColumns[n]->HasErrors();
        }
        constexpr qsizetype cTimes = 1024;
        tDateTime times[cTimes];
        for (qsizetype first = pFirst; first < pFirst + pCount; first += cTimes) {
            const qsizetype count = std::min(cTimes, pFirst + pCount - first);
            mLists.mMesswertlisteZeit.Read(first, count, times);
            for (qsizetype k = 0; k < count; ++k) {
                const qsizetype row = first + k;
                char *const line = room(lineRoom);
                char *out = !mAsciiFields ? nullptr
                            : mIso        ? pTime.Iso.Write(line, mLists.DateTimeOf(times[k]))
                                          : pTime.Pattern.WriteAscii(line, line + cTimeRoom, times[k]);
                if (!out) {
                    // Any other line goes the way of Lines: text, then the code page.
                    const QByteArray bytes = Encode(Line(pTime, row, times[k]));
                    std::copy_n(bytes.constData(), bytes.size(), room(bytes.size()));
                    used += bytes.size();
                    continue;
                }
                out = putSeparator(out);
                for (int n = 0; n < mNumbers; ++n) {
                    const tLogValueColumn &column = *mColumns[n];
                    // A value that needs no conversion is written from its stored single.
                    if (!errors[n] || !column.IsError(row))
                        out = asStored[n] ? FixedFive::Write(out, column.StoredAt(row), decimal)
                                          : FixedFive::Write(out, column[row], decimal);
                    out = putSeparator(out);
                }
                *out++ = '\r';
                *out++ = '\n';
                used = out - pOut.data();
            }
        }
        pOut.resize(std::size_t(used)); // the capacity stays for the next block
    }

    // The file into pSink: the title, then the rows in blocks. A large file is formatted on the processor's
    // cores at once, block by block, and handed to pSink in order; a few blocks are in hand at most.
    void Write(const tCsvWriter::tSink &pSink, const tCsvWriter::tProgress &pProgress) const
    {
        // The mark tells a reader the file's encoding before anything else.
        const QByteArray title = (mUtf8 ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + Encode(Title());
        pSink(title.constData(), title.size());
        const qsizetype rows = mLists.RowCount();
        constexpr qsizetype cBlockRows = tCsvWriter::cBlockRows;
        const qsizetype blocks = (rows + cBlockRows - 1) / cBlockRows;
        const int threads = int(std::clamp<qsizetype>(std::thread::hardware_concurrency(), 1, 4));
        if (blocks < 4 || threads < 2) {
            const tTimeWriter time = TimeFormatter();
            std::vector<char> block;
            for (qsizetype b = 0; b < blocks; ++b) {
                const qsizetype first = b * cBlockRows, count = std::min(cBlockRows, rows - first);
                FormatRows(time, first, count, block);
                pSink(block.data(), qsizetype(block.size()));
                if (pProgress)
                    pProgress(first + count, rows);
            }
            return;
        }

        // Slot b % slotCount holds block b once formatted; it is free again when pSink has taken it.
        struct tSlot
        {
            std::vector<char> Bytes;
            qsizetype Block = -1; // the block it holds, -1 while free
        };
        const qsizetype slotCount = 2 * threads;
        std::vector<tSlot> slot(static_cast<std::size_t>(slotCount));
        std::mutex mutex;
        std::condition_variable changed;
        qsizetype next = 0;     // the next block to format
        qsizetype taken = 0;    // blocks pSink has taken
        bool stop = false;      // pSink failed: the formatters end
        std::exception_ptr failure;
        const auto format = [&] {
            const tTimeWriter time = TimeFormatter();
            std::vector<char> bytes;
            for (;;) {
                qsizetype b = 0;
                {
                    std::unique_lock lock(mutex);
                    // A block is begun only when its slot will be free by the time it is done.
                    changed.wait(lock, [&] { return stop || next >= blocks || next < taken + slotCount; });
                    if (stop || next >= blocks)
                        return;
                    b = next++;
                }
                try {
                    const qsizetype first = b * cBlockRows;
                    FormatRows(time, first, std::min(cBlockRows, rows - first), bytes);
                } catch (...) {
                    std::lock_guard lock(mutex);
                    if (!failure)
                        failure = std::current_exception();
                    stop = true;
                    changed.notify_all();
                    return;
                }
                std::lock_guard lock(mutex);
                tSlot &target = slot[std::size_t(b % slotCount)];
                target.Bytes.swap(bytes);
                target.Block = b;
                changed.notify_all();
            }
        };
        std::vector<std::thread> formatters;
        for (int t = 0; t < threads; ++t)
            formatters.emplace_back(format);
        // The formatters end before anything they use goes out of scope, whatever happens here.
        struct tJoin
        {
            std::vector<std::thread> &Threads;
            std::mutex &Mutex;
            std::condition_variable &Changed;
            bool &Stop;
            ~tJoin()
            {
                {
                    std::lock_guard lock(Mutex);
                    Stop = true;
                }
                Changed.notify_all();
                for (std::thread &thread : Threads)
                    thread.join();
            }
        } join{formatters, mutex, changed, stop};

        std::vector<char> bytes;
        for (qsizetype b = 0; b < blocks; ++b) {
            {
                std::unique_lock lock(mutex);
                tSlot &source = slot[std::size_t(b % slotCount)];
                changed.wait(lock, [&] { return source.Block == b || failure; });
                if (failure)
                    std::rethrow_exception(failure);
                source.Bytes.swap(bytes);
                source.Block = -1;
            }
            pSink(bytes.data(), qsizetype(bytes.size()));
            {
                std::lock_guard lock(mutex);
                taken = b + 1;
            }
            changed.notify_all();
            if (pProgress)
                pProgress(std::min(rows, (b + 1) * cBlockRows), rows);
        }
    }

private:
    const tLogValueLists &mLists;
    const QString mSeparator;
    const QChar mDecimal;
    const bool mTemperature;
    const bool mMinMax;
    const QString mTimePattern;
    const tFormatSettings mFormatSettings;
    const int mCodePage;
    const bool mAsciiFields;
    const QByteArray mSeparatorBytes;
    const int mNumbers;
    const bool mEmptyErrors;
    const bool mUtf8;
    const bool mIso;
    const tLogValueColumn *mColumns[4] = {};
};
} // namespace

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

void tCsvWriter::CheckLists(const tLogValueLists &pLists)
{
    // Every column the rows read must have a value for each row; the first row that lacks one is the index the
    // message names, as a row by row export would have stopped there.
    qsizetype complete = pLists.mMesswertlisteDruck.size();
    if (pLists.ShowsTemperature())
        complete = std::min(complete, pLists.mMesswertlisteTemperatur.size());
    if (pLists.MinMaxLogged())
        complete = std::min({complete, pLists.mMesswertlisteDruckMin.size(), pLists.mMesswertlisteDruckMax.size()});
    if (complete < pLists.RowCount())
        throw eIndexOutOfRange(pLists.FirstDamagedValue != 0
                                   ? pLists.DamagedRecordText()
                                   : QStringLiteral("List index out of bounds (%1)").arg(complete));
}

QStringList tCsvWriter::Lines(const tLogValueLists &pLists, const tCsvExportSettings &pSettings,
                              const QLocale &pLocale)
{
    const tRowFormat format(pLists, pSettings, pLocale);
    const tTimeWriter time = format.TimeFormatter();
    QStringList lines;
    lines.reserve(pLists.RowCount() + 1);
    lines.append(format.Title());
    for (qsizetype i = 0; i < pLists.RowCount(); ++i)
        lines.append(format.Line(time, i, pLists.mMesswertlisteZeit[i]));
    return lines;
}

void tCsvWriter::Write(const tLogValueLists &pLists, const tCsvExportSettings &pSettings, const QLocale &pLocale,
                       const tSink &pSink, const tProgress &pProgress)
{
    const tRowFormat format(pLists, pSettings, pLocale);
    format.Write(pSink, pProgress);
}

QByteArray tCsvWriter::Bytes(const tLogValueLists &pLists, const tCsvExportSettings &pSettings,
                             const QLocale &pLocale)
{
    QByteArray bytes;
    Write(pLists, pSettings, pLocale, [&](const char *pData, qsizetype pSize) { bytes.append(pData, pSize); });
    return bytes;
}

void tCsvWriter::WriteFile(const QString &pFileName, const QByteArray &pBytes)
{
    tOutputFile::WriteWhole(pFileName, pBytes);
}

QByteArray tCsvWriter::Export(const QString &pFileName, const tLogValueLists &pLists,
                              const tCsvExportSettings &pSettings, const QLocale &pLocale, const tProgress &pProgress)
{
    // The lists are checked before the file is created: a list too short leaves no trace on the disk.
    const tRowFormat format(pLists, pSettings, pLocale);
    tOutputFile file(pFileName);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    format.Write(
        [&](const char *pData, qsizetype pSize) {
            file.Write(pData, pSize);
            digest.addData(QByteArrayView(pData, pSize));
        },
        pProgress);
    file.Commit();
    return digest.result().toHex();
}
