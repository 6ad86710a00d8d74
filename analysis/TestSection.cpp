#include "analysis/TestSection.h"

#include <QJsonArray>

#include <algorithm>

tTestSection &tTestSection::Add(const QString &pLabel, const QString &pText, const QString &pKey,
                                const QJsonValue &pValue, const QString &pUnit)
{
    Rows.append(tTestRow{pLabel, pText, pKey, pValue, pUnit, {}});
    return *this;
}

tTestSection &tTestSection::Value(const QString &pKey, const QJsonValue &pValue, const QString &pUnit)
{
    return Add({}, {}, pKey, pValue, pUnit);
}

tTestSection &tTestSection::AddVerdictRows()
{
    if (Verdict.Kind != tVerdict::None)
        Add(tr("Ergebnis"), VerdictText(Verdict.Kind)).Add(tr("Begründung"), Verdict.Reason);
    return *this;
}

bool tTestSection::Shown() const
{
    return std::any_of(Rows.begin(), Rows.end(), [](const tTestRow &pRow) { return pRow.Shown(); });
}

tTestSection::tShownRows tTestSection::ShownRows() const
{
    tShownRows rows;
    for (const tTestRow &row : Rows)
        if (row.Shown())
            rows.append({row.Label, row.Text});
    return rows;
}

QString tTestSection::VerdictText(tVerdict pVerdict)
{
    switch (pVerdict) {
    case tVerdict::Pass: return tr("BESTANDEN");
    case tVerdict::Fail: return tr("NICHT BESTANDEN");
    case tVerdict::Undetermined: return tr("NICHT ENTSCHIEDEN");
    case tVerdict::None: break;
    }
    return {};
}

QString tTestSection::VerdictWord(tVerdict pVerdict)
{
    switch (pVerdict) {
    case tVerdict::Pass: return QStringLiteral("pass");
    case tVerdict::Fail: return QStringLiteral("fail");
    case tVerdict::Undetermined: return QStringLiteral("undetermined");
    case tVerdict::None: break;
    }
    return QStringLiteral("none");
}

tTestSection::tShownRows tTestSection::ShownRows(const QList<tTestSection> &pSections)
{
    tShownRows rows;
    for (const tTestSection &section : pSections)
        rows += section.ShownRows();
    return rows;
}

QJsonObject tTestSection::Json(const QList<tTestSection> &pSections)
{
    QJsonObject json;
    for (const tTestSection &section : pSections) {
        QJsonObject own;
        QJsonObject &target = section.Key.isEmpty() ? json : own;
        for (const tTestRow &row : section.Rows)
            if (!row.Key.isEmpty())
                target.insert(row.Key, row.MachineValue());
        if (section.Key.isEmpty())
            continue;
        own.insert(QStringLiteral("verdict"), VerdictWord(section.Verdict.Kind));
        own.insert(QStringLiteral("reason"), section.Verdict.Reason);
        // "phases[]": one of several sections of a kind, in their order.
        if (section.Key.endsWith(QLatin1String("[]"))) {
            const QString key = section.Key.chopped(2);
            QJsonArray array = json.value(key).toArray();
            array.append(own);
            json.insert(key, array);
        } else {
            json.insert(section.Key, own);
        }
    }
    return json;
}
