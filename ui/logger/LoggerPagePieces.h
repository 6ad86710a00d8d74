#pragma once

// What the parts of the logger page (the page, its settings panel, its download runner and its export) share.

#include <functional>

class QLabel;
class QProgressBar;
class QWidget;

// One span of the page's work with the instrument or with a file: pSetBusy(true) now, pSetBusy(false) when the span
// ends, on errors too.
class tBusy
{
public:
    explicit tBusy(std::function<void(bool)> pSetBusy) : mSetBusy(std::move(pSetBusy)) { mSetBusy(true); }
    ~tBusy() { mSetBusy(false); }
    tBusy(const tBusy &) = delete;
    tBusy &operator=(const tBusy &) = delete;

private:
    std::function<void(bool)> mSetBusy;
};

// A bar with its percentage on the light plate in the middle.
void ShowPercent(QProgressBar *pBar, QLabel *pLabel, int pPercent);
// Puts the percentage back in the middle of its bar (after the bar's size changed).
void PlacePercentLabel(QWidget *pBar, QWidget *pLabel);
