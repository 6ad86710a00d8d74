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

// Marks a failure that came from the instrument's silence: no answer at all within the time-out, or a link that went
// away, as opposed to a refusal or an answer that could not be read. A frame stops its reading there instead of
// waiting out one time-out after the other. The message stays that of the family's exception it is thrown as:
//   throw eNoAnswer<eTesmoException>(text);   ...   catch (const std::exception &e) { if (IsNoAnswer(e)) ... }
class iNoAnswer
{
public:
    virtual ~iNoAnswer() = default;
};

template <class tException>
class eNoAnswer : public tException, public iNoAnswer
{
public:
    using tException::tException;
};

inline bool IsNoAnswer(const std::exception &pError)
{
    return dynamic_cast<const iNoAnswer *>(&pError) != nullptr;
}

// The text of an error for a person: the program's own exceptions carry it, others their what() (UTF-8).
inline QString ExceptionMessage(const std::exception &pError)
{
    if (const auto *own = dynamic_cast<const eException *>(&pError))
        return own->Message();
    return QString::fromUtf8(pError.what());
}
