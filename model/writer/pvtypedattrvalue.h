#pragma once

#include <string>
#include <string_view>

// Attribute values are stored as the markup between a start tag's quotes
// (references unexpanded). These turn what an author typed into such text.

// For XML documents: "<" becomes "&lt;" and every "&" that does not begin a
// well-formed entity or character reference becomes "&amp;", so that the
// written document stays well-formed; references the author typed stay.
std::u16string pvTypedXmlAttrValue(std::u16string_view typed);

// A value holding both a double and a single quote has its double quotes
// written as "&quot;"; any other value is returned unchanged.
std::u16string pvAttrValueWithQuotesResolved(std::u16string_view value);

// The stored markup of a value the author typed (the inspector, the
// attribute operation): in XML the typed text made well-formed as above,
// in SGML the text as typed, whose references the declaration's rules read;
// both kinds of quote resolved.
std::u16string pvStoredAttrValue(std::u16string_view typed, bool xml);
