#pragma once

// The calibration sequence of the tests that run a check end to end: three points up and down with one preload,
// held briefly, the order of a real sequence at a test's pace.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

inline const QByteArray cQuickCalibrationSequence = R"({
  "format": "velk-qvt-calibration-sequence", "formatVersion": 1, "id": "quick",
  "name": "Quick", "method": "Test",
  "preloads": 1, "preloadHoldSeconds": 0.2,
  "points": [0, 50, 100], "series": ["up", "down"],
  "holdSeconds": 0.3, "topHoldSeconds": 0.6
})";

// Writes the sequence as pFile (its folder made); false when it cannot be written.
inline bool WriteQuickCalibrationSequence(const QString &pFile)
{
    QFile file(pFile);
    return QDir().mkpath(QFileInfo(pFile).absolutePath()) && file.open(QIODevice::WriteOnly) &&
           file.write(cQuickCalibrationSequence) == cQuickCalibrationSequence.size();
}
