#pragma once

#include "parser/instance/pvattrspec.h"

#include <span>
#include <string>
#include <string_view>

// The tree keeps an attribute value as a start tag writes it, references
// unexpanded; a validating parse hands values on expanded. This turns an
// expanded CDATA value back into text that a start tag reads as the same
// value: in XML "&", "<" and the white space that the value's normalisation
// would turn into spaces become references; in SGML an "&" that would open
// a reference becomes one, and each stretch an SDATA entity gave becomes the
// reference to that entity again.
std::u16string pvAttrValueAsMarkup(std::u16string_view expanded, std::span<const SdataSpan> sdata, bool xml);

// The other way: the value a start tag's text stands for, as plain text.
// Character references and, in XML, the five predefined entities become
// their characters; any other reference stays as it is written.
std::u16string pvAttrValueAsText(std::u16string_view markup, bool xml);
