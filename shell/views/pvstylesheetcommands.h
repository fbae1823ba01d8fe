#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PVDocEditor;
class PVDocument;
class PVStyleEditorHost;

// The style-sheet commands of a document window: link a chosen sheet (20424),
// edit a new one (20425), edit a chosen one (20426), and open a linked sheet
// from its menu entry (20427 and up). They apply to HTML-like documents,
// whose style sheets come from link elements.
inline constexpr int kCmdLinkStyleSheet = 20424;
inline constexpr int kCmdEditNewStyleSheet = 20425;
inline constexpr int kCmdEditChosenStyleSheet = 20426;
inline constexpr int kCmdFirstLinkedStyleSheet = 20427;
inline constexpr int kCmdLastLinkedStyleSheet = 20447;

// What the commands ask of the window around them.
class PVStyleSheetSite {
public:
  virtual ~PVStyleSheetSite() = default;
  // The open dialog for a CSS file in the folder, offering the name; none
  // when cancelled.
  virtual std::optional<std::u16string> ChooseSheetFile(const std::u16string& folder,
                                                        const std::u16string& proposedName) = 0;
  // The question whether to link the sheet; true for Yes.
  virtual bool ConfirmLink(const std::u16string& question) = 0;
  // Command 20424 with the sheet's address to the editor; true when handled.
  virtual bool DispatchLink(const std::u16string& address) = 0;
};

// The document's style sheets come from its link elements.
bool pvHasLinkedStyleSheets(PVDocument& document);
// The href of every link element whose rel is "stylesheet" (in any letter
// case), in document order, resolved against the document's path.
std::vector<std::u16string> pvLinkedStyleSheets(PVDocument& document, const std::u16string& documentPath);
// The linked sheets a document view reads over the document type's sheet:
// those that name a local file (a file URL taken as its path); remote and
// missing sheets are left out.
std::vector<std::u16string> pvReadableLinkedStyleSheets(PVDocument& document, const std::u16string& documentPath);
// A path without an extension gets ".css".
std::u16string pvWithCssExtension(std::u16string path);
// A path cut to at most `maxLength` characters for a menu: whole when it
// fits, else its first folder, "/..." and the trailing components that fit,
// else the file name alone.
std::u16string pvAbbreviatePath(std::u16string_view path, std::size_t maxLength);
// The style-sheet menu after its first three entries: the linked sheets
// named ".css" (in any letter case), abbreviated to 40 characters, with
// their command ids.
struct PVSheetMenuEntry {
  int command;
  std::u16string label;
};
std::vector<PVSheetMenuEntry> pvStyleSheetMenuEntries(PVDocument& document, const std::u16string& documentPath);

// Runs a style-sheet command for the editor's document; false when the
// command is not one of these or the document's sheets do not come from
// link elements.
bool pvRunStyleSheetCommand(int id, PVDocEditor& editor, PVStyleSheetSite& site, PVStyleEditorHost& styleEditor);
