#pragma once

#include "core/Exception.h"

// A failed command of a Vorla or VorlaSF6 instrument: the instrument refused a setting, answered something
// unreadable or echoed a different value. Carries the command's error text and nothing else.
class eVorlaException : public eException
{
public:
    using eException::eException;
};
