#include "export/WorkbookWriter.h"

#include "export/CsvWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The rows of the "Log" sheet, in this order.
enum tInfoRow
{
    irSheets, irFamily, irModel, irSerial, irFirmware, irTag, irLogNumber, irLogName, irOrigin, irStart, irStop,
    irValues, irRecords, irInterval, irMeasurand, irPressureUnit, irTemperatureUnit, irCalibration, irTare, irZero,
    irDensity, irErrorCode, irDigest, irSourceFile, irSourceDigest, irCount
};
const char *const cInfoLabels[irCount] = {
    "Values sheets", "Family", "Model", "Serial number", "Firmware", "Tag", "Log number", "Log name", "Origin",
    "Start", "Stop", "Values", "Records", "Interval", "Measurand", "Pressure unit", "Temperature unit",
    "Calibration date", "Tare", "Zero", "Density", "Error code", "Digest (SHA-256)", "Source file",
    "Source SHA-256"};

// A name field of the header as a person reads it: the instrument pads with zero bytes or blanks.
QString NameText(QString pText)
{
    pText.replace(QChar(u'\0'), QChar(u' '));
    return pText.trimmed();
}

// Whether any of the times has a part of a second.
bool HasMilliseconds(const tLogValueLists &pLists)
{
    constexpr qsizetype cBlock = 4096;
    tDateTime times[cBlock];
    const qsizetype rows = pLists.RowCount();
    for (qsizetype first = 0; first < rows; first += cBlock) {
        const qsizetype count = std::min(cBlock, rows - first);
        pLists.mMesswertlisteZeit.Read(first, count, times);
        for (qsizetype k = 0; k < count; ++k)
            if (SplitDateTime(pLists.DateTimeOf(times[k])).MSecs % 1000 != 0 ||
                SplitDateTime(times[k]).MSecs % 1000 != 0)
                return true;
    }
    return false;
}

// Walks the ascending positions of a column's error readings along the rows.
class tErrorWalk
{
public:
    explicit tErrorWalk(const tLogValueColumn *pColumn) : mErrors(pColumn ? &pColumn->Errors() : nullptr) {}
    bool At(qsizetype pRow)
    {
        if (!mErrors)
            return false;
        while (mNext < mErrors->size() && (*mErrors)[mNext] < pRow)
            ++mNext;
        return mNext < mErrors->size() && (*mErrors)[mNext] == pRow;
    }

private:
    const std::vector<qsizetype> *mErrors;
    std::size_t mNext = 0;
};

} // namespace

tWorkbookWriter::tWorkbookWriter(const QString &pFileName, qint64 pRowsPerSheet)
    : mBook(pFileName), mRowsPerSheet(pRowsPerSheet)
{
}

tWorkbookWriter::~tWorkbookWriter() = default;

QStringList tWorkbookWriter::NumberTitles(const tLogValueLists &pLists)
{
    QStringList titles{QStringLiteral("Pressure / ") + pLists.PressureUnitName};
    if (pLists.ShowsTemperature())
        titles << QStringLiteral("Temperature / ") + pLists.TemperatureUnitName;
    if (pLists.MinMaxLogged())
        titles << QStringLiteral("Pressure Min / ") + pLists.PressureUnitName
               << QStringLiteral("Pressure Max / ") + pLists.PressureUnitName;
    return titles;
}

std::unique_ptr<tWorkbookValues> tWorkbookWriter::BeginValues(const QString &pSheetName,
                                                              const tWorkbookValues::tColumns &pColumns)
{
    return std::make_unique<tWorkbookValues>(mBook, pSheetName, pColumns, mRowsPerSheet);
}

void tWorkbookWriter::Add(const tLogHeaderInfo &pHeader, const tLogValueLists &pLists,
                          const tWorkbookSource &pSource, const QString &pSheetName, const tProgress &pProgress)
{
    tCsvWriter::CheckLists(pLists);
    tWorkbookValues::tColumns columns;
    columns.Dates = pLists.HasDates();
    columns.Elapsed = pLists.RelativeTime;
    columns.Milliseconds = HasMilliseconds(pLists);
    columns.Numbers = NumberTitles(pLists);
    const tLogValueColumn *numbers[4] = {&pLists.mMesswertlisteDruck};
    int count = 1;
    if (pLists.ShowsTemperature())
        numbers[count++] = &pLists.mMesswertlisteTemperatur;
    if (pLists.MinMaxLogged()) {
        numbers[count++] = &pLists.mMesswertlisteDruckMin;
        numbers[count++] = &pLists.mMesswertlisteDruckMax;
    }
    // What a note names of each column: its title without the unit.
    QString names[4];
    tErrorWalk errors[4] = {tErrorWalk(nullptr), tErrorWalk(nullptr), tErrorWalk(nullptr), tErrorWalk(nullptr)};
    for (int n = 0; n < count; ++n) {
        names[n] = columns.Numbers[n].section(QStringLiteral(" / "), 0, 0);
        errors[n] = tErrorWalk(numbers[n]);
    }

    tWorkbookValues values(mBook, pSheetName, columns, mRowsPerSheet);
    const qsizetype rows = pLists.RowCount();
    constexpr qsizetype cBlock = 8192;
    tDateTime times[1024];
    double row[4];
    for (qsizetype first = 0; first < rows; first += qsizetype(std::size(times))) {
        const qsizetype block = std::min(qsizetype(std::size(times)), rows - first);
        pLists.mMesswertlisteZeit.Read(first, block, times);
        {
            // The block's cells switch the library's number locale once (the progress's receiver keeps its own).
            const tWorkbook::tBatch batch;
            for (qsizetype k = 0; k < block; ++k) {
                const qsizetype index = first + k;
                QString note;
                for (int n = 0; n < count; ++n) {
                    if (errors[n].At(index)) {
                        row[n] = std::numeric_limits<double>::quiet_NaN();
                        note += (note.isEmpty() ? QStringLiteral("error reading: ") : QStringLiteral(", ")) + names[n];
                    } else {
                        row[n] = double((*numbers[n])[index]);
                    }
                }
                values.Add(pLists.DateTimeOf(times[k]), times[k], row, note);
            }
        }
        // A block is 1,024 rows: every 8th ends on a step of the progress.
        if (pProgress && (first + block) % cBlock == 0)
            pProgress(first + block, rows);
    }
    values.Finish();
    if (pProgress)
        pProgress(rows, rows);
    AddInfo(pHeader, pSource, values.SheetNames(), rows);
}

void tWorkbookWriter::AddInfo(const tLogHeaderInfo &pHeader, const tWorkbookSource &pSource,
                              const QStringList &pSheets, qint64 pRows)
{
    using tKind = tInfoCell::tKind;
    QList<tInfoCell> column(irCount);
    const auto text = [&](tInfoRow pRow, const QString &pText) {
        if (!pText.isEmpty())
            column[pRow] = {tKind::Text, pText, 0};
    };
    const auto number = [&](tInfoRow pRow, tKind pKind, double pValue) { column[pRow] = {pKind, QString(), pValue}; };
    text(irSheets, pSheets.join(QStringLiteral(", ")));
    text(irFamily, DeviceCodeNames[pSource.Family]);
    text(irModel, pSource.Model);
    text(irSerial, pSource.Serial.isEmpty() ? NameText(pHeader.Serial) : pSource.Serial);
    text(irFirmware, pSource.Firmware);
    // A Vorla log records the measuring point's tag, a Tesmo log a name.
    text(irTag, !pSource.Tag.isEmpty() ? pSource.Tag : pHeader.HasStartStop ? NameText(pHeader.Name) : QString());
    if (!pHeader.HasStartStop)
        text(irLogName, NameText(pHeader.Name));
    if (pSource.LogNumber > 0)
        number(irLogNumber, tKind::Integer, pSource.LogNumber);
    text(irOrigin, pSource.Origin);
    if (pHeader.HasDates())
        number(irStart, tKind::DateTime, pHeader.TimestampStart);
    if (pHeader.HasStartStop && pHeader.TimestampStop > 0)
        number(irStop, tKind::DateTime, pHeader.TimestampStop);
    number(irValues, tKind::Integer, double(pRows));
    if (pHeader.ValueCount > 0)
        number(irRecords, tKind::Integer, pHeader.ValueCount);
    text(irInterval, pHeader.Interval > 0 ? QStringLiteral("%1 s").arg(pHeader.Interval) : pHeader.SampleRateName);
    text(irMeasurand, pHeader.MeasurandName);
    text(irPressureUnit, pHeader.PressureUnitName.startsWith(QStringLiteral("User unit")) &&
                                 !NameText(pHeader.CustomUnitName).isEmpty()
                             ? QStringLiteral("%1 (%2, 1 = %3 bar)")
                                   .arg(pHeader.PressureUnitName, NameText(pHeader.CustomUnitName))
                                   .arg(double(pHeader.CustomUnitFactorToBar))
                             : pHeader.PressureUnitName);
    text(irTemperatureUnit, pHeader.TemperatureUnitName);
    if (pHeader.CalDate > 0)
        number(irCalibration, tKind::Date, pHeader.CalDate);
    if (pSource.Origin.isEmpty() || pSource.Origin == u"download") {
        number(irTare, tKind::Number, pHeader.TareValue);
        number(irZero, tKind::Number, pHeader.ZeroValue);
        number(irDensity, tKind::Number, pHeader.DensityValue);
        number(irErrorCode, tKind::Integer, pHeader.Errorcode);
    }
    text(irDigest, QString::fromLatin1(pSource.Digest));
    text(irSourceFile, pHeader.SourceFile);
    text(irSourceDigest, QString::fromLatin1(pHeader.SourceSha256));
    mInfo << column;
    mInfoTitles << pSheets.value(0);
}

void tWorkbookWriter::Commit()
{
    using tStyle = tWorkbook::tStyle;
    const int sheet = mBook.AddSheet(QStringLiteral("Log"));
    // Row by row, each log's column in turn: the sheet is written from the top.
    mBook.Text(sheet, 0, 0, QStringLiteral("Field"), tStyle::Title);
    qsizetype labelWidth = 5;
    std::vector<qsizetype> widths(std::size_t(mInfo.size()), 10);
    for (int column = 0; column < mInfo.size(); ++column) {
        mBook.Text(sheet, 0, column + 1, mInfoTitles[column], tStyle::Title);
        widths[std::size_t(column)] = std::max(widths[std::size_t(column)], mInfoTitles[column].size());
    }
    for (int row = 0; row < irCount; ++row) {
        mBook.Text(sheet, row + 1, 0, QString::fromLatin1(cInfoLabels[row]), tStyle::Title);
        labelWidth = std::max<qsizetype>(labelWidth, qsizetype(qstrlen(cInfoLabels[row])));
        for (int column = 0; column < mInfo.size(); ++column) {
            const tInfoCell &cell = mInfo[column][row];
            qsizetype &width = widths[std::size_t(column)];
            switch (cell.Kind) {
            case tInfoCell::tKind::Empty: break;
            case tInfoCell::tKind::Text:
                mBook.Text(sheet, row + 1, column + 1, cell.Text);
                width = std::max(width, cell.Text.size());
                break;
            case tInfoCell::tKind::Integer: mBook.Number(sheet, row + 1, column + 1, cell.Value, tStyle::Integer); break;
            case tInfoCell::tKind::Number: mBook.Number(sheet, row + 1, column + 1, cell.Value); break;
            case tInfoCell::tKind::DateTime:
                mBook.Number(sheet, row + 1, column + 1, cell.Value, tStyle::DateTime);
                width = std::max<qsizetype>(width, 19);
                break;
            case tInfoCell::tKind::Date: mBook.Number(sheet, row + 1, column + 1, cell.Value, tStyle::Date); break;
            }
        }
    }
    mBook.SetWidth(sheet, 0, double(labelWidth) + 2);
    for (int column = 0; column < mInfo.size(); ++column)
        mBook.SetWidth(sheet, column + 1, double(std::min<qsizetype>(widths[std::size_t(column)], 80)) + 2);
    mBook.FreezeTitle(sheet, 1);
    mBook.Filter(sheet, irCount, int(mInfo.size()));
    mBook.Commit();
}

void tWorkbookWriter::Export(const QString &pFileName, const tLogHeaderInfo &pHeader, const tLogValueLists &pLists,
                             const tWorkbookSource &pSource, const tProgress &pProgress)
{
    // The lists are checked before the file is created: a list too short leaves no trace on the disk.
    tCsvWriter::CheckLists(pLists);
    tWorkbookWriter book(pFileName);
    book.Add(pHeader, pLists, pSource, QStringLiteral("Values"), pProgress);
    book.Commit();
}
