#pragma once

#include "model/customization/pvcustomizationfolders.h"

#include <optional>
#include <string>
#include <string_view>

class PVDocument;

// Where a document type's customization files lie: beside its rules file, in
// the configured folders (";"-separated lists whose first folder counts), or
// as the user's own copies in the per-user folder, which win when present.

// The per-user copy of the file (its name part in the per-user folder);
// empty for an empty path or without a per-user folder.
std::u16string pvPerUserCopy(std::u16string_view path);
// The model's name with its extension replaced (appended when it has none).
std::u16string pvReplaceExtension(std::u16string_view path, std::u16string_view extension);

// The file beside the model when it exists; else the file in the first
// folder of the list, unless that is missing too and the model lies outside
// rules_path. A remote model is looked up through its local copy; with
// mayFetch clear a copy not yet made is not fetched.
std::u16string pvFileBesideOrInFolder(std::u16string_view extension, std::u16string_view model,
                                      std::u16string_view folders, bool mayFetch = true);
// The user's copy when it exists, else pvFileBesideOrInFolder.
std::u16string pvFindCustomizationFile(std::u16string_view folders, std::u16string_view model,
                                       std::u16string_view extension);

// The style sheet of the rules file for a view ("_structure", "_tagson",
// "_normal"; empty: the default style sheet).
std::u16string pvStyleSheetFor(std::u16string_view rulesPath, std::u16string_view viewSuffix);
std::u16string pvFindRulesFile(std::u16string_view model, std::u16string_view extension);

// The toolbar file of a document type (none: the default type); with
// userCopy the user's modified copy, "~" before its name.
std::u16string pvToolbarFile(std::optional<std::u16string_view> typeFile, bool userCopy);
// The toolbar file beside the type's rules or in tbr_path, passing over the
// copy in the per-user folder.
std::u16string pvSharedToolbarFile(std::optional<std::u16string_view> typeFile);
// The toolbar file to read: the user's modified copy when the package's file
// is read-only and the copy is at least as new, else the package's file.
// readOnly tells whether the package's file is not writable.
std::u16string pvChooseToolbarFile(std::optional<std::u16string_view> typeFile, bool userCopy,
                                   bool* readOnly);

// The macro file of a rules file. The macro file of remote rules is only
// found, fetched and offered to run when its location is one the user
// allowed (remote_macro_locations); otherwise the result is empty.
std::u16string pvMacroFileFor(std::u16string_view rulesPath);
// Whether macros from the location may run: local files always, remote ones
// when the location begins with an item of remote_macro_locations.
bool pvIsAllowedMacroLocation(std::u16string_view path);

// Gives every customization file name the document's record leaves unset
// its default for the document's rules: the structure, tags-on, normal and
// default style sheets, the macro file, the document type's name, the
// location of the rules (as schema, compiled rules or DTD) and their folder.
void pvFillCustomizationDefaults(PVDocument& document);

// The rules file's name without folder and extension.
std::u16string pvRulesBaseName(std::u16string_view rulesPath);
// The tips file: the installation folder, the product name and ".tip".
std::u16string pvTipsFileName(std::u16string_view installDir, std::u16string_view productName);
