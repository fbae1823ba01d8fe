#pragma once

#include "DatatypeValidatorLib/util/pvdvstring.h"

#include <initializer_list>

// The library's message texts take their inserts as "%s", filled in order by
// Substitute and never read as a printf format: a null or missing argument
// fills in as nothing.
PVDvStringRef pvDvSubstitute(const PVDvString& text, std::initializer_list<const PVWChar*> args);

// The text of a message number with its inserts filled.
PVDvStringRef pvDvMessage(PVUInt16 number, std::initializer_list<const PVWChar*> args = {});
