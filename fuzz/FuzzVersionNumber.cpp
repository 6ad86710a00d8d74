// Version numbers from outside: the update server's version text and the firmware versions instruments report.
// Two texts per input (split at the first zero byte), each read and, when both are good, compared. A bad text
// raises eVersionException and nothing else; comparing is antisymmetric and a version equals itself.

#include "fuzz/FuzzInput.h"
#include "services/VersionNumber.h"

#include <optional>

namespace {

std::optional<tVersionNumber> Read(const QString &pText)
{
    try {
        tVersionNumber version(pText);
        FUZZ_ASSERT(!version.VersionList().isEmpty());
        FUZZ_ASSERT(version.Version() == pText);
        return version;
    } catch (const eVersionException &) {
        return std::nullopt;
    }
}

std::optional<int> Compare(const tVersionNumber &pA, const tVersionNumber &pB)
{
    try {
        const int result = pA.CompareTo(pB);
        FUZZ_ASSERT(result >= -1 && result <= 1);
        FUZZ_ASSERT(pA.VersionList().size() == pB.VersionList().size());
        return result;
    } catch (const eVersionException &) {
        FUZZ_ASSERT(pA.VersionList().size() != pB.VersionList().size());
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *pData, std::size_t pSize)
{
    const tFuzzInput input(pData, pSize);
    const QString text = input.Text();
    const qsizetype split = text.indexOf(QChar(0));
    const std::optional<tVersionNumber> a = Read(split < 0 ? text : text.first(split));
    if (!a)
        return 0;

    FUZZ_ASSERT(Compare(*a, *a) == 0);
    // The short form (all but the last component) reads back as those components.
    const QString shortForm = a->VersionShort();
    if (!shortForm.isEmpty()) {
        const std::optional<tVersionNumber> head = Read(shortForm);
        FUZZ_ASSERT(head && head->VersionList() == a->VersionList().first(a->VersionList().size() - 1));
    }

    if (split >= 0) {
        if (const std::optional<tVersionNumber> b = Read(text.mid(split + 1))) {
            const std::optional<int> ab = Compare(*a, *b);
            const std::optional<int> ba = Compare(*b, *a);
            FUZZ_ASSERT(ab.has_value() == ba.has_value());
            if (ab)
                FUZZ_ASSERT(*ab == -*ba && (*ab == 0) == (a->VersionList() == b->VersionList()));
        }
    }
    return 0;
}
