#pragma once

#include <string_view>

// The HTML content rules the printer closes elements by when their end tags
// are left out. They decide indentation only: no implied end tag is written.
// Names are compared without regard to case.

// False when both elements are named in the content table and the child is
// not in the parent's allowed content.
bool pvHtmlMayContain(std::u16string_view parent, std::u16string_view child);
// True when the child may not appear anywhere inside the parent.
bool pvHtmlExcludes(std::u16string_view parent, std::u16string_view child);
