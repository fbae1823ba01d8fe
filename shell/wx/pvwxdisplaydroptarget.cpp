/*
 * Accepts drags over a document display and turns the drop into text or a file command. While the
 * drag moves, Track scrolls the display, moves its caret and reports the effect. On release OnData
 * fetches the data, finds which format arrived and passes it to Drop, which sends files to
 * DropFiles and text or a link to the display. The display is looked up anew on each call, since
 * the window may have none.
 */
#include "shell/wx/pvwxdisplaydroptarget.h"

#include "base/pvcommand.h"
#include "engine/pvcaretpos.h"
#include "engine/pvcmddispatch.h"
#include "engine/pvdoceditor.h"
#include "engine/pvdroppedfiles.h"
#include "layout/pvdocdisplay.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxclipboard.h"
#include "platform/wx/pvwxtext.h"
#include "shell/pvapp.h"
#include "shell/pvframedrop.h"
#include "style/pvstyle.h"

#include <string>

#include <wx/utils.h>

namespace {

const wxDataFormat& uriListFormat() {
  // Made on first use, because a custom format registers its name with the toolkit, which has to
  // be running.
  static const wxDataFormat format("text/uri-list");
  return format;
}

std::u16string textOf(const wxCustomDataObject& data) {
  const std::string bytes(static_cast<const char*>(data.GetData()), data.GetSize());
  // The bytes may end with a terminator that is not text. Data "ab", NUL, "cd" gives "ab"; without
  // a NUL, find returns npos and substr keeps everything.
  return pvFromUtf8(bytes.substr(0, bytes.find('\0')));
}

// Dropped files go through the application's macros or to the editor as
// the insert-files command.
class DisplayFilesHandler : public PVDropFilesHandler {
public:
  DisplayFilesHandler(PVApp* app, PVDocEditor& editor) : app_(app), editor_(editor) {}
  bool HasMacro(std::u16string_view name) override { return app_ && pvHasAppMacro(*app_, name); }
  // Uses app_ without a test, so it may be called only after HasMacro returned true, which it
  // never does for a null application.
  void RunDropMacro(std::u16string_view name, const PVDropFilesRecord& record) override {
    std::vector<std::u16string> files;
    for (const PVDroppedFile& file : record.files) files.push_back(file.path);
    pvRunDropMacro(*app_, name, nullptr, std::move(files));
  }
  void InsertFiles(PVDropFilesRecord& record) override {
    // The command carries a pointer to the caller's record, which has to live until the dispatch
    // returns.
    PVCommand command(kInsertFilesCommand, &record, nullptr);
    pvDispatchCommand(editor_, command);
  }

private:
  PVApp* app_;
  PVDocEditor& editor_;
};

}  // namespace

PVWxDisplayDropTarget::PVWxDisplayDropTarget(PVApp* app, PVWxDisplayWindow& window) : app_(app), window_(window) {
  auto* composite = new wxDataObjectComposite;
  ownFormat_ = new wxCustomDataObject(wxDataFormat(PVWxClipboard::kOwnFormatName));
  // The true marks the program's own format as preferred when a source offers several. The
  // composite owns the objects added to it, and the drop target owns the composite.
  composite->Add(ownFormat_, true);
  uriList_ = new wxCustomDataObject(uriListFormat());
  composite->Add(uriList_);
  text_ = new wxTextDataObject;
  composite->Add(text_);
  SetDataObject(composite);
}

wxDragResult PVWxDisplayDropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult) { return Track(x, y); }

wxDragResult PVWxDisplayDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult) { return Track(x, y); }

wxDragResult PVWxDisplayDropTarget::Track(wxCoord x, wxCoord y) {
  PVDocDisplay* display = window_.GetDisplay();
  if (!display || !display->GetEditor() || GetMatchingPair() == wxDF_INVALID) return wxDragNone;
  const wxSize client = window_.GetClientSize();
  const PVScrollZones zones = pvScrollZonesAt(x, y, client.x, client.y, PVAutoScroll::kDefaultInset);
  // Update decides from the pointer's zone and the time whether a scroll step is due, so resting
  // near an edge doesn't scroll on every event.
  if (scroll_.Update(zones, long(wxGetLocalTimeMillis().GetValue()))) {
    const bool vertical = zones.vertical != 0;
    // The vertical direction wins when the pointer is in a corner. Vertical zone 1 and horizontal
    // zone 3 scroll backwards, the other zones forwards.
    const PVInt32 code = (vertical ? zones.vertical == 1 : zones.horizontal == 3) ? kScrollLineUp : kScrollLineDown;
    for (int step = 0; step < PVAutoScroll::kLinesPerStep; ++step) display->OnScroll(code, 0, vertical);
  }
  // The drop caret follows the pointer; no document position, no drop.
  if (!display->MoveCaretToPoint(x, y)) return wxDragNone;
  window_.Refresh(false);
  const unsigned effect = pvDragEffect(wxGetKeyState(WXK_CONTROL), kDropCopy | kDropMove, false);
  // Move is tested first, so it wins if both bits are set.
  return effect & kDropMove ? wxDragMove : effect & kDropCopy ? wxDragCopy : wxDragNone;
}

wxDragResult PVWxDisplayDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult def) {
  // GetData fills the data objects; until it has succeeded, the received format and the texts mean
  // nothing.
  if (!GetData()) return wxDragNone;
  const wxDataFormat format = static_cast<wxDataObjectComposite*>(GetDataObject())->GetReceivedFormat();
  PVDropData data;
  if (format == uriListFormat()) {
    data.kind = PVDropData::kUriList;
    data.text = textOf(*uriList_);
  } else if (format == ownFormat_->GetFormat()) {
    // The program's own format carries the markup it also offers as text.
    data.text = textOf(*ownFormat_);
  } else {
    data.text = pvFromWx(text_->GetText());
  }
  // Text taken from another program is a copy: the source keeps its text.
  return Drop(data, x, y) ? (def == wxDragMove ? wxDragCopy : def) : wxDragNone;
}

bool PVWxDisplayDropTarget::Drop(const PVDropData& data, wxCoord x, wxCoord y) {
  PVDocDisplay* display = window_.GetDisplay();
  if (!display || !display->GetEditor()) return false;
  if (data.kind != PVDropData::kUriList) return display->DropTextAt(x, y, data.text);
  const PVUriList list = pvParseUriList(data.text);
  // Files take precedence: in a list of two files and a link, the link is ignored. Without files
  // only the first link is used, and an empty list drops nothing.
  if (!list.files.empty()) return DropFiles(list.files, x, y);
  // A link is dropped as its address.
  return !list.urls.empty() && display->DropTextAt(x, y, list.urls.front());
}

bool PVWxDisplayDropTarget::DropFiles(const std::vector<std::u16string>& files, wxCoord x, wxCoord y) {
  PVDocDisplay* display = window_.GetDisplay();
  // The caret goes to the drop point first, because the selection read below tells the handler
  // where the files go.
  if (!display->MoveCaretToPoint(x, y)) return false;
  PVDocEditor& editor = *display->GetEditor();
  DisplayFilesHandler handler(app_, editor);
  // The handler lives on the stack and serves only this call.
  return pvHandleDroppedFiles(handler, files, editor.GetSelection());
}
