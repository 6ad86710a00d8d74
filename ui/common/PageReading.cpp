#include "ui/common/PageReading.h"

#include "core/Exception.h"
#include "ui/common/StatusStep.h"

tPageReading::tPageReading(tEnablePages pEnablePages, tReport pReport, int pSteps)
    : mEnablePages(std::move(pEnablePages)), mReport(std::move(pReport)), mIncrement(StatusStep(pSteps))
{
    if (mEnablePages)
        mEnablePages(false);
}

tPageReading::~tPageReading()
{
    if (mEnablePages)
        mEnablePages(true);
    if (mReport)
        mReport(false, 0);
}

void tPageReading::Step()
{
    ++mCounter;
    if (mReport)
        mReport(true, Position());
}

bool tPageReading::Run(const std::function<void()> &pReads)
{
    try {
        pReads();
        return true;
    } catch (const std::exception &error) {
        mNoAnswer = IsNoAnswer(error);
        return false;
    }
}

bool tPageReading::Guarded(const std::function<void()> &pRead, const std::function<void()> &pFallback)
{
    try {
        pRead();
        return true;
    } catch (const std::exception &error) {
        pFallback();
        if (IsNoAnswer(error))
            throw;
        return false;
    }
}
