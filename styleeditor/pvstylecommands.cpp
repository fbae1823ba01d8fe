#include "styleeditor/pvstylecommands.h"

#include "base/commands/pvcommand.h"
#include "base/commands/pvcommandargs.h"
#include "base/core/pvformat.h"
#include "base/urls/pvpath.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pvstylecommandfactory.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvelement.h"
#include "platform/ui/pvmessageboxes.h"
#include "style/pvcssselector.h"
#include "styleeditor/propsheet/pvstylepropsheet.h"
#include "styleeditor/pvstyleeditorhost.h"
#include "styleeditor/pvstylesheetfile.h"

#include <filesystem>
#include <new>

namespace {

constexpr PVUInt16 kMsgNoSelector = 63521;
constexpr int kDeleteRule = 467;
constexpr int kEditSheet = 20823;
constexpr int kQuickStyles = 20829;
constexpr int kEditSheetForSelector = 20842;
constexpr int kChooseSelector = 20422;
constexpr int kStylesDialog = 20841;

namespace fs = std::filesystem;

PVStyleListWindow& styleListWindow() {
  static PVStyleListWindow window;
  return window;
}

PVStylePropSheetWindow& sheetWindow() {
  static PVStylePropSheetWindow window;
  return window;
}

// The element of the caret: its container, or the element holding it.
const PVElement* caretElement(PVDocEditor& editor) {
  PVNode* node = editor.GetSelection() ? editor.GetSelection()->GetContainer() : nullptr;
  while (node && !node->IsElement()) node = node->GetParent();
  return static_cast<const PVElement*>(node);
}

void refuseName(std::u16string_view name) {
  std::u16string text;
  pvFormatMessageString(text, kMsgNoSelector, std::u16string(name).c_str());
  pvErrorBox(text.c_str());
}

// The property sheet of the command's variant over the editor's sheet: the
// edited rule, none when it was cancelled or had nothing to offer.
PVEditedStyleRule runSheet(PVDocEditor& editor, PVCommand& command) {
  PVDocument* document = editor.GetDocument();
  if (!document || !sheetWindow()) return {};
  PVDocType* doctype = document->GetDocType();
  std::unique_ptr<PVStylePropSheet> sheet =
      pvMakeStylePropSheet(command.GetCommandId(), pvEditorStyleSheet(editor), PVCssContext{doctype});
  void* parent = nullptr;
  if (PVCommandArgs* args = command.GetArgs()) {
    args->Rewind();
    const PVWChar* selector = args->NextString();
    parent = args->NextObject();
    if (!selector || !parent) return {};
    if (!sheet->OpenForSelector(selector)) {
      refuseName(selector);
      return {};
    }
  } else if (command.GetValueKind() == PVCommand::kNone) {
    const PVElement* element = caretElement(editor);
    const PVWChar* name = element ? element->GetQualifiedElementName(doctype) : nullptr;
    if (!name) return {};
    sheet->OpenForElement(element, name);
    if (sheet->GetCandidates().Empty()) {
      refuseName(name);
      return {};
    }
  } else {
    return {};
  }
  if (!sheetWindow()(*sheet, parent)) return {};
  sheet->BuildResult();
  return sheet->TakeResult();
}

PVOperation* deleteRule(PVDocEditor& editor, PVCommand& command) {
  const PVWChar* selector = command.GetString();
  if (!selector || !readCssSelector(selector, 0)) pvThrowDefaultFailure();
  return pvCheckAlloc(new (std::nothrow)
                          PVRemoveCssRuleOperation(kDeleteRule, &editor, pvEditorStyleSheetFile(editor), selector));
}

PVOperation* editRule(PVDocEditor& editor, PVCommand& command) {
  auto run = [&editor](PVCommand& given) { return runSheet(editor, given); };
  return pvCheckAlloc(new (std::nothrow) PVEditStyleOperation(command.GetCommandId(), &editor,
                                                              pvEditorStyleSheetFile(editor), run));
}

// The sheet an editor works on: where its edits are written. A shipped
// sheet's user copy starts as the sheet's bytes; a copy made for an edit
// that was cancelled goes again.
class EditedSheet {
public:
  explicit EditedSheet(PVDocEditor& editor) : editor_(editor), file_(pvEditorStyleSheetFile(editor)) {
    if (file_.writePath == file_.path || file_.path.empty()) return;
    const fs::path copy = pvNativePath(file_.writePath);
    std::error_code error;
    if (fs::exists(copy, error)) return;
    fs::create_directories(copy.parent_path(), error);
    created_ = fs::copy_file(pvNativePath(file_.path), copy, error);
  }
  const std::u16string& Path() const { return file_.writePath; }
  // The document drawn with the sheet as it is written now.
  void Redraw() {
    file_.reformat();
    redrawn_ = true;
  }
  // After the editor ended: the document drawn anew when it was kept; a
  // copy made for a cancelled edit goes, and the document is drawn with
  // the sheet again.
  void Finish(bool cancelled) {
    if (!cancelled) return Redraw();
    if (!created_) return;
    if (redrawn_) pvRedrawWithStyleSheet(editor_, file_.writePath, file_.path);
    std::error_code ignored;
    fs::remove(pvNativePath(file_.writePath), ignored);
  }

private:
  PVDocEditor& editor_;
  PVStyleSheetFile file_;
  bool redrawn_ = false;
  bool created_ = false;
};

// The Cascading Style Sheet Editor (20823; 20842 and the menu's 20422 first
// ask for a selector) or the quick styles dialog (20829) on the sheet the
// document is drawn with; nothing is recorded.
PVOperation* launchEditor(PVDocEditor& editor, PVCommand& command) {
  EditedSheet sheet(editor);
  PVStyleEditorHost host;
  if (command.GetCommandId() == kQuickStyles)
    host.OpenQuickStyles(sheet.Path(), [&sheet] { sheet.Redraw(); });
  else
    host.OpenCssEditor(sheet.Path(), nullptr, command.GetCommandId() != kEditSheet, true);
  sheet.Finish(host.WasCancelled());
  return pvHandledOperation();
}

}  // namespace

void pvSetStylePropSheetWindow(PVStylePropSheetWindow window) { sheetWindow() = std::move(window); }

void pvSetStyleListWindow(PVStyleListWindow window) { styleListWindow() = std::move(window); }

void pvInstallStyleCommands() {
  pvSetStyleCommandFactory([](PVDocEditor& editor, PVCommand& command) -> PVOperation* {
    switch (command.GetCommandId()) {
      case kDeleteRule:
        return deleteRule(editor, command);
      case kEditSheet: case kEditSheetForSelector: case kChooseSelector: case kQuickStyles:
        return launchEditor(editor, command);
      case kStylesDialog:
        if (styleListWindow()) styleListWindow()(editor);
        return pvHandledOperation();
      default:
        return editRule(editor, command);
    }
  });
}
