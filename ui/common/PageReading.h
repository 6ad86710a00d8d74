#pragma once

#include <QString>

#include <exception>
#include <functional>

// The message of an error a frame shows: the program's own exceptions carry it, others their what().
QString ExceptionMessage(const std::exception &pError);

// One reading of a configuration page from the instrument. While it runs the pages are disabled; each numbered step
// reports its progress (step k of n shows k times 1000 / n); whatever happens, the pages are enabled again and the
// progress bar is hidden when the reading ends. The first failure that a field does not handle itself ends the
// reading silently (Run), so the fields not yet read keep what they showed.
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

    // A field whose read may fail without ending the page: pFallback shows what stands for the missing value.
    static bool Guarded(const std::function<void()> &pRead, const std::function<void()> &pFallback);

private:
    tEnablePages mEnablePages;
    tReport mReport;
    int mIncrement;
    int mCounter = 0;
};
