#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

// One run of velk-qvt-cli: its exit status and what it wrote.
struct tCliRun
{
    int ExitCode = -1;
    QByteArray Out;
    QByteArray Err;
    // Standard error without its line end; the program writes at most one line there.
    QString ErrorLine() const { return QString::fromUtf8(Err).trimmed(); }
};

// Runs the built program with the runtime folder of the test (where the simulated Tesmo is published), so both
// see the same port numbers.
class tCliRunner
{
public:
    explicit tCliRunner(const QString &pRuntimeFolder);

    tCliRun Run(const QStringList &pArguments, const QStringList &pExtraEnvironment = {}) const;
    // Runs pScript with /bin/sh, the program's path as $0: for what a QStringList cannot carry (arguments that are
    // not UTF-8) and for limits set with ulimit.
    tCliRun RunInShell(const QString &pScript) const;
    // Starts the program and leaves it running, for a test that acts on it while it works; Finish waits for its end.
    std::unique_ptr<QProcess> Begin(const QStringList &pArguments, const QStringList &pExtraEnvironment = {}) const;
    static tCliRun Finish(QProcess &pProcess);

private:
    tCliRun Start(const QString &pProgram, const QStringList &pArguments, const QProcessEnvironment &pEnvironment) const;

    QProcessEnvironment mEnvironment;
};
