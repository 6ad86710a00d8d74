#include "core/LoggingCategories.h"

Q_LOGGING_CATEGORY(lcSerial, "velk.serial", QtInfoMsg)
Q_LOGGING_CATEGORY(lcBluetooth, "velk.bluetooth", QtInfoMsg)
Q_LOGGING_CATEGORY(lcProtocol, "velk.protocol", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDevices, "velk.devices", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "velk.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUpdate, "velk.update", QtInfoMsg)
