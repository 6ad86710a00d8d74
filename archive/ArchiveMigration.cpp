#include "archive/ArchiveMigration.h"

namespace {
const QList<tArchiveMigration::tStep> cSteps{
    // 1: the first archive, made whole when empty; there is nothing older.
    {1, [](tArchiveMigration &) {}},
    // 2: recordings of the live values beside the downloads.
    {2, [](tArchiveMigration &pMigration) { pMigration.AddColumn(QStringLiteral("origin")); }},
};
} // namespace

const QList<tArchiveMigration::tStep> &tArchiveMigration::Steps()
{
    return cSteps;
}

int tArchiveMigration::LatestVersion()
{
    return cSteps.last().Version;
}

tArchiveMigration::tArchiveMigration(QSqlDatabase pDatabase, const tArchiveSchema &pSchema,
                                     std::function<void(const QString &)> pRun)
    : mDatabase(pDatabase), mSchema(pSchema), mRun(std::move(pRun))
{
}

void tArchiveMigration::Migrate(int pVersion)
{
    if (pVersion >= LatestVersion())
        return;
    if (pVersion == 0) {
        for (const QString &statement : mSchema.Create())
            Run(statement);
    } else {
        for (const tStep &step : cSteps)
            if (step.Version > pVersion)
                step.Apply(*this);
    }
    Run(QStringLiteral("DELETE FROM archive_schema"));
    Run(QStringLiteral("INSERT INTO archive_schema (version) VALUES (%1)").arg(LatestVersion()));
}
