#pragma once

#include <string>
#include <string_view>

class PVDocument;

// The style sheet of a document's type: in the per-user folder (the
// author's own sheets, under the names the shipped ones have), in each
// folder of styles_path (default "${PVDIR}\Display"), then beside the
// rules file, the file named after the type's customization name (its DTD,
// or the DTD it is a layer over), then after the DTD's system identifier,
// then after the DOCTYPE name, with the extension styles_ext (default
// ".css"). Empty when none exists.
// A type found with a customization takes its normal-view sheet
// ("QUENTA_CSS_NORMAL"), else its default sheet, before all of these.
std::u16string pvDocTypeStyleSheet(const PVDocument& document);
// The sheet above, or, when none exists, where it belongs: the first styles
// folder and the first name above.
std::u16string pvDocTypeStyleSheetPath(const PVDocument& document);
// The sheet of a view ("_structure", "_tagson"), its name the type sheet's
// with the suffix before the extension, looked for in the places above in
// their order and then beside the type sheet; the type sheet itself when
// the view has none of its own. An author's folder holding only the type
// sheet so keeps the shipped view sheets. A customization's own sheet of
// the view ("QUENTA_CSS_STRUCT", "QUENTA_CSS_TAGSON") comes first; without
// one, a customization's type sheet keeps the shipped view sheets too.
std::u16string pvViewStyleSheet(const PVDocument& document, const std::u16string& typeSheet,
                                std::u16string_view viewSuffix);
