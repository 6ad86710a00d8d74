#include "report/CalibrationCertificate.h"

#include "core/DateTime.h"
#include "core/Exception.h"
#include "core/OutputFile.h"
#include "core/OutputFileDevice.h"
#include "report/PageLayout.h"
#include "report/TestProtocol.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

// A named namespace: the unity build puts the test protocol's layout beside this one.
namespace CertificatePages
{
const QColor cPass(20, 120, 40);
const QColor cFail(180, 20, 20);

QString Figure(double pValue, int pDigits = 6)
{
    return std::isfinite(pValue) ? QLocale().toString(pValue, 'g', pDigits) : QStringLiteral("–");
}

// A figure with the decimals of the instrument's display step.
QString Fixed(double pValue, double pStep)
{
    if (!std::isfinite(pValue))
        return QStringLiteral("–");
    const int decimals = pStep > 0 ? std::clamp(int(std::ceil(-std::log10(pStep) - 1e-9)), 0, 9) : 4;
    return QLocale().toString(pValue, 'f', decimals);
}

// A day in the language's short form, with the year's four digits.
QString DayShown(const QDate &pDay)
{
    if (!pDay.isValid())
        return QStringLiteral("–");
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return QLocale().toString(pDay, format);
}

QString DateShown(const QDateTime &pTime)
{
    return pTime.isValid() ? DayShown(pTime.toLocalTime().date()) : QStringLiteral("–");
}

// Lays the certificate out on the program's pages: run once without a painter to count the pages, then with one.
class tLayout : public tPageLayout
{
public:
    tLayout(QPagedPaintDevice &pDevice, QPainter *pPainter, const tCertificateData &pData, int pPages)
        : tPageLayout(pDevice, pPainter, pPages), mData(pData), mRecord(pData.Record)
    {
        mTable = QFont(QStringLiteral("DejaVu Sans"), 7.5);
        mTable.setStyleStrategy(QFont::PreferNoShaping);
    }

    void Run();

private:
    using tRows = QList<std::pair<QString, QString>>;

    void PageFurniture() override;
    void Rows(const tRows &pRows);
    void Paragraph(const QString &pText, const QFont &pFont);
    void Table(const tCalibrationRunRecord &pRun);
    void Verdict(const QString &pWhat, tCalibrationVerdict pVerdict);

    const tCertificateData &mData;
    const tCalibrationRecord &mRecord;
    QFont mTable;
};

// On every page: what the page is of, its number and "page / pages" at the top; at the foot the digest of the raw
// readings a reader can check against the archive's record.
void tLayout::PageFurniture()
{
    RunningHeader(tCalibrationCertificate::tr("Kalibrierschein Nr. %1").arg(mData.Number),
                  tCalibrationCertificate::tr("Seite %1 / %2").arg(mPage).arg(mPages));
    Footer(tCalibrationCertificate::tr("SHA-256 der Ablesungen: %1").arg(QString::fromLatin1(mRecord.ReadingsSha256())),
           tCalibrationCertificate::tr("VELK-QVT %1 · erstellt %2").arg(mData.ProgramVersion, LocalTimeShown(mData.Created)));
}

void tLayout::Rows(const tRows &pRows)
{
    const double labelWidth = Mm(64);
    const double valueWidth = mWidth - labelWidth;
    for (const auto &[label, value] : pRows) {
        const double height = std::max(TextHeight(mBody, labelWidth - Mm(2), label), TextHeight(mBody, valueWidth, value));
        Need(height);
        Text(QRectF(0, mY, labelWidth - Mm(2), height), mBody, label, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        Text(QRectF(labelWidth, mY, valueWidth, height), mBody, value, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        mY += height + Mm(0.6);
    }
}

void tLayout::Paragraph(const QString &pText, const QFont &pFont)
{
    const double height = TextHeight(pFont, mWidth, pText);
    Need(height);
    Text(QRectF(0, mY, mWidth, height), pFont, pText, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    mY += height + Mm(1);
}

// The points of a run: the pressure asked for, the reference's and the instrument's mean, the errors up and down
// (and the larger in percent of the span), hysteresis, repeatability, U and the point's verdict.
void tLayout::Table(const tCalibrationRunRecord &pRun)
{
    const QString unit = mRecord.Figures.Unit;
    const QStringList titles{tCalibrationCertificate::tr("Prüfpunkt\n%1").arg(unit),
                             tCalibrationCertificate::tr("Referenz\n%1").arg(unit),
                             tCalibrationCertificate::tr("Prüfling\n%1").arg(unit),
                             tCalibrationCertificate::tr("Abw. auf\n%1").arg(unit),
                             tCalibrationCertificate::tr("Abw. ab\n%1").arg(unit),
                             tCalibrationCertificate::tr("Abw.\n% Spanne"),
                             tCalibrationCertificate::tr("Hysterese\n%1").arg(unit),
                             tCalibrationCertificate::tr("Wiederh.\n%1").arg(unit),
                             tCalibrationCertificate::tr("U (k = 2)\n%1").arg(unit),
                             tCalibrationCertificate::tr("Urteil")};
    // The verdict's column wider: its words are longer than the figures.
    const double column = mWidth / (titles.size() + 0.8);
    auto left = [&](qsizetype pIndex) { return pIndex * column; };
    auto width = [&](qsizetype pIndex) { return (pIndex + 1 == titles.size() ? 1.8 * column : column) - Mm(1); };
    const double titleHeight = 2 * Metrics(mTable).height() + Mm(1);
    const double row = Metrics(mTable).height() + Mm(0.8);
    auto head = [&] {
        for (qsizetype i = 0; i < titles.size(); ++i)
            Text(QRectF(left(i), mY, width(i), titleHeight), mTable, titles[i], Qt::AlignRight | Qt::AlignTop);
        mY += titleHeight;
        if (mPainter) {
            mPainter->setPen(QPen(cRule, Mm(0.15)));
            mPainter->drawLine(QPointF(0, mY), QPointF(mWidth, mY));
        }
        mY += Mm(0.5);
    };
    Need(titleHeight + 2 * row);
    head();
    for (const tCalibrationPoint &point : pRun.Result.Points) {
        if (mY + row > mFooterTop - Mm(3)) {
            NewPage();
            head();
        }
        const double step = mRecord.Figures.Resolution;
        const QStringList cells{Fixed(point.Nominal, step),       Fixed(point.Reference, step),
                                Fixed(point.Instrument, step),    Fixed(point.ErrorUp, step),
                                Fixed(point.ErrorDown, step),     Fixed(point.ErrorPercentSpan, 0.001),
                                Fixed(point.Hysteresis, step),    Fixed(point.Repeatability, step),
                                Fixed(point.Expanded, step),
                                tCalibrationCheck::VerdictText(point.Verdict)};
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const QColor colour = i + 1 < cells.size() ? cInk
                                  : point.Verdict == tCalibrationVerdict::Pass ? cPass
                                  : point.Verdict == tCalibrationVerdict::Fail ? cFail
                                                                               : cInk;
            Text(QRectF(left(i), mY, width(i), row), mTable, cells[i], Qt::AlignRight | Qt::AlignTop, colour);
        }
        mY += row;
    }
    mY += Mm(1);
    const tCalibrationAdjustment &fit = pRun.Result.Adjustment;
    tRows rows{{tCalibrationCertificate::tr("Ablesungen"), QString::number(pRun.Readings.size())},
               {tCalibrationCertificate::tr("Größte Abweichung"),
                tCalibrationCertificate::tr("%1 %2 (Toleranz ±%3 %2)")
                    .arg(Fixed(pRun.Result.LargestError, mRecord.Figures.Resolution), unit,
                         Figure(mRecord.Figures.Tolerance, 4))},
               {tCalibrationCertificate::tr("Zeitraum"),
                QStringLiteral("%1 – %2").arg(LocalTimeShown(pRun.Started), LocalTimeShown(pRun.Ended))}};
    if (fit.Valid)
        rows.append({tCalibrationCertificate::tr("Ausgleichsgerade"),
                     tCalibrationCertificate::tr("Steigung %1, Achsabschnitt %2 %3; verbliebe höchstens %4 %3")
                         .arg(Figure(fit.Gain, 7), Fixed(fit.Offset, mRecord.Figures.Resolution), unit,
                              Fixed(fit.LargestResidual, mRecord.Figures.Resolution))});
    if (pRun.Cancelled)
        rows.append({tCalibrationCertificate::tr("Abgebrochen"), tCalibrationCertificate::tr("ja")});
    Rows(rows);
    Verdict(pRun.Name == u"as left" ? tCalibrationCertificate::tr("Urteil nach Justage")
                                    : tCalibrationCertificate::tr("Urteil bei Eingang"),
            pRun.Result.Verdict);
    // The reason in the certificate's language: the evaluation again from the readings.
    QList<double> nominal;
    for (const tCalibrationPoint &point : pRun.Result.Points)
        nominal << point.Nominal;
    Paragraph(pRun.Cancelled ? tCalibrationCertificate::tr("abgebrochen")
                             : tCalibrationCheck::Evaluate(nominal, pRun.Readings, mRecord.Figures).Reason,
              mSmall);
}

void tLayout::Verdict(const QString &pWhat, tCalibrationVerdict pVerdict)
{
    const double height = Metrics(mBold).height() + Mm(1);
    Need(height);
    const QColor colour = pVerdict == tCalibrationVerdict::Pass ? cPass
                          : pVerdict == tCalibrationVerdict::Fail ? cFail
                                                                  : cInk;
    Text(QRectF(0, mY, mWidth, height), mBold,
         QStringLiteral("%1: %2").arg(pWhat, tCalibrationCheck::VerdictText(pVerdict)), Qt::AlignLeft | Qt::AlignTop, colour);
    mY += height;
}


void tLayout::Run()
{
    BeginPage();
    const QString unit = mRecord.Figures.Unit;
    const double titleHeight = Metrics(mTitle).height();
    Text(QRectF(0, mY, mWidth, titleHeight), mTitle, tCalibrationCertificate::tr("Kalibrierschein"));
    mY += titleHeight;
    Paragraph(tCalibrationCertificate::tr("Prüfung eines Druckmessgeräts gegen eine Referenz · Nr. %1").arg(mData.Number),
              mBody);

    const tCalibrationParty &instrument = mRecord.Instrument;
    const tCalibrationParty &reference = mRecord.Reference;
    Heading(tCalibrationCertificate::tr("Auftrag"));
    Rows({{tCalibrationCertificate::tr("Kalibrierstelle"), mRecord.Company.isEmpty() ? QStringLiteral("–") : mRecord.Company},
          {tCalibrationCertificate::tr("Auftraggeber"), mRecord.Customer.isEmpty() ? QStringLiteral("–") : mRecord.Customer},
          {tCalibrationCertificate::tr("Durchgeführt von"),
           mRecord.Technician.isEmpty() ? QStringLiteral("–") : mRecord.Technician}});

    Heading(tCalibrationCertificate::tr("Kalibriergegenstand"));
    const auto [coldest, warmest] = mRecord.AsFound.TemperatureRange();
    Rows({{tCalibrationCertificate::tr("Gerät"), instrument.Model},
          {tCalibrationCertificate::tr("Seriennummer"), instrument.Serial},
          {tCalibrationCertificate::tr("Firmware"), instrument.Firmware},
          {tCalibrationCertificate::tr("Messbereich"),
           QStringLiteral("%1 … %2 %3").arg(Figure(instrument.RangeLow), Figure(instrument.RangeHigh), unit)},
          {tCalibrationCertificate::tr("Genauigkeit laut Gerät"), tCalibrationCertificate::tr("%1 % der Spanne").arg(Figure(instrument.Accuracy))},
          {tCalibrationCertificate::tr("Letzte Kalibrierung laut Gerät"), instrument.CalibrationDate},
          {tCalibrationCertificate::tr("Zustand bei Eingang"),
           tCalibrationCertificate::tr("betriebsbereit, Justage Offset %1 %2, Spanne %3; Urteil bei Eingang: %4")
               .arg(Figure(mRecord.Adjustment.OldOffset), unit, Figure(mRecord.Adjustment.OldSpan),
                    tCalibrationCheck::VerdictText(mRecord.AsFound.Result.Verdict))}});

    Heading(tCalibrationCertificate::tr("Referenz und Rückführung"));
    tRows referenceRows{{tCalibrationCertificate::tr("Referenz"),
                         mRecord.ManualReference ? tCalibrationCertificate::tr("%1 (Werte von Hand eingegeben)").arg(reference.Model)
                                                 : reference.Model},
                        {tCalibrationCertificate::tr("Seriennummer"), reference.Serial},
                        {tCalibrationCertificate::tr("Kalibrierschein der Referenz"),
                         reference.Certificate.isEmpty() ? QStringLiteral("–") : reference.Certificate},
                        {tCalibrationCertificate::tr("Erweiterte Messunsicherheit (k = 2)"),
                         reference.UncertaintyFromAccuracy
                             ? tCalibrationCertificate::tr("%1 %2 (aus der Genauigkeit der Referenz, %3 % der Spanne, "
                                                           "rechteckverteilt)")
                                   .arg(Figure(mRecord.Figures.ReferenceUncertainty, 3), unit, Figure(reference.Accuracy))
                             : QStringLiteral("%1 %2").arg(Figure(mRecord.Figures.ReferenceUncertainty, 3), unit)}};
    if (!reference.CalibrationDate.isEmpty())
        referenceRows.append({tCalibrationCertificate::tr("Letzte Kalibrierung der Referenz"), reference.CalibrationDate});
    Rows(referenceRows);
    Paragraph(tCalibrationCertificate::tr("Die Rückführung auf nationale Normale ist durch den Kalibrierschein der "
                                          "Referenz belegt."),
              mSmall);

    Heading(tCalibrationCertificate::tr("Verfahren und Bedingungen"));
    const tCalibrationSequence &sequence = mRecord.Sequence;
    Rows({{tCalibrationCertificate::tr("Verfahren"), sequence.Method.Shown()},
          {tCalibrationCertificate::tr("Ablauf"),
           tCalibrationCertificate::tr("%1: %2 Vorbelastungen, %3 Prüfpunkte, %4 Messreihen, Haltezeit %5 s, am "
                                       "Messbereichsende %6 s")
               .arg(sequence.Name.Shown())
               .arg(sequence.Preloads)
               .arg(sequence.Points.size())
               .arg(sequence.Series.size())
               .arg(Figure(sequence.HoldSeconds))
               .arg(Figure(sequence.TopHoldSeconds))},
          {tCalibrationCertificate::tr("Stabilität"), mRecord.Stability.Text(unit)},
          {tCalibrationCertificate::tr("Temperatur des Prüflings"),
           std::isfinite(coldest) ? QStringLiteral("%1 … %2 °C").arg(Figure(coldest, 3), Figure(warmest, 3))
                                  : QStringLiteral("–")},
          {tCalibrationCertificate::tr("Datum der Kalibrierung"), DateShown(mRecord.AsFound.Started)},
          {tCalibrationCertificate::tr("Toleranz"), QStringLiteral("±%1 %2").arg(Figure(mRecord.Figures.Tolerance, 4), unit)},
          {tCalibrationCertificate::tr("Auflösung"), QStringLiteral("%1 %2").arg(Figure(mRecord.Figures.Resolution), unit)},
          {tCalibrationCertificate::tr("Entscheidungsregel"), tCalibrationCheck::RuleText(mRecord.Figures.Rule)}});
    Paragraph(tCalibrationCheck::BudgetText(), mSmall);

    Heading(tCalibrationCertificate::tr("Ergebnis bei Eingang (as found)"));
    Table(mRecord.AsFound);

    const tCalibrationAdjustmentRecord &adjustment = mRecord.Adjustment;
    if (adjustment.Offered()) {
        Heading(tCalibrationCertificate::tr("Justage"));
        tRows rows{{tCalibrationCertificate::tr("Offset vorher / berechnet"),
                    QStringLiteral("%1 / %2 %3").arg(Figure(adjustment.OldOffset), Figure(adjustment.NewOffset), unit)},
                   {tCalibrationCertificate::tr("Spanne vorher / berechnet"),
                    QStringLiteral("%1 / %2").arg(Figure(adjustment.OldSpan, 7), Figure(adjustment.NewSpan, 7))}};
        if (adjustment.Written)
            rows.append({tCalibrationCertificate::tr("Geschrieben"),
                         tCalibrationCertificate::tr("%1: Offset %2 %3, Spanne %4")
                             .arg(LocalTimeShown(adjustment.WrittenAt), Figure(adjustment.WrittenOffset), unit,
                                  Figure(adjustment.WrittenSpan, 7))});
        else
            rows.append({tCalibrationCertificate::tr("Geschrieben"), tCalibrationCertificate::tr("nein (%1)").arg(adjustment.Refused)});
        Rows(rows);
    }
    if (mRecord.AsLeft) {
        Heading(tCalibrationCertificate::tr("Ergebnis nach Justage (as left)"));
        Table(*mRecord.AsLeft);
    }

    Heading(tCalibrationCertificate::tr("Urteil"));
    Verdict(tCalibrationCertificate::tr("Gesamturteil"), mRecord.Verdict());
    Rows({{tCalibrationCertificate::tr("Nächste Kalibrierung fällig"),
           DayShown(mRecord.NextDue())},
          {tCalibrationCertificate::tr("Ablesungen (SHA-256)"), QString::fromLatin1(mRecord.ReadingsSha256())}});
    Paragraph(tCalibrationCertificate::tr("Die Ergebnisse beziehen sich nur auf den Kalibriergegenstand zum Zeitpunkt "
                                          "der Kalibrierung. Die Ablesungen sind mit diesem Schein im Log-Archiv "
                                          "abgelegt."),
              mSmall);
    SignatureLines(tCalibrationCertificate::tr("Ort, Datum"),
                   tCalibrationCertificate::tr("Unterschrift %1").arg(mRecord.Technician), Mm(22));
}
} // namespace CertificatePages

QString tCalibrationCertificate::Number(const QString &pSerial, const QDate &pDay, int pOfTheDay)
{
    QString serial = pSerial;
    serial.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return QStringLiteral("%1-%2-%3").arg(serial.left(30), pDay.toString(QStringLiteral("yyyyMMdd"))).arg(pOfTheDay);
}

int tCalibrationCertificate::Paint(QPagedPaintDevice &pDevice, const tCertificateData &pData)
{
    CertificatePages::tLayout count(pDevice, nullptr, pData, 0);
    count.Run();
    QPainter painter;
    if (!painter.begin(&pDevice))
        throw eException(tr("Der Kalibrierschein kann nicht gezeichnet werden."));
    CertificatePages::tLayout layout(pDevice, &painter, pData, count.Pages());
    layout.Run();
    painter.end();
    return layout.Pages();
}

void tCalibrationCertificate::Render(QIODevice &pDevice, const tCertificateData &pData)
{
    QPdfWriter writer(&pDevice);
    writer.setPageSize(pData.PageSize.value_or(tTestProtocol::DefaultPageSize()));
    writer.setPageMargins(QMarginsF(18, 15, 15, 12), QPageLayout::Millimeter);
    writer.setResolution(600);
    writer.setTitle(tr("Kalibrierschein") + QStringLiteral(" ") + pData.Number);
    writer.setCreator(QStringLiteral("VELK-QVT ") + pData.ProgramVersion);
    Paint(writer, pData);
}

void tCalibrationCertificate::WritePdf(const QString &pFile, const tCertificateData &pData)
{
    tOutputFile file(pFile);
    tOutputFileDevice device(file);
    Render(device, pData);
    device.Commit();
}

QByteArray tCalibrationCertificate::PdfBytes(const tCertificateData &pData)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Render(buffer, pData);
    return buffer.data();
}
