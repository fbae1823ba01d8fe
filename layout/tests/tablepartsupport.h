#pragma once

class PVDocument;

// The document's table elements become table parts, as the editor's own
// table edits make them, so that a table is built from its parts' roles.
void makeTableParts(PVDocument& document);
