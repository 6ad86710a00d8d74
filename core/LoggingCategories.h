#pragma once

#include <QLoggingCategory>

// One logging category per area. Information (the program's events: start, connect, disconnect) and warnings
// (failed commands with their reason) are switched on by the program when it sets up its log file
// (services/LogMessageHandler.h), which then receives everything these categories let through; other users of the
// layers below (the command line) stay quiet. Debug lines (every exchange with command, byte count, time and
// outcome) are off until switched on, for instance QT_LOGGING_RULES="velk.serial.debug=true;velk.devices.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcSerial)
Q_DECLARE_LOGGING_CATEGORY(lcBluetooth)
Q_DECLARE_LOGGING_CATEGORY(lcProtocol)
Q_DECLARE_LOGGING_CATEGORY(lcDevices)
Q_DECLARE_LOGGING_CATEGORY(lcUi)
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)
Q_DECLARE_LOGGING_CATEGORY(lcArchive)
