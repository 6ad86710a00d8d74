/*
 * Builds the environment every child run of the command line program gets and starts it as a
 * separate process. The constructor fills mEnvironment once; Run and Begin copy it and add the
 * caller's NAME=VALUE entries, while RunInShell passes it unchanged to /bin/sh. Run and RunInShell
 * wait through Start and Finish; Begin returns the running process, which the caller later hands
 * to Finish.
 */
#include "CliRunner.h"
#include "tests/support/TestPaths.h"
#include "tests/support/ChildProcess.h"

#include <QProcess>

tCliRunner::tCliRunner(const QString &pRuntimeFolder) : mEnvironment(QProcessEnvironment::systemEnvironment())
{
    mEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), pRuntimeFolder);
    // The log archive of downloads goes into the test's folder, never into the user's.
    mEnvironment.insert(QStringLiteral("XDG_DATA_HOME"), pRuntimeFolder + QStringLiteral("/data"));
    mEnvironment.insert(QStringLiteral("XDG_CACHE_HOME"), pRuntimeFolder + QStringLiteral("/cache"));
    mEnvironment.insert(QStringLiteral("VELKQVT_ARCHIVE"), pRuntimeFolder + QStringLiteral("/data/archive.sqlite"));
    // The program's settings (the language a report speaks) are the test's own, never the user's.
    mEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), pRuntimeFolder + QStringLiteral("/config"));
    // A fixed locale, so the CSV defaults (decimal comma, dd.mm.yyyy) are known.
    mEnvironment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    mEnvironment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    // The in-process radio: no computer's Bluetooth is touched.
    mEnvironment.insert(QStringLiteral("VELKQVT_BLUETOOTH"), QStringLiteral("virtual"));
}

tCliRun tCliRunner::Run(const QStringList &pArguments, const QStringList &pExtraEnvironment) const
{
    QProcessEnvironment environment = mEnvironment;
    // Each entry is split at its first '=', so "A=b=c" sets A to "b=c" and an entry without '='
    // sets an empty value; entries are inserted after the base values, so they override them.
    for (const QString &entry : pExtraEnvironment)
        environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    return Start(VelkTestPath(VELKQVT_CLI_PATH), pArguments, environment);
}

tCliRun tCliRunner::RunInShell(const QString &pScript) const
{
    // With sh -c the argument after the script becomes $0, so the script can refer to the program
    // as "$0".
    return Start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), pScript, VelkTestPath(VELKQVT_CLI_PATH)},
                 mEnvironment);
}

std::unique_ptr<QProcess> tCliRunner::Begin(const QStringList &pArguments, const QStringList &pExtraEnvironment) const
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = mEnvironment;
    for (const QString &entry : pExtraEnvironment)
        environment.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    process->setProcessEnvironment(environment);
    // The child is registered before it starts, so it is ended together with the test.
    TestChildren::EndWithTest(*process);
    process->start(VelkTestPath(VELKQVT_CLI_PATH), pArguments);
    return process;
}

tCliRun tCliRunner::Start(const QString &pProgram, const QStringList &pArguments,
                          const QProcessEnvironment &pEnvironment) const
{
    QProcess process;
    process.setProcessEnvironment(pEnvironment);
    TestChildren::EndWithTest(process);
    process.start(pProgram, pArguments);
    return Finish(process);
}

tCliRun tCliRunner::Finish(QProcess &pProcess)
{
    tCliRun run;
    // After 60 s the child is killed and its output dropped; ExitCode keeps its default of -1, and
    // Err carries the reason.
    if (!pProcess.waitForFinished(60000)) {
        pProcess.kill();
        pProcess.waitForFinished();
        run.Err = "did not end within 60 s";
        return run;
    }
    // A crash also reports -1, so only Err tells a crash from a timeout.
    run.ExitCode = pProcess.exitStatus() == QProcess::NormalExit ? pProcess.exitCode() : -1;
    run.Out = pProcess.readAllStandardOutput();
    run.Err = pProcess.readAllStandardError();
    return run;
}
