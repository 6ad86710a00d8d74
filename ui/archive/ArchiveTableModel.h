#pragma once

#include "archive/LogArchive.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QHash>
#include <QSortFilterProxyModel>

// The stored logs as the archive window lists them: one row a log, the columns below. Sorting uses the values
// (times, counts), not the texts.
class tArchiveTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum tColumn
    {
        colInstrument,
        colSerial,
        colTag,
        colLog,
        colLogName,
        colStart,
        colDuration,
        colValues,
        colUnit,
        colDownloaded,
        // The instrument's clock against the computer's at the download ("unbekannt" where it is not known).
        colClock,
        ColumnCount
    };
    // The value a column sorts by.
    static constexpr int SortRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void SetEntries(QList<tArchiveEntry> pEntries);
    const tArchiveEntry &Entry(int pRow) const { return mEntries.at(pRow); }
    // Forgets the log with pId (deleted).
    void Remove(qint64 pId);
    // The log with pId was found damaged (pWhy: DamageText): its row says so, in red and in its tool tip, until
    // the log is deleted.
    void MarkDamaged(qint64 pId, const QString &pWhy);

    int rowCount(const QModelIndex &pParent = {}) const override;
    int columnCount(const QModelIndex &pParent = {}) const override;
    QVariant data(const QModelIndex &pIndex, int pRole) const override;
    QVariant headerData(int pSection, Qt::Orientation pOrientation, int pRole) const override;

    // The texts a row is searched in, lower case.
    QString SearchText(int pRow) const;
    // The log in words, for a question or a message: "HTM4400 44001234, Log 2 vom 02.03.2026 08:00".
    static QString Described(const tArchiveEntry &pEntry);
    // What differs of a damaged log, in words: "sein Kopf stimmt nicht mehr mit seiner Prüfsumme überein".
    static QString DamageText(const tArchiveCheck &pCheck);

private:
    static QString LogNameText(const tArchiveEntry &pEntry);
    // What the row's tool tip adds for a log whose digest the archive computed when it took the new format on.
    static QString RenewedDigestText();
    // The instrument's clock against the computer's at the download: "+12 s", "unbekannt", "–" for a recording.
    static QString ClockText(const tArchiveEntry &pEntry);
    QList<tArchiveEntry> mEntries;
    QStringList mSearchTexts;
    // Logs found damaged since the window opened (by id), with what differs.
    QHash<qint64, QString> mDamage;
};

// The window's filters over the table: a text in any column, one instrument model, a range of download dates.
class tArchiveFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // All filters at once, the rows filtered once: words of pText in any column, one instrument model (empty:
    // every instrument), a range of download dates (invalid dates: no limit).
    void SetFilters(const QString &pText, const QString &pModel, const QDate &pFrom, const QDate &pTo);

protected:
    bool filterAcceptsRow(int pSourceRow, const QModelIndex &pSourceParent) const override;

private:
    QStringList mWords;
    QString mModel;
    QDate mFrom;
    QDate mTo;
};
