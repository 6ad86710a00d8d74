#pragma once

#include "hardware/serial/COMPort.h"

#include <QString>

#include <termios.h>

// Puts speed, character size, parity and stop bits into pSettings and makes the line byte-transparent; every other
// setting (hardware flow control, hang-up on close, special characters) stays as it was read from the driver.
// False with a reason in pError when a value cannot be set on a serial line.
bool ApplyLineSettings(termios &pSettings, std::uint32_t pBaudRate, std::uint8_t pDataBits, tStopBits pStopBits,
                       tParity pParity, QString &pError);
