#include "core/LoggingCategories.h"

Q_LOGGING_CATEGORY(lcSerial, "velk.serial", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcBluetooth, "velk.bluetooth", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcProtocol, "velk.protocol", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcDevices, "velk.devices", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcUi, "velk.ui", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcUpdate, "velk.update", QtCriticalMsg)
Q_LOGGING_CATEGORY(lcArchive, "velk.archive", QtCriticalMsg)
