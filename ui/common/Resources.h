#pragma once

#include <QString>

// Makes the program's built-in resources (pictures, style sheet, firmware images) reachable under their names
// (":/images/OEM_Logo", ":/firmware/FW_TESMO_02_04_002" …). They live in the static ui library, whose unreferenced
// parts the linker would otherwise leave out. Call once before the first window is built.
void InitResources();

// The program's style sheet (white windows, VELK blue).
QString StyleSheet();
