#include "ui/common/Resources.h"

#include <QFile>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitVelkResources()
{
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(style);
    Q_INIT_RESOURCE(firmware);
}

void InitResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InitVelkResources();
}

QString StyleSheet()
{
    QFile file(QStringLiteral(":/style/velk.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}
