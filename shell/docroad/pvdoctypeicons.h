#pragma once

#include "shell/pviconsets.h"

#include <optional>
#include <string>

class PVAppDocuments;
class PVDocument;

// A document type carries icon sets in a file beside its rules (or in the
// first folder of rules_path), named like the rules with the extension
// ".icons": an INI file whose section "icon sets" lists the sets ("name" or
// "name,N") and whose section "icon groups" may number them as an index
// file does. The strips are the files of the folder of the same name
// without ".icons" ("row<r>" or "set<N>row<r>" in their names).

// The customization of the rules file's icons; none without an icon file.
std::optional<PVIconCustomization> pvReadDocTypeIcons(const std::u16string& rulesPath);

// The name the switcher keeps a document's sets under: its rules file;
// empty for a document without rules.
std::u16string pvIconCustomizationName(const PVDocument& document);

// The program's switcher asks the open documents of `documents` for the
// customization of a document type (a document without a type name stands
// for the default type). Each rules file's icon file is read once while
// these documents are the program's.
void pvInstallDocTypeIconFinder(const PVAppDocuments& documents);

// The icon sets of the active document's type become the active sets; the
// previous type's sets are parked. Null parks them all.
void pvIconSetsFollow(const PVDocument* active);
