#pragma once

// The instruments' command protocol in one include. Which piece serves which step of an exchange:
//
// 1. Build the command.      CommandTable.h: CommandRow(tCommand) gives format, kind, answer bound and error texts;
//                            BuildCommand(tCommand, {arguments}) fills the format and gives ASCII bytes.
//                            Arguments: numbers as they are (unit codes from VorlaUnits.h / TesmoUnits.h, ordinals
//                            with Ordinal() from EnumNames.h), texts from ValueEncoding.h (EncodeReal,
//                            EncodeBoolean, EncodeTime, EncodeShortTime, EncodeVorlaDate …); raw bytes after the
//                            text from BinaryEncoding.h (EncodeTagName, EncodeTesmoFirmwareBlock).
//                            Refuse before sending where the row has a RefusalText (AllowedAsMain/AsDensity/
//                            AsTemperature of the unit tables, IsUserUnitIndex of UserUnits.h).
// 2. Run the exchange.       The device class's own link. Vorla set exchanges complete with VorlaSetAnswerComplete.
// 3. Check the answer.       AnswerChecks.h, by the row's kind:
//      Query     Tesmo: BoundedAnswer(bytes, bound); then ParseAnswer<eFamily>(errorText, text, parser) with a
//                parser of AnswerParsing.h, DateTimeParsing.h, NumberParsing.h or LoggerSettings.h.
//                Tesmo INFO texts: ContainsErrorMarker. "INFO.ERR?": AppendErrorCodes outside ParseAnswer, so
//                its eConvertError reaches the caller.
//      Set       Tesmo: CheckAnswerLength(size, SetAnswerLength); both: IsTrueAnswer, else RaiseCommandError.
//      SetState  as Set, but IsTrueAnswer is the result.
//      Echo      EchoMatches(text, number sent).
//      Equality  AnswerEquals(text, expected, case).
//      Binary    the logger data classes of this folder.
// 4. Fail.                   RaiseCommandError<eTesmoException / eVorlaException>(errorText, answer): a text
//                            ending in "(" quotes the answer.
//
// Units, user units, measurands, enumerated settings with their texts and temperature conversion:
// VorlaUnits.h, TesmoUnits.h, UnitTable.h, UserUnits.h, Measurands.h, VorlaSettings.h, TesmoSettings.h,
// EnumNames.h, TemperaturEinheit.h.

#include "hardware/protocol/AnswerChecks.h"
#include "hardware/protocol/AnswerParsing.h"
#include "hardware/protocol/AsciiText.h"
#include "hardware/protocol/BinaryEncoding.h"
#include "hardware/protocol/CommandTable.h"
#include "hardware/protocol/DateTimeParsing.h"
#include "hardware/protocol/EnumNames.h"
#include "hardware/protocol/LoggerSettings.h"
#include "hardware/protocol/Measurands.h"
#include "hardware/protocol/NumberParsing.h"
#include "hardware/protocol/TemperaturEinheit.h"
#include "hardware/protocol/TesmoException.h"
#include "hardware/protocol/TesmoSettings.h"
#include "hardware/protocol/TesmoUnits.h"
#include "hardware/protocol/UserUnits.h"
#include "hardware/protocol/ValueEncoding.h"
#include "hardware/protocol/VorlaException.h"
#include "hardware/protocol/VorlaSettings.h"
#include "hardware/protocol/VorlaUnits.h"
