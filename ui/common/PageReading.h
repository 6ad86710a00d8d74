#pragma once

#include "core/Exception.h"

#include <QString>

#include <exception>
#include <functional>

// One reading of a configuration page from the instrument. While it runs the pages are disabled; each numbered step
// reports its progress (step k of n shows k times 1000 / n); whatever happens, the pages are enabled again and the
// progress bar is hidden when the reading ends. The first failure that a field does not handle itself ends the
// reading silently (Run), so the fields not yet read keep what they showed. An instrument that does not answer at
// all ends the reading too, also in a guarded field: one time-out is waited out, not one per field.
//
//   tPageReading reading(enablePages, report, 14);
//   reading.Run([&] {
//       edtSN->setText(device.GetSerialnumber().trimmed());
//       reading.Step();
//       reading.Guarded([&] { ... }, [&] { fallback });
//       reading.Step();
//   });
class tPageReading
{
public:
    using tEnablePages = std::function<void(bool pEnabled)>;
    using tReport = std::function<void(bool pShowStatus, int pStatus)>;

    tPageReading(tEnablePages pEnablePages, tReport pReport, int pSteps);
    ~tPageReading();
    tPageReading(const tPageReading &) = delete;
    tPageReading &operator=(const tPageReading &) = delete;

    // The progress after one more step.
    void Step();
    int Position() const { return mCounter * mIncrement; }

    // Runs the page's reads; a failure ends them silently. False when the reading stopped early.
    bool Run(const std::function<void()> &pReads);
    // True when the reading ended because the instrument did not answer.
    bool NoAnswer() const { return mNoAnswer; }

    // A field whose read may fail without ending the page: pFallback shows what stands for the missing value. When
    // the instrument did not answer at all, the fallback is shown and the failure goes on to end the reading.
    static bool Guarded(const std::function<void()> &pRead, const std::function<void()> &pFallback);

private:
    tEnablePages mEnablePages;
    tReport mReport;
    int mIncrement;
    int mCounter = 0;
    bool mNoAnswer = false;
};
