#pragma once

#include "core/Exception.h"

// A command line the program cannot carry out as written: an unknown command or option, a missing or surplus
// argument, a value that is not one of the choices. Ends the program with exit status 2; every other failure
// (instrument, link, file) ends it with 1.
class eCliUsageError : public eException
{
public:
    using eException::eException;
};
