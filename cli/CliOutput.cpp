#include "cli/CliOutput.h"

#include <QList>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {
QByteArray *gCapturedOut = nullptr;
QByteArray *gCapturedErr = nullptr;

void Write(FILE *pStream, const QByteArray &pBytes)
{
    if (QByteArray *captured = pStream == stdout ? gCapturedOut : gCapturedErr) {
        captured->append(pBytes);
        return;
    }
    std::fwrite(pBytes.constData(), 1, size_t(pBytes.size()), pStream);
    std::fflush(pStream);
}

bool gProgressOpen = false;
}

void tCliOutput::Line(const QString &pText)
{
    Write(stdout, (pText + u'\n').toUtf8());
}

void tCliOutput::Raw(const QByteArray &pBytes)
{
    Write(stdout, pBytes);
}

void tCliOutput::ErrorLine(const QString &pText)
{
    ProgressDone();
    // An error may quote an instrument's answer, which can hold any byte: control characters are written as
    // escapes, so the message stays one line.
    QString line;
    line.reserve(pText.size());
    for (const QChar c : pText) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            line += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            line += c;
    }
    Write(stderr, (line + u'\n').toUtf8());
}

void tCliOutput::Fields(const QList<std::pair<QString, QString>> &pFields)
{
    qsizetype width = 0;
    for (const auto &field : pFields)
        width = std::max(width, field.first.size());
    for (const auto &field : pFields)
        Line(QStringLiteral("%1 %2").arg(field.first + u':', -int(width + 1)).arg(field.second));
}

bool tCliOutput::ProgressShown()
{
    static const bool terminal = isatty(STDERR_FILENO) == 1;
    return terminal;
}

void tCliOutput::Progress(const QString &pLabel, int pPercent)
{
    if (!ProgressShown())
        return;
    constexpr int cWidth = 40;
    const int percent = std::clamp(pPercent, 0, 100);
    // A Vorla reports every chunk of a transfer: the bar is drawn again only when it changes.
    static QString lastLabel;
    static int lastPercent = -1;
    if (gProgressOpen && pLabel == lastLabel && percent == lastPercent)
        return;
    lastLabel = pLabel;
    lastPercent = percent;
    const int filled = percent * cWidth / 100;
    const QString bar = QString(filled, u'#') + QString(cWidth - filled, u' ');
    Write(stderr, QStringLiteral("\r%1 [%2] %3%").arg(pLabel, bar).arg(percent, 3).toUtf8());
    gProgressOpen = true;
}

void tCliOutput::ProgressDone()
{
    if (!gProgressOpen)
        return;
    gProgressOpen = false;
    Write(stderr, "\n");
}

void tCliOutput::CaptureInto(QByteArray *pOut, QByteArray *pErr)
{
    gCapturedOut = pOut;
    gCapturedErr = pErr;
}
