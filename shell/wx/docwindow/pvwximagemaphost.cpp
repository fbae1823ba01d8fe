/*
 * Puts a map editing window over an image in a document's display and passes tool choices to it. A
 * choice arrives at selectTool, which takes the window already registered for the editor or has
 * open make one. To make one, open finds the frame that shows the editor, measures the image in
 * its display, wires the callbacks and loads the shapes of the map the image names. The registry
 * in openEditors is the shared state: open adds an entry and the window's destroy event takes it
 * out.
 */
#include "shell/wx/docwindow/pvwximagemaphost.h"

#include "base/commands/pvcommand.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/editor/pveditordisplay.h"
#include "engine/html/pvhtmlqueries.h"
#include "engine/html/pvimagemapoperation.h"
#include "engine/html/pvimagemaptools.h"
#include "layout/display/pvdocdisplay.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "model/doctype/pvdoctype.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvnode.h"
#include "panes/imagemap/pvmapareas.h"
#include "panes/wx/pvwximagemaplinkdialog.h"
#include "panes/wx/pvwximagemapwindow.h"
#include "shell/docroad/pvdocument.h"
#include "shell/docroad/pvdocumenteditor.h"
#include "shell/wx/docwindow/pvwxdocframe.h"

#include <wx/app.h>
#include <wx/dcmemory.h>

#include <map>
#include <string>

namespace {

// Keyed by the editor's address and owning neither side; an entry must go when its window does, or
// pvImageMapWindowOf would hand out a dead pointer.
std::map<const PVDocEditor*, PVWxImageMapWindow*>& openEditors() {
  static std::map<const PVDocEditor*, PVWxImageMapWindow*> open;
  return open;
}

// Searches depth first from the given window, which must not be null. A frame counts only when its
// document's editor is this very object, so other documents' frames are passed over.
PVWxDocFrame* docFrameOf(wxWindow* window, const PVDocEditor& editor) {
  if (auto* frame = dynamic_cast<PVWxDocFrame*>(window); frame && frame->GetDocument().GetEditor() == &editor)
    return frame;
  for (wxWindow* child : window->GetChildren())
    if (PVWxDocFrame* found = docFrameOf(child, editor)) return found;
  return nullptr;
}

PVWxDocFrame* docFrameOf(const PVDocEditor& editor) {
  for (wxWindow* top : wxTopLevelWindows)
    if (PVWxDocFrame* frame = docFrameOf(top, editor)) return frame;
  return nullptr;
}

// The image's rectangle in the display window: from the caret place before
// it to the one after it, as high as the image says (else the line).
std::optional<wxRect> imageRect(PVDocDisplay& display, const PVDocument& document, PVNode* image) {
  // The image is one place in its parent, so the caret offsets before and after it, anchor and
  // anchor + 1, bracket it and their x distance is its width.
  PVNode* parent = image->GetParent();
  PVCaretPoint before, after;
  if (!display.GetCaretPoint(parent, image->GetAnchor(), false, nullptr, &before) ||
      !display.GetCaretPoint(parent, image->GetAnchor() + 1, false, nullptr, &after))
    return std::nullopt;
  const int width = after.x - before.x;
  const std::u16string height = pvHtmlAttribute(document, image, u"height").value_or(u"");
  const int tall = height.empty() ? before.height : std::stoi(std::string(height.begin(), height.end()));
  // The image is taken to stand on the bottom of its line and grow upward. With before.y 40, a
  // line height of 20, an image height of 50 and a vertical scroll of 5, the bottom is 60 and the
  // top 60 - 50 - 5 = 5.
  const int bottom = before.y + before.height;
  if (width <= 0 || tall <= 0) return std::nullopt;
  return wxRect(before.x - display.GetScrollX(), bottom - tall - display.GetScrollY(), width, tall);
}

// The comparison is exact: only a lower-case "img" counts as XML syntax, while "IMG", an unknown
// element or a document without a type gives false.
bool isXmlPage(const PVDocument& document, const PVNode* image) {
  const PVWChar* name = document.GetDocType() ? document.GetDocType()->ElementName(image->GetElementId()) : nullptr;
  return name && std::u16string(name) == u"img";
}

PVWxImageMapWindow* open(PVDocEditor& editor) {
  PVWxDocFrame* frame = docFrameOf(editor);
  PVWxDisplayWindow* window = frame ? frame->GetDisplayWindow() : nullptr;
  PVDocDisplay* display = window ? window->GetDisplay() : nullptr;
  const PVDocument* document = editor.GetDocument();
  PVNode* image = document ? PVImageMapOperation::FindImage(editor, {}) : nullptr;
  // One test covers every lookup above: a missing frame or window leaves display null, and a
  // missing document leaves image null.
  if (!display || !image) return nullptr;
  const std::optional<wxRect> rect = imageRect(*display, *document, image);
  if (!rect) return nullptr;
  PVWxImageMapWindow::Host host;
  // The display paints in its own window's coordinates: into a picture of
  // that size, whose covered part is copied.
  host.paintBelow = [window](wxDC& dc, const wxRect& below) {
    // GetRight is the last column inside the rectangle, hence the + 1: with x 30 and width 50 it
    // is 79, and the picture is 80 wide, just enough to hold the covered part.
    wxBitmap picture(below.GetRight() + 1, below.GetBottom() + 1);
    wxMemoryDC memory(picture);
    memory.SetBackground(*wxWHITE_BRUSH);
    memory.Clear();
    window->PaintTo(memory, below);
    dc.Blit(0, 0, below.width, below.height, &memory, below.x, below.y);
  };
  // The callbacks keep the editor by reference and the display window by pointer, so they may run
  // only while both exist.
  host.dispatch = [&editor](PVInt32 id, void* pointer) {
    PVCommand command(id, pointer, nullptr);
    pvDispatchCommand(editor, command);
  };
  // The image is looked up again from the record at each question instead of keeping the node
  // found at opening, which editing could have replaced.
  host.askMapLink = [&editor, frame](PVImageMapRecord& record) {
    pvWxAskImageMapLink(frame, &editor, PVImageMapOperation::FindImage(editor, record), record);
  };
  auto* map = new PVWxImageMapWindow(window, *rect, std::move(host));
  PVImageMapEditor& mapEditor = map->GetEditor();
  mapEditor.SetXmlSyntax(isXmlPage(*document, image));
  PVImageMapRecord record;
  // An image that names no map starts with an empty record and no shapes.
  if (std::optional<std::u16string> name = pvUsemapOf(*document, image); name && !name->empty()) {
    record.name = *name;
    pvLoadMapAreas(mapEditor, *document, pvFindMapByName(*document, *name));
  }
  mapEditor.SetMapName(record.name);
  mapEditor.SetRecord(record);
  openEditors()[&editor] = map;
  map->Bind(wxEVT_DESTROY, [&editor, map](wxWindowDestroyEvent& event) {
    // Destroy events of child windows travel up to this handler too; without the test, the end of
    // a child would unregister a map window that still lives.
    if (event.GetWindow() == map) openEditors().erase(&editor);
    event.Skip();
  });
  map->SetFocus();
  return map;
}

// False means no window could be opened, for want of a display, an image or a usable rectangle;
// the tool is then not set anywhere.
bool selectTool(PVDocEditor& editor, char tool) {
  PVWxImageMapWindow* map = pvImageMapWindowOf(editor);
  if (!map) map = open(editor);
  if (!map) return false;
  map->GetEditor().SetTool(tool);
  map->Refresh(false);
  return true;
}

}  // namespace

void pvInstallImageMapHost() { pvSetImageMapToolHandler(&selectTool); }

// Uses find, not the index operator, so that asking about an editor adds no null entry for it.
PVWxImageMapWindow* pvImageMapWindowOf(const PVDocEditor& editor) {
  const auto found = openEditors().find(&editor);
  return found == openEditors().end() ? nullptr : found->second;
}
