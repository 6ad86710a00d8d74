#pragma once

class QSqlDatabase;

// A signal that asks the program to end (core/EndSignals.h) ends the archive's waits at once: SQLite's wait for
// another program's lock is left at the signal, a PostgreSQL statement under way is cancelled on the server. The
// statement then fails, and the archive says "interrupted". What the program does after the signal to put away what
// it has waits as usual.
namespace InterruptibleWaits
{
// For an open connection of the archive (either engine's driver); Detach before it is closed.
void Attach(const QSqlDatabase &pDatabase, int pWaitSeconds);
void Detach(const QSqlDatabase &pDatabase);
// Whether a signal asked the program to end.
bool Interrupted();
} // namespace InterruptibleWaits
