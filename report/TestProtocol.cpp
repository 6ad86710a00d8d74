#include "report/TestProtocol.h"

#include "analysis/ChartColumns.h"
#include "analysis/TestFigures.h"
#include "core/DateTime.h"
#include "core/Exception.h"
#include "core/OutputFile.h"
#include "core/OutputFileDevice.h"
#include "report/KeptCalibrations.h"
#include "report/PageLayout.h"
#include "export/LogValueLists.h"
#include "hardware/devices/InstrumentTexts.h"
#include "services/ProgramVersion.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPagedPaintDevice>
#include <QBuffer>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <langinfo.h>

namespace
{
const QColor cPressure(22, 72, 154);
const QColor cTemperature(200, 70, 40);
const QColor cPeriod(22, 72, 154, 36);
const QColor cPass(20, 120, 40);
const QColor cFail(180, 20, 20);
// The value table never runs past this many rows, however small the step.
constexpr qsizetype cMaxTableRows = 5000;
// Columns of the chart per millimetre: finer than the eye needs on paper, few enough to keep the file small.
constexpr double cChartColumnsPerMm = 4;
constexpr double cChartHeightMm = 75;

// Lays the protocol out on the program's pages. Run twice: once without a painter to count the pages, then with
// one to draw them with "page / pages" known.
class tLayout : public tPageLayout
{
public:
    tLayout(QPagedPaintDevice &pDevice, QPainter *pPainter, const tProtocolData &pData, int pPages)
        : tPageLayout(pDevice, pPainter, pPages), mData(pData)
    {
    }

    void Run();

private:
    void PageFurniture() override;
    // Rows of a label and its value; the values of the rows named in pDigests in the typewriter face.
    void Rows(const tTestSection::tShownRows &pRows, const QList<qsizetype> &pDigests = {});
    void Evidence();
    void Verdict(const QString &pWhat, tVerdict pVerdict);
    void Chart();
    void ValueTable();
    void Signatures();

    const tProtocolData &mData;
};

void tLayout::PageFurniture()
{
    // On every page the digest a reader can check: the file of the values beside the protocol, else the archive's.
    QString hash = tTestProtocol::tr("Kein Nachweis der Daten (siehe „Nachweis der Daten“)");
    if (mData.Evidence)
        hash = tTestProtocol::tr("SHA-256 der Werte-Datei (CSV): %1").arg(QString::fromLatin1(mData.Evidence->Sha256));
    else if (mData.ArchiveId > 0)
        hash = tTestProtocol::tr("Log-Archiv, Eintrag %1, SHA-256 des Logs: %2")
                   .arg(mData.ArchiveId)
                   .arg(QString::fromLatin1(mData.Sha256));
    // The moment the protocol was made: the local time with its zone's name, in the language's style.
    const QString made =
        tTestProtocol::tr("VELK-QVT %1 · erstellt %2").arg(mData.ProgramVersion, LocalTimeShown(mData.Created));
    Footer(hash, made, QStringLiteral("%1 / %2").arg(mPage).arg(mPages));
}

void tLayout::Rows(const tTestSection::tShownRows &pRows, const QList<qsizetype> &pDigests)
{
    const double labelWidth = Mm(62);
    const double valueWidth = mWidth - labelWidth;
    const QFont mono = Mono(mBody.pointSizeF() - 1);
    for (qsizetype i = 0; i < pRows.size(); ++i) {
        const auto &[label, value] = pRows[i];
        const QFont &font = pDigests.contains(i) ? mono : mBody;
        const double height =
            std::max(TextHeight(mBody, labelWidth - Mm(2), label), TextHeight(font, valueWidth, value));
        Need(height);
        Text(QRectF(0, mY, labelWidth - Mm(2), height), mBody, label, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        Text(QRectF(labelWidth, mY, valueWidth, height), font, value, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
        mY += height + Mm(0.6);
    }
}

// What proves where the figures come from: the archive's entry of the log with its digest (checked there by
// "archive verify"), and the file of the values beside the protocol with its SHA-256, which anyone can recompute.
// A digest nobody can check is not printed.
void tLayout::Evidence()
{
    const tProtocolData &d = mData;
    Heading(tTestProtocol::tr("Nachweis der Daten"));
    tTestSection::tShownRows rows;
    QList<qsizetype> digests;
    if (d.ArchiveId > 0) {
        rows << std::pair{tTestProtocol::tr("Log-Archiv"), tTestProtocol::tr("Eintrag %1").arg(d.ArchiveId)};
        digests << rows.size();
        rows << std::pair{tTestProtocol::tr("SHA-256 des Logs"), QString::fromLatin1(d.Sha256)};
        rows << std::pair{QString(), tTestProtocol::tr("Kopf und Werte des Logs, wie das Gerät sie lieferte; im Archiv "
                                                       "geprüft mit „velk-qvt-cli archive verify %1“.")
                                         .arg(d.ArchiveId)};
        if (d.DigestRenewed)
            rows << std::pair{tTestProtocol::tr("Hinweis"),
                              tTestProtocol::tr("Prüfsumme bei der Übernahme ins neue Format neu berechnet")};
    }
    if (d.Evidence) {
        rows << std::pair{tTestProtocol::tr("Werte-Datei (CSV)"), d.Evidence->FileName};
        digests << rows.size();
        rows << std::pair{tTestProtocol::tr("SHA-256 der Werte-Datei"), QString::fromLatin1(d.Evidence->Sha256)};
        rows << std::pair{QString(), tTestProtocol::tr("Die Datei liegt dem Protokoll bei; ihre SHA-256 (etwa mit "
                                                       "„sha256sum“) muss diesem Wert gleichen.")};
    }
    if (rows.isEmpty())
        rows << std::pair{tTestProtocol::tr("Nachweis"),
                          tTestProtocol::tr("Keiner: der Log ist nicht im Archiv, und keine Datei der Werte wurde "
                                            "neben dem Protokoll geschrieben.")};
    Rows(rows, digests);
}

void tLayout::Verdict(const QString &pWhat, tVerdict pVerdict)
{
    if (pVerdict == tVerdict::None)
        return;
    QFont font = mHeading;
    font.setPointSizeF(12);
    const double height = Metrics(font).height() + Mm(3);
    Need(height);
    const QColor colour = pVerdict == tVerdict::Pass ? cPass : (pVerdict == tVerdict::Fail ? cFail : cInk);
    if (mPainter) {
        mPainter->setPen(QPen(colour, Mm(0.4)));
        mPainter->setBrush(Qt::NoBrush);
        mPainter->drawRect(QRectF(0, mY + Mm(1), mWidth, height - Mm(1)));
    }
    Text(QRectF(Mm(3), mY + Mm(1), mWidth - Mm(6), height - Mm(1)), font,
         pWhat + QStringLiteral(": ") + tTestSection::VerdictText(pVerdict), Qt::AlignLeft | Qt::AlignVCenter,
         colour);
    mY += height + Mm(1);
}

// The whole log with the test period shaded: the pixel-column reduction of the window, drawn as vectors.
void tLayout::Chart()
{
    const tLogValueLists &lists = *mData.Lists;
    const qsizetype rows = std::min(lists.mMesswertlisteZeit.size(), lists.mMesswertlisteDruck.size());
    const double height = Mm(cChartHeightMm);
    Need(height + Mm(4));
    mY += Mm(2);
    const double left = Mm(16), right = Mm(14);
    const double line = Metrics(mSmall).height();
    const QRectF plot(left, mY + line + Mm(1), mWidth - left - right, height - 2 * line - Mm(4));
    const bool temperature = lists.TemperatureLogged() && lists.mMesswertlisteTemperatur.size() >= rows;
    const int width = std::max(1, int(plot.width() / Mm(1) * cChartColumnsPerMm));
    const tChartColumns reduced = tChartColumns::Reduce(lists, rows, 0, rows, width, temperature, false);
    mY += height;
    if (!mPainter)
        return;

    double pLow = reduced.PressureLow, pHigh = reduced.PressureHigh;
    double tLow = reduced.TemperatureLow, tHigh = reduced.TemperatureHigh;
    tChartColumns::Pad(pLow, pHigh);
    tChartColumns::Pad(tLow, tHigh);
    auto yOf = [&](double pValue, double pLowValue, double pHighValue) {
        return plot.bottom() - (pValue - pLowValue) / (pHighValue - pLowValue) * plot.height();
    };
    const int columns = int(reduced.Columns.size());
    auto xOfRow = [&](double pRow) { return plot.left() + pRow / std::max<qsizetype>(1, rows) * plot.width(); };
    auto xOfColumn = [&](int pColumn) { return plot.left() + (pColumn + 0.5) * plot.width() / std::max(1, columns); };

    // The test period; a test program's phases each in a band of their own, numbered as their sections are.
    const tTestEvaluation &e = mData.Evaluation;
    if (e.Valid && e.Phases.isEmpty()) {
        const double x0 = xOfRow(double(e.FirstRow)), x1 = xOfRow(double(e.EndRow));
        mPainter->fillRect(QRectF(x0, plot.top(), std::max(x1 - x0, Mm(0.3)), plot.height()), cPeriod);
        mPainter->setPen(QPen(cPressure, Mm(0.2), Qt::DashLine));
        mPainter->drawLine(QPointF(x0, plot.top()), QPointF(x0, plot.bottom()));
        mPainter->drawLine(QPointF(x1, plot.top()), QPointF(x1, plot.bottom()));
    }
    for (qsizetype i = 0; i < e.Phases.size(); ++i) {
        const tPhaseResult &phase = e.Phases.at(i);
        if (!phase.Timed || phase.EndRow < phase.FirstRow)
            continue;
        const double x0 = xOfRow(double(phase.FirstRow)), x1 = xOfRow(double(phase.EndRow));
        mPainter->fillRect(QRectF(x0, plot.top(), std::max(x1 - x0, Mm(0.3)), plot.height()),
                           i % 2 == 0 ? cPeriod : QColor(22, 72, 154, 18));
        mPainter->setPen(QPen(cPressure, Mm(0.2), Qt::DashLine));
        mPainter->drawLine(QPointF(x0, plot.top()), QPointF(x0, plot.bottom()));
        mPainter->drawLine(QPointF(x1, plot.top()), QPointF(x1, plot.bottom()));
        Text(QRectF(x0, plot.top() + Mm(0.5), std::max(x1 - x0, Mm(4)), line), mSmall, QString::number(i + 1),
             Qt::AlignHCenter | Qt::AlignTop, cPressure);
    }

    // Axes: round values as on the screen, the first, middle and last time below; numbers as every figure of the
    // protocol writes them (grouped as the language groups them).
    const QLocale locale;
    auto axis = [&](double pLowValue, double pHighValue, bool pRight, const QColor &pColour) {
        const QVector<double> ticks = tChartColumns::Ticks(pLowValue, pHighValue, 5);
        const int decimals = tChartColumns::Decimals(ticks);
        for (double tick : ticks) {
            const double y = yOf(tick, pLowValue, pHighValue);
            if (!pRight) {
                mPainter->setPen(QPen(QColor(225, 225, 225), Mm(0.1)));
                mPainter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            }
            const QRectF box = pRight ? QRectF(plot.right() + Mm(1.5), y - line / 2, right, line)
                                      : QRectF(0, y - line / 2, left - Mm(1.5), line);
            Text(box, mSmall, locale.toString(tick, 'f', decimals),
                 (pRight ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, pColour);
        }
    };
    axis(pLow, pHigh, false, cPressure);
    if (temperature)
        axis(tLow, tHigh, true, cTemperature);
    Text(QRectF(0, plot.top() - line - Mm(1), mWidth / 2, line), mSmall, lists.PressureCaption, Qt::AlignLeft,
         cPressure);
    if (temperature)
        Text(QRectF(mWidth / 2, plot.top() - line - Mm(1), mWidth / 2, line), mSmall, lists.TemperatureUnitName,
             Qt::AlignRight, cTemperature);
    if (rows > 0) {
        const qsizetype marks[3] = {0, rows / 2, rows - 1};
        const int align[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        for (int i = 0; i < 3; ++i) {
            const double x = xOfRow(double(marks[i]) + 0.5);
            const QString text = tTestFigures::StampText(lists, lists.mMesswertlisteZeit[marks[i]]);
            const double w = Metrics(mSmall).horizontalAdvance(text) + Mm(1);
            const double lx = i == 0 ? plot.left() : (i == 2 ? plot.right() - w : x - w / 2);
            Text(QRectF(lx, plot.bottom() + Mm(1), w, line), mSmall, text, align[i] | Qt::AlignTop);
        }
    }
    mPainter->setPen(QPen(cRule, Mm(0.2)));
    mPainter->setBrush(Qt::NoBrush);
    mPainter->drawRect(plot);

    // Each column a stroke from its smallest to its largest value, joined to the next.
    mPainter->save();
    mPainter->setClipRect(plot);
    auto curve = [&](bool pTemperature, const QColor &pColour, double pLowValue, double pHighValue) {
        mPainter->setPen(QPen(pColour, Mm(0.2)));
        // A column per row: a single error reading does not cut the curve.
        const bool perRow = reduced.Columns.size() >= rows;
        for (QPolygonF polyline : tChartColumns::Lines(
                 reduced.Columns, pTemperature, xOfColumn,
                 [&](float pValue) { return yOf(pValue, pLowValue, pHighValue); }, perRow)) {
            // A value alone between two gaps is a short stroke that can be seen.
            if (polyline.size() == 1)
                polyline << polyline.first() + QPointF(Mm(0.2), 0);
            mPainter->drawPolyline(polyline);
        }
    };
    curve(false, cPressure, pLow, pHigh);
    if (temperature)
        curve(true, cTemperature, tLow, tHigh);
    mPainter->restore();
}

void tLayout::ValueTable()
{
    const tLogValueLists &lists = *mData.Lists;
    const tTestEvaluation &e = mData.Evaluation;
    const bool temperature = e.HasTemperature;
    Heading(tTestProtocol::tr("Werte des Prüfzeitraums (Schrittweite %1 s)")
                .arg(tTestFigures::Number(mData.TableStepSeconds,
                                          mData.TableStepSeconds == std::floor(mData.TableStepSeconds) ? 0 : 3)));
    const double line = Metrics(mBody).height();
    const double columns[4] = {0, Mm(20), Mm(70), Mm(115)};
    auto header = [&] {
        Text(QRectF(columns[0], mY, Mm(20), line), mBold, tTestProtocol::tr("Nr."));
        Text(QRectF(columns[1], mY, Mm(50), line), mBold, tTestProtocol::tr("Zeit"));
        Text(QRectF(columns[2], mY, Mm(45), line), mBold, lists.PressureCaption);
        if (temperature)
            Text(QRectF(columns[3], mY, Mm(45), line), mBold, lists.TemperatureUnitName);
        mY += line;
    };
    Need(2 * line);
    header();
    const double step = std::max(mData.TableStepSeconds, 0.0) / cSecondsPerDay;
    // Rows less than a second apart (a recording of the live values) are told apart by their milliseconds.
    const bool milliseconds = mData.TableStepSeconds < 1.0;
    double next = -std::numeric_limits<double>::infinity();
    qsizetype written = 0;
    for (qsizetype row = e.FirstRow; row < e.EndRow; ++row) {
        const double stamp = lists.mMesswertlisteZeit[row];
        // Thinned to the step, but the period's last row always: the table ends where the period ends.
        if (stamp + 1e-9 < next && row != e.EndRow - 1)
            continue;
        next = stamp + step;
        if (written == cMaxTableRows) {
            Need(line);
            Text(QRectF(0, mY, mWidth, line), mBody,
                 tTestProtocol::tr("Die Tabelle endet nach %1 Zeilen; eine größere Schrittweite zeigt den ganzen "
                                   "Zeitraum.").arg(cMaxTableRows));
            mY += line;
            break;
        }
        if (mY + line > mFooterTop - Mm(3)) {
            NewPage();
            header();
        }
        const bool error = lists.mMesswertlisteDruck.IsError(row);
        Text(QRectF(columns[0], mY, Mm(20), line), mBody, QString::number(row + 1));
        Text(QRectF(columns[1], mY, Mm(50), line), mBody,
             tTestFigures::StampText(lists, stamp, milliseconds));
        Text(QRectF(columns[2], mY, Mm(45), line), mBody,
             error ? tTestProtocol::tr("Fehler") : tTestFigures::Number(double(lists.mMesswertlisteDruck[row])));
        if (temperature)
            Text(QRectF(columns[3], mY, Mm(45), line), mBody,
                 lists.mMesswertlisteTemperatur.IsError(row)
                     ? tTestProtocol::tr("Fehler")
                     : tTestFigures::Number(double(lists.mMesswertlisteTemperatur[row]), 2));
        mY += line;
        ++written;
    }
}

void tLayout::Signatures()
{
    // A rule book's protocol is signed by the tester and the customer.
    const bool program = !mData.Evaluation.Phases.isEmpty();
    SignatureLines(tTestProtocol::tr("Ort, Datum"),
                   program ? tTestProtocol::tr("Unterschrift des Prüfers %1").arg(mData.Parties.Technician)
                           : tTestProtocol::tr("Unterschrift %1").arg(mData.Parties.Technician),
                   Mm(22));
    if (program)
        SignatureLines(QString(), tTestProtocol::tr("Unterschrift des Kunden %1").arg(mData.Parties.Customer), Mm(20));
}

void tLayout::Run()
{
    BeginPage();
    const tProtocolData &d = mData;
    const tTestEvaluation &e = d.Evaluation;
    const tLogValueLists &lists = *d.Lists;

    const double titleHeight = Metrics(mTitle).height();
    Text(QRectF(0, mY, mWidth, titleHeight), mTitle, tTestProtocol::tr("Prüfprotokoll"));
    mY += titleHeight;
    Text(QRectF(0, mY, mWidth, Metrics(mHeading).height()), mHeading, e.TestType);
    mY += Metrics(mHeading).height() + Mm(1);

    Heading(tTestProtocol::tr("Auftrag"));
    Rows({{tTestProtocol::tr("Firma"), d.Parties.Company},
          {tTestProtocol::tr("Prüfer"), d.Parties.Technician},
          {tTestProtocol::tr("Kunde"), d.Parties.Customer},
          {tTestProtocol::tr("Anlage / Ort"), d.Parties.Site},
          {tTestProtocol::tr("Prüfobjekt"), d.Parties.Object}});

    Heading(tTestProtocol::tr("Messgerät und Log"));
    const tLogHeaderInfo &h = d.Header;
    tTestSection::tShownRows instrument{
        {tTestProtocol::tr("Modell"), d.Instrument.Model},
        {tTestProtocol::tr("Seriennummer"), d.Instrument.Serial.isEmpty() ? h.Serial : d.Instrument.Serial},
        {tTestProtocol::tr("Firmware"),
         d.Instrument.Firmware.isEmpty() ? tTestProtocol::tr("nicht bekannt") : d.Instrument.Firmware}};
    // A Tesmo has no measuring point of its own; its log's name follows.
    if (!d.Instrument.Tag.isEmpty())
        instrument << std::pair{tTestProtocol::tr("Messstelle"), d.Instrument.Tag};
    if (!h.SourceFile.isEmpty()) {
        // Another logger's values: the file they came from, and what proves it is that file.
        instrument << std::pair{tTestProtocol::tr("Herkunft"), tTestProtocol::tr("importiert aus der Datei „%1“").arg(h.SourceFile)}
                   << std::pair{tTestProtocol::tr("SHA-256 der Datei"),
                                QString::fromLatin1(h.SourceSha256.left(32) + ' ' + h.SourceSha256.mid(32))};
    } else if (d.LogNumber > 0)
        instrument << std::pair{tTestProtocol::tr("Log"), h.Name.trimmed().isEmpty()
                                                              ? QString::number(d.LogNumber)
                                                              : QStringLiteral("%1 (%2)").arg(d.LogNumber).arg(h.Name.trimmed())};
    else
        // No log of the instrument's logger: the program recorded the live values.
        instrument << std::pair{tTestProtocol::tr("Herkunft"), tTestProtocol::tr("Aufzeichnung der Live-Werte")};
    if (h.HasDates())
        instrument << std::pair{tTestProtocol::tr("Aufzeichnung"),
                                tTestFigures::StampText(h.TimestampStart, false) + QStringLiteral(" – ") +
                                    tTestFigures::StampText(h.TimestampStop, false)};
    instrument << std::pair{tTestProtocol::tr("Werte im Log"), QString::number(lists.RowCount())}
               << (h.Interval > 0 ? std::pair{tTestProtocol::tr("Intervall"), tTestProtocol::tr("%1 s").arg(h.Interval)}
                                  : std::pair{tTestProtocol::tr("Abtastrate"), h.SampleRateName})
               << std::pair{tTestProtocol::tr("Messgröße"), tInstrumentTexts::Shown(h.MeasurandName)}
               << std::pair{tTestProtocol::tr("Einheiten"), lists.PressureCaption + QStringLiteral(", ") +
                                                                lists.TemperatureUnitName};
    // The last calibration as the instrument reports it; where it does not, the last calibration check the archive
    // keeps, named as such. A rule book's protocol says so where neither is known.
    if (h.CalDate > 0)
        instrument << std::pair{tTestProtocol::tr("Kalibrierdatum"),
                                DateOf(h.CalDate).toString(LocaleDatePattern())};
    else if (d.CalibrationCheck)
        instrument << std::pair{tTestProtocol::tr("Kalibrierdatum"),
                                tTestProtocol::tr("letzte Kalibrierprüfung %1 (Archiv, Zertifikat %2)")
                                    .arg(d.CalibrationCheck->Date.toString(LocaleDatePattern()),
                                         d.CalibrationCheck->Certificate)};
    else if (!e.Phases.isEmpty())
        instrument << std::pair{tTestProtocol::tr("Kalibrierdatum"),
                                tTestProtocol::tr("nicht bekannt: vom Messgerät nicht gemeldet, keine "
                                                  "Kalibrierprüfung im Archiv")};
    Rows(instrument);

    for (const tTestSection &section : e.Sections) {
        if (!section.Shown())
            continue;
        Heading(section.Title);
        Rows(section.ShownRows());
        Verdict(section.Title, section.Verdict.Kind);
    }
    Heading(e.Phases.isEmpty() ? tTestProtocol::tr("Verlauf des ganzen Logs (Prüfzeitraum hinterlegt)")
                               : tTestProtocol::tr("Verlauf des ganzen Logs (Phasen hinterlegt und nummeriert)"),
            cChartHeightMm * mMm + Mm(4));
    Chart();
    if (d.ValueTable)
        ValueTable();
    Evidence();
    Signatures();
}
} // namespace

QPageSize tTestProtocol::DefaultPageSize()
{
    // The paper of the user's region (LC_PAPER), not of the language the program speaks: English on a German
    // system prints on A4.
    const auto width = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    const auto height = static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    if (width > 0 && height > 0)
        return width == 216 && height == 279 ? QPageSize(QPageSize::Letter) : QPageSize(QPageSize::A4);
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                               : QPageSize(QPageSize::A4);
}

tProtocolData tTestProtocol::Data(const tProtocolParties &pParties, const tProtocolOrigin &pOrigin,
                                  const tLogHeaderInfo &pHeader, const tLogValueLists &pLists,
                                  const tTestEvaluation &pEvaluation)
{
    tProtocolData data;
    data.Parties = pParties;
    data.Instrument = pOrigin.Instrument;
    data.LogNumber = pOrigin.LogNumber;
    data.Header = pHeader;
    data.Lists = &pLists;
    data.Evaluation = pEvaluation;
    data.ArchiveId = pOrigin.ArchiveId;
    data.Sha256 = pOrigin.Sha256;
    data.DigestRenewed = pOrigin.DigestRenewed;
    // The version as --version and the info dialog write it: one version text.
    data.ProgramVersion = ProgramVersion::Display(ProgramVersion::Text());
    data.Created = QDateTime::currentDateTime();
    return data;
}

QString tTestProtocol::FieldLabel(const QString &pField, const tTestEvaluation &pEvaluation)
{
    static const QList<std::pair<const char *, const char *>> labels{
        {"company", QT_TR_NOOP("Firma")},
        {"technician", QT_TR_NOOP("Prüfer")},
        {"customer", QT_TR_NOOP("Kunde")},
        {"site", QT_TR_NOOP("Anlage / Ort")},
        {"object", QT_TR_NOOP("Prüfobjekt")},
        {"instrumentSerial", QT_TR_NOOP("Seriennummer des Messgeräts")},
        {"instrumentFirmware", QT_TR_NOOP("Firmware des Messgeräts")},
        {"instrumentRange", QT_TR_NOOP("Messbereich des Messgeräts")},
        {"instrumentResolution", QT_TR_NOOP("Auflösung des Messgeräts")},
        {"calibrationDate", QT_TR_NOOP("Kalibrierdatum")}};
    for (const auto &[field, label] : labels)
        if (pField == QLatin1String(field))
            return tr(label);
    return pEvaluation.FieldLabels.value(pField, pField);
}

QStringList tTestProtocol::MissingFields(const tProtocolData &pData)
{
    const tTestEvaluation &e = pData.Evaluation;
    const tProtocolParties &parties = pData.Parties;
    QStringList missing;
    for (const QString &field : e.RequiredFields) {
        QString value;
        if (field == u"company")
            value = parties.Company;
        else if (field == u"technician")
            value = parties.Technician;
        else if (field == u"customer")
            value = parties.Customer;
        else if (field == u"site")
            value = parties.Site;
        else if (field == u"object")
            value = parties.Object;
        else if (field == u"instrumentSerial")
            value = pData.Instrument.Serial.isEmpty() ? pData.Header.Serial : pData.Instrument.Serial;
        else if (field == u"instrumentFirmware")
            value = pData.Instrument.Firmware;
        else if (field == u"calibrationDate")
            value = pData.Header.CalDate > 0 || pData.CalibrationCheck ? QStringLiteral("x") : QString();
        else
            value = e.FieldValues.value(field);
        if (value.trimmed().isEmpty())
            missing << FieldLabel(field, e);
    }
    return missing;
}

void tTestProtocol::LookUpCalibration(tProtocolData &pData, tLogArchive &pArchive)
{
    pData.CalibrationCheck.reset();
    const QString serial = (pData.Instrument.Serial.isEmpty() ? pData.Header.Serial : pData.Instrument.Serial).trimmed();
    if (pData.Header.CalDate > 0 || serial.isEmpty())
        return;
    // Oldest first: the last whose record is still what was kept.
    const QList<tKeptCalibration> history = tKeptCalibrations::History(pArchive, pData.Instrument.Family, serial);
    for (auto check = history.crbegin(); check != history.crend(); ++check)
        if (!check->Damaged && check->MadeAt.isValid()) {
            pData.CalibrationCheck = tProtocolCalibrationCheck{check->MadeAt.toLocalTime().date(), check->Number};
            return;
        }
}

int tTestProtocol::Paint(QPagedPaintDevice &pDevice, const tProtocolData &pData)
{
    if (!pData.Lists || !pData.Evaluation.Valid)
        throw eException(tr("Kein ausgewerteter Prüfzeitraum: %1").arg(pData.Evaluation.Error));
    tLayout count(pDevice, nullptr, pData, 0);
    count.Run();
    QPainter painter;
    if (!painter.begin(&pDevice))
        throw eException(tr("Das Protokoll kann nicht gezeichnet werden."));
    // The painter starts at the page's printable area; the layout counts from there.
    tLayout draw(pDevice, &painter, pData, count.Pages());
    draw.Run();
    painter.end();
    return count.Pages();
}

void tTestProtocol::Render(QIODevice &pDevice, const tProtocolData &pData)
{
    if (!pData.Lists || !pData.Evaluation.Valid)
        throw eException(tr("Kein ausgewerteter Prüfzeitraum: %1").arg(pData.Evaluation.Error));
    // The painter needs the fonts of a GUI application (the command line runs one on the offscreen platform).
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        throw eException(tr("Das Protokoll braucht eine grafische Anwendung (auch ohne Bildschirm)."));
    QPdfWriter writer(&pDevice);
    writer.setPageSize(pData.PageSize.value_or(DefaultPageSize()));
    writer.setPageMargins(QMarginsF(18, 15, 15, 12), QPageLayout::Millimeter);
    writer.setResolution(600);
    writer.setTitle(tr("Prüfprotokoll") + QStringLiteral(" – ") + pData.Evaluation.TestType);
    writer.setCreator(QStringLiteral("VELK-QVT ") + pData.ProgramVersion);
    Paint(writer, pData);
}

void tTestProtocol::WritePdf(const QString &pFile, const tProtocolData &pData)
{
    // Written as every whole file of the program: the PDF appears under its name complete or not at all, and a
    // pipe or a device takes it as a stream.
    tOutputFile file(pFile);
    tOutputFileDevice device(file);
    Render(device, pData);
    device.Commit();
}

QByteArray tTestProtocol::PdfBytes(const tProtocolData &pData)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    Render(buffer, pData);
    return buffer.data();
}

QString tTestProtocol::EvidenceFileName(const QString &pPdfFile)
{
    QString name = pPdfFile;
    if (name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        name.chop(4);
    return name + QStringLiteral(".csv");
}
