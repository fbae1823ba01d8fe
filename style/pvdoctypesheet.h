#pragma once

#include <string>

class PVDocument;

// The style sheet of a document's type when the document is styled outside
// the editor (the editor's customization look-up fills its own record): in
// each folder of styles_path (default "${PVDIR}\Display"), then beside the
// rules file, the file named after the DTD's system identifier, then after
// the DOCTYPE name, with the extension styles_ext (default ".css"). Empty
// when none exists.
std::u16string pvDocTypeStyleSheet(const PVDocument& document);
// The sheet above, or, when none exists, where it belongs: the first styles
// folder and the name after the system identifier (or DOCTYPE name).
std::u16string pvDocTypeStyleSheetPath(const PVDocument& document);
