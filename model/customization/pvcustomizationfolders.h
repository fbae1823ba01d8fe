#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where the program's own customizations of document types lie: a type's
// style sheets are "<name>.css" (and "<name>_structure.css", ...) in the
// styles folders, its customization file "<name>.ctm" in the customization
// folders, where name is the type's customization name (usually its DTD's
// file name without extension).

// The per-user folder that holds the user's own copies of customization
// files, which win over the shipped ones (empty: none).
void pvSetPerUserFolder(std::u16string folder);
const std::u16string& pvPerUserFolder();

// styles_path (default "${PVDIR}/Display"), each ";"-separated folder.
std::vector<std::u16string> pvStyleSheetFolders();
// ctm_path, else rules_path (default "${PVDIR}/Rules").
std::vector<std::u16string> pvCustomizationFileFolders();

// The first folder's file of that name that exists; empty when none does.
std::u16string pvFindFileInFolders(const std::vector<std::u16string>& folders, std::u16string_view fileName);

// The sheet or customization file of a customization name; empty when the
// program has none.
std::u16string pvShippedStyleSheet(std::u16string_view customizationName);
std::u16string pvShippedCustomizationFile(std::u16string_view customizationName);
// Either of them exists.
bool pvHasShippedCustomization(std::u16string_view customizationName);

// A path's or URL's file name without folder and extension.
std::u16string pvFileStem(std::u16string_view path);
// The sheet's name with the view's suffix ("_structure", "_tagson") before
// its extension.
std::u16string pvViewSheetName(std::u16string_view sheet, std::u16string_view viewSuffix);
