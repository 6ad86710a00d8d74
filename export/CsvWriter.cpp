#include "export/CsvWriter.h"

#include "core/Exception.h"
#include "core/IndexOutOfRange.h"
#include "export/AnsiCodePage.h"
#include "export/FixedFive.h"
#include "export/LogValueLists.h"

#include <QSaveFile>

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
// The file's temporary copy, renamed into place by Commit; the one place that tells what went wrong with it.
class tCsvFile
{
public:
    explicit tCsvFile(const QString &pFileName) : mFileName(pFileName), mFile(pFileName)
    {
        if (!mFile.open(QIODevice::WriteOnly))
            Fail(QStringLiteral("Cannot create file \"%1\". %2"), mFile.errorString());
    }

    void Write(const char *pData, qsizetype pSize)
    {
        if (mFile.write(pData, pSize) != pSize)
            Fail(QStringLiteral("Cannot write file \"%1\". %2"), mFile.errorString());
    }

    void Commit()
    {
        if (!mFile.commit())
            Fail(QStringLiteral("Cannot write file \"%1\". %2"), mFile.errorString());
    }

private:
    [[noreturn]] void Fail(const QString &pMessage, const QString &pReason)
    {
        // Nothing of the temporary file stays behind; an existing file keeps its contents.
        mFile.cancelWriting();
        throw eException(pMessage.arg(mFileName, pReason));
    }

    QString mFileName;
    QSaveFile mFile;
};

// Writes the pieces of the file on a thread of its own, so that formatting the next piece and the system's work
// of writing the last one run side by side. Two pieces are in hand at most: the one being formatted and the one
// being written.
class tPieceWriter
{
public:
    explicit tPieceWriter(tCsvFile &pFile) : mFile(pFile), mThread([this] { Run(); }) {}
    ~tPieceWriter()
    {
        {
            std::lock_guard lock(mMutex);
            mStop = true;
        }
        mChanged.notify_all();
        mThread.join();
    }

    // Takes pPiece (exchanged for the buffer of the piece written before, once that is written). A failure to
    // write an earlier piece is raised here.
    void Take(std::vector<char> &pPiece, qsizetype pUsed)
    {
        std::unique_lock lock(mMutex);
        mChanged.wait(lock, [this] { return !mBusy; });
        if (mFailure)
            std::rethrow_exception(mFailure);
        mPiece.swap(pPiece);
        mUsed = pUsed;
        mBusy = true;
        lock.unlock();
        mChanged.notify_all();
    }

    // Waits until every piece is written; raises a failure to write one.
    void Finish()
    {
        std::unique_lock lock(mMutex);
        mChanged.wait(lock, [this] { return !mBusy; });
        if (mFailure)
            std::rethrow_exception(mFailure);
    }

private:
    void Run()
    {
        std::unique_lock lock(mMutex);
        for (;;) {
            mChanged.wait(lock, [this] { return mBusy || mStop; });
            if (!mBusy)
                return;
            lock.unlock();
            std::exception_ptr failure;
            try {
                if (!mFailure)
                    mFile.Write(mPiece.data(), mUsed);
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            if (failure)
                mFailure = failure;
            mBusy = false;
            mChanged.notify_all();
        }
    }

    tCsvFile &mFile;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<char> mPiece;
    qsizetype mUsed = 0;
    bool mBusy = false;
    bool mStop = false;
    std::exception_ptr mFailure;
    std::thread mThread; // last: starts when the rest is ready
};

bool IsAscii(QStringView pText)
{
    return std::all_of(pText.begin(), pText.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// What every line of one export shares: the columns, the separators, the time pattern read once.
class tRowFormat
{
public:
    tRowFormat(const tLogValueLists &pLists, const tCsvExportSettings &pSettings, const QLocale &pLocale)
        : mLists(pLists), mSeparator(pSettings.ColumnSeparator), mDecimal(pSettings.DecimalSeparator),
          mTemperature(pLists.ShowsTemperature()), mMinMax(pLists.MinMaxLogged()),
          // Relative time stamps are a time of day only; absolute ones the date, a blank and the time ("c").
          mTime(pLists.RelativeTime ? pSettings.TimeFormat : QStringLiteral("c"), pSettings.FormatSettings(pLocale)),
          mCodePage(tAnsiCodePage::ForLocale(pLocale))
    {
        tCsvWriter::CheckLists(pLists);
    }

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

    // Line pRow as text, time stamp pTime.
    QString Line(qsizetype pRow, tDateTime pTime) const
    {
        const QString &s = mSeparator;
        QString line = mTime.Format(pTime);
        line += s;
        line += tCsvWriter::FormatNumber(mLists.mMesswertlisteDruck[pRow], mDecimal);
        line += s;
        if (mTemperature) {
            line += tCsvWriter::FormatNumber(mLists.mMesswertlisteTemperatur[pRow], mDecimal);
            line += s;
        }
        if (mMinMax) {
            line += tCsvWriter::FormatNumber(mLists.mMesswertlisteDruckMin[pRow], mDecimal);
            line += s;
            line += tCsvWriter::FormatNumber(mLists.mMesswertlisteDruckMax[pRow], mDecimal);
            line += s;
        }
        return line;
    }

    QByteArray Encode(const QString &pLine) const { return tAnsiCodePage::Encode(pLine, mCodePage) + "\r\n"; }

    // The file in pieces into pTake, which may exchange the piece for another buffer (of any size).
    using tTakePiece = std::function<void(std::vector<char> &pPiece, qsizetype pUsed)>;
    void Write(const tTakePiece &pTake, const tCsvWriter::tProgress &pProgress)
    {
        std::vector<char> piece(std::size_t(tCsvWriter::cPieceSize) + 1024);
        qsizetype used = 0;
        const auto flush = [&]() {
            if (used > 0)
                pTake(piece, used);
            used = 0;
        };
        // Room for pSize more bytes: the piece is handed on first when they do not fit.
        const auto room = [&](qsizetype pSize) {
            if (used + pSize > qsizetype(piece.size())) {
                flush();
                // The buffer handed back may be another (at first an empty one).
                piece.resize(std::max({piece.size(), std::size_t(pSize), std::size_t(tCsvWriter::cPieceSize) + 1024}));
            }
            return piece.data() + used;
        };
        const auto put = [&](const QByteArray &pBytes) {
            std::copy_n(pBytes.constData(), pBytes.size(), room(pBytes.size()));
            used += pBytes.size();
        };
        put(Encode(Title()));

        // Lines of nothing but ASCII are the same bytes in every code page, and a number with a decimal separator
        // from ASCII is ASCII: such lines are written straight from the formatted pieces. Any other line goes the
        // way of Lines (text, then the code page).
        const bool asciiFields = IsAscii(mSeparator) && mDecimal.unicode() < 0x80;
        const QByteArray separator = mSeparator.toLatin1();
        const char decimal = char(mDecimal.unicode());
        const int numbers = 1 + (mTemperature ? 1 : 0) + (mMinMax ? 2 : 0);
        const tLogValueColumn *columns[4] = {&mLists.mMesswertlisteDruck, &mLists.mMesswertlisteTemperatur,
                                             &mLists.mMesswertlisteDruckMin, &mLists.mMesswertlisteDruckMax};
        if (!mTemperature)
            columns[1] = columns[2], columns[2] = columns[3];

        const qsizetype rows = mLists.RowCount();
        constexpr qsizetype cBlock = 4096;
        constexpr qsizetype cTimeRoom = 256; // a longer time stamp goes the way of Lines
        tDateTime times[cBlock];
        for (qsizetype first = 0; first < rows; first += cBlock) {
            const qsizetype count = std::min(cBlock, rows - first);
            mLists.mMesswertlisteZeit.Read(first, count, times);
            for (qsizetype k = 0; k < count; ++k) {
                const qsizetype row = first + k;
                char *const line = room(cTimeRoom + numbers * (qsizetype(FixedFive::cMaxLength) + separator.size()) +
                                        separator.size() + 2);
                char *out = asciiFields ? mTime.WriteAscii(line, line + cTimeRoom, times[k]) : nullptr;
                if (!out) {
                    put(Encode(Line(row, times[k])));
                    continue;
                }
                out = std::copy_n(separator.constData(), separator.size(), out);
                for (int n = 0; n < numbers; ++n) {
                    out = FixedFive::Write(out, (*columns[n])[row], decimal);
                    out = std::copy_n(separator.constData(), separator.size(), out);
                }
                *out++ = '\r';
                *out++ = '\n';
                used = out - piece.data();
            }
            if (pProgress)
                pProgress(first + count, rows);
        }
        flush();
    }

private:
    const tLogValueLists &mLists;
    const QString mSeparator;
    const QChar mDecimal;
    const bool mTemperature;
    const bool mMinMax;
    const tDateTimeFormatter mTime;
    const int mCodePage;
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
        throw eIndexOutOfRange(QStringLiteral("List index out of bounds (%1)").arg(complete));
}

QStringList tCsvWriter::Lines(const tLogValueLists &pLists, const tCsvExportSettings &pSettings,
                              const QLocale &pLocale)
{
    const tRowFormat format(pLists, pSettings, pLocale);
    QStringList lines;
    lines.reserve(pLists.RowCount() + 1);
    lines.append(format.Title());
    for (qsizetype i = 0; i < pLists.RowCount(); ++i)
        lines.append(format.Line(i, pLists.mMesswertlisteZeit[i]));
    return lines;
}

void tCsvWriter::Write(const tLogValueLists &pLists, const tCsvExportSettings &pSettings, const QLocale &pLocale,
                       const tSink &pSink, const tProgress &pProgress)
{
    tRowFormat format(pLists, pSettings, pLocale);
    format.Write([&](std::vector<char> &pPiece, qsizetype pUsed) { pSink(pPiece.data(), pUsed); }, pProgress);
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
    tCsvFile file(pFileName);
    file.Write(pBytes.constData(), pBytes.size());
    file.Commit();
}

void tCsvWriter::Export(const QString &pFileName, const tLogValueLists &pLists, const tCsvExportSettings &pSettings,
                        const QLocale &pLocale, const tProgress &pProgress)
{
    // The lists are checked before the file is created: a list too short leaves no trace on the disk.
    tRowFormat format(pLists, pSettings, pLocale);
    tCsvFile file(pFileName);
    {
        tPieceWriter writer(file);
        format.Write([&](std::vector<char> &pPiece, qsizetype pUsed) { writer.Take(pPiece, pUsed); }, pProgress);
        writer.Finish();
    }
    file.Commit();
}
