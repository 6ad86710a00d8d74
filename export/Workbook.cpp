#include "export/Workbook.h"

#include "core/Exception.h"
#include "core/OutputFile.h"
#include "export/ScratchFile.h"

#include <QCoreApplication>
#include <QFile>

#include <xlsxwriter.h>
#include <minizip/unzip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <locale.h>

#include <unistd.h>

namespace {

// What the file's name and the library's or the system's reason say of a workbook that cannot be written.
QString CannotWrite(const QString &pFileName, const QString &pReason)
{
    return QCoreApplication::translate("tWorkbook", "Die Arbeitsmappe \"%1\" kann nicht geschrieben werden. %2")
        .arg(pFileName, pReason);
}

// A system error that says why, where the library's own error would only say where.
bool Telling(int pErrno)
{
    return pErrno == ENOSPC || pErrno == EDQUOT || pErrno == EFBIG || pErrno == EROFS || pErrno == EIO ||
           pErrno == EMFILE || pErrno == EACCES;
}

QString LibraryReason(lxw_error pError, int pErrno)
{
    if (Telling(pErrno))
        return tOutputFile::Reason(pErrno);
    return QString::fromUtf8(lxw_strerror(pError));
}

// A sheet's name as a spreadsheet takes it.
QString ValidSheetName(QString pName)
{
    for (QChar &c : pName)
        if (QStringLiteral("[]:*?/\\").contains(c) || c.unicode() < 0x20)
            c = u'_';
    pName = pName.trimmed();
    while (pName.startsWith(u'\''))
        pName.remove(0, 1);
    pName = pName.left(31);
    while (pName.endsWith(u'\''))
        pName.chop(1);
    return pName.isEmpty() ? QStringLiteral("Sheet") : pName;
}

// The text of the root element a part of the workbook ends with ("</worksheet>"): the first element after the
// declaration.
QByteArray ClosingTag(const QByteArray &pHead)
{
    qsizetype at = 0;
    while ((at = pHead.indexOf('<', at)) >= 0) {
        if (at + 1 < pHead.size() && pHead[at + 1] != '?' && pHead[at + 1] != '!') {
            qsizetype end = at + 1;
            while (end < pHead.size() && pHead[end] != ' ' && pHead[end] != '>' && pHead[end] != '/' &&
                   pHead[end] != '\r' && pHead[end] != '\n')
                ++end;
            return "</" + pHead.mid(at + 1, end - at - 1) + '>';
        }
        ++at;
    }
    return {};
}



} // namespace

// The library writes numbers with the C library's printf, which takes the decimal separator of the locale: in a
// German session "1,5", which no spreadsheet reads as a number. Every call into the library runs with the C
// locale's numbers on the calling thread alone (the rest of the program, and other threads, keep theirs).
// Nested, only the outermost switches: a batch of cells (tWorkbook::tBatch) switches once for all of them.
class tWorkbookCNumbers
{
public:
    tWorkbookCNumbers() : mPrevious(sDepth++ == 0 ? ::uselocale(CLocale()) : locale_t(nullptr)) {}
    ~tWorkbookCNumbers()
    {
        if (--sDepth == 0)
            ::uselocale(mPrevious);
    }
    tWorkbookCNumbers(const tWorkbookCNumbers &) = delete;
    tWorkbookCNumbers &operator=(const tWorkbookCNumbers &) = delete;

private:
    static locale_t CLocale()
    {
        static const locale_t c = ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        return c;
    }
    static thread_local int sDepth;
    locale_t mPrevious;
};
thread_local int tWorkbookCNumbers::sDepth = 0;


tWorkbook::tBatch::tBatch() : mNumbers(std::make_unique<tWorkbookCNumbers>()) {}

tWorkbook::tBatch::~tBatch() = default;

tWorkbook::tWorkbook(const QString &pFileName) : mFileName(pFileName)
{
    const tWorkbookCNumbers numbers;
    mFile = std::make_unique<tOutputFile>(pFileName);
    mPath = mFile->LibraryPath();
    try {
        if (mPath.isEmpty()) {
            // The library seeks in what it writes: a pipe or a device gets the workbook once it is complete.
            mScratch = ScratchFile::Open();
            mPath = "/proc/self/fd/" + QByteArray::number(mScratch);
        }
        // The rows wait in the user's own folder, never in one others share.
        mTemporaryFolder = QFile::encodeName(ScratchFile::Folder());
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = mTemporaryFolder.data();
        options.use_zip64 = LXW_FALSE;
        mBook = workbook_new_opt(mPath.constData(), &options);
        if (!mBook)
            Fail(tOutputFile::Reason(ENOMEM));
        const struct
        {
            tStyle Style;
            const char *Format;
            bool Bold;
        } styles[] = {
            {tStyle::Text, nullptr, false},
            {tStyle::Title, nullptr, true},
            {tStyle::Number, "0.00000", false},
            {tStyle::Integer, "0", false},
            {tStyle::DateTime, "yyyy-mm-dd hh:mm:ss", false},
            {tStyle::DateTimeMs, "yyyy-mm-dd hh:mm:ss.000", false},
            {tStyle::Elapsed, "[h]:mm:ss", false},
            {tStyle::ElapsedMs, "[h]:mm:ss.000", false},
            {tStyle::Date, "yyyy-mm-dd", false},
        };
        for (const auto &style : styles) {
            Q_ASSERT(int(style.Style) == int(mFormats.size()));
            lxw_format *format = workbook_add_format(mBook);
            if (!format)
                Fail(tOutputFile::Reason(ENOMEM));
            if (style.Format)
                format_set_num_format(format, style.Format);
            if (style.Bold)
                format_set_bold(format);
            mFormats.push_back(format);
        }
    } catch (...) {
        Discard();
        throw;
    }
}

tWorkbook::~tWorkbook() { Discard(); }

void tWorkbook::Discard() noexcept
{
    const tWorkbookCNumbers numbers;
    if (mBook) {
        // Given up: nothing is put together. The rows' files go with their handles.
        for (lxw_worksheet *sheet : mSheets) {
            if (sheet->optimize_tmpfile)
                std::fclose(sheet->optimize_tmpfile);
            sheet->optimize_tmpfile = nullptr;
        }
        lxw_workbook_free(mBook);
        mBook = nullptr;
    }
    mSheets.clear();
    if (mScratch >= 0) {
        ::close(mScratch);
        mScratch = -1;
    }
    mFile.reset();
}

void tWorkbook::Fail(const QString &pReason, int pErrno)
{
    Discard();
    throw eException(CannotWrite(mFileName, pErrno != 0 ? tOutputFile::Reason(pErrno) : pReason));
}

int tWorkbook::AddSheet(const QString &pName)
{
    const tWorkbookCNumbers numbers;
    if (!mBook)
        Fail(QCoreApplication::translate("tWorkbook", "Sie ist schon abgeschlossen."));
    const QString base = ValidSheetName(pName);
    QString name = base;
    for (int n = 2; mNames.contains(name, Qt::CaseInsensitive); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        name = base.left(31 - suffix.size()) + suffix;
    }
    errno = 0;
    lxw_worksheet *sheet = workbook_add_worksheet(mBook, name.toUtf8().constData());
    if (!sheet) {
        const int error = errno;
        // The rows' file of the sheet could not be made (a full disk, a folder that takes no file).
        Fail(QCoreApplication::translate("tWorkbook", "Das Blatt \"%1\" kann nicht angelegt werden.").arg(name),
             Telling(error) ? error : 0);
    }
    mSheets.push_back(sheet);
    mNames << name;
    return int(mSheets.size()) - 1;
}

QString tWorkbook::SheetName(int pSheet) const
{
    return mNames.value(pSheet);
}

lxw_format *tWorkbook::Format(tStyle pStyle) const
{
    return pStyle == tStyle::Text ? nullptr : mFormats[std::size_t(pStyle)];
}

lxw_worksheet *tWorkbook::Sheet(int pSheet) const
{
    Q_ASSERT(mBook && pSheet >= 0 && pSheet < int(mSheets.size()));
    return mSheets[std::size_t(pSheet)];
}

void tWorkbook::Number(int pSheet, qint64 pRow, int pColumn, double pValue, tStyle pStyle)
{
    const tWorkbookCNumbers numbers;
    const lxw_error error = worksheet_write_number(Sheet(pSheet), lxw_row_t(pRow), lxw_col_t(pColumn), pValue,
                                                   Format(pStyle));
    if (error != LXW_NO_ERROR)
        Fail(LibraryReason(error, 0));
}

void tWorkbook::Text(int pSheet, qint64 pRow, int pColumn, const QString &pText, tStyle pStyle)
{
    const tWorkbookCNumbers numbers;
    const lxw_error error = worksheet_write_string(Sheet(pSheet), lxw_row_t(pRow), lxw_col_t(pColumn),
                                                   pText.toUtf8().constData(), Format(pStyle));
    if (error != LXW_NO_ERROR)
        Fail(LibraryReason(error, 0));
}

void tWorkbook::SetWidth(int pSheet, int pColumn, double pWidth)
{
    const tWorkbookCNumbers numbers;
    worksheet_set_column(Sheet(pSheet), lxw_col_t(pColumn), lxw_col_t(pColumn), pWidth, nullptr);
}

void tWorkbook::FreezeTitle(int pSheet, int pColumns)
{
    const tWorkbookCNumbers numbers;
    worksheet_freeze_panes(Sheet(pSheet), 1, lxw_col_t(pColumns));
}

void tWorkbook::Filter(int pSheet, qint64 pLastRow, int pLastColumn)
{
    const tWorkbookCNumbers numbers;
    worksheet_autofilter(Sheet(pSheet), 0, 0, lxw_row_t(pLastRow), lxw_col_t(pLastColumn));
}

void tWorkbook::Commit()
{
    const tWorkbookCNumbers numbers;
    if (!mBook)
        Fail(QCoreApplication::translate("tWorkbook", "Sie ist schon abgeschlossen."));
    // The library writes each sheet's rows into a file of its own and does not look whether they went there: a
    // row that did not (a full disk) is found here, before anything is put together.
    for (lxw_worksheet *sheet : mSheets) {
        lxw_worksheet_write_single_row(sheet);
        if (sheet->optimize_tmpfile &&
            (std::fflush(sheet->optimize_tmpfile) != 0 || std::ferror(sheet->optimize_tmpfile))) {
            const int error = errno;
            Fail(tOutputFile::Reason(error), error);
        }
    }
    errno = 0;
    const lxw_error closed = workbook_close(mBook);
    const int error = errno;
    mBook = nullptr;
    mSheets.clear();
    if (closed != LXW_NO_ERROR)
        Fail(LibraryReason(closed, error));
    try {
        Check(mPath, mFileName);
    } catch (...) {
        Discard();
        throw;
    }
    if (mScratch >= 0) {
        // The complete workbook into the pipe.
        char buffer[1 << 16];
        off_t at = 0;
        for (;;) {
            const ssize_t read = ::pread(mScratch, buffer, sizeof buffer, at);
            if (read < 0 && errno == EINTR)
                continue;
            if (read < 0)
                Fail(tOutputFile::Reason(errno), errno);
            if (read == 0)
                break;
            mFile->Write(buffer, read);
            at += read;
        }
    }
    mFile->Commit();
    Discard();
}

void tWorkbook::Check(const QByteArray &pPath, const QString &pFileName)
{
    const auto broken = [&](const QString &pWhat) {
        return eException(CannotWrite(
            pFileName, QCoreApplication::translate("tWorkbook", "Sie ist beim Schreiben unvollständig geblieben (%1); "
                                                                "ist der Datenträger voll?")
                           .arg(pWhat)));
    };
    unzFile zip = unzOpen64(pPath.constData());
    if (!zip)
        throw broken(QStringLiteral("zip"));
    const auto close = [&] { unzClose(zip); };
    int parts = 0;
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        char name[256] = {};
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(zip) != UNZ_OK) {
            close();
            throw broken(QString::fromUtf8(name));
        }
        // Read through, so that the checksum is held against every byte; the head names the root element, the
        // tail must close it.
        QByteArray head, tail;
        char buffer[1 << 16];
        qint64 total = 0;
        int read = 0;
        while ((read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0) {
            if (head.size() < 512)
                head.append(buffer, std::min<int>(read, int(512 - head.size())));
            tail = (tail + QByteArray(buffer + std::max(0, read - 64), std::min(read, 64))).right(64);
            total += read;
        }
        const bool whole = read == 0 && unzCloseCurrentFile(zip) == UNZ_OK && quint64(total) == info.uncompressed_size;
        const QByteArray closing = QByteArray(name).endsWith(".xml") || QByteArray(name).endsWith(".rels")
                                       ? ClosingTag(head)
                                       : QByteArray();
        if (!whole || total == 0 || (!closing.isEmpty() && !tail.trimmed().endsWith(closing))) {
            close();
            throw broken(QString::fromUtf8(name));
        }
        ++parts;
    }
    close();
    if (parts == 0)
        throw broken(QStringLiteral("zip"));
}
