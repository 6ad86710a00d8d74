#pragma once

#include "core/OutputFile.h"

#include <QIODevice>

#include <exception>

// A tOutputFile as a QIODevice, for a writer that wants one (the painter's PDF writer). What the file raises is kept
// and raised again by Commit, never thrown through the writer's code; the device takes nothing after a failure.
class tOutputFileDevice : public QIODevice
{
public:
    // Opened for writing.
    explicit tOutputFileDevice(tOutputFile &pFile);

    bool isSequential() const override { return true; }
    // Raises what a write raised, else puts the complete file in place (tOutputFile::Commit).
    void Commit();

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *pData, qint64 pSize) override;

private:
    tOutputFile &mFile;
    std::exception_ptr mError;
};
