// Structured answers of both families ("1.5E+00;007", "TRUE;true;FALS", "01:051:16", "01;0A;FF" …), parsed the
// way the device classes parse them: inside ParseAnswer, so every failure has to arrive as the family's
// exception with the command's error text. Anything else escaping (an index error, a bad cast) is a finding.

#include "fuzz/FuzzInput.h"
#include "hardware/protocol/AnswerChecks.h"
#include "hardware/protocol/AnswerParsing.h"
#include "hardware/protocol/TesmoException.h"
#include "hardware/protocol/TesmoSettings.h"
#include "hardware/protocol/TesmoUnits.h"
#include "hardware/protocol/VorlaException.h"
#include "hardware/protocol/VorlaSettings.h"
#include "hardware/protocol/VorlaUnits.h"

#include <cmath>

namespace {

const QString cErrorText = QStringLiteral("invalid data (");

template <class tFamilyException, class tParse>
void Parse(const QString &pAnswer, tParse &&pParse)
{
    try {
        ParseAnswer<tFamilyException>(cErrorText, pAnswer, pParse);
    } catch (const tFamilyException &e) {
        FUZZ_ASSERT(e.Message() == ErrorMessage(cErrorText, pAnswer));
    }
}

template <class tUnit, std::size_t N>
void CheckUnit(const tUnitTable<tUnit, N> &pUnits, tUnit pUnit)
{
    FUZZ_ASSERT(pUnits.Contains(pUnit));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *pData, std::size_t pSize)
{
    const tFuzzInput input(pData, pSize);
    const QString answer = input.Text();

    switch (input.Selector() & 0x0F) {
    case 0:
        Parse<eVorlaException>(answer, [](const QString &a) {
            const QList<bool> locks = ParseBooleans(a, 3);
            FUZZ_ASSERT(locks.size() == 3);
            return 0;
        });
        break;
    case 1:
        Parse<eTesmoException>(answer, [](const QString &a) {
            const QList<bool> flags = ParseBooleans(a, 5, Qt::CaseSensitive);
            FUZZ_ASSERT(flags.size() == 5);
            return 0;
        });
        break;
    case 2:
        Parse<eVorlaException>(answer, [](const QString &a) {
            const auto language = ParseOrdinal<tVorlaLanguage>(a);
            FUZZ_ASSERT(Ordinal(language) >= 0 && Ordinal(language) <= 255);
            return 0;
        });
        break;
    case 3:
        Parse<eTesmoException>(answer, [](const QString &a) { return ParsePressureType<tTesmoPType>(a); });
        break;
    case 4:
        Parse<eVorlaException>(answer, [](const QString &a) {
            CheckUnit(VorlaUnits, ParseUnitCode(a, VorlaUnits, VorlaDefaultPressureUnit));
            return 0;
        });
        break;
    case 5:
        Parse<eTesmoException>(answer, [](const QString &a) {
            CheckUnit(TesmoUnits, ParseUnitCode(a, TesmoUnits, TesmoDefaultTemperatureUnit));
            return 0;
        });
        break;
    case 6:
        Parse<eVorlaException>(answer, [](const QString &a) {
            const auto value = ParseValueWithUnit(a, VorlaUnits, VorlaDefaultDensityUnit);
            FUZZ_ASSERT(std::isfinite(value.Value));
            CheckUnit(VorlaUnits, value.Unit);
            return 0;
        });
        break;
    case 7:
        Parse<eTesmoException>(answer, [](const QString &a) {
            const auto value = ParseValueWithUnit(a, TesmoUnits, TesmoDefaultPressureUnit);
            FUZZ_ASSERT(std::isfinite(value.Value));
            CheckUnit(TesmoUnits, value.Unit);
            return 0;
        });
        break;
    case 8:
        Parse<eVorlaException>(answer, [](const QString &a) {
            const auto rate = ParseRateValue<tVorlaRateUnit>(a, VorlaUnits, VorlaDefaultPressureUnit);
            FUZZ_ASSERT(std::isfinite(rate.Value));
            CheckUnit(VorlaUnits, rate.Unit);
            return 0;
        });
        break;
    case 9:
        Parse<eVorlaException>(answer, [](const QString &a) {
            FUZZ_ASSERT(std::isfinite(ParseTare(a).Value));
            return 0;
        });
        break;
    case 10:
        Parse<eTesmoException>(answer, [](const QString &a) {
            const tUserUnit unit = ParseUserUnit(a);
            FUZZ_ASSERT(std::isfinite(unit.Factor));
            FUZZ_ASSERT(unit.Name.size() < a.size());
            return 0;
        });
        break;
    case 11: {
        // "INFO.ERR?": the conversion error reaches the caller on purpose; the bytes before it stay.
        QList<quint8> codes{0x55};
        try {
            AppendErrorCodes(answer, codes);
            FUZZ_ASSERT(codes.size() == 1 + answer.count(u';') + 1);
        } catch (const eConvertError &) {
            FUZZ_ASSERT(codes.size() <= 1 + answer.count(u';') + 1);
        }
        FUZZ_ASSERT(codes.first() == 0x55);
        break;
    }
    case 12:
        Parse<eTesmoException>(answer, [](const QString &a) { return ParseOperationHours(a); });
        break;
    default:
        Parse<eVorlaException>(answer, [](const QString &a) {
            const QStringList fields = SplitFields(a, 4);
            FUZZ_ASSERT(fields.size() >= 4);
            return 0;
        });
        break;
    }
    return 0;
}
