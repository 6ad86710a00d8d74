#pragma once

#include <QString>
#include <QStringList>

// The user's port folders, where a serial device is published under a port number as a link "comN"
// (like the dosdevices links known from running Windows programs on Linux). Simulated instruments publish their
// pseudo-terminal there, so the port list and the connection dialog find them like any other port.
// Searched in this order: $XDG_RUNTIME_DIR/velk-qvt/ports/, then ~/.config/velk-qvt/ports/.
QStringList UserPortFolders();

// Name of the link for a port number: "com5" for 5.
QString PortLinkName(int pPortNumber);

// Publishes pDevicePath as port pPortNumber in the first port folder (created on demand); an existing link of
// that number is replaced. False on failure.
bool PublishPort(int pPortNumber, const QString &pDevicePath);

// Removes the link of port pPortNumber from the first port folder if it still points at pDevicePath.
void UnpublishPort(int pPortNumber, const QString &pDevicePath);

// Removes this user's port links that point at nothing any more: a pseudo-terminal disappears with the program that
// served it, and a simulator that was killed leaves its link behind (the next one would take the next number).
// Links of other users and links to devices that exist stay. The number of links removed.
int RemoveStalePortLinks();
