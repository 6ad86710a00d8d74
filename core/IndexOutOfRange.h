#pragma once

#include "core/Exception.h"

// An index outside a list's bounds.
class eIndexOutOfRange : public eException
{
public:
    using eException::eException;
};
