#pragma once

#include <QFlags>
#include <QtGlobal>

#include <array>

// The enumerated settings of the Vorla and VorlaSF6 instruments. Each travels as its ordinal ("SET.LANG;2"),
// the ordinal being the device's own code. Display texts, where the instrument family has them, are indexed by
// the ordinal (EnumName() in EnumNames.h reads them safely). The units of measure are in VorlaUnits.h.

enum class tVorlaSampleRate : quint8 { sr50Hz, sr10Hz, sr3Hz, sr1Hz, srLogRate };
inline constexpr std::array<const char *, 5> VorlaSampleRateNames{"50Hz", "10Hz", "3Hz", "1Hz", "Log Rate"};

enum class tVorlaLanguage : quint8 { laDE, laGB, laES, laFR, laIT, laRU, laPL };
inline constexpr std::array<const char *, 7> VorlaLanguageNames{"DE", "EN", "ES", "FR", "IT", "RU", "PL"};

enum class tVorlaAutoOff : quint8 { aoOff, ao5min, ao15min, ao30min };
inline constexpr std::array<const char *, 4> VorlaAutoOffNames{"Off", "5min", "15min", "30min"};

enum class tVorlaLightOff : quint8 { loOff, lo10sec, lo30sec, lo60sec, lo120sec };
inline constexpr std::array<const char *, 5> VorlaLightOffNames{"Off", "10sec", "30sec", "60sec", "120sec"};

// Absolute or gauge ("rel") pressure; the texts are also the answer words of "SENS.MODE?".
enum class tVorlaPType : quint8 { ptAbs, ptGauge };
inline constexpr std::array<const char *, 2> VorlaPressureTypeNames{"abs", "rel"};

// Time base of the rate of change.
enum class tVorlaRateUnit : quint8 { ruSec, ruMin };
inline constexpr std::array<const char *, 2> VorlaRateUnitNames{"/sec", "/min"};

// How a Vorla writes and reads dates ("SET.DATE;0;24.12.2024"); the code is the ordinal.
enum class tVorlaDateFormat : quint8 { dfDayMonthYearDot, dfDayMonthYearSlash, dfMonthDayYearSlash, dfYearMonthDayMinus };
inline constexpr std::array<const char *, 4> VorlaDateFormatPatterns{"dd.mm.yyyy", "dd/mm/yyyy", "mm/dd/yyyy",
                                                                     "yyyy-mm-dd"};
inline constexpr std::array<char, 4> VorlaDateFormatSeparators{'.', '/', '/', '-'};

// How strongly the display smooths the value it shows.
enum class tVorlaFilter : quint8 { fiOff, fiLow, fiMed, fiHigh };
inline constexpr std::array<const char *, 4> VorlaFilterNames{"Off", "Low", "Medium", "High"};
inline constexpr int VorlaFilterCount = int(VorlaFilterNames.size());

// What the display's second line shows ("Off": nothing).
enum class tVorlaSecondDisplay : quint8 { sdEmpty, sdTemp, sdPeak, sdAverage, sdRate, sdAlarm };
inline constexpr std::array<const char *, 6> VorlaSecondDisplayNames{"Off", "Temperature", "Peak", "Average", "Rate",
                                                                      "Alarm"};
inline constexpr int VorlaSecondDisplayCount = int(VorlaSecondDisplayNames.size());

// Service settings.
enum class tVorlaContrast : quint8 { ct20, ct30, ct40, ct50, ct60, ct70, ct80 };
inline constexpr int VorlaContrastCount = 7;

// The option byte of "PROT.OPT?" holds one bit per option, bit 0 for the first.
enum class tVorlaOption : quint8 { opBluetooth = 0x1, opLogger = 0x2, opSF6 = 0x4 };
Q_DECLARE_FLAGS(tVorlaOptions, tVorlaOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(tVorlaOptions)
