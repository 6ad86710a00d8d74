#pragma once

#include "core/Exception.h"

// Failures of tVersionNumber: "Invalid version no." and "Incompatible version no."; fixed English texts.
class eVersionException : public eException
{
public:
    using eException::eException;
};
