#pragma once

#include <string>
#include <string_view>

class PVCssNode;

// The page the preview of a style page shows: the rule's declarations as
// the style of the page's body and the sample text as its one paragraph.
// The page is handed to the browser in memory, never through a file; it
// runs no script, and neither the declarations nor the sample can end the
// style or add markup.
std::u16string pvStylePreviewPage(const PVCssNode& rule, std::u16string_view sample);
