#include "services/LogFile.h"

#include "core/Exception.h"
#include "core/OutputFile.h"
#include "services/TrimBlanks.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace {

QString TypeTag(tLogType pLogType)
{
    switch (pLogType) {
    case lgNormal:
        return QStringLiteral("   ");
    case lgStatus:
        return QStringLiteral("Sta");
    case lgSecurity:
        return QStringLiteral("Sec");
    case lgError:
        return QStringLiteral("Err");
    case lgTiming:
        return QStringLiteral("Tim");
    case lgNone:
        break;
    }
    return QString();
}

// The lines of a text as a text file holds them: CR LF, CR and LF each end a line; a last line without line end
// counts, an empty text after the last line end does not.
QStringList SplitLines(const QString &pText)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = pText.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pText[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines << pText.mid(start, i - start);
        if (c == u'\r' && i + 1 < n && pText[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << pText.mid(start);
    return lines;
}

QStringList ReadLines(const QString &pFileName)
{
    QFile file(pFileName);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw eException(file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw eException(file.errorString());
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        text = decoder.decode(bytes.mid(2));
    } else {
        text = QString::fromLatin1(bytes);
    }
    return SplitLines(text);
}

void WriteLines(const QString &pFileName, const QStringList &pLines)
{
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString &line : pLines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    // Written whole as every file of the program: a failure or a kill half-way never leaves half a log, nor
    // anything beside it.
    tOutputFile::WriteWhole(pFileName, bytes);
}

} // namespace

tLogFile::tLogFile(std::function<QString()> pDefaultFileName)
    : mDefaultFileName(std::move(pDefaultFileName)), mFormatSettings(tFormatSettings::FromLocale(QLocale())),
      mClock(&Now)
{
}

void tLogFile::CheckHandle(tLogHandle pLogHandle) const
{
    if (pLogHandle >= mJobs.size())
        throw eException(QStringLiteral("LogHandle ungültig"));
}

tLogHandle tLogFile::Open(const QString &pLogFile, int pKeepMaxLines, bool pKeepFirstLine)
{
    std::lock_guard lock(mLock);
    auto found = std::find_if(mJobs.begin(), mJobs.end(), [&](const tJobfile &job) { return job.mLogFile == pLogFile; });
    if (found == mJobs.end()) {
        if (mJobs.size() >= cMaxLogFiles)
            throw eException(QStringLiteral("Maximal 255 Logdateien gleichzeitig zulässig!"));
        mJobs.push_back(tJobfile{pLogFile, {}, true, 0, false});
        found = mJobs.end() - 1;
    }
    found->Enabled = true;
    found->KeepFirstLine = pKeepFirstLine;
    found->KeepMaxLines = pKeepMaxLines <= 0 ? 0 : std::max(pKeepMaxLines, static_cast<int>(cMinKeepMaxLines));
    return static_cast<tLogHandle>(found - mJobs.begin());
}

void tLogFile::Write(const QString &pMessage, tLogType pLogType, tLogHandle pLogHandle)
{
    {
        std::lock_guard lock(mLock);
        CheckHandle(pLogHandle);
        if (!mJobs[pLogHandle].Enabled)
            return;
    }
    QString prefix;
    if (pLogType == lgNone) {
        prefix = QStringLiteral("\t\t");
    } else {
        const QString pattern = pLogType == lgTiming
                                    ? QCoreApplication::translate("tLogFile", "dd.mm.yyyy\thh:nn:ss.zzz\t")
                                    : QCoreApplication::translate("tLogFile", "dd.mm.yyyy\thh:nn:ss\t");
        std::function<tDateTime()> clock;
        {
            std::lock_guard lock(mLock);
            clock = mClock;
        }
        prefix = FormatDateTime(pattern, clock(), mFormatSettings);
    }
    QString entry = TypeTag(pLogType) + u'\t' + prefix + TrimBlanks(pMessage);
    // Every kind of line break becomes one; continuation lines start under the message column.
    entry.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    entry.replace(QStringLiteral("\n\r"), QStringLiteral("\r"));
    entry.replace(u'\n', u'\r');
    QStringList lines = entry.split(u'\r');
    for (qsizetype i = 1; i < lines.size(); ++i)
        lines[i].prepend(QStringLiteral("\t\t\t"));

    std::lock_guard lock(mLock);
    tJobfile &job = mJobs[pLogHandle];
    job.Jobs += lines;
    // While the file cannot be written, the pending lines must not grow without end. Cutting them as the file
    // will be cut anyway gives the same file in the end: with KeepFirstLine the first pending line is kept in
    // case it becomes the file's first line.
    Trim(job.Jobs, job.KeepMaxLines, job.KeepFirstLine);
}

void tLogFile::Trim(QStringList &pLines, int pKeepMaxLines, bool pKeepFirstLine)
{
    if (pKeepMaxLines <= 0 || pLines.size() <= pKeepMaxLines)
        return;
    const qsizetype excess = pLines.size() - pKeepMaxLines;
    const qsizetype from = pKeepFirstLine ? 1 : 0;
    pLines.erase(pLines.begin() + from, pLines.begin() + from + excess);
}

QString tLogFile::FileNameOf(const tJobfile &pJob) const
{
    return pJob.mLogFile.isEmpty() ? mDefaultFileName() : pJob.mLogFile;
}

QString tLogFile::FileName(tLogHandle pLogHandle) const
{
    std::lock_guard lock(mLock);
    CheckHandle(pLogHandle);
    return FileNameOf(mJobs[pLogHandle]);
}

void tLogFile::Disable(tLogHandle pLogHandle)
{
    std::lock_guard lock(mLock);
    CheckHandle(pLogHandle);
    mJobs[pLogHandle].Enabled = false;
}

void tLogFile::Enable(tLogHandle pLogHandle)
{
    std::lock_guard lock(mLock);
    CheckHandle(pLogHandle);
    mJobs[pLogHandle].Enabled = true;
}

bool tLogFile::Flush()
{
    // The lock is held for the whole pass: writers wait while a file is rewritten.
    std::lock_guard lock(mLock);
    for (tJobfile &job : mJobs) {
        if (job.Jobs.isEmpty())
            continue;
        try {
            const QString fileName = FileNameOf(job);
            QStringList lines = ReadLines(fileName);
            lines += job.Jobs;
            Trim(lines, job.KeepMaxLines, job.KeepFirstLine);
            WriteLines(fileName, lines);
            job.Jobs.clear();
        } catch (...) {
            return false;
        }
    }
    return true;
}

int tLogFile::Count() const
{
    std::lock_guard lock(mLock);
    return static_cast<int>(mJobs.size());
}

int tLogFile::PendingLines(tLogHandle pLogHandle) const
{
    std::lock_guard lock(mLock);
    CheckHandle(pLogHandle);
    return static_cast<int>(mJobs[pLogHandle].Jobs.size());
}

void tLogFile::SetClock(std::function<tDateTime()> pClock)
{
    std::lock_guard lock(mLock);
    mClock = pClock ? std::move(pClock) : std::function<tDateTime()>(&Now);
}
