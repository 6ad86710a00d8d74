#pragma once

#include "core/Exception.h"

// A text that does not convert to the number or value asked for ("'1x' is not a valid integer value").
// Some parsers let it escape unchanged on purpose, so callers can tell bad digits from a bad answer.
class eConvertError : public eException
{
public:
    using eException::eException;
};
