/*
 * Answers the toolkit's drag calls for a display window and turns a drop into an edit at the
 * pointer. While a drag hovers, Track offers it to the observers, scrolls near the edges, moves
 * the drop caret and works out the effect. OnData handles the drop in a fixed order: observers,
 * the program's own selection drag, format macros, then the asset, link, markup or text the
 * toolkit received. Both need a display with an editor, and the private helpers rely on that
 * check. The format objects belong to the composite data object, so RefreshFormats replaces them
 * all together.
 */
#include "shell/wx/docwindow/pvwxdisplaydroptarget.h"

#include "assets/drop/pvfxdragdata.h"
#include "automation/wx/pvwxdropdataobject.h"
#include "base/commands/pvcommand.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/dispatch/pvcmddispatch.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/clipboard/pvdragoffer.h"
#include "engine/clipboard/pvdroppedfiles.h"
#include "engine/clipboard/pvdropmarkup.h"
#include "engine/clipboard/pvdroptracking.h"
#include "engine/clipboard/pvexternaldrop.h"
#include "engine/editor/pveditorobservers.h"
#include "engine/host/pvenginebase.h"
#include "engine/wx/pvwxclipboard.h"
#include "layout/display/pvdocdisplay.h"
#include "model/nodes/pvnode.h"
#include "layout/wx/pvwxdisplaywindow.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"
#include "shell/download/pvlinkcache.h"
#include "shell/app/pvapp.h"
#include "shell/app/pvdropstate.h"
#include "shell/app/pvframedrop.h"
#include "style/pvstyle.h"

#include <string>

#include <wx/utils.h>

namespace {

const wxDataFormat& uriListFormat() {
  static const wxDataFormat format("text/uri-list");
  return format;
}

std::u16string textOf(const wxCustomDataObject& data) {
  const std::string bytes(static_cast<const char*>(data.GetData()), data.GetSize());
  // Cuts at the first NUL, so a terminator sent with the data stays out of the text; without one,
  // find gives npos and the whole string is kept.
  return pvFromUtf8(bytes.substr(0, bytes.find('\0')));
}

// Dropped files go through the application's macros or in as markup at the
// drop caret (a frame under the pointer takes a single file as its source).
class DisplayFilesHandler : public PVDropFilesHandler {
public:
  DisplayFilesHandler(PVApp* app, PVDocEditor& editor, PVNode* underPointer)
      : app_(app), editor_(editor), underPointer_(underPointer) {}
  bool HasMacro(std::u16string_view name) override { return app_ && pvHasAppMacro(*app_, name); }
  // Uses app_ unchecked, so it may run only for a name that HasMacro accepted; without an
  // application HasMacro accepts none.
  void RunDropMacro(std::u16string_view name, const PVDropFilesRecord& record) override {
    std::vector<std::u16string> files;
    for (const PVDroppedFile& file : record.files) files.push_back(file.path);
    pvRunDropMacro(*app_, name, nullptr, std::move(files));
    ranMacro = true;
  }
  void InsertFiles(PVDropFilesRecord& record) override {
    PVEditorDropMarkupSources sources(editor_);
    inserted = pvDropFilesOnDocument(editor_, record.files, underPointer_, sources);
  }
  bool ranMacro = false;
  bool inserted = false;

private:
  PVApp* app_;
  PVDocEditor& editor_;
  PVNode* underPointer_;
};

// The node a drop at the position lands on: the child that starts there,
// else the position's container.
PVNode* nodeAt(PVNode* container, PVUInt32 offset) {
  // With children anchored at 10 and 20, offset 10 gives the first child, while offset 15 finds
  // the child at 20, which does not start there, and gives the container.
  PVNode* child = container ? container->FirstChildAtOrAfter(offset) : nullptr;
  return child && child->GetAnchor() == offset ? child : container;
}

// The drag as the drop macros see it: the target's formats, the
// application's macros, the data object current while a macro runs.
class DisplayDropContext : public PVDropContext {
public:
  DisplayDropContext(PVApp* app, PVWxDisplayDropTarget& target) : app_(app), target_(target) {}
  bool Offers(std::u16string_view format) const override { return target_.OffersFormat(format); }
  bool HasMacro(std::u16string_view name) const override { return app_ && pvHasAppMacro(*app_, name); }
  void RunMacro(std::u16string_view name) override {
    if (!app_) return;
    PVComPtr<IDataObject> dropped;
    // The macro reads the drop through an IDataObject made from the target's data; if that cannot
    // be made, the macro does not run.
    if (FAILED(pvCreateWxDropDataObject(*target_.GetDataObject(), dropped.Put()))) return;
    pvRunDropMacro(*app_, name, dropped.Get(), {});
  }
  std::vector<PVDropFormat> DefaultFormats() const override {
    std::vector<PVDropFormat> formats;
    if (app_)
      for (const std::u16string& name : app_->GetDropState().formats) formats.push_back({name, name});
    return formats;
  }

private:
  PVApp* app_;
  PVWxDisplayDropTarget& target_;
};

// Several bits may be set, but the toolkit takes one result: move wins over copy, and copy over
// link, so copy and move together give wxDragMove.
wxDragResult toolkitEffect(unsigned effect) {
  return effect & kDropMove ? wxDragMove : effect & kDropCopy ? wxDragCopy : effect & kDropLink ? wxDragLink : wxDragNone;
}

// Results other than move, copy and link, such as wxDragCancel, count as no effect.
unsigned effectOf(wxDragResult result) {
  return result == wxDragMove ? kDropMove : result == wxDragCopy ? kDropCopy : result == wxDragLink ? kDropLink : kDropNone;
}

}  // namespace

PVWxDisplayDropTarget::PVWxDisplayDropTarget(PVApp* app, PVWxDisplayWindow& window) : app_(app), window_(window) {
  RefreshFormats();
}

// Rebuilds the data object when there is none yet or the number of macro formats has changed. The
// composite must be new each time, since SetDataObject deletes the previous one together with the
// format objects the members point to.
void PVWxDisplayDropTarget::RefreshFormats() {
  const std::size_t count = app_ ? app_->GetDropState().formats.size() : 0;
  if (GetDataObject() && count == registeredCount_) return;
  auto* composite = new wxDataObjectComposite;
  registered_.clear();
  for (std::size_t i = 0; i < count; ++i) {
    registered_.push_back(new wxCustomDataObject(wxDataFormat(pvToWx(app_->GetDropState().formats[i]))));
    composite->Add(registered_.back());
  }
  ownFormat_ = new wxCustomDataObject(wxDataFormat(PVWxClipboard::kOwnFormatName));
  // Preferred only when no macro format was added; otherwise the first macro format keeps that
  // place.
  composite->Add(ownFormat_, registered_.empty());
  assetDrag_ = new wxCustomDataObject(wxDataFormat(kFxAssetDragFormat));
  composite->Add(assetDrag_);
  uriList_ = new wxCustomDataObject(uriListFormat());
  composite->Add(uriList_);
  text_ = new wxTextDataObject;
  composite->Add(text_);
  SetDataObject(composite);
  registeredCount_ = count;
}

bool PVWxDisplayDropTarget::OffersFormat(std::u16string_view format) {
  const wxDataFormat matching = GetMatchingPair();
  if (matching == wxDF_INVALID) return false;
  // Text and file lists go by names of their own here, so they are compared with the formats of
  // the objects that receive them; other names are compared directly.
  if (format == kUnicodeTextFormat || format == kTextFormat) return matching == text_->GetFormat();
  if (format == kFileListFormat) return matching == uriList_->GetFormat();
  return matching == wxDataFormat(pvToWx(std::u16string(format)));
}

wxDragResult PVWxDisplayDropTarget::OnEnter(wxCoord x, wxCoord y, wxDragResult def) {
  // Picks up macro formats that were asked for since the last drag. OnDragOver leaves the formats
  // alone, so they stay the same while the pointer moves.
  RefreshFormats();
  return Track(x, y, def);
}

wxDragResult PVWxDisplayDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult def) { return Track(x, y, def); }

void PVWxDisplayDropTarget::OnLeave() {
  if (PVDocDisplay* display = window_.GetDisplay()) display->HideDropCaret();
}

// The record goes in with the toolkit's suggested effect and comes back with the observer's. When
// no observer takes the drag, effect is left as the caller set it. The display and its editor must
// exist.
bool PVWxDisplayDropTarget::OfferToObservers(wxCoord x, wxCoord y, wxDragResult def, wxDragResult& effect) {
  PVDragRecord record;
  record.window = &window_;
  record.dataObject = GetDataObject();
  record.keyState = wxGetKeyState(WXK_CONTROL) ? 8 : 0;
  record.x = x;
  record.y = y;
  record.effect = effectOf(def);
  if (!pvOfferToDragObservers(*window_.GetDisplay()->GetEditor(), record)) return false;
  effect = toolkitEffect(record.effect);
  return true;
}

wxDragResult PVWxDisplayDropTarget::Track(wxCoord x, wxCoord y, wxDragResult def) {
  PVDocDisplay* display = window_.GetDisplay();
  if (!display || !display->GetEditor() || GetMatchingPair() == wxDF_INVALID) return wxDragNone;
  wxDragResult taken = wxDragNone;
  const bool observed = OfferToObservers(x, y, def, taken);
  // An observer that takes the drag but allows no effect ends it here, before any scrolling or
  // caret movement.
  if (observed && taken == wxDragNone) return wxDragNone;
  const wxSize client = window_.GetClientSize();
  const PVScrollZones zones = pvScrollZonesAt(x, y, client.x, client.y, PVAutoScroll::kDefaultInset);
  // Called on each pass with the zones and the time in milliseconds, so that scroll_ can decide
  // when the next step is due.
  if (scroll_.Update(zones, long(wxGetLocalTimeMillis().GetValue()))) {
    // Painted away before the content moves under it.
    display->HideDropCaret();
    const bool vertical = zones.vertical != 0;
    // In a corner the vertical zone wins: vertical 1 with horizontal 3 scrolls one way only, up.
    // Horizontal 3 alone uses the same line-up code, with the false flag making it sideways.
    const PVInt32 code = (vertical ? zones.vertical == 1 : zones.horizontal == 3) ? kScrollLineUp : kScrollLineDown;
    for (int step = 0; step < PVAutoScroll::kLinesPerStep; ++step) display->OnScroll(code, 0, vertical);
  }
  // The drop caret follows the pointer; no document position, no drop.
  if (!display->ShowDropCaretAt(x, y)) return wxDragNone;
  // The observer's effect counts only once the point has a document position, so even an observed
  // drag is refused elsewhere.
  if (observed) return taken;
  // Only the program's own selection moves; what another program offers
  // is copied (a source that allows no move would see the drop refused).
  const bool internal = gEngine && gEngine->GetSelectionDrag().GetSource();
  const unsigned allowed = internal ? kDropCopy | kDropMove : kDropCopy;
  unsigned effect = pvDragEffect(wxGetKeyState(WXK_CONTROL), allowed, false);
  DisplayDropContext context(app_, *this);
  // Macros come last and start from the effect the keys and the source allow, so they can replace
  // it.
  effect = pvDragOverMacroEffect(context, effect);
  return toolkitEffect(effect);
}

wxDragResult PVWxDisplayDropTarget::OnData(wxCoord x, wxCoord y, wxDragResult def) {
  // Set before the checks below, so a drop that is then refused still counts as made inside.
  pvDropTracking().droppedInside = true;
  PVDocDisplay* display = window_.GetDisplay();
  if (display) display->HideDropCaret();
  if (!display || !display->GetEditor()) return wxDragNone;
  wxDragResult taken = wxDragNone;
  if (OfferToObservers(x, y, def, taken)) return taken;
  // The selection comes straight from the engine's drag, so no data is fetched from the toolkit.
  if (gEngine && gEngine->GetSelectionDrag().GetSource()) return DropDraggedSelection(x, y, def == wxDragMove) ? def : wxDragNone;
  // Fills the composite; the received format and the contents of the format objects may be read
  // only after this succeeds.
  if (!GetData()) return wxDragNone;
  DisplayDropContext context(app_, *this);
  // The caret moves first so that the macro acts at the drop point. Without a position there the
  // macro is skipped, and when none runs the drop goes on to the built-in handling.
  if (display->MoveCaretToPoint(x, y) && pvRunFormatDropMacro(context)) return def;
  const wxDataFormat format = static_cast<wxDataObjectComposite*>(GetDataObject())->GetReceivedFormat();
  if (format == assetDrag_->GetFormat()) return DropAsset(textOf(*assetDrag_), x, y) ? wxDragCopy : wxDragNone;
  PVDropData data;
  if (format == uriListFormat()) {
    data.kind = PVDropData::kUriList;
    data.text = textOf(*uriList_);
  } else if (format == ownFormat_->GetFormat()) {
    // The program's own format carries markup, which goes in as elements.
    data.kind = PVDropData::kMarkup;
    data.text = textOf(*ownFormat_);
  } else {
    data.text = pvFromWx(text_->GetText());
  }
  // Text taken from another program is a copy: the source keeps its text.
  return Drop(data, x, y) ? (def == wxDragMove ? wxDragCopy : def) : wxDragNone;
}

bool PVWxDisplayDropTarget::DropAsset(std::u16string_view data, wxCoord x, wxCoord y) {
  const std::optional<PVFxAssetDrag> drag = pvReadFxAssetDrag(data);
  PVDocDisplay* display = window_.GetDisplay();
  // Data that cannot be read fails before the caret is moved.
  if (!drag || !display->MoveCaretToPoint(x, y)) return false;
  const bool ran = pvRunAssetDropText(*display->GetEditor(), nullptr, drag->text, drag->origin);
  window_.Refresh(false);
  return ran;
}

bool PVWxDisplayDropTarget::DropDraggedSelection(wxCoord x, wxCoord y, bool move) {
  PVDocDisplay* display = window_.GetDisplay();
  PVDropHit hit;
  // The place is handed over as a hit, with its node, offset and start tag, and the caret is not
  // moved here.
  if (!display->PointToPosition(x, y, &hit.node, &hit.offset)) return false;
  hit.startTagOf = display->StartTagAt(x, y);
  const bool dropped = pvDropDraggedSelection(gEngine->GetSelectionDrag(), *display->GetEditor(), hit, move);
  window_.Refresh(false);
  return dropped;
}

bool PVWxDisplayDropTarget::Drop(const PVDropData& data, wxCoord x, wxCoord y) {
  PVDocDisplay* display = window_.GetDisplay();
  // Checked again because Drop is public and can be called without going through OnData.
  if (!display || !display->GetEditor()) return false;
  if (data.kind == PVDropData::kMarkup)
    return display->MoveCaretToPoint(x, y) && pvDropMarkup(*display->GetEditor(), data.text);
  if (data.kind != PVDropData::kUriList) return DropText(data.text, x, y);
  const PVUriList list = pvParseUriList(data.text);
  // Files win over links, and only the first link is used: two files and a link drop both files,
  // while three links drop the first.
  if (!list.files.empty()) return DropFiles(list.files, x, y);
  if (list.urls.empty()) return false;
  const std::u16string& url = list.urls.front();
  // A link to a picture drops its local copy as a file; the source is told
  // that nothing was dropped, so a move never deletes the picture there.
  if (pvIsImageUrl(url)) {
    const std::u16string copy = pvLocalCopyOfLink(url);
    // Without a usable local copy nothing goes in, not even the link's address.
    if (!copy.empty() && pvIsImageFile(copy)) DropFiles({copy}, x, y);
    return false;
  }
  // Any other link is dropped as its address.
  return DropText(url, x, y);
}

bool PVWxDisplayDropTarget::DropText(const std::u16string& text, wxCoord x, wxCoord y) {
  PVDocDisplay* display = window_.GetDisplay();
  // Empty text is refused before the caret moves, so such a drop leaves the selection as it was.
  if (text.empty() || !display->MoveCaretToPoint(x, y)) return false;
  return pvDropTextOnDocument(*display->GetEditor(), text);
}

bool PVWxDisplayDropTarget::DropFiles(const std::vector<std::u16string>& files, wxCoord x, wxCoord y) {
  PVDocDisplay* display = window_.GetDisplay();
  PVNode* node = nullptr;
  PVUInt32 offset = 0;
  // Both calls are needed: the first finds the node under the pointer, which may be a frame that
  // takes the file, and the second puts the selection there, which is passed on below as the place
  // for the files.
  if (!display->PointToPosition(x, y, &node, &offset) || !display->MoveCaretToPoint(x, y)) return false;
  PVDocEditor& editor = *display->GetEditor();
  DisplayFilesHandler handler(app_, editor, nodeAt(node, offset));
  // Dropped when the drop macro took the files or they went in.
  return pvHandleDroppedFiles(handler, files, editor.GetSelection()) && (handler.ranMacro || handler.inserted);
}
