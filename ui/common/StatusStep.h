#pragma once

// The window's progress bar counts in thousandths: an operation of pSteps steps advances it by 1000 / pSteps (in
// whole numbers) per step, a reading without steps fills it at once.
inline int StatusStep(int pSteps)
{
    return pSteps > 0 ? 1000 / pSteps : 1000;
}
