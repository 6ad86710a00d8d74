/*
 * Cuts a stored header text at its first zero byte, dropping the padding.
 */
#include "export/LogListParts.h"

namespace LogListParts
{
QString HeaderText(const QString &pStored)
{
    const qsizetype end = pStored.indexOf(QChar(u'\0'));
    return end < 0 ? pStored : pStored.left(end);
}
} // namespace LogListParts
