#pragma once

#include <QIcon>
#include <QStringList>

// The image collection of the configuration pages: the named button icons, drawn in VELK blue
// (":/images/<name>"). Frames ask for an icon by the name of the picture.
class TdmImages
{
public:
    // The names the collection holds, in collection order.
    static const QStringList &Names();

    // The icon of that name; a null icon for a name the collection does not hold.
    static QIcon Icon(const QString &pName);
};
