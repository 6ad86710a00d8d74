#include "archive/ArchiveTransaction.h"

QSqlQuery tArchiveTransaction::Run(const QString &pStatement, const QList<QVariant> &pValues)
{
    QSqlQuery query(mDatabase);
    query.setForwardOnly(true);
    bool done = false;
    if (pValues.isEmpty()) {
        done = query.exec(pStatement);
    } else if (query.prepare(pStatement)) {
        for (const QVariant &value : pValues)
            query.addBindValue(value);
        done = query.exec();
    }
    if (!done)
        throw eArchiveStatementError{query.lastError()};
    return query;
}

qint64 tArchiveTransaction::Insert(const tArchiveTable &pTable, const QList<QVariant> &pValues, tJournalEntry pEntry)
{
    QSqlQuery query = Run(pTable.Insert(), pValues);
    if (!query.next())
        throw eArchiveStatementError{query.lastError()};
    const qint64 key = query.value(0).toLongLong();
    pEntry.Subject = pTable.Name();
    pEntry.SubjectId = key;
    pEntry.RowSha256 = pTable.RowDigest(key, pValues);
    Journal(pEntry);
    return key;
}

tJournalEntry tArchiveTransaction::Journal(tJournalEntry pEntry)
{
    return tArchiveJournal::Append(*this, std::move(pEntry));
}
