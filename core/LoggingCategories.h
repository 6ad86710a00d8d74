#pragma once

#include <QLoggingCategory>

// One logging category per area. Information and warnings are on by default (the program's events: start,
// connect, disconnect, failed commands); debug lines (every exchange with command, byte count, time and outcome)
// are off until switched on, for instance QT_LOGGING_RULES="velk.serial.debug=true;velk.devices.debug=true".
// Everything these categories let through also goes to the application log file (services/LogMessageHandler.h).
Q_DECLARE_LOGGING_CATEGORY(lcSerial)
Q_DECLARE_LOGGING_CATEGORY(lcBluetooth)
Q_DECLARE_LOGGING_CATEGORY(lcProtocol)
Q_DECLARE_LOGGING_CATEGORY(lcDevices)
Q_DECLARE_LOGGING_CATEGORY(lcUi)
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)
