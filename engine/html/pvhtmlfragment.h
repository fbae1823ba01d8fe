#pragma once

#include <memory>
#include <string_view>

class PVDocEditor;
class PVDocument;
class PVSpan;

// Reads HTML markup into the document (which carries the rules of the page
// the markup is meant for) as a fragment: repaired as a page is on import,
// but with no page structure implied and no table or form problem shown.
// False when the markup cannot be read.
bool pvParseHtmlFragment(std::u16string_view markup, PVDocument& document);

// A scratch document holding the markup for the editor's page: with the
// page's rules, read by pvParseHtmlFragment; for a page without a document
// type, the text as it stands. Null when the markup cannot be read.
std::unique_ptr<PVDocument> pvFragmentDocument(std::u16string_view markup, PVDocEditor& editor);

// Inserts the markup at the position, which must lie in the page's BODY or
// HEAD: as it stands where it may go there, else inside a new paragraph
// where a paragraph may (inNewParagraph then tells so). Nothing is shown
// when the page refuses both; the answer is then false. One undoable step.
bool pvInsertFragmentInBody(PVDocEditor& editor, std::u16string_view markup, const PVSpan& at,
                            bool* inNewParagraph = nullptr);

// Pastes the text at the start of the range (306, or 307 with plain set),
// which becomes the selection; afterwards the range is the selection the
// paste left. False, and the range as it was, when the paste failed.
bool pvPasteAtRange(PVDocEditor& editor, std::u16string_view text, PVSpan& range, bool plain);
