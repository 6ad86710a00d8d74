#include "archive/ArchiveJournal.h"

#include "archive/ArchiveTransaction.h"
#include "services/ProgramSettings.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <QSqlRecord>

#include <pwd.h>
#include <unistd.h>

namespace {

const QByteArray cNoPrevious(64, '0');

const tArchiveTable cJournal("journal",
                             {{"at", tArchiveTable::Text, 40},
                              {"login", tArchiveTable::Text, 200},
                              {"technician", tArchiveTable::Text, 200},
                              {"act", tArchiveTable::Text, 20},
                              {"subject", tArchiveTable::Text, 40},
                              {"subject_id", tArchiveTable::Integer},
                              {"row_sha256", tArchiveTable::Text, 64},
                              {"corrects", tArchiveTable::Integer},
                              {"reason", tArchiveTable::Text, 1000},
                              {"what", tArchiveTable::Text, 1000},
                              {"previous", tArchiveTable::Text, 64},
                              // The entry's own digest over every column above and its number.
                              {"sha256", tArchiveTable::Text, 64, false}},
                             false, "seq");

QList<QVariant> Values(const tJournalEntry &pEntry)
{
    const auto text = [](const QString &pText) { return pText.isNull() ? QVariant(QStringLiteral("")) : QVariant(pText); };
    return {pEntry.At.toUTC().toString(Qt::ISODateWithMs),
            text(pEntry.Login),
            text(pEntry.Technician),
            text(pEntry.Act),
            text(pEntry.Subject),
            pEntry.SubjectId,
            text(QString::fromLatin1(pEntry.RowSha256)),
            pEntry.Corrects,
            text(pEntry.Reason),
            text(pEntry.What),
            text(QString::fromLatin1(pEntry.Previous)),
            text(QString::fromLatin1(pEntry.Sha256))};
}

tJournalEntry FromValues(qint64 pSeq, const QList<QVariant> &pValues)
{
    tJournalEntry entry;
    entry.Seq = pSeq;
    entry.At = QDateTime::fromString(pValues.value(0).toString(), Qt::ISODateWithMs).toUTC();
    entry.Login = pValues.value(1).toString();
    entry.Technician = pValues.value(2).toString();
    entry.Act = pValues.value(3).toString();
    entry.Subject = pValues.value(4).toString();
    entry.SubjectId = pValues.value(5).toLongLong();
    entry.RowSha256 = pValues.value(6).toString().toLatin1();
    entry.Corrects = pValues.value(7).toLongLong();
    entry.Reason = pValues.value(8).toString();
    entry.What = pValues.value(9).toString();
    entry.Previous = pValues.value(10).toString().toLatin1();
    return entry;
}

QString Bounded(const QString &pText, int pLength)
{
    return pText.left(pLength);
}

} // namespace

tJournalUser tJournalUser::Current()
{
    tJournalUser user;
    std::array<char, 4096> buffer{};
    passwd entry{};
    passwd *found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        user.Login = QString::fromLocal8Bit(found->pw_name);
    if (user.Login.isEmpty())
        user.Login = qEnvironmentVariable("USER", QStringLiteral("uid %1").arg(geteuid()));
    user.Technician = ProgramSettings::RememberedTechnician();
    return user;
}

QString tJournalProblem::Text() const
{
    switch (Kind) {
    case EntryMissing:
        return QStringLiteral("journal entry %1 is missing: entries were removed").arg(Seq);
    case EntryChanged:
        return QStringLiteral("journal entry %1 was changed (it no longer matches its digest)").arg(Seq);
    case OutOfOrder:
        return QStringLiteral("journal entry %1 does not follow the one before it: the chain was reordered or cut")
            .arg(Seq);
    case RowChanged:
        return QStringLiteral("%1 row %2 was changed since journal entry %3 recorded it").arg(Table).arg(Id).arg(Seq);
    case RowMissing:
        return QStringLiteral("%1 row %2, recorded by journal entry %3, is gone").arg(Table).arg(Id).arg(Seq);
    case RowUnjournalled:
        return QStringLiteral("%1 row %2 is in no journal entry: it was written behind the program's back")
            .arg(Table)
            .arg(Id);
    case ContentDiffers:
        return QStringLiteral("%1 row %2: the kept file no longer matches its digest").arg(Table).arg(Id);
    }
    return QString();
}

QStringList tJournalCheck::Texts() const
{
    QStringList texts;
    if (ChainBreak)
        texts << ChainBreak->Text();
    for (const tJournalProblem &problem : Rows)
        texts << problem.Text();
    return texts;
}

const tArchiveTable &tArchiveJournal::Table()
{
    return cJournal;
}

tJournalEntry tArchiveJournal::Append(tArchiveTransaction &pTransaction, tJournalEntry pEntry)
{
    QSqlQuery last = pTransaction.Run(QStringLiteral("SELECT seq, substr(sha256, 1, 64) FROM journal ORDER BY seq DESC LIMIT 1"));
    pEntry.Seq = 1;
    pEntry.Previous = cNoPrevious;
    if (last.next()) {
        pEntry.Seq = last.value(0).toLongLong() + 1;
        pEntry.Previous = last.value(1).toString().toLatin1();
    }
    last.finish();
    if (!pEntry.At.isValid())
        pEntry.At = QDateTime::currentDateTimeUtc();
    pEntry.Login = Bounded(pTransaction.User().Login, 200);
    pEntry.Technician = Bounded(pTransaction.User().Technician, 200);
    pEntry.Reason = Bounded(pEntry.Reason, 1000);
    pEntry.What = Bounded(pEntry.What, 1000);
    // As it reads back: milliseconds in UTC.
    pEntry.At = QDateTime::fromString(pEntry.At.toUTC().toString(Qt::ISODateWithMs), Qt::ISODateWithMs).toUTC();
    pEntry.Sha256 = cJournal.RowDigest(pEntry.Seq, Values(pEntry));
    pTransaction.Run(cJournal.Insert(), QList<QVariant>{pEntry.Seq} + Values(pEntry));
    return pEntry;
}

QList<tJournalEntry> tArchiveJournal::Entries(tArchiveTransaction &pTransaction, int pLimit)
{
    const QString columns = cJournal.Columns(pTransaction.Postgres()) + QStringLiteral(", substr(sha256, 1, 65) AS stored_sha256");
    QString statement = QStringLiteral("SELECT %1 FROM journal ORDER BY seq").arg(columns);
    if (pLimit > 0)
        statement = QStringLiteral("SELECT * FROM (SELECT %1 FROM journal ORDER BY seq DESC LIMIT %2) newest ORDER BY seq")
                        .arg(columns)
                        .arg(pLimit);
    QSqlQuery query = pTransaction.Run(statement);
    QList<tJournalEntry> entries;
    const int key = query.record().indexOf(QStringLiteral("seq"));
    const int digest = query.record().indexOf(QStringLiteral("stored_sha256"));
    while (query.next()) {
        tJournalEntry entry = FromValues(query.value(key).toLongLong(), cJournal.Values(query));
        entry.Sha256 = query.value(digest).toString().toLatin1();
        entries << entry;
    }
    return entries;
}

tJournalCheck tArchiveJournal::Check(tArchiveTransaction &pTransaction, const QList<const tArchiveTable *> &pTables)
{
    tJournalCheck check;
    // The chain, oldest first: each entry's number follows the previous one's, its digest covers its columns, and
    // it carries the previous one's digest.
    QSqlQuery query = pTransaction.Run(QStringLiteral("SELECT %1, substr(sha256, 1, 65) AS stored_sha256 FROM journal "
                                                      "ORDER BY seq")
                                           .arg(cJournal.Columns(pTransaction.Postgres())));
    const int key = query.record().indexOf(QStringLiteral("seq"));
    const int stored = query.record().indexOf(QStringLiteral("stored_sha256"));
    // The rows each entry recorded: table, key -> entry, digest.
    QHash<QPair<QString, qint64>, QPair<qint64, QByteArray>> recorded;
    qint64 expected = 1;
    QByteArray previous = cNoPrevious;
    while (query.next()) {
        const qint64 seq = query.value(key).toLongLong();
        const QList<QVariant> values = cJournal.Values(query);
        const tJournalEntry entry = FromValues(seq, values);
        const QByteArray digest = query.value(stored).toString().toLatin1();
        ++check.Entries;
        if (check.Entries == 1)
            check.Begins = entry.At;
        check.HeadSeq = seq;
        check.Head = digest;
        if (!check.ChainBreak) {
            if (seq != expected)
                check.ChainBreak = tJournalProblem{tJournalProblem::EntryMissing, expected, {}, 0};
            else if (cJournal.RowDigest(seq, values) != digest)
                check.ChainBreak = tJournalProblem{tJournalProblem::EntryChanged, seq, {}, 0};
            else if (entry.Previous != previous)
                check.ChainBreak = tJournalProblem{tJournalProblem::OutOfOrder, seq, {}, 0};
        }
        expected = seq + 1;
        previous = digest;
        if (!entry.RowSha256.isEmpty())
            recorded.insert({entry.Subject, entry.SubjectId}, {seq, entry.RowSha256});
    }
    query.finish();

    // Every row as the last entry that wrote it recorded it, and no row that none recorded.
    for (const tArchiveTable *table : pTables) {
        QSet<qint64> seen;
        QSqlQuery rows = pTransaction.Run(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                              .arg(table->Columns(pTransaction.Postgres()), table->Name(), table->Key()));
        const int rowKey = rows.record().indexOf(table->Key());
        while (rows.next()) {
            const qint64 id = rows.value(rowKey).toLongLong();
            seen.insert(id);
            const auto found = recorded.constFind({table->Name(), id});
            if (found == recorded.cend())
                check.Rows << tJournalProblem{tJournalProblem::RowUnjournalled, 0, table->Name(), id};
            else if (table->RowDigest(id, table->Values(rows)) != found->second)
                check.Rows << tJournalProblem{tJournalProblem::RowChanged, found->first, table->Name(), id};
        }
        rows.finish();
        for (auto it = recorded.cbegin(); it != recorded.cend(); ++it)
            if (it.key().first == table->Name() && !seen.contains(it.key().second))
                check.Rows << tJournalProblem{tJournalProblem::RowMissing, it->first, table->Name(), it.key().second};
        // Bytes kept beside a row with a digest of their own in it (a protocol's PDF).
        for (const tArchiveTable::tField &field : table->Fields()) {
            if (field.Digested || field.Type != tArchiveTable::Bytes || table->IndexOf(QStringLiteral("sha256")) < 0)
                continue;
            QSqlQuery kept = pTransaction.Run(QStringLiteral("SELECT %1, substr(sha256, 1, 65), CASE WHEN length(%2) "
                                                             "<= %3 THEN %2 END FROM %4 ORDER BY %1")
                                                  .arg(table->Key(), QLatin1String(field.Name))
                                                  .arg(field.MaxLength)
                                                  .arg(table->Name()));
            while (kept.next()) {
                const QByteArray bytes = kept.value(2).toByteArray();
                if (kept.value(2).isNull()
                    || QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex() != kept.value(1).toString().toLatin1())
                    check.Rows << tJournalProblem{tJournalProblem::ContentDiffers, 0, table->Name(),
                                                  kept.value(0).toLongLong()};
            }
        }
    }
    std::sort(check.Rows.begin(), check.Rows.end(), [](const tJournalProblem &a, const tJournalProblem &b) {
        return std::tie(a.Table, a.Id, a.Kind) < std::tie(b.Table, b.Id, b.Kind);
    });
    return check;
}

void tArchiveJournal::Begin(tArchiveTransaction &pTransaction, const QList<const tArchiveTable *> &pTables)
{
    // What was there before the journal: counted and named in its first entry, each row taken on as it was found.
    QStringList before;
    for (const tArchiveTable *table : pTables) {
        QSqlQuery count = pTransaction.Run(
            QStringLiteral("SELECT count(*), min(%1), max(%1) FROM %2").arg(table->Key(), table->Name()));
        if (count.next() && count.value(0).toLongLong() > 0)
            before << QStringLiteral("%1 %2 rows (%3 to %4)")
                          .arg(table->Name())
                          .arg(count.value(0).toLongLong())
                          .arg(count.value(1).toLongLong())
                          .arg(count.value(2).toLongLong());
    }
    tJournalEntry begin;
    begin.Act = QStringLiteral("begin");
    begin.What = before.isEmpty() ? QStringLiteral("journal begins with the archive")
                                  : QStringLiteral("journal begins; stored before it, taken on as found: ") +
                                        before.join(QStringLiteral(", "));
    Append(pTransaction, begin);
    for (const tArchiveTable *table : pTables) {
        QSqlQuery rows = pTransaction.Run(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                              .arg(table->Columns(pTransaction.Postgres()), table->Name(), table->Key()));
        QList<QPair<qint64, QByteArray>> found;
        const int rowKey = rows.record().indexOf(table->Key());
        while (rows.next()) {
            const qint64 id = rows.value(rowKey).toLongLong();
            found.append({id, table->RowDigest(id, table->Values(rows))});
        }
        rows.finish();
        for (const auto &[id, digest] : found) {
            tJournalEntry adopt;
            adopt.Act = QStringLiteral("adopt");
            adopt.Subject = table->Name();
            adopt.SubjectId = id;
            adopt.RowSha256 = digest;
            Append(pTransaction, adopt);
        }
    }
}

QString tArchiveJournal::Visible(const QString &pTable, const QString &pKey)
{
    return QStringLiteral("NOT EXISTS (SELECT 1 FROM journal hidden WHERE hidden.subject = '%1' AND hidden.subject_id = "
                          "%2 AND hidden.act = 'delete' AND NOT EXISTS (SELECT 1 FROM journal again WHERE "
                          "again.subject = '%1' AND again.subject_id = %2 AND again.act <> 'delete' AND again.seq > "
                          "hidden.seq))")
        .arg(pTable, pKey);
}

bool tArchiveJournal::IsVisible(tArchiveTransaction &pTransaction, const QString &pTable, qint64 pKey)
{
    QSqlQuery query = pTransaction.Run(QStringLiteral("SELECT 1 WHERE ") + Visible(pTable, QString::number(pKey)));
    return query.next();
}
