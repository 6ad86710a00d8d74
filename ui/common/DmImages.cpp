#include "ui/common/DmImages.h"

#include <QFile>
#include <QHash>

const QStringList &TdmImages::Names()
{
    static const QStringList names{
        QStringLiteral("OnOff_VELKblue"),
        QStringLiteral("Upload_VELKblue_outline"),
        QStringLiteral("Download_VELKblue_outline"),
        QStringLiteral("Time_VELKblue"),
        QStringLiteral("ResetZero_LittlePicture"),
        QStringLiteral("Reset_Spitzenwerte_VELKblue"),
        QStringLiteral("Recorder_Play_VELKblue"),
        QStringLiteral("Recorder_Stop_VELKblue"),
        QStringLiteral("Dustbin_Redo_Dustbin"),
        QStringLiteral("Dustbin_VELKblue_filled"),
        QStringLiteral("FirmwareUpdate_VELKblue"),
        QStringLiteral("Cancel_VELKblue"),
        QStringLiteral("Refresh_VELKblue_outline"),
    };
    return names;
}

QIcon TdmImages::Icon(const QString &pName)
{
    static QHash<QString, QIcon> cache;
    const auto found = cache.constFind(pName);
    if (found != cache.cend())
        return *found;
    const QString path = QStringLiteral(":/images/") + pName;
    QIcon icon;
    if (Names().contains(pName) && QFile::exists(path))
        icon = QIcon(QPixmap(path));
    cache.insert(pName, icon);
    return icon;
}
