#include "core/DateTimeFormat.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int cMaxAppendLevel = 2; // the given pattern, and the patterns it names; no deeper

char16_t Upper(QChar pChar)
{
    const char16_t c = pChar.unicode();
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
}

bool IsAsciiLetter(QChar pChar)
{
    const char16_t c = Upper(pChar);
    return c >= u'A' && c <= u'Z';
}

bool StartsWithIgnoringCase(QStringView pText, qsizetype pPos, QStringView pWhat)
{
    return pText.size() - pPos >= pWhat.size() && pText.mid(pPos, pWhat.size()).compare(pWhat, Qt::CaseInsensitive) == 0;
}

// The length of an am/pm marker starting at pPos (am/pm 5, ampm 4, a/p 3), 0 if there is none.
qsizetype AmPmMarkerLength(QStringView pPattern, qsizetype pPos)
{
    if (StartsWithIgnoringCase(pPattern, pPos, u"am/pm"))
        return 5;
    if (StartsWithIgnoringCase(pPattern, pPos, u"ampm"))
        return 4;
    if (StartsWithIgnoringCase(pPattern, pPos, u"a/p"))
        return 3;
    return 0;
}

// For every position: does an am/pm marker come before the next hour specifier, looking only outside quotes?
// This is the run-time library's look-ahead after an hour specifier (the first "a" outside quotes decides),
// computed backwards in one pass so that a pattern of many hour specifiers stays linear.
std::vector<bool> TwelveHourLookAhead(QStringView pPattern)
{
    // State while scanning forwards: 0 outside quotes, 1 inside "…", 2 inside '…'.
    const qsizetype n = pPattern.size();
    std::vector<std::array<bool, 3>> result(static_cast<size_t>(n) + 1, {false, false, false});
    for (qsizetype i = n - 1; i >= 0; --i) {
        const char16_t c = pPattern[i].unicode();
        const auto &next = result[static_cast<size_t>(i) + 1];
        auto &here = result[static_cast<size_t>(i)];
        here[1] = c == u'"' ? next[0] : next[1];
        here[2] = c == u'\'' ? next[0] : next[2];
        switch (Upper(pPattern[i])) {
        case u'H':
            here[0] = false;
            break;
        case u'A':
            here[0] = AmPmMarkerLength(pPattern, i) > 0;
            break;
        case u'"':
            here[0] = next[1];
            break;
        case u'\'':
            here[0] = next[2];
            break;
        default:
            here[0] = next[0];
        }
    }
    std::vector<bool> outside(static_cast<size_t>(n) + 1);
    for (qsizetype i = 0; i <= n; ++i)
        outside[static_cast<size_t>(i)] = result[static_cast<size_t>(i)][0];
    return outside;
}

// Reads a pattern once and records what it writes as a list of steps; tDateTimeFormatter runs them for each value.
// Only three things depend on the value rather than on the pattern: the numbers and names themselves, the am/pm
// marker, and whether the time of "c" is written (not at midnight). Everything else (which clock, which names,
// the nesting of the patterns named inside patterns) is decided here.
class tCompiler
{
public:
    tCompiler(const tFormatSettings &pSettings, std::vector<tDateTimeFormatter::tStep> &pSteps)
        : mSettings(pSettings), mSteps(pSteps)
    {
    }

    void AppendFormat(QStringView pPattern)
    {
        if (mLevel >= cMaxAppendLevel || Full())
            return;
        ++mLevel;
        AppendPattern(pPattern);
        --mLevel;
    }

private:
    using tStep = tDateTimeFormatter::tStep;
    using tField = tDateTimeFormatter::tField;

    // The shortest result the steps so far can give; once it reaches the limit nothing after can show.
    bool Full() const { return mLeastLength >= cMaxFormattedLength; }

    tStep &Add(tDateTimeFormatter::tStepKind pKind)
    {
        tStep &step = mSteps.emplace_back();
        step.Kind = pKind;
        step.NotAtMidnight = mNotAtMidnight;
        return step;
    }

    void AppendText(QStringView pText)
    {
        if (pText.isEmpty())
            return;
        // Texts that follow each other under the same condition are one step.
        if (!mSteps.empty() && mSteps.back().Kind == tDateTimeFormatter::tStepKind::Text &&
            mSteps.back().NotAtMidnight == mNotAtMidnight)
            mSteps.back().Text.append(pText);
        else
            Add(tDateTimeFormatter::tStepKind::Text).Text = pText.toString();
        if (!mNotAtMidnight)
            mLeastLength += pText.size();
    }

    void AppendNumber(tField pField, int pDigits)
    {
        tStep &step = Add(tDateTimeFormatter::tStepKind::Number);
        step.Field = pField;
        step.Digits = pDigits;
        if (!mNotAtMidnight)
            mLeastLength += std::max(pDigits, 1);
    }

    void AppendName(const QStringList &pNames, tField pField)
    {
        tStep &step = Add(tDateTimeFormatter::tStepKind::Name);
        step.Field = pField;
        step.Names = pNames;
    }

    void AppendAmPm(QStringView pAm, QStringView pPm)
    {
        tStep &step = Add(tDateTimeFormatter::tStepKind::AmPm);
        step.Text = pAm.toString();
        step.Text2 = pPm.toString();
        if (!mNotAtMidnight)
            mLeastLength += std::min(pAm.size(), pPm.size());
    }

    void AppendPattern(QStringView pPattern)
    {
        const qsizetype n = pPattern.size();
        std::vector<bool> amPmFollows; // computed on the first hour specifier only
        bool use12HourClock = false;
        char16_t lastToken = 0;
        qsizetype p = 0;
        while (p < n && !Full()) {
            const QChar starter = pPattern[p];
            char16_t token = Upper(starter);
            if (IsAsciiLetter(starter)) {
                if (token == u'M' && lastToken == u'H')
                    token = u'N';
                lastToken = token;
            }
            // A run of the same character (exact case, as the library counts it) is one specifier.
            auto count = [&]() {
                qsizetype end = p + 1;
                while (end < n && pPattern[end] == starter)
                    ++end;
                const qsizetype c = end - p;
                p = end;
                return c;
            };
            switch (token) {
            case u'Y': {
                const qsizetype c = count();
                if (c <= 2)
                    AppendNumber(tField::Year2, 2);
                else
                    AppendNumber(tField::Year, 4);
                break;
            }
            case u'M': {
                const qsizetype c = count();
                if (c <= 2)
                    AppendNumber(tField::Month, static_cast<int>(c));
                else if (c == 3)
                    AppendName(mSettings.ShortMonthNames, tField::Month);
                else
                    AppendName(mSettings.LongMonthNames, tField::Month);
                break;
            }
            case u'D': {
                const qsizetype c = count();
                if (c <= 2)
                    AppendNumber(tField::Day, static_cast<int>(c));
                else if (c == 3)
                    AppendName(mSettings.ShortDayNames, tField::DayOfWeek);
                else if (c == 4)
                    AppendName(mSettings.LongDayNames, tField::DayOfWeek);
                else if (c == 5)
                    AppendFormat(mSettings.ShortDateFormat);
                else
                    AppendFormat(mSettings.LongDateFormat);
                break;
            }
            case u'H': {
                const qsizetype c = count();
                if (amPmFollows.empty())
                    amPmFollows = TwelveHourLookAhead(pPattern);
                if (amPmFollows[static_cast<size_t>(p)])
                    use12HourClock = true;
                // A span of time counts its whole days on as 24 hours each.
                AppendNumber(mSettings.ElapsedHours ? tField::ElapsedHour
                             : use12HourClock      ? tField::Hour12
                                                   : tField::Hour,
                             c > 2 ? 2 : static_cast<int>(c));
                break;
            }
            case u'N': {
                const qsizetype c = count();
                AppendNumber(tField::Minute, c > 2 ? 2 : static_cast<int>(c));
                break;
            }
            case u'S': {
                const qsizetype c = count();
                AppendNumber(tField::Second, c > 2 ? 2 : static_cast<int>(c));
                break;
            }
            case u'Z': {
                const qsizetype c = count();
                AppendNumber(tField::MSec, c > 3 ? 3 : static_cast<int>(c));
                break;
            }
            case u'T': {
                const qsizetype c = count();
                AppendFormat(c == 1 ? mSettings.ShortTimeFormat : mSettings.LongTimeFormat);
                break;
            }
            case u'C': {
                count();
                AppendFormat(mSettings.ShortDateFormat);
                const bool outer = mNotAtMidnight;
                mNotAtMidnight = true;
                AppendText(u" ");
                AppendFormat(mSettings.LongTimeFormat);
                mNotAtMidnight = outer;
                break;
            }
            case u'A': {
                if (StartsWithIgnoringCase(pPattern, p, u"am/pm")) {
                    AppendAmPm(pPattern.mid(p, 2), pPattern.mid(p + 3, 2));
                    p += 5;
                    use12HourClock = true;
                } else if (StartsWithIgnoringCase(pPattern, p, u"a/p")) {
                    AppendAmPm(pPattern.mid(p, 1), pPattern.mid(p + 2, 1));
                    p += 3;
                    use12HourClock = true;
                } else if (StartsWithIgnoringCase(pPattern, p, u"ampm")) {
                    AppendAmPm(mSettings.TimeAMString, mSettings.TimePMString);
                    p += 4;
                    use12HourClock = true;
                } else if (StartsWithIgnoringCase(pPattern, p, u"aaaa")) {
                    AppendName(mSettings.LongDayNames, tField::DayOfWeek);
                    p += 4;
                } else if (StartsWithIgnoringCase(pPattern, p, u"aaa")) {
                    AppendName(mSettings.ShortDayNames, tField::DayOfWeek);
                    p += 3;
                } else {
                    AppendText(pPattern.mid(p, 1));
                    ++p;
                }
                break;
            }
            case u'/':
                if (!mSettings.DateSeparator.isNull())
                    AppendText(QStringView(&mSettings.DateSeparator, 1));
                ++p;
                break;
            case u':':
                if (!mSettings.TimeSeparator.isNull())
                    AppendText(QStringView(&mSettings.TimeSeparator, 1));
                ++p;
                break;
            case u'"':
            case u'\'': {
                // Quoted text up to the same quote character, or to the end of the pattern.
                qsizetype end = pPattern.indexOf(starter, p + 1);
                if (end < 0)
                    end = n;
                AppendText(pPattern.mid(p + 1, end - p - 1));
                p = end + 1;
                break;
            }
            default:
                AppendText(pPattern.mid(p, 1));
                ++p;
            }
        }
    }

    const tFormatSettings &mSettings;
    std::vector<tStep> &mSteps;
    qsizetype mLeastLength = 0;
    bool mNotAtMidnight = false;
    int mLevel = 0;
};

// --- Qt's locale patterns turned into the pattern language above -------------------------------------------

// Appends literal text so that FormatDateTime copies it unchanged: quoted when it holds a character that the
// pattern language would read (letters, separators, quotes).
void AppendLiteral(QString &pOut, const QString &pText)
{
    if (pText.isEmpty())
        return;
    const bool plain = std::none_of(pText.begin(), pText.end(), [](QChar c) {
        return c.isLetter() || c == u'/' || c == u':' || c == u'"' || c == u'\'';
    });
    if (plain) {
        pOut += pText;
    } else if (!pText.contains(u'"')) {
        pOut += u'"' + pText + u'"';
    } else if (!pText.contains(u'\'')) {
        pOut += u'\'' + pText + u'\'';
    } else {
        for (const QChar c : pText)
            pOut += c == u'"' ? QStringLiteral("'\"'") : u'"' + QString(c) + u'"';
    }
}

// The first separator between two fields of a Qt pattern: neither a letter, nor white space, nor a quote.
QChar FirstSeparator(const QString &pQtPattern, QChar pDefault)
{
    bool quoted = false;
    for (const QChar c : pQtPattern) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && !c.isLetter() && !c.isSpace())
            return c;
    }
    return pDefault;
}

// pSeparator is the locale's date separator (in a date pattern) or time separator (in a time pattern); it
// becomes the placeholder "/" or ":" of the pattern language.
QString FromQtPattern(const QString &pQt, QChar pSeparator, char16_t pPlaceholder)
{
    QString out;
    QString literal;
    const qsizetype n = pQt.size();
    qsizetype p = 0;
    auto flush = [&]() {
        AppendLiteral(out, literal);
        literal.clear();
    };
    while (p < n) {
        const QChar c = pQt[p];
        if (c == u'\'') {
            // '' is a quote character; '…' is literal text in which '' again stands for a quote.
            if (p + 1 < n && pQt[p + 1] == u'\'') {
                literal += u'\'';
                p += 2;
                continue;
            }
            ++p;
            while (p < n) {
                if (pQt[p] == u'\'') {
                    if (p + 1 < n && pQt[p + 1] == u'\'') {
                        literal += u'\'';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                literal += pQt[p++];
            }
            continue;
        }
        qsizetype end = p + 1;
        while (end < n && pQt[end] == c)
            ++end;
        const qsizetype run = end - p;
        QString field;
        switch (c.unicode()) {
        case u'd':
            field = QString(qMin<qsizetype>(run, 4), u'd');
            break;
        case u'M':
            field = QString(qMin<qsizetype>(run, 4), u'm');
            break;
        case u'y':
            field = QStringLiteral("yyyy");
            break;
        case u'h':
        case u'H':
            field = QString(qMin<qsizetype>(run, 2), u'h');
            break;
        case u'm':
            field = QString(qMin<qsizetype>(run, 2), u'n');
            break;
        case u's':
            field = QString(qMin<qsizetype>(run, 2), u's');
            break;
        case u'z':
            field = QStringLiteral("zzz");
            break;
        case u'A':
            // "AP" or "A": the locale's marker texts.
            field = QStringLiteral("ampm");
            if (end < n && (pQt[end] == u'P' || pQt[end] == u'p'))
                ++end;
            break;
        case u'a':
            field = QStringLiteral("am/pm");
            if (end < n && (pQt[end] == u'P' || pQt[end] == u'p'))
                ++end;
            break;
        case u't':
            // The time zone: the values carry none; drop it with the blanks before it.
            while (!literal.isEmpty() && literal.back().isSpace())
                literal.chop(1);
            p = end;
            continue;
        default:
            if (c == pSeparator) {
                flush();
                out += QString(run, QChar(pPlaceholder));
            } else {
                literal += pQt.mid(p, run);
            }
            p = end;
            continue;
        }
        flush();
        out += field;
        p = end;
    }
    flush();
    return out;
}

} // namespace

tFormatSettings tFormatSettings::FromLocale(const QLocale &pLocale)
{
    tFormatSettings s;
    const QString decimal = pLocale.decimalPoint();
    const QString group = pLocale.groupSeparator();
    s.DecimalSeparator = decimal.isEmpty() ? QChar(u'.') : decimal.front();
    s.ThousandSeparator = group.isEmpty() ? QChar() : group.front();

    const QString shortDate = pLocale.dateFormat(QLocale::ShortFormat);
    const QString shortTime = pLocale.timeFormat(QLocale::ShortFormat);
    s.DateSeparator = FirstSeparator(shortDate, u'/');
    s.TimeSeparator = FirstSeparator(shortTime, u':');
    s.ShortDateFormat = FromQtPattern(shortDate, s.DateSeparator, u'/');
    s.LongDateFormat = FromQtPattern(pLocale.dateFormat(QLocale::LongFormat), s.DateSeparator, u'/');
    s.ShortTimeFormat = FromQtPattern(shortTime, s.TimeSeparator, u':');
    s.LongTimeFormat = FromQtPattern(pLocale.timeFormat(QLocale::LongFormat), s.TimeSeparator, u':');
    s.TimeAMString = pLocale.amText();
    s.TimePMString = pLocale.pmText();

    s.ShortMonthNames.clear();
    s.LongMonthNames.clear();
    for (int month = 1; month <= 12; ++month) {
        s.ShortMonthNames << pLocale.monthName(month, QLocale::ShortFormat);
        s.LongMonthNames << pLocale.monthName(month, QLocale::LongFormat);
    }
    // Qt counts Monday = 1 … Sunday = 7; the settings count from Sunday.
    s.ShortDayNames.clear();
    s.LongDayNames.clear();
    for (int day : {7, 1, 2, 3, 4, 5, 6}) {
        s.ShortDayNames << pLocale.dayName(day, QLocale::ShortFormat);
        s.LongDayNames << pLocale.dayName(day, QLocale::LongFormat);
    }
    return s;
}

tDateTimeFormatter::tDateTimeFormatter(const QString &pPattern, const tFormatSettings &pSettings)
{
    tCompiler compiler(pSettings, mSteps);
    compiler.AppendFormat(pPattern.isEmpty() ? QStringView(u"c") : QStringView(pPattern));
    mPrefixSteps = mSteps.size();
    for (std::size_t i = 0; i < mSteps.size(); ++i)
        if (mSteps[i].Kind == tStepKind::Number && mSteps[i].Field == tField::MSec) {
            mPrefixSteps = i;
            break;
        }
    for (const tStep &step : mSteps) {
        if (step.NotAtMidnight || step.Kind == tStepKind::AmPm)
            mNeedsTime = true;
        if (step.Kind == tStepKind::Number || step.Kind == tStepKind::Name) {
            switch (step.Field) {
            case tField::Year: case tField::Year2: case tField::Month: case tField::Day: case tField::DayOfWeek:
                mNeedsDate = true;
                break;
            default:
                mNeedsTime = true;
            }
        }
    }
}

namespace {
// Writes pNumber with at least pDigits digits, a minus sign in front of a negative one, backwards from pEnd;
// returns the first character.
template <class tChar>
tChar *NumberBackwards(tChar *pEnd, qint64 pNumber, int pDigits)
{
    tChar *p = pEnd;
    quint64 rest = pNumber < 0 ? quint64(0) - quint64(pNumber) : quint64(pNumber);
    do {
        *--p = tChar(char16_t(u'0' + rest % 10));
        rest /= 10;
    } while (rest != 0);
    while (pEnd - p < pDigits && pEnd - p < 20)
        *--p = tChar(char16_t(u'0'));
    if (pNumber < 0)
        *--p = tChar(char16_t(u'-'));
    return p;
}

// Collects the text of one value in a buffer on the stack and hands it to the string in few appends.
class tTextOut
{
public:
    explicit tTextOut(QString &pOut) : mOut(pOut), mStart(pOut.size()) {}
    ~tTextOut() { Flush(); }

    bool Text(const QString &pText)
    {
        if (pText.size() > cRoom - mUsed) {
            Flush();
            if (pText.size() > cRoom) {
                mOut.append(pText);
                return true;
            }
        }
        std::copy_n(pText.constData(), pText.size(), mBuffer + mUsed);
        mUsed += pText.size();
        return true;
    }
    bool Number(qint64 pNumber, int pDigits)
    {
        QChar digits[24];
        const QChar *first = NumberBackwards(digits + 24, pNumber, pDigits);
        const qsizetype n = digits + 24 - first;
        if (n > cRoom - mUsed)
            Flush();
        std::copy_n(first, n, mBuffer + mUsed);
        mUsed += n;
        return true;
    }
    qsizetype Length() const { return mOut.size() - mStart + mUsed; }

private:
    static constexpr qsizetype cRoom = 256;

    void Flush()
    {
        if (mUsed > 0)
            mOut.append(mBuffer, mUsed);
        mUsed = 0;
    }

    QString &mOut;
    const qsizetype mStart;
    QChar mBuffer[cRoom];
    qsizetype mUsed = 0;
};

// The same into bytes, as long as every character is ASCII and there is room; false otherwise.
class tAsciiOut
{
public:
    tAsciiOut(char *pOut, char *pEnd) : mStart(pOut), mOut(pOut), mEnd(pEnd) {}

    bool Text(const QString &pText)
    {
        if (pText.size() > mEnd - mOut)
            return false;
        for (const QChar c : pText) {
            if (c.unicode() >= 0x80)
                return false;
            *mOut++ = char(c.unicode());
        }
        return true;
    }
    bool Number(qint64 pNumber, int pDigits)
    {
        // The usual fields (0 to 999, two or three digits) without a detour.
        if (pNumber >= 0 && pNumber < 1000 && pDigits >= 2 && pDigits <= 3 && mEnd - mOut >= 3) {
            const int digits = pNumber >= 100 ? 3 : pDigits;
            const auto n = static_cast<unsigned>(pNumber);
            if (digits == 3)
                *mOut++ = char('0' + n / 100);
            *mOut++ = char('0' + n / 10 % 10);
            *mOut++ = char('0' + n % 10);
            return true;
        }
        char digits[24];
        const char *first = NumberBackwards(digits + 24, pNumber, pDigits);
        if (digits + 24 - first > mEnd - mOut)
            return false;
        while (first != digits + 24)
            *mOut++ = *first++;
        return true;
    }
    qsizetype Length() const { return mOut - mStart; }
    char *End() const { return mOut; }
    // pSize bytes known to be ASCII; the caller has checked the room.
    void Bytes(const char *pBytes, qsizetype pSize) { mOut = std::copy_n(pBytes, pSize, mOut); }

private:
    char *const mStart;
    char *mOut;
    char *const mEnd;
};
} // namespace

template <class tOut>
bool tDateTimeFormatter::Run(tOut &pOut, const tDateTimeSplit &pSplit, std::size_t pFirstStep,
                             qsizetype *pPrefixLength) const
{
    tDateParts date;
    if (mNeedsDate) {
        if (!mDateCached || pSplit.Days != mCachedDays) {
            mCachedDate = DecodeDays(pSplit.Days);
            mCachedDays = pSplit.Days;
            mDateCached = true;
        }
        date = mCachedDate;
    }
    const tTimeParts time = mNeedsTime ? DecodeMSecs(pSplit.MSecs) : tTimeParts{};
    const bool midnight = pSplit.MSecs == 0;
    for (std::size_t index = pFirstStep; index < mSteps.size(); ++index) {
        if (index == mPrefixSteps && pPrefixLength)
            *pPrefixLength = pOut.Length();
        const tStep &step = mSteps[index];
        if (step.NotAtMidnight && midnight)
            continue;
        bool written = true;
        switch (step.Kind) {
        case tStepKind::Text:
            written = pOut.Text(step.Text);
            break;
        case tStepKind::AmPm:
            written = pOut.Text(time.Hour >= 12 ? step.Text2 : step.Text);
            break;
        case tStepKind::Name: {
            const int index = step.Field == tField::Month ? date.Month - 1 : date.DayOfWeek - 1;
            if (index >= 0 && index < step.Names.size())
                written = pOut.Text(step.Names[index]);
            break;
        }
        case tStepKind::Number: {
            int value = 0;
            switch (step.Field) {
            case tField::Year: value = date.Year; break;
            case tField::Year2: value = date.Year % 100; break;
            case tField::Month: value = date.Month; break;
            case tField::Day: value = date.Day; break;
            case tField::DayOfWeek: value = date.DayOfWeek; break;
            case tField::Hour: value = time.Hour; break;
            case tField::ElapsedHour:
                // Bounded so that a hostile value cannot overflow.
                value = time.Hour + static_cast<int>(std::clamp<qint64>(pSplit.Days, 0, 1000000)) * 24;
                break;
            case tField::Hour12:
                value = time.Hour == 0 ? 12 : time.Hour > 12 ? time.Hour - 12 : time.Hour;
                break;
            case tField::Minute: value = time.Minute; break;
            case tField::Second: value = time.Second; break;
            case tField::MSec: value = time.MSec; break;
            }
            written = pOut.Number(value, step.Digits);
            break;
        }
        }
        if (!written)
            return false;
        if (pOut.Length() >= cMaxFormattedLength)
            break;
    }
    return true;
}

void tDateTimeFormatter::AppendTo(QString &pOut, tDateTime pValue) const
{
    const qsizetype start = pOut.size();
    {
        tTextOut out(pOut);
        Run(out, SplitDateTime(pValue), 0, nullptr);
    }
    if (pOut.size() - start > cMaxFormattedLength)
        pOut.truncate(start + cMaxFormattedLength);
}

char *tDateTimeFormatter::WriteAscii(char *pOut, char *pEnd, tDateTime pValue) const
{
    // The steps before the first one of the milliseconds depend on the day, the second of the day and whether the
    // value is midnight only: rows of the same second share their text.
    const tDateTimeSplit split = SplitDateTime(pValue);
    const tPrefixKey key{split.Days, split.MSecs / 1000, split.MSecs == 0};
    tAsciiOut out(pOut, pEnd);
    if (mPrefixLength >= 0 && key == mPrefixKey && mPrefixLength <= pEnd - pOut) {
        out.Bytes(mPrefix, mPrefixLength);
        if (!Run(out, split, mPrefixSteps, nullptr) || out.Length() > cMaxFormattedLength)
            return nullptr;
        return out.End();
    }
    qsizetype prefixLength = -1;
    if (!Run(out, split, 0, &prefixLength) || out.Length() > cMaxFormattedLength)
        return nullptr;
    if (mPrefixSteps == mSteps.size())
        prefixLength = out.Length();
    mPrefixLength = -1;
    if (prefixLength >= 0 && prefixLength <= qsizetype(sizeof mPrefix)) {
        std::copy_n(pOut, prefixLength, mPrefix);
        mPrefixLength = prefixLength;
        mPrefixKey = key;
    }
    return out.End();
}

QString tDateTimeFormatter::Format(tDateTime pValue) const
{
    QString result;
    AppendTo(result, pValue);
    return result;
}

QString FormatDateTime(const QString &pPattern, tDateTime pValue, const tFormatSettings &pSettings)
{
    return tDateTimeFormatter(pPattern, pSettings).Format(pValue);
}

QString FormatDateTime(const QString &pPattern, tDateTime pValue, const QLocale &pLocale)
{
    return FormatDateTime(pPattern, pValue, tFormatSettings::FromLocale(pLocale));
}
