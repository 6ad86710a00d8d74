// Other loggers' files (tLogImport::Read): a file that cannot be read raises eException naming its line, and nothing
// else; one that reads gives a log that rebuilds into lists with no more rows than the file has lines, its times in
// order. The selector's low bit names the unit on the command line, else the header must.

#include "core/Exception.h"
#include "export/LogImport.h"
#include "export/LogValueLists.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *pData, std::size_t pSize)
{
    const tFuzzInput input(pData, pSize);
    tLogImport::tOptions options;
    if (input.Selector() & 1)
        options.Unit = QStringLiteral("bar");
    tRawLog log;
    try {
        log = tLogImport::Read(input.Bytes(), QStringLiteral("f.csv"), options);
    } catch (const eException &) {
        return 0;
    }
    tLogHeaderInfo header;
    tLogValueLists lists;
    log.Rebuild(header, lists);
    FUZZ_ASSERT(lists.RowCount() <= input.Bytes().count('\n') + 1);
    for (qsizetype i = 1; i < lists.RowCount(); ++i)
        FUZZ_ASSERT(lists.mMesswertlisteZeit[i - 1] <= lists.mMesswertlisteZeit[i]);
    FUZZ_ASSERT(header.SourceFile == QStringLiteral("f.csv") && header.SourceSha256.size() == 64);
    return 0;
}
