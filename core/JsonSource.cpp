#include "core/JsonSource.h"

#include <QSet>

namespace
{
// The parser refuses deeper documents; the scan after it never meets one.
constexpr int cMaxDepth = 1100;
} // namespace

tJsonSource::tJsonSource(const QByteArray &pBytes) : mBytes(pBytes)
{
    QJsonParseError error{};
    mDocument = QJsonDocument::fromJson(mBytes, &error);
    mParsed = error.error == QJsonParseError::NoError;
    if (!mParsed) {
        mSyntaxError = ParseErrorText(error.error);
        mSyntaxPlace = PlaceAt(mBytes, error.offset);
        return;
    }
    // The bytes are JSON: the scan below only notes where each value starts.
    mAt = 0;
    Scan(QString(), 0);
}

tJsonPlace tJsonSource::PlaceAt(const QByteArray &pText, qsizetype pOffset)
{
    tJsonPlace place;
    for (qsizetype i = 0; i < pOffset && i < pText.size(); ++i) {
        if (pText[i] == '\n') {
            ++place.Line;
            place.Column = 1;
        } else if ((pText[i] & 0xC0) != 0x80) {
            ++place.Column;
        }
    }
    return place;
}

tJsonPlace tJsonSource::PlaceOf(const QString &pPath) const
{
    QString path = pPath;
    for (;;) {
        const auto it = mOffsets.constFind(path);
        if (it != mOffsets.constEnd())
            return PlaceAt(mBytes, *it);
        if (path.isEmpty())
            return {};
        const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
        path = slash < 0 ? QString() : path.left(slash);
    }
}

void tJsonSource::SkipSpace()
{
    while (mAt < mBytes.size() && (mBytes[mAt] == ' ' || mBytes[mAt] == '\t' || mBytes[mAt] == '\n' ||
                                   mBytes[mAt] == '\r'))
        ++mAt;
}

// The string that starts with the quote at mAt, decoded; mAt is left after its closing quote.
QString tJsonSource::String()
{
    QString text;
    qsizetype run = ++mAt; // the start of bytes taken as they stand
    while (mAt < mBytes.size() && mBytes[mAt] != '"') {
        if (mBytes[mAt] != '\\') {
            ++mAt;
            continue;
        }
        text += QString::fromUtf8(mBytes.constData() + run, mAt - run);
        const char escaped = mAt + 1 < mBytes.size() ? mBytes[mAt + 1] : '\0';
        mAt += 2;
        switch (escaped) {
        case 'b': text += u'\b'; break;
        case 'f': text += u'\f'; break;
        case 'n': text += u'\n'; break;
        case 'r': text += u'\r'; break;
        case 't': text += u'\t'; break;
        case 'u': {
            // One UTF-16 unit; the two of a pair come as two escapes and join in the text.
            bool ok = false;
            const int unit = mBytes.mid(mAt, 4).toInt(&ok, 16);
            if (ok && mAt + 4 <= mBytes.size()) {
                text += QChar(char16_t(unit));
                mAt += 4;
            }
            break;
        }
        default: text += QLatin1Char(escaped); break;
        }
        run = mAt;
    }
    text += QString::fromUtf8(mBytes.constData() + run, std::min(mAt, mBytes.size()) - run);
    ++mAt;
    return text;
}

void tJsonSource::Scan(const QString &pPath, int pDepth)
{
    SkipSpace();
    if (mAt >= mBytes.size() || pDepth > cMaxDepth)
        return;
    mOffsets.insert(pPath, mAt);
    const QString prefix = pPath.isEmpty() ? QString() : pPath + QLatin1Char('/');
    const char first = mBytes[mAt];
    if (first == '{') {
        ++mAt;
        QSet<QString> keys;
        for (;;) {
            SkipSpace();
            if (mAt >= mBytes.size() || mBytes[mAt] == '}') {
                ++mAt;
                return;
            }
            const qsizetype keyAt = mAt;
            const QString key = String();
            if (keys.contains(key) && !mDuplicate)
                mDuplicate = tDuplicate{key, PlaceAt(mBytes, keyAt)};
            keys.insert(key);
            SkipSpace();
            ++mAt; // the colon
            Scan(prefix + key, pDepth + 1);
            SkipSpace();
            if (mAt < mBytes.size() && mBytes[mAt] == ',')
                ++mAt;
        }
    }
    if (first == '[') {
        ++mAt;
        for (int index = 0;; ++index) {
            SkipSpace();
            if (mAt >= mBytes.size() || mBytes[mAt] == ']') {
                ++mAt;
                return;
            }
            Scan(prefix + QString::number(index), pDepth + 1);
            SkipSpace();
            if (mAt < mBytes.size() && mBytes[mAt] == ',')
                ++mAt;
        }
    }
    if (first == '"') {
        String();
        return;
    }
    // A number, true, false or null.
    while (mAt < mBytes.size() && !QByteArrayView(",]} \t\r\n").contains(mBytes[mAt]))
        ++mAt;
}

QString tJsonSource::ParseErrorText(QJsonParseError::ParseError pError)
{
    switch (pError) {
    case QJsonParseError::NoError: break;
    case QJsonParseError::UnterminatedObject: return tr("Objekt nicht abgeschlossen");
    case QJsonParseError::MissingNameSeparator: return tr("Doppelpunkt nach dem Namen fehlt");
    case QJsonParseError::UnterminatedArray: return tr("Liste nicht abgeschlossen");
    case QJsonParseError::MissingValueSeparator: return tr("Komma zwischen den Werten fehlt");
    case QJsonParseError::IllegalValue: return tr("ungültiger Wert");
    case QJsonParseError::TerminationByNumber: return tr("Text endet mitten in einer Zahl");
    case QJsonParseError::IllegalNumber: return tr("ungültige Zahl");
    case QJsonParseError::IllegalEscapeSequence: return tr("ungültige Escape-Sequenz");
    case QJsonParseError::IllegalUTF8String: return tr("ungültiger UTF-8-Text");
    case QJsonParseError::UnterminatedString: return tr("Text nicht abgeschlossen");
    case QJsonParseError::MissingObject: return tr("nach einem Komma fehlt ein Objekt");
    case QJsonParseError::DeepNesting: return tr("zu tief verschachtelt");
    case QJsonParseError::DocumentTooLarge: return tr("Dokument zu groß");
    case QJsonParseError::GarbageAtEnd: return tr("überzählige Zeichen am Ende des Dokuments");
    }
    return tr("unbekannter Fehler %1").arg(int(pError));
}
