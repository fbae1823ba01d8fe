#pragma once

#include <memory>
#include <string_view>

class PVDocEditor;
class PVDocument;
class PVSpan;

// Markup text put in at a position, as the asset drop commands insert it.

// The text read as a fragment for the editor's document type; null without text.
std::unique_ptr<PVDocument> pvParseMarkupFragment(std::u16string_view markup, PVDocEditor& editor);
// Whether the fragment may go in at the end of the span under the content
// rules (always while the rules are not checked); false without a fragment.
bool pvCanInsertMarkupFragment(PVDocument* fragment, PVDocEditor& editor, const PVSpan& span);
// The span, collapsed to its end, becomes the selection and command 306
// pastes the text there (307 when it is to stay selected); on success the
// span takes the selection that results. False without text.
bool pvInsertMarkupFragment(std::u16string_view markup, PVDocEditor& editor, PVSpan& span, bool leaveSelected);
