#pragma once

#include <QtGlobal>

#include <array>

// The enumerated settings of the Tesmo instruments. Each travels as its ordinal ("SET.AOFT;1"), the ordinal being
// the device's own code. Display texts are indexed by the ordinal (EnumName() in EnumNames.h reads them safely).
// The units of measure are in TesmoUnits.h.

enum class tTesmoSampleRate : quint8 { sr10Hz, sr4Hz, sr2Hz, sr1Hz, srLogRate };
inline constexpr std::array<const char *, 5> TesmoSampleRateNames{"10Hz", "4Hz", "2Hz", "1Hz", "Log Rate"};

enum class tTesmoLanguage : quint8 { laDE, laGB, laES, laFR, laIT, laRU, laPL };
inline constexpr std::array<const char *, 7> TesmoLanguageNames{"DE", "EN", "ES", "FR", "IT", "RU", "PL"};

enum class tTesmoAutoOff : quint8 { aoOff, ao15min };
inline constexpr std::array<const char *, 2> TesmoAutoOffNames{"Off", "15min"};

enum class tTesmoLightOff : quint8 { loOff, lo30sec };
inline constexpr std::array<const char *, 2> TesmoLightOffNames{"Off", "30sec"};

// Absolute or gauge ("rel") pressure; the texts are also the answer words of "SENS.MODE?".
enum class tTesmoPType : quint8 { ptAbs, ptGauge };
inline constexpr std::array<const char *, 2> TesmoPressureTypeNames{"abs", "rel"};

// How strongly the display smooths the value it shows.
enum class tTesmoFilter : quint8 { fiOff, fiLow, fiMed, fiHigh };
inline constexpr std::array<const char *, 4> TesmoFilterNames{"Off", "Low", "Medium", "High"};
inline constexpr int TesmoFilterCount = int(TesmoFilterNames.size());

// What the display's second line shows ("Off": nothing).
enum class tTesmoSecondDisplay : quint8 { sdEmpty, sdTemp, sdPeak, sdAlarm };
inline constexpr std::array<const char *, 4> TesmoSecondDisplayNames{"Off", "Temperature", "Peak", "Alarm"};
inline constexpr int TesmoSecondDisplayCount = int(TesmoSecondDisplayNames.size());
