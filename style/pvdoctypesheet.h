#pragma once

#include <string>
#include <string_view>

class PVDocument;

// The style sheet of a document's type when the document is styled outside
// the editor (the editor's customization look-up fills its own record): in
// each folder of styles_path (default "${PVDIR}\Display"), then beside the
// rules file, the file named after the type's customization name (its DTD,
// or the DTD it is a layer over), then after the DTD's system identifier,
// then after the DOCTYPE name, with the extension styles_ext (default
// ".css"). Empty when none exists.
std::u16string pvDocTypeStyleSheet(const PVDocument& document);
// The sheet above, or, when none exists, where it belongs: the first styles
// folder and the first name above.
std::u16string pvDocTypeStyleSheetPath(const PVDocument& document);
// The sheet of a view ("_structure", "_tagson") beside the type's sheet,
// its name the type sheet's with the suffix before the extension; the type
// sheet itself when the view has none of its own.
std::u16string pvViewStyleSheet(const std::u16string& typeSheet, std::u16string_view viewSuffix);
