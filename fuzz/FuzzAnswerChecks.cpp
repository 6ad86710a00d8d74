// The checks every exchange ends with: the Vorla set answer's completion rule over raw received bytes, "TRUE"
// recognition on bytes and on text, the Tesmo answer bound, echo and equality checks, the "ERROR" marker and the
// error message that quotes the answer. None of them may raise, except the length checks with eException.

#include "core/Exception.h"
#include "fuzz/FuzzInput.h"
#include "hardware/protocol/AnswerChecks.h"
#include "hardware/protocol/AsciiText.h"
#include "hardware/protocol/TesmoException.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *pData, std::size_t pSize)
{
    const tFuzzInput input(pData, pSize);
    const QByteArray &bytes = input.Bytes();
    const QString text = input.Text();

    // Completion of a Vorla set exchange: complete bytes stay complete when more arrive.
    if (VorlaSetAnswerComplete(bytes))
        FUZZ_ASSERT(VorlaSetAnswerComplete(bytes + "x\r"));
    for (qsizetype n = 0; n < bytes.size() && n < 8; ++n)
        if (VorlaSetAnswerComplete(bytes.first(n)))
            FUZZ_ASSERT(VorlaSetAnswerComplete(bytes));

    // The byte and the text forms agree on what an ASCII answer says.
    FUZZ_ASSERT(IsTrueAnswer(bytes) == IsTrueAnswer(FromAscii(bytes)));
    (void)IsTrueAnswer(text);
    (void)ContainsErrorMarker(text);

    const qsizetype bound = input.Selector() & 0x3F;
    try {
        const QString bounded = BoundedAnswer(bytes, bound);
        FUZZ_ASSERT(bounded.size() == bytes.size() && bytes.size() <= bound);
    } catch (const eException &e) {
        FUZZ_ASSERT(bytes.size() > bound);
        FUZZ_ASSERT(e.Message() == WrongDataLengthMessage(bound, bytes.size()));
    }
    try {
        CheckAnswerLength(bytes.size(), SetAnswerLength);
        FUZZ_ASSERT(bytes.size() == SetAnswerLength);
    } catch (const eException &) {
        FUZZ_ASSERT(bytes.size() != SetAnswerLength);
    }

    // Equality: the new PIN exactly, the "TRUE" of a reset in any case.
    FUZZ_ASSERT(AnswerEquals(text, text, Qt::CaseSensitive));
    FUZZ_ASSERT(AnswerEquals(text, QStringLiteral("TRUE"), Qt::CaseInsensitive) == (text.toLower() == u"true"));
    (void)EchoMatches(text, input.Selector());

    // The error message quotes the answer whole, whatever it holds.
    const QString errorText = (input.Selector() & 0x40) ? QStringLiteral("invalid value (") : QStringLiteral("Failed");
    try {
        RaiseCommandError<eTesmoException>(errorText, text);
    } catch (const eTesmoException &e) {
        FUZZ_ASSERT(e.Message() == ErrorMessage(errorText, text));
        FUZZ_ASSERT(e.Message().startsWith(errorText));
        if (errorText.endsWith(u'('))
            FUZZ_ASSERT(e.Message().size() == errorText.size() + text.size() + 1 && e.Message().endsWith(u')'));
    }
    return 0;
}
