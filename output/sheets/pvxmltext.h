#pragma once

#include <string>
#include <string_view>

// Text put into the generated sheets' markup.

// "&", "<", ">", the double and the single quote as entity references.
std::u16string escapeAttribute(std::u16string_view text);
// "&", "<", ">" and the double quote as entity references and the braces
// doubled: the value of a literal result element's attribute, which XSLT
// reads as a template of expressions.
std::u16string escapeAttributeValueTemplate(std::u16string_view text);
// "&", "<" and ">" as entity references.
std::u16string escapeText(std::u16string_view text);
// Whether the text is an XML name without a colon (an attribute or element
// name of no namespace).
bool isPlainXmlName(std::u16string_view text);
