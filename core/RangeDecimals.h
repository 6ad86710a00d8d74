#pragma once

// Decimals that suit a measuring range from pLow to pHigh: 5 minus the decimal exponent of the span, 0 from a span of
// a million on, 5 for no span, 2 when the span is no number (16 bar gives 4, 0.4 bar 6, 1000 bar 2). What the Sensor
// page shows of a live pressure, and so the step an instrument's live values are read to.
int DecimalsForRange(long double pLow, long double pHigh);
