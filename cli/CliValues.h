#pragma once

#include "profiles/SettingValues.h"

// The command line reads and writes values as the settings catalogue does; a value it cannot take ends the program
// as wrong usage (exit status 2).
using tCliValues = tSettingValues;
