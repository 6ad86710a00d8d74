// The update server's version file, read against the program's own version as the start-up check does. The input
// after the first zero byte (if any) is the program's own version, else a fixed one. Whatever the file holds, the
// reader answers or declines; "newer" only for a text that reads as a version with as many components as ours and
// compares above it.

#include "fuzz/FuzzInput.h"
#include "services/DataDownload.h"
#include "services/VersionNumber.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *pData, std::size_t pSize)
{
    const tFuzzInput input(pData, pSize);
    const QByteArray &bytes = input.Bytes();
    const qsizetype split = bytes.indexOf('\0');
    const QByteArray body = split < 0 ? bytes : bytes.first(split);
    const QString own = split < 0 ? QStringLiteral("2.4.1.0") : QString::fromLatin1(bytes.mid(split + 1));

    const auto server = tDataDownload::ReadVersionFile(body, own);
    if (!server)
        return 0;
    const tVersionNumber read(server->Text);
    if (server->Newer) {
        const tVersionNumber ownVersion(own);
        FUZZ_ASSERT(read.VersionList().size() == ownVersion.VersionList().size());
        FUZZ_ASSERT(read.CompareTo(ownVersion) == 1);
    }
    return 0;
}
