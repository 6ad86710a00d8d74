#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QString>

#include <optional>

// Line and column of a place in a file, both from 1 (a column counts characters, not bytes).
struct tJsonPlace
{
    int Line = 1;
    int Column = 1;
};

// A JSON document read from the bytes of a file that knows where each of its values stands: a reader that refuses
// a value (a wrong kind, an unknown version) names its line and column as a syntax fault is named, and a key that
// one object holds twice is found (the parser keeps one of the two, and which one a file means is not to be
// guessed).
class tJsonSource
{
    Q_DECLARE_TR_FUNCTIONS(tJsonSource)

public:
    explicit tJsonSource(const QByteArray &pBytes);

    // False where the bytes are no JSON; SyntaxError and SyntaxPlace then say why and where.
    bool Parsed() const { return mParsed; }
    QString SyntaxError() const { return mSyntaxError; }
    tJsonPlace SyntaxPlace() const { return mSyntaxPlace; }
    const QJsonDocument &Document() const { return mDocument; }

    // Where the value at pPath stands: the keys and positions from the top, joined by "/" ("phases/2/minutes"; empty:
    // the document). A path that names no value gives the place of the nearest value above it that it names.
    tJsonPlace PlaceOf(const QString &pPath) const;
    // The first key that one object holds twice, and where its second use stands.
    struct tDuplicate
    {
        QString Key;
        tJsonPlace Place;
    };
    const std::optional<tDuplicate> &DuplicateKey() const { return mDuplicate; }

    static tJsonPlace PlaceAt(const QByteArray &pText, qsizetype pOffset);
    // The parser's reason in the program's words (Qt's own text is English where no Qt translation is installed).
    static QString ParseErrorText(QJsonParseError::ParseError pError);

private:
    void Scan(const QString &pPath, int pDepth);
    void SkipSpace();
    QString String();

    QByteArray mBytes;
    QJsonDocument mDocument;
    bool mParsed = false;
    QString mSyntaxError;
    tJsonPlace mSyntaxPlace;
    QHash<QString, qsizetype> mOffsets;
    std::optional<tDuplicate> mDuplicate;
    qsizetype mAt = 0;
};
