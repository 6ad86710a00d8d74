#include "hardware/serial/LineSettings.h"

#include <QCoreApplication>

namespace
{

struct tBaudRateCode
{
    std::uint32_t Rate;
    speed_t Code;
};

constexpr tBaudRateCode BaudRateCodes[] = {
    {50, B50},           {75, B75},         {110, B110},         {134, B134},         {150, B150},
    {200, B200},         {300, B300},       {600, B600},         {1200, B1200},       {1800, B1800},
    {2400, B2400},       {4800, B4800},     {9600, B9600},       {19200, B19200},     {38400, B38400},
    {57600, B57600},     {115200, B115200}, {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600}, {1000000, B1000000}, {1152000, B1152000}, {1500000, B1500000},
    {2000000, B2000000},
};

bool BaudRateCode(std::uint32_t pRate, speed_t &pCode)
{
    for (const tBaudRateCode &entry : BaudRateCodes)
        if (entry.Rate == pRate)
        {
            pCode = entry.Code;
            return true;
        }
    return false;
}

} // namespace

bool ApplyLineSettings(termios &pSettings, std::uint32_t pBaudRate, std::uint8_t pDataBits, tStopBits pStopBits,
                       tParity pParity, QString &pError)
{
    speed_t speed = 0;
    if (!BaudRateCode(pBaudRate, speed))
    {
        pError = QCoreApplication::translate("tCOMPort", "Baudrate %1 wird nicht unterstützt").arg(pBaudRate);
        return false;
    }
    ::cfsetispeed(&pSettings, speed);
    ::cfsetospeed(&pSettings, speed);

    pSettings.c_cflag &= ~CSIZE;
    switch (pDataBits)
    {
    case 5: pSettings.c_cflag |= CS5; break;
    case 6: pSettings.c_cflag |= CS6; break;
    case 7: pSettings.c_cflag |= CS7; break;
    case 8: pSettings.c_cflag |= CS8; break;
    default:
        pError = QCoreApplication::translate("tCOMPort", "%1 Datenbits werden nicht unterstützt").arg(pDataBits);
        return false;
    }

    pSettings.c_cflag &= ~(PARENB | PARODD | CMSPAR);
    switch (pParity)
    {
    case tParity::None: break;
    case tParity::Odd: pSettings.c_cflag |= PARENB | PARODD; break;
    case tParity::Even: pSettings.c_cflag |= PARENB; break;
    case tParity::Mark: pSettings.c_cflag |= PARENB | CMSPAR | PARODD; break;
    case tParity::Space: pSettings.c_cflag |= PARENB | CMSPAR; break;
    default: pError = QCoreApplication::translate("tCOMPort", "Unbekannte Parität"); return false;
    }

    switch (pStopBits)
    {
    case tStopBits::One: pSettings.c_cflag &= ~CSTOPB; break;
    case tStopBits::Two: pSettings.c_cflag |= CSTOPB; break;
    case tStopBits::OnePointFive:
        // A UART sends 1.5 stop bits only with 5-bit characters, where "two" means one and a half.
        if (pDataBits != 5)
        {
            pError = QCoreApplication::translate("tCOMPort", "1,5 Stoppbits nur mit 5 Datenbits möglich");
            return false;
        }
        pSettings.c_cflag |= CSTOPB;
        break;
    default: pError = QCoreApplication::translate("tCOMPort", "Unbekannte Stoppbits"); return false;
    }

    // The line carries bytes, not text: answers end in a carriage return that must arrive as such, log data and
    // firmware blocks contain every byte value (XON and XOFF included), and nothing may be echoed back to the
    // instrument. So the terminal's line editing, echo, signals, CR/NL translation, software flow control and
    // output processing are switched off, the receiver is enabled and the modem status lines are not waited for.
    // Hardware flow control and the hang-up on close stay as the driver reports them.
    pSettings.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
    pSettings.c_oflag &= ~OPOST;
    pSettings.c_lflag &= ~(ECHO | ECHONL | ECHOE | ECHOK | ICANON | ISIG | IEXTEN);
    pSettings.c_cflag |= CREAD | CLOCAL;
    // Reads return at once with whatever has arrived, even nothing.
    pSettings.c_cc[VMIN] = 0;
    pSettings.c_cc[VTIME] = 0;

    return true;
}
