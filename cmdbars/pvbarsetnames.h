#pragma once

#include <optional>
#include <string>
#include <string_view>

// How bar sets and the windows of user bars are named.

// The key of the application set in titles and file names.
inline constexpr std::u16string_view kApplicationSetKey = u"default";

// The key of a document type's set: the location of its DTD with the
// extension of its last path segment replaced by ".dtd", or ".dtd" appended
// when that segment has none; so DTDs that differ only in a dotted folder
// name keep sets of their own.
std::u16string pvDocTypeSetKey(std::u16string_view dtdLocation);
class PVDocument;
// The key of the document's type; none without a document or rules.
std::optional<std::u16string> pvDocTypeSetKeyOf(const PVDocument* document);

// The title a user bar's window carries while the workspace is written:
// the set's key, "##" and the bar's name.
std::u16string pvQualifiedBarTitle(std::u16string_view setKey, std::u16string_view barName);
// The bar's name in a title: the part after the first "##", else the whole title.
std::u16string_view pvPlainBarTitle(std::u16string_view title);
// The set's key in a qualified title: the part before the first "##".
std::u16string_view pvBarTitleKey(std::u16string_view title);
// Whether a window title is a qualified one.
bool pvIsQualifiedBarTitle(std::u16string_view title);
