#pragma once

#include <QList>
#include <QString>

#include <functional>

class tCliTesmo;
class tCliVorla;

// How one family reads and writes a setting. A Set checks the value first (eCliUsageError before anything is sent
// where the value alone decides) and then sends it. Empty: the family has no such setting.
template <class tCli>
struct tCliFamilySetting
{
    std::function<QString(tCli &pInstrument)> Get;
    std::function<void(tCli &pInstrument, const QString &pValue)> Set;
};

// The settings a technician changes most, by name: what "get" reads and "set" writes.
struct tCliSetting
{
    QString Name;    // "unit-main"
    QString Values;  // the accepted values, for the help
    tCliFamilySetting<tCliTesmo> Tesmo;
    tCliFamilySetting<tCliVorla> Vorla;

    static const QList<tCliSetting> &All();
    // The setting of that name, or eCliUsageError listing the names.
    static const tCliSetting &Find(const QString &pName);

    // The family's way of this setting, or eCliUsageError when that family has none.
    const tCliFamilySetting<tCliTesmo> &Of(tCliTesmo &) const;
    const tCliFamilySetting<tCliVorla> &Of(tCliVorla &) const;
};
