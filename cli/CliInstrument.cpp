#include "cli/CliInstrument.h"

QString CliPrintableCommand(const QByteArray &pBytes)
{
    QString result;
    for (const char c : pBytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F)
            result += QChar(byte);
        else
            result += QStringLiteral("\\x%1").arg(byte, 2, 16, QChar(u'0'));
    }
    return result;
}
