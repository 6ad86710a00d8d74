/*
 * Reads calibration sequences from JSON, checks each field against fixed limits, and expands a
 * sequence into the ordered steps and the pressures that a run works through.
 * tCalibrationSequences first gathers the sequences compiled into the resources, then those in a
 * user's folder. It keeps one sequence for each id, the later file replacing the earlier. It
 * records one message for each refused file instead of stopping. Find resolves an id, or one of a
 * few short names, against what was loaded.
 */
#include "analysis/CalibrationSequence.h"

#include "analysis/ProgramFileReader.h"
#include "core/EndRequested.h"
#include "core/InputFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitSequenceResources()
{
    // Registers the compiled-in folder :/calibration-sequences; LoadFolder makes sure this has run
    // before that folder is listed.
    Q_INIT_RESOURCE(calibration_sequences);
}

namespace
{
// Read refuses a file whose "format" is not exactly this string, so other JSON in the folder is
// reported as no sequence.
const QString cFormatName = QStringLiteral("velk-qvt-calibration-sequence");
// A sequence file comes from the user's folder; a pipe put there must not hold the program.
constexpr int cReadTimeoutMs = 2000;
// A folder with more JSON files than this is reported and skipped whole, not read in part.
constexpr qsizetype cMaxFiles = 200;
// A hold longer than a working day is a typing error.
constexpr double cMaxHoldSeconds = 8 * 3600;
constexpr int cMaxSeries = 8;
constexpr int cMaxPreloads = 5;
constexpr int cMaxRepeats = 10;

// A missing key gives pDefault; a value below 0 or above eight hours is refused through the
// reader, so "holdSeconds": 40000 fails against 28800.
double Seconds(const tProgramFileReader &pReader, const QJsonObject &pRoot, const QString &pKey, double pDefault)
{
    const std::optional<double> value = pReader.Number(pRoot, QString(), pKey);
    if (!value)
        return pDefault;
    if (*value < 0 || *value > cMaxHoldSeconds)
        pReader.Fail(pKey, tCalibrationSequence::tr("„%1“: 0 bis %2 Sekunden").arg(pKey).arg(cMaxHoldSeconds));
    return *value;
}

// A missing key counts as 0; 2.5, −1 or anything above pMaximum is refused, so "preloads": 6 fails
// against a limit of 5.
int Count(const tProgramFileReader &pReader, const QJsonObject &pRoot, const QString &pKey, int pMaximum)
{
    const std::optional<double> value = pReader.Number(pRoot, QString(), pKey);
    if (!value)
        return 0;
    if (*value != std::floor(*value) || *value < 0 || *value > pMaximum)
        pReader.Fail(pKey, tCalibrationSequence::tr("„%1“: eine ganze Zahl von 0 bis %2").arg(pKey).arg(pMaximum));
    return int(*value);
}
} // namespace

tCalibrationSequence tCalibrationSequence::Read(const QByteArray &pJson, const QString &pName)
{
    // The size is checked before any parsing, so an oversized file costs no JSON work.
    if (pJson.size() > cMaxFileBytes)
        throw eTestProgramError(tr("%1: %2 Bytes, größer als ein Prüfablauf sein darf (%3 KiB)")
                                    .arg(pName)
                                    .arg(pJson.size())
                                    .arg(cMaxFileBytes / 1024));
    // The syntax is checked before the reader is built, so a malformed file is refused before any
    // field is looked at.
    const tJsonSource source(pJson);
    tProgramFileReader::CheckSyntax(source, pName);
    const tProgramFileReader reader(source, pName);
    // Anything but a JSON object at the top is handed over as a null value rather than converted.
    const QJsonObject root = reader.Object(
        source.Document().isObject() ? QJsonValue(source.Document().object()) : QJsonValue(), QString());
    if (root.value(QStringLiteral("format")).toString() != cFormatName)
        reader.Fail(QStringLiteral("format"), tr("kein Prüfablauf (\"format\": \"%1\" fehlt)").arg(cFormatName));
    const QJsonValue version = root.value(QStringLiteral("formatVersion"));
    // The version must be a whole number of at least 1, so 1.5, 0 and a string are refused; a
    // version above cFormatVersion gets its own message naming both numbers.
    if (!version.isDouble() || version.toDouble() != std::floor(version.toDouble()) || version.toDouble() < 1)
        reader.Fail(QStringLiteral("formatVersion"), tr("„formatVersion“ muss eine ganze Zahl ab 1 sein"));
    if (version.toDouble() > cFormatVersion)
        reader.Fail(QStringLiteral("formatVersion"),
                    tr("Formatversion %1 ist unbekannt; dieses Programm liest bis %2").arg(version.toDouble()).arg(cFormatVersion));
    // The only keys a sequence may hold at its root.
    reader.OnlyKeys(root, QString(),
                    {QStringLiteral("format"), QStringLiteral("formatVersion"), QStringLiteral("id"),
                     QStringLiteral("name"), QStringLiteral("method"), QStringLiteral("preloads"),
                     QStringLiteral("preloadHoldSeconds"), QStringLiteral("points"), QStringLiteral("series"),
                     QStringLiteral("holdSeconds"), QStringLiteral("topHoldSeconds"), QStringLiteral("repeatPoints"),
                     QStringLiteral("repeatCount")});

    tCalibrationSequence sequence;
    sequence.Id = reader.Text(root, QString(), QStringLiteral("id"), true);
    // One lowercase letter or digit, then up to 63 of those or dot, underscore and hyphen:
    // "my-sequence.2" passes, while "Custom" or a 65-character id does not.
    static const QRegularExpression idPattern(QStringLiteral("^[a-z0-9][a-z0-9._-]{0,63}$"));
    if (!idPattern.match(sequence.Id).hasMatch())
        reader.Fail(QStringLiteral("id"), tr("„id“: Kleinbuchstaben, Ziffern, . _ -; höchstens 64 Zeichen"));
    sequence.Name = reader.Words(root, QString(), QStringLiteral("name"), true);
    sequence.Method = reader.Words(root, QString(), QStringLiteral("method"), true);
    sequence.Preloads = Count(reader, root, QStringLiteral("preloads"), cMaxPreloads);
    sequence.PreloadHoldSeconds = Seconds(reader, root, QStringLiteral("preloadHoldSeconds"), 30);
    sequence.HoldSeconds = Seconds(reader, root, QStringLiteral("holdSeconds"), 30);
    sequence.TopHoldSeconds = Seconds(reader, root, QStringLiteral("topHoldSeconds"), 120);

    // Each point must be a finite number from 0 to 100 and above the one before it, so [0, 50, 50,
    // 100] is refused at points/2.
    const QJsonArray points = reader.Array(root, QString(), QStringLiteral("points"), true);
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QString path = QStringLiteral("points/%1").arg(i);
        if (!points.at(i).isDouble() || !std::isfinite(points.at(i).toDouble()))
            reader.Fail(path, tr("ein Prüfpunkt in Prozent des Messbereichs erwartet"));
        const double point = points.at(i).toDouble();
        if (point < 0 || point > 100)
            reader.Fail(path, tr("ein Prüfpunkt liegt zwischen 0 und 100 % des Messbereichs"));
        if (!sequence.Points.isEmpty() && point <= sequence.Points.last())
            reader.Fail(path, tr("die Prüfpunkte steigen"));
        sequence.Points.append(point);
    }
    // With the rising order this asks for 2 to cMaxPoints points beginning at exactly 0 and ending
    // at exactly 100, so [0, 50] is refused.
    if (sequence.Points.size() < 2 || sequence.Points.size() > cMaxPoints)
        reader.Fail(QStringLiteral("points"), tr("2 bis %1 Prüfpunkte").arg(cMaxPoints));
    if (sequence.Points.first() != 0 || sequence.Points.last() != 100)
        reader.Fail(QStringLiteral("points"), tr("die Prüfpunkte reichen von 0 bis 100 % des Messbereichs"));

    // Series must alternate and begin with up: ["up", "down", "up"] reads, ["up", "up"] is refused
    // at series/1 and ["down"] at series/0.
    const QJsonArray series = reader.Array(root, QString(), QStringLiteral("series"), true);
    for (qsizetype i = 0; i < series.size(); ++i) {
        const QString path = QStringLiteral("series/%1").arg(i);
        const QString direction = series.at(i).toString();
        if (direction == u"up")
            sequence.Series.append(tDirection::Up);
        else if (direction == u"down")
            sequence.Series.append(tDirection::Down);
        else
            reader.Fail(path, tr("„up“ oder „down“ erwartet"));
        // A series starts where the one before it ended: at the top after an up series, at zero after a down one.
        if (i > 0 && sequence.Series.at(i) == sequence.Series.at(i - 1))
            reader.Fail(path, tr("auf eine Reihe aufwärts folgt eine abwärts und umgekehrt"));
    }
    if (sequence.Series.isEmpty() || sequence.Series.size() > cMaxSeries)
        reader.Fail(QStringLiteral("series"), tr("1 bis %1 Messreihen").arg(cMaxSeries));
    if (sequence.Series.first() != tDirection::Up)
        reader.Fail(QStringLiteral("series/0"), tr("die erste Messreihe geht aufwärts"));

    // Optional; each entry must equal one of the points exactly and not be 0, so with points [0,
    // 50, 100] the value 50 passes and 25 is refused. The default of −1 for a non-number can match
    // no point.
    const QJsonArray repeats = reader.Array(root, QString(), QStringLiteral("repeatPoints"), false);
    for (qsizetype i = 0; i < repeats.size(); ++i) {
        const QString path = QStringLiteral("repeatPoints/%1").arg(i);
        const double point = repeats.at(i).toDouble(-1);
        if (!repeats.at(i).isDouble() || !sequence.Points.contains(point) || point == 0)
            reader.Fail(path, tr("ein Prüfpunkt über 0 aus „points“ erwartet"));
        sequence.RepeatPoints.append(point);
    }
    sequence.RepeatCount = Count(reader, root, QStringLiteral("repeatCount"), cMaxRepeats);
    // Both or neither: repeat points with a count of 0, or a count without points, are refused.
    if (sequence.RepeatPoints.isEmpty() != (sequence.RepeatCount == 0))
        reader.Fail(QStringLiteral("repeatCount"), tr("„repeatPoints“ und „repeatCount“ nur zusammen"));
    return sequence;
}

// Points [0, 50, 100] with series up, down give indices 0, 1, 2, then 2 (Top), 1, 0; repeat points
// [50] with a count of 2 add two more steps at index 1, eight steps in all.
QList<tCalibrationSequence::tStep> tCalibrationSequence::Steps() const
{
    QList<tStep> steps;
    const int last = int(Points.size()) - 1;
    for (int series = 0; series < Series.size(); ++series) {
        const bool up = Series.at(series) == tDirection::Up;
        for (int i = 0; i <= last; ++i) {
            const int point = up ? i : last - i;
            // The top reading of a down series is taken again once the top has been held.
            steps.append({point, Series.at(series), series, !up && i == 0});
        }
    }
    // Repetitions follow all series, each repeat point RepeatCount times in a row, approached from
    // below and marked with series −1.
    for (const double repeat : RepeatPoints) {
        const int point = int(Points.indexOf(repeat));
        for (int i = 0; i < RepeatCount; ++i)
            steps.append({point, tDirection::Up, -1, false});
    }
    return steps;
}

// A range below zero is read from 0: −1 to 10 with points [0, 50, 100] gives 0, 5 and 10, and a
// range of 2 to 10 gives 2, 6 and 10.
QList<double> tCalibrationSequence::Pressures(double pRangeLow, double pRangeHigh) const
{
    const double low = std::max(pRangeLow, 0.0);
    QList<double> pressures;
    for (const double point : Points)
        pressures.append(low + (pRangeHigh - low) * point / 100.0);
    return pressures;
}

QString tCalibrationSequences::UserFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/velk-qvt/calibration-sequences");
}

tCalibrationSequences tCalibrationSequences::Load()
{
    return LoadFolder(UserFolder());
}

tCalibrationSequences tCalibrationSequences::LoadFolder(const QString &pFolder)
{
    // The function-local static runs the resource registration once, on the first call.
    static const bool initialised = [] {
        InitSequenceResources();
        return true;
    }();
    Q_UNUSED(initialised);
    tCalibrationSequences sequences;
    // Resources first and the given folder second, so a user's sequence with a shipped id replaces
    // the shipped one; an empty folder name reads only the resources.
    sequences.Add(QStringLiteral(":/calibration-sequences"));
    if (!pFolder.isEmpty())
        sequences.Add(pFolder);
    return sequences;
}

void tCalibrationSequences::Add(const QString &pFolder)
{
    // A path beginning with ':' is a Qt resource, read with QFile; a user's file goes through
    // tInputFile with the size limit and the read timeout.
    const bool shipped = pFolder.startsWith(QLatin1Char(':'));
    const QDir folder(pFolder);
    // A missing folder is no error and adds nothing.
    if (!folder.exists())
        return;
    // Only readable files ending in .json, in name order, so within one folder the later name wins
    // for a duplicate id.
    const QStringList names = folder.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::Readable, QDir::Name);
    if (names.size() > cMaxFiles) {
        mErrors << tr("%1: mehr als %2 Dateien; der Ordner wird nicht gelesen").arg(pFolder).arg(cMaxFiles);
        return;
    }
    for (const QString &name : names) {
        const QString path = folder.filePath(name);
        try {
            QByteArray bytes;
            if (shipped) {
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly))
                    throw eException(file.errorString());
                bytes = file.readAll();
            } else {
                bytes = tInputFile::Read(path, tCalibrationSequence::cMaxFileBytes, cReadTimeoutMs);
            }
            // Messages name a shipped file by its name alone and a user's file by its full path.
            tCalibrationSequence read = tCalibrationSequence::Read(bytes, shipped ? name : path);
            read.Origin = shipped ? QStringLiteral("resource") : path;
            auto sequence = std::make_shared<const tCalibrationSequence>(std::move(read));
            // The same id replaces the earlier sequence in its place, which keeps the list's
            // order.
            const auto same = std::find_if(mSequences.begin(), mSequences.end(),
                                           [&](const auto &pOther) { return pOther->Id == sequence->Id; });
            if (same != mSequences.end())
                *same = sequence;
            else
                mSequences.append(sequence);
        } catch (const eEndRequested &) {
            // A request to end is passed on rather than recorded as a file error.
            throw;
        } catch (const eTestProgramError &error) {
            // Kept as it is, since the name was handed to Read for its message.
            mErrors << error.Message();
        } catch (const eException &error) {
            // Any other failure is recorded with the path, and the next file is read.
            mErrors << tr("%1: kann nicht gelesen werden (%2)").arg(path, error.Message());
        }
    }
}

std::shared_ptr<const tCalibrationSequence> tCalibrationSequences::Find(const QString &pName) const
{
    // A short name matches in any case, "b" as well as "B"; any other name must equal an id
    // exactly, and no match gives nullptr.
    static const QList<std::pair<QString, QString>> shortNames{{QStringLiteral("A"), QStringLiteral("dkd-r-6-1-a")},
                                                               {QStringLiteral("B"), QStringLiteral("dkd-r-6-1-b")},
                                                               {QStringLiteral("C"), QStringLiteral("dkd-r-6-1-c")},
                                                               {QStringLiteral("basic"), QStringLiteral("euramet-cg-17-basic")}};
    QString id = pName;
    for (const auto &[shortName, full] : shortNames)
        if (pName.compare(shortName, Qt::CaseInsensitive) == 0)
            id = full;
    for (const auto &sequence : mSequences)
        if (sequence->Id == id)
            return sequence;
    return nullptr;
}
