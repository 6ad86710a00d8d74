#pragma once

#include <QString>
#include <exception>

// The program's common exception: a message and nothing else. Every exception type of the program derives from
// it, so a frame can catch one type and show the message.
class eException : public std::exception
{
public:
    explicit eException(QString pMessage) : mMessage(std::move(pMessage)), mUtf8(mMessage.toUtf8()) {}

    const QString &Message() const noexcept { return mMessage; }
    const char *what() const noexcept override { return mUtf8.constData(); }

private:
    QString mMessage;
    QByteArray mUtf8;
};
