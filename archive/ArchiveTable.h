#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;

// A table of the archive beside the stored logs (the journal, the kept protocols, the equipment register) as a list
// of its columns. The statements that make, fill and read it are written from the list, and so is the digest of a
// row that the journal keeps: what the program wrote into a row is known again byte for byte, however the engine
// stores it.
class tArchiveTable
{
public:
    enum tType
    {
        Text,
        Integer, // 64 bits
        Real,
        Bytes
    };
    struct tField
    {
        const char *Name;
        tType Type;
        // Text and bytes: the most the program writes here; more is damage and is not fetched beyond one more.
        int MaxLength = 256;
        // Part of the row's digest; a column of bytes that has a digest column of its own is not (a kept PDF).
        bool Digested = true;
        // What the rows stored before the column existed took on (an SQL literal). A column that holds exactly this
        // is left out of the row's digest, so that a column added by a later step leaves the digests the journal
        // kept of the older rows as they were.
        const char *Default = nullptr;
    };

    // pKey: the column that numbers the rows. pEngineKey: the engine gives it (else the program writes it, as the
    // journal's sequence, which the row's digest covers).
    tArchiveTable(const char *pName, QList<tField> pFields, bool pEngineKey = true, const char *pKey = "id");

    QString Name() const { return QString::fromLatin1(mName); }
    QString Key() const { return QString::fromLatin1(mKey); }
    const QList<tField> &Fields() const { return mFields; }
    int IndexOf(const QString &pName) const;

    // CREATE TABLE with every column NOT NULL.
    QString Create(bool pPostgres) const;
    // One column's definition, as CREATE and ADD COLUMN write it.
    static QString Definition(const tField &pField, bool pPostgres);
    // INSERT of every column (the key too when the program writes it), returning the key.
    QString Insert() const;
    // The key and every digested column, each fetched only up to its bound (a value beyond it comes as NULL or cut).
    QString Columns(bool pPostgres) const;

    // The digest (SHA-256, hex) of a row: its key and the digested columns in order, each as its type writes it.
    // pValues: the columns in the order of Fields().
    QByteArray RowDigest(qint64 pKey, const QList<QVariant> &pValues) const;
    // The same of a row read with Columns().
    QByteArray RowDigest(const QSqlQuery &pQuery) const;
    // The columns of a row read with Columns(), in the order of Fields() (those not read are invalid).
    QList<QVariant> Values(const QSqlQuery &pQuery) const;


private:
    const char *mName;
    QList<tField> mFields;
    bool mEngineKey;
    const char *mKey;
};
