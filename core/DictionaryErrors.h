#pragma once

#include "core/Exception.h"

// A key added to a dictionary that holds it already.
class eDuplicateKey : public eException
{
public:
    using eException::eException;
};

// A key looked up in a dictionary that does not hold it.
class eKeyNotFound : public eException
{
public:
    using eException::eException;
};
