#pragma once

#include <QList>
#include <QString>

#include <functional>

class tCliTesmo;

// The settings a technician changes most, by name: what "get" reads and "set" writes. A Set checks the value
// first (eCliUsageError before anything is sent where the value alone decides) and then sends it.
struct tCliSetting
{
    QString Name;    // "unit-main"
    QString Values;  // the accepted values, for the help
    std::function<QString(tCliTesmo &pTesmo)> Get;             // empty: a setting of the Vorla families only
    std::function<void(tCliTesmo &pTesmo, const QString &pValue)> Set;

    static const QList<tCliSetting> &All();
    // The setting of that name, or eCliUsageError listing the names.
    static const tCliSetting &Find(const QString &pName);
};
