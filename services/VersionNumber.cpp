/*
 * Parses a dotted version text into 32-bit integers and compares two such lists. The constructor
 * runs SplitComponents and then ToInt32 on each piece, so any failure raises eVersionException
 * before an object exists. VersionShort and CompareTo work only on the parsed list, never on the
 * kept text.
 */
#include "services/VersionNumber.h"

#include <optional>

namespace {

const char *const cInvalidVersion = "Invalid version no.";
const char *const cIncompatibleVersion = "Incompatible version no.";

bool IsBlank(QChar pChar)
{
    return pChar.unicode() >= 1 && pChar.unicode() <= 32;
}

// The lenient list splitting: blanks (codes 1 to 32) are skipped after the start, after each component and after
// each separator; a blank ends a component; a separator as the very last character adds an empty component.
QStringList SplitComponents(const QString &pText)
{
    QStringList result;
    const qsizetype n = pText.size();
    qsizetype p = 0;
    while (p < n && IsBlank(pText[p]))
        ++p;
    while (p < n) {
        const qsizetype start = p;
        while (p < n && !IsBlank(pText[p]) && pText[p] != u'.')
            ++p;
        result << pText.mid(start, p - start);
        while (p < n && IsBlank(pText[p]))
            ++p;
        // "1..2" gives 1, an empty piece and 2. "1." gives 1 and, by the last-character rule, an
        // empty piece. Either empty piece later fails as no number.
        if (p < n && pText[p] == u'.') {
            if (p + 1 == n)
                result << QString();
            ++p;
            while (p < n && IsBlank(pText[p]))
                ++p;
        }
    }
    return result;
}

// Optional sign, then one or more decimal digits, within the signed 32-bit range.
std::optional<std::int32_t> ToInt32(const QString &pText)
{
    qsizetype p = 0;
    bool negative = false;
    if (p < pText.size() && (pText[p] == u'+' || pText[p] == u'-')) {
        negative = pText[p] == u'-';
        ++p;
    }
    // A bare sign, or an empty text, has no digit.
    if (p == pText.size())
        return std::nullopt;
    // The limit is checked after every digit, so the value never grows past ten times the limit
    // plus 9 and qint64 cannot overflow. -2147483648 is accepted, while 2147483648 is not.
    const qint64 limit = negative ? 2147483648LL : 2147483647LL;
    qint64 value = 0;
    for (; p < pText.size(); ++p) {
        const char16_t c = pText[p].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
        if (value > limit)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

} // namespace

tVersionNumber::tVersionNumber(const QString &pVersion) : mVersion(pVersion)
{
    for (const QString &component : SplitComponents(pVersion)) {
        const std::optional<std::int32_t> number = ToInt32(component);
        if (!number)
            throw eVersionException(QString::fromLatin1(cInvalidVersion));
        mVersionList << *number;
    }
    // A text of blanks only yields no pieces at all.
    if (mVersionList.isEmpty())
        throw eVersionException(QString::fromLatin1(cInvalidVersion));
}

QString tVersionNumber::VersionShort() const
{
    QStringList parts;
    for (qsizetype i = 0; i + 1 < mVersionList.size(); ++i)
        parts << QString::number(mVersionList[i]);
    return parts.join(u'.');
}

std::int8_t tVersionNumber::CompareTo(const tVersionNumber &pOther) const
{
    if (mVersionList.size() != pOther.mVersionList.size())
        throw eVersionException(QString::fromLatin1(cIncompatibleVersion));
    // The first differing component decides: 10.0 against 9.9 stops at 10 > 9 and gives 1.
    for (qsizetype i = 0; i < mVersionList.size(); ++i) {
        if (mVersionList[i] != pOther.mVersionList[i])
            return mVersionList[i] > pOther.mVersionList[i] ? 1 : -1;
    }
    return 0;
}
