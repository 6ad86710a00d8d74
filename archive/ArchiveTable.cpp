#include "archive/ArchiveTable.h"

#include <QCryptographicHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtEndian>

namespace {

QString TypeName(tArchiveTable::tType pType, bool pPostgres)
{
    switch (pType) {
    case tArchiveTable::Text:
        return QStringLiteral("TEXT");
    case tArchiveTable::Integer:
        return QStringLiteral("BIGINT");
    case tArchiveTable::Real:
        return pPostgres ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL");
    case tArchiveTable::Bytes:
        break;
    }
    return pPostgres ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
}

// Each part after its length, so that no two rows run together to the same bytes.
void AddPart(QCryptographicHash &pHash, const QByteArray &pBytes)
{
    char length[8];
    qToBigEndian<quint64>(quint64(pBytes.size()), length);
    pHash.addData(QByteArrayView(length, 8));
    pHash.addData(pBytes);
}

bool IsDefault(const tArchiveTable::tField &pField, const QVariant &pValue)
{
    if (!pField.Default || pValue.isNull())
        return false;
    QString text = QString::fromLatin1(pField.Default);
    if (pField.Type == tArchiveTable::Text)
        return text.size() >= 2 && pValue.toString() == text.mid(1, text.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    if (pField.Type == tArchiveTable::Integer)
        return pValue.toLongLong() == text.toLongLong();
    if (pField.Type == tArchiveTable::Real)
        return pValue.toDouble() == text.toDouble();
    return false;
}

} // namespace

tArchiveTable::tArchiveTable(const char *pName, QList<tField> pFields, bool pEngineKey, const char *pKey)
    : mName(pName), mFields(std::move(pFields)), mEngineKey(pEngineKey), mKey(pKey)
{
}

int tArchiveTable::IndexOf(const QString &pName) const
{
    for (int i = 0; i < mFields.size(); ++i)
        if (QLatin1String(mFields[i].Name) == pName)
            return i;
    return -1;
}

QString tArchiveTable::Create(bool pPostgres) const
{
    QStringList definitions;
    if (mEngineKey)
        definitions << Key() + (pPostgres ? QStringLiteral(" BIGSERIAL PRIMARY KEY")
                                          : QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT"));
    else
        definitions << Key() + QStringLiteral(" BIGINT PRIMARY KEY");
    for (const tField &field : mFields)
        definitions << Definition(field, pPostgres);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(Name(), definitions.join(QStringLiteral(", ")));
}

QString tArchiveTable::Definition(const tField &pField, bool pPostgres)
{
    QString definition =
        QStringLiteral("%1 %2 NOT NULL").arg(QLatin1String(pField.Name), TypeName(pField.Type, pPostgres));
    if (pField.Default)
        definition += QStringLiteral(" DEFAULT ") + QString::fromLatin1(pField.Default);
    return definition;
}

QString tArchiveTable::Insert() const
{
    QStringList names;
    if (!mEngineKey)
        names << Key();
    for (const tField &field : mFields)
        names << QString::fromLatin1(field.Name);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
        .arg(Name(), names.join(QStringLiteral(", ")),
             QStringList(names.size(), QStringLiteral("?")).join(QStringLiteral(", ")), Key());
}

QString tArchiveTable::Columns(bool pPostgres) const
{
    QStringList names{Key()};
    for (const tField &field : mFields) {
        if (!field.Digested)
            continue;
        const QString name = QString::fromLatin1(field.Name);
        switch (field.Type) {
        case Text:
            names << QStringLiteral("substr(%1, 1, %2) AS %1").arg(name).arg(field.MaxLength + 1);
            break;
        case Bytes:
            names << QStringLiteral("CASE WHEN length(%1) <= %2 THEN %1 END AS %1").arg(name).arg(field.MaxLength);
            break;
        default:
            // SQLite keeps whatever a row is given, a number column too: a number's text is short.
            names << (pPostgres ? name : QStringLiteral("CASE WHEN length(%1) <= 40 THEN %1 END AS %1").arg(name));
        }
    }
    return names.join(QStringLiteral(", "));
}

QByteArray tArchiveTable::RowDigest(qint64 pKey, const QList<QVariant> &pValues) const
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    AddPart(hash, Name().toUtf8());
    AddPart(hash, QByteArray::number(pKey));
    for (int i = 0; i < mFields.size(); ++i) {
        const tField &field = mFields[i];
        const QVariant value = pValues.value(i);
        if (!field.Digested || IsDefault(field, value))
            continue;
        AddPart(hash, QByteArray(field.Name));
        // NULL is never written: it stands for a value beyond its bound, which no written row matches.
        if (value.isNull()) {
            AddPart(hash, QByteArrayLiteral("\0null"));
            continue;
        }
        switch (field.Type) {
        case Text:
            AddPart(hash, "T" + value.toString().toUtf8());
            break;
        case Integer:
            AddPart(hash, "I" + QByteArray::number(value.toLongLong()));
            break;
        case Real:
            // The shortest text that reads back as the same number: both engines give back what they were given.
            AddPart(hash, "R" + QByteArray::number(value.toDouble(), 'g', 17));
            break;
        case Bytes:
            AddPart(hash, "B" + value.toByteArray());
            break;
        }
    }
    return hash.result().toHex();
}

QList<QVariant> tArchiveTable::Values(const QSqlQuery &pQuery) const
{
    const QSqlRecord record = pQuery.record();
    QList<QVariant> values;
    for (const tField &field : mFields) {
        const int index = record.indexOf(QLatin1String(field.Name));
        QVariant value = index < 0 ? QVariant() : pQuery.value(index);
        // Beyond its bound: no written row holds it.
        if (field.Type == Text && !value.isNull() && value.toString().size() > field.MaxLength)
            value = QVariant();
        values << value;
    }
    return values;
}

QByteArray tArchiveTable::RowDigest(const QSqlQuery &pQuery) const
{
    return RowDigest(pQuery.value(pQuery.record().indexOf(Key())).toLongLong(), Values(pQuery));
}
