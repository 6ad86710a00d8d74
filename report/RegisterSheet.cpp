#include "report/RegisterSheet.h"

#include "archive/LeakRateTrend.h"
#include "core/DateTime.h"
#include "core/Exception.h"
#include "core/OutputFile.h"
#include "core/OutputFileDevice.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

namespace {

QString Kg(double pKg) { return QLocale().toString(pKg, 'f', 3); }
QString Number(double pValue, int pDecimals) { return QLocale().toString(pValue, 'f', pDecimals); }
QString Date(const QDate &pDate) { return QLocale().toString(pDate, LocaleDatePattern()); }

// A line-by-line layout of the sheet: text in columns given in millimetres, a new page when the next line does not
// fit, a footer on every page.
class tSheetLayout
{
public:
    tSheetLayout(QPdfWriter &pWriter, QPainter &pPainter, const QString &pFooter)
        : mWriter(pWriter), mPainter(pPainter), mFooter(pFooter)
    {
        mMm = pWriter.logicalDpiX() / 25.4;
        mBody = QFont(QStringLiteral("DejaVu Sans"), 8);
        mBold = mBody;
        mBold.setBold(true);
        mHeading = QFont(QStringLiteral("DejaVu Sans"), 11, QFont::Bold);
        mTitle = QFont(QStringLiteral("DejaVu Sans"), 14, QFont::Bold);
        for (QFont *font : {&mBody, &mBold, &mHeading, &mTitle})
            font->setStyleStrategy(QFont::PreferNoShaping);
        Begin();
    }

    void Title(const QString &pText) { Line({{0, pText}}, mTitle, 9); }
    void Heading(const QString &pText)
    {
        Need(14);
        mY += Mm(3);
        Line({{0, pText}}, mHeading, 6);
    }
    // Cells at their left edge in mm; a bold line for a table's head.
    void Row(const QList<QPair<double, QString>> &pCells, bool pBold = false) { Line(pCells, pBold ? mBold : mBody, 4.2); }
    void Space(double pMm) { mY += Mm(pMm); }
    void Rule()
    {
        Need(2);
        mPainter.drawLine(QPointF(0, mY), QPointF(mWriter.width(), mY));
        mY += Mm(1.5);
    }

private:
    double Mm(double pMm) const { return pMm * mMm; }
    void Need(double pMm)
    {
        if (mY + Mm(pMm) > mWriter.height() - Mm(12)) {
            mWriter.newPage();
            Begin();
        }
    }
    void Begin()
    {
        ++mPage;
        mY = 0;
        mPainter.setFont(mBody);
        const double top = mWriter.height() - Mm(8);
        mPainter.drawLine(QPointF(0, top), QPointF(mWriter.width(), top));
        mPainter.drawText(QRectF(0, top + Mm(1), mWriter.width(), Mm(6)), Qt::AlignLeft | Qt::AlignTop, mFooter);
        mPainter.drawText(QRectF(0, top + Mm(1), mWriter.width(), Mm(6)), Qt::AlignRight | Qt::AlignTop,
                          tRegisterSheet::tr("Seite %1").arg(mPage));
    }
    void Line(const QList<QPair<double, QString>> &pCells, const QFont &pFont, double pHeightMm)
    {
        Need(pHeightMm);
        mPainter.setFont(pFont);
        for (int i = 0; i < pCells.size(); ++i) {
            const double left = Mm(pCells[i].first);
            const double right = i + 1 < pCells.size() ? Mm(pCells[i + 1].first) - Mm(1) : mWriter.width();
            const QFontMetricsF metrics(pFont, &mWriter);
            mPainter.drawText(QRectF(left, mY, right - left, Mm(pHeightMm)), Qt::AlignLeft | Qt::AlignTop,
                              metrics.elidedText(pCells[i].second, Qt::ElideRight, right - left));
        }
        mY += Mm(pHeightMm);
    }

    QPdfWriter &mWriter;
    QPainter &mPainter;
    QString mFooter;
    double mMm = 1;
    double mY = 0;
    int mPage = 0;
    QFont mBody, mBold, mHeading, mTitle;
};

QString ObjectKind(const QString &pKind)
{
    if (pKind == u"bay")
        return tRegisterSheet::tr("Schaltfeld");
    if (pKind == u"gas-line")
        return tRegisterSheet::tr("Gasleitung");
    if (pKind == u"water-main")
        return tRegisterSheet::tr("Wasserleitungsabschnitt");
    return pKind;
}

// What corrects or hides an entry, for the sheet's last column.
QString State(const tRegisterRow &pRow)
{
    if (pRow.Hidden)
        return tRegisterSheet::tr("gelöscht");
    if (pRow.CorrectedBy > 0)
        return tRegisterSheet::tr("korrigiert durch Nr. %1").arg(pRow.CorrectedBy);
    if (pRow.Corrects > 0)
        return tRegisterSheet::tr("korrigiert Nr. %1: %2").arg(pRow.Corrects).arg(pRow.Reason);
    return QString();
}

template <class T> QList<const T *> EveryVersionOf(const QList<T> &pList, qint64 pPoint)
{
    QList<const T *> found;
    for (const T &entry : pList)
        if (entry.PointId == pPoint)
            found << &entry;
    std::stable_sort(found.begin(), found.end(), [](const T *a, const T *b) {
        return std::make_pair(a->Date, a->Row.Id) < std::make_pair(b->Date, b->Row.Id);
    });
    return found;
}

QString CsvField(const QString &pText)
{
    if (!pText.contains(QLatin1Char(';')) && !pText.contains(QLatin1Char('"')) && !pText.contains(QLatin1Char('\n')))
        return pText;
    return QLatin1Char('"') + QString(pText).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString CsvNumber(double pValue) { return QString::number(pValue, 'f', 3); }

} // namespace

QList<const tRegisterObject *> tRegisterSheetData::Covered() const
{
    QList<const tRegisterObject *> covered;
    for (const tRegisterSite &site : Register.Sites) {
        if (!site.Row.Current())
            continue;
        for (const tRegisterObject *object : Register.ObjectsOf(site.Row.Root))
            if (Objects.isEmpty() || Objects.contains(object->Row.Root))
                covered << object;
    }
    return covered;
}

void tRegisterSheet::WritePdf(const QString &pFile, const tRegisterSheetData &pData)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        throw eException(tr("Der Registerauszug braucht eine grafische Anwendung (auch ohne Bildschirm)."));
    const tRegister &reg = pData.Register;
    tOutputFile file(pFile);
    tOutputFileDevice device(file);
    {
        QPdfWriter writer(&device);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(15, 12, 12, 10), QPageLayout::Millimeter);
        writer.setResolution(300);
        writer.setTitle(tr("Aufzeichnungen zu SF6-Anlagen"));
        writer.setCreator(QStringLiteral("VELK-QVT ") + pData.ProgramVersion);
        QPainter painter(&writer);
        tSheetLayout sheet(writer, painter,
                           tr("Aufzeichnungen zu SF6-Anlagen · erstellt %1 · VELK-QVT %2")
                               .arg(QLocale().toString(pData.Created.toLocalTime(), QLocale::ShortFormat), pData.ProgramVersion));
        sheet.Title(tr("Aufzeichnungen zu SF6-Anlagen (Anlagenregister)"));
        const QList<const tRegisterObject *> covered = pData.Covered();
        if (covered.isEmpty())
            sheet.Row({{0, tr("Das Register enthält keine Anlage.")}});
        for (const tRegisterObject *object : covered) {
            const tRegisterSite *site = reg.Site(object->SiteId);
            sheet.Heading(tr("%1 %2 – Standort %3").arg(ObjectKind(object->Kind), object->Name,
                                                        site ? site->Name : QString()));
            if (site && !site->Address.isEmpty())
                sheet.Row({{0, tr("Anschrift")}, {35, site->Address}});
            for (const tMeasuringPoint *point : reg.PointsOf(object->Row.Root)) {
                if (!point->IsSf6()) {
                    sheet.Row({{0, tr("Messstelle %1 (Nr. %2)").arg(point->Name).arg(point->Row.Root)},
                               {70, tr("Leitung, Volumen %1 l, %2").arg(Number(point->VolumeLitres, 1), point->Material)}},
                              true);
                    continue;
                }
                const tGasTotals totals = reg.Totals(point->Row.Root);
                sheet.Space(1.5);
                sheet.Row({{0, tr("Gasraum %1 (Nr. %2)").arg(point->Name).arg(point->Row.Root)},
                           {90, tr("Gas %1, Nennfüllmenge %2 kg").arg(point->Gas, Kg(point->NominalKg))},
                           {150, tr("Bemessungsfülldichte %1 kg/m³, Alarm bei %2 kg/m³")
                                     .arg(Number(point->RatedDensity, 2), Number(point->AlarmDensity, 2))},
                           {245, point->Tag.isEmpty() ? QString() : tr("Tag %1").arg(point->Tag)}},
                          true);
                sheet.Row({{5, tr("Gas nachgefüllt und zurückgewonnen")}}, true);
                sheet.Row({{5, tr("Nr.")}, {15, tr("Datum")}, {37, tr("Vorgang")}, {58, tr("Menge kg")},
                           {82, tr("Flasche")}, {108, tr("Unternehmen")}, {155, tr("Zertifikat")}, {190, tr("Eingetragen von")},
                           {222, tr("Stand")}},
                          true);
                for (const tGasEntry *entry : EveryVersionOf(reg.Gas, point->Row.Root))
                    sheet.Row({{5, QString::number(entry->Row.Id)},
                               {15, Date(entry->Date)},
                               {37, entry->Kind == tGasEntry::Added ? tr("nachgefüllt") : tr("zurückgewonnen")},
                               {58, Kg(entry->Kg)},
                               {82, entry->Cylinder},
                               {108, entry->Company},
                               {155, entry->Certificate},
                               {190, entry->Row.WrittenBy},
                               {222, State(entry->Row)}});
                sheet.Row({{5, tr("Summen (gültige Einträge): Füllung %1 kg, nachgefüllt %2 kg, zurückgewonnen %3 kg")
                                   .arg(Kg(totals.ChargeKg), Kg(totals.AddedKg), Kg(totals.RecoveredKg))}},
                          true);
                const QList<const tLeakCheck *> checks = EveryVersionOf(reg.Checks, point->Row.Root);
                if (!checks.isEmpty()) {
                    sheet.Row({{5, tr("Dichtheitsprüfungen")}}, true);
                    sheet.Row({{5, tr("Nr.")}, {15, tr("Datum")}, {37, tr("Verfahren")}, {80, tr("Ergebnis")},
                               {105, tr("Leckrate %/Jahr")}, {138, tr("Dichte kg/m³")}, {162, tr("Protokoll")},
                               {190, tr("Eingetragen von")}, {222, tr("Stand")}},
                              true);
                    for (const tLeakCheck *check : checks)
                        sheet.Row({{5, QString::number(check->Row.Id)},
                                   {15, Date(check->Date)},
                                   {37, check->Method},
                                   {80, check->Tight ? tr("dicht") : tr("undicht")},
                                   {105, check->RatePercentPerYear ? Number(*check->RatePercentPerYear, 3) : QStringLiteral("–")},
                                   {138, check->Density ? Number(*check->Density, 2) : QStringLiteral("–")},
                                   {162, check->ProtocolId > 0 ? tr("Nr. %1").arg(check->ProtocolId) : QStringLiteral("–")},
                                   {190, check->Row.WrittenBy},
                                   {222, State(check->Row)}});
                }
                const tLeakRateTrend trend = tLeakRateTrend::Of(*point, reg.ChecksOf(point->Row.Root), reg.GasOf(point->Row.Root));
                QStringList years;
                for (const auto &[year, rate] : trend.Years)
                    years << QStringLiteral("%1: %2").arg(year).arg(Number(rate, 3));
                if (!years.isEmpty()) {
                    sheet.Row({{5, tr("Leckrate je Jahr (%/Jahr): %1").arg(years.join(QStringLiteral(" · ")))}});
                    sheet.Row({{5, trend.AlarmDate ? tr("Alarmdichte erreicht beim jetzigen Verlauf voraussichtlich am %1 "
                                                        "(gerechnet ab %2, %3 kg/m³)")
                                                         .arg(Date(*trend.AlarmDate), Date(trend.From),
                                                              Number(trend.FromDensity, 2))
                                                   : tr("Alarmdichte beim jetzigen Verlauf nicht absehbar")}},
                              true);
                }
            }
        }
        sheet.Space(4);
        sheet.Rule();
        sheet.Row({{0, tr("Journal des Archivs bei Erstellung: Eintrag %1, SHA-256 %2%3")
                           .arg(pData.JournalSeq)
                           .arg(QString::fromLatin1(pData.JournalSha256))
                           .arg(pData.JournalSound ? QString() : tr(" – DIE PRÜFUNG DES JOURNALS MELDET ABWEICHUNGEN"))}},
                  true);
        sheet.Row({{0, tr("Jede spätere Änderung des Archivs verändert diese Prüfsumme oder hängt neue Einträge an; "
                          "\"velk-qvt-cli archive verify\" prüft die Kette.")}});
    }
    device.Commit();
}

QByteArray tRegisterSheet::Csv(const tRegisterSheetData &pData)
{
    const tRegister &reg = pData.Register;
    QStringList lines{QStringLiteral("site;object;point;gas;nominal_kg;rated_density;alarm_density;record;entry;date;kind;"
                                     "kg;cylinder;company;certificate;method;result;rate_percent_year;density;protocol;"
                                     "written_by;corrects;corrected_by;deleted;reason")};
    const auto line = [&](const QStringList &pFields) {
        QStringList fields;
        for (const QString &field : pFields)
            fields << CsvField(field);
        lines << fields.join(QLatin1Char(';'));
    };
    for (const tRegisterObject *object : pData.Covered()) {
        const tRegisterSite *site = reg.Site(object->SiteId);
        for (const tMeasuringPoint *point : reg.PointsOf(object->Row.Root)) {
            if (!point->IsSf6())
                continue;
            const QStringList head{site ? site->Name : QString(), object->Name, point->Name, point->Gas,
                                   CsvNumber(point->NominalKg), CsvNumber(point->RatedDensity), CsvNumber(point->AlarmDensity)};
            const auto row = [](const tRegisterRow &pRow) {
                return QStringList{pRow.WrittenBy, pRow.Corrects ? QString::number(pRow.Corrects) : QString(),
                                   pRow.CorrectedBy ? QString::number(pRow.CorrectedBy) : QString(),
                                   pRow.Hidden ? QStringLiteral("yes") : QString(), pRow.Reason};
            };
            for (const tGasEntry *entry : EveryVersionOf(reg.Gas, point->Row.Root))
                line(head + QStringList{QStringLiteral("gas"), QString::number(entry->Row.Id), entry->Date.toString(Qt::ISODate),
                                        tGasEntry::KindCode(entry->Kind), CsvNumber(entry->Kg), entry->Cylinder,
                                        entry->Company, entry->Certificate, QString(), QString(), QString(), QString(),
                                        QString()} +
                     row(entry->Row));
            for (const tLeakCheck *check : EveryVersionOf(reg.Checks, point->Row.Root))
                line(head + QStringList{QStringLiteral("leak check"), QString::number(check->Row.Id),
                                        check->Date.toString(Qt::ISODate), QString(), QString(), QString(), QString(), QString(),
                                        check->Method, check->Tight ? QStringLiteral("tight") : QStringLiteral("leaking"),
                                        check->RatePercentPerYear ? CsvNumber(*check->RatePercentPerYear) : QString(),
                                        check->Density ? CsvNumber(*check->Density) : QString(),
                                        check->ProtocolId ? QString::number(check->ProtocolId) : QString()} +
                     row(check->Row));
            const tGasTotals totals = reg.Totals(point->Row.Root);
            line(head + QStringList{QStringLiteral("totals"), QString(), QString(), QStringLiteral("added"),
                                    CsvNumber(totals.AddedKg)});
            line(head + QStringList{QStringLiteral("totals"), QString(), QString(), QStringLiteral("recovered"),
                                    CsvNumber(totals.RecoveredKg)});
            const tLeakRateTrend trend = tLeakRateTrend::Of(*point, reg.ChecksOf(point->Row.Root), reg.GasOf(point->Row.Root));
            if (trend.AlarmDate)
                line(head + QStringList{QStringLiteral("alarm date"), QString(), trend.AlarmDate->toString(Qt::ISODate)});
        }
    }
    lines << QStringLiteral("journal;%1;%2;%3;%4")
                 .arg(pData.JournalSeq)
                 .arg(QString::fromLatin1(pData.JournalSha256), pData.Created.toUTC().toString(Qt::ISODate),
                      pData.JournalSound ? QStringLiteral("sound") : QStringLiteral("BROKEN"));
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}
