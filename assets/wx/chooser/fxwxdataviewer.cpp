/*
 * Hosts the web engine's window and acts as the page for FXXmlDataViewer. The viewer's questions
 * become scripts run in the page, while presses and context clicks come back as tab-separated
 * messages. After a load the viewer binds its items first, and then the page is told which ids the
 * viewer takes, so that its script can cancel its own handling of them. A press that yields drag
 * text starts a drag, which the viewer is told about when it ends. Keys and file drops reach the
 * viewer through this panel as well.
 */
#include "assets/wx/chooser/fxwxdataviewer.h"

#include "assets/drop/pvfxdragdata.h"
#include "assets/pvfxclipboard.h"
#include "assets/trees/fxtreecommands.h"
#include "assets/wx/pvwxclipboardport.h"
#include "assets/wx/pvwxdropoffer.h"
#include "platform/text/pvutf.h"
#include "platform/wx/pvwxtext.h"

#include <wx/dnd.h>
#include <wx/sizer.h>
#include <wx/tokenzr.h>

#include <string>
#include <vector>

namespace {

// The script of every page: presses and context clicks go to the viewer;
// the page's own handling of a press is cancelled for the ids it takes.
constexpr char16_t kPageScript[] =
    u"(function() {"
    u"  function post(kind, e) {"
    u"    var id = e.target && e.target.getAttribute ? (e.target.getAttribute('id') || '') : '';"
    u"    window.webkit.messageHandlers.quenta.postMessage(kind + '\\t' + e.clientX + '\\t' + e.clientY + '\\t' + id);"
    u"    return id;"
    u"  }"
    u"  function taken(e) {"
    u"    var id = e.target && e.target.getAttribute ? e.target.getAttribute('id') : null;"
    u"    return id && window.quentaTaken && window.quentaTaken.indexOf(id) >= 0;"
    u"  }"
    u"  document.addEventListener('mousedown', function(e) {"
    u"    if (e.button !== 0) return;"
    u"    if (taken(e)) { e.preventDefault(); e.stopPropagation(); }"
    u"    post('press', e);"
    u"  }, true);"
    u"  document.addEventListener('click', function(e) {"
    u"    if (taken(e)) { e.preventDefault(); e.stopPropagation(); }"
    u"  }, true);"
    u"  document.addEventListener('dragstart', function(e) { if (taken(e)) e.preventDefault(); }, true);"
    u"  document.addEventListener('contextmenu', function(e) { e.preventDefault(); post('menu', e); }, true);"
    u"})();";

// A JavaScript string literal of the text.
std::u16string jsString(std::u16string_view text) {
  // Backslashes and single quotes get a backslash in front, so it's becomes 'it\'s'. Line breaks
  // have to be written as escapes, since a raw one inside a quoted literal is a syntax error and
  // the whole script would fail.
  std::u16string quoted = u"'";
  for (char16_t c : text) {
    if (c == u'\\' || c == u'\'') quoted += u'\\';
    if (c == u'\n') {
      quoted += u"\\n";
      continue;
    }
    if (c == u'\r') {
      quoted += u"\\r";
      continue;
    }
    quoted += c;
  }
  return quoted + u"'";
}

std::u16string number(int value) { return pvFromUtf8(std::to_string(value)); }

}  // namespace

class FXWxDataViewer::DropTarget : public wxDropTarget {
public:
  // Both data pointers are filled here, and the two handlers below dereference them without a
  // check.
  explicit DropTarget(FXWxDataViewer& owner) : owner_(owner) { PVWxDropOffer::MakeDataObject(*this, files_, text_); }
  wxDragResult OnDragOver(wxCoord, wxCoord, wxDragResult) override {
    PVWxDropOffer offer(*this, *files_, *text_);
    return owner_.viewer_.CanAcceptDrop(offer) ? wxDragCopy : wxDragNone;
  }
  wxDragResult OnData(wxCoord, wxCoord, wxDragResult) override {
    // The dragged data is not in the data objects until GetData has fetched it, so this must come
    // before the offer is read.
    if (!GetData()) return wxDragNone;
    PVWxDropOffer offer(*this, *files_, *text_);
    owner_.viewer_.DropData(offer);
    // Reported as a copy, so the source is not asked to remove its files.
    return wxDragCopy;
  }

private:
  FXWxDataViewer& owner_;
  wxCustomDataObject* files_ = nullptr;
  wxTextDataObject* text_ = nullptr;
};

FXWxDataViewer::FXWxDataViewer(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
  SetName("FXXmlDataViewer");
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  SetSizer(sizer);
  // Without an engine the panel stays empty and no handler is set. The owner has to ask HasBrowser
  // and drop the panel, as the chooser does.
  if (!browser_.Create(this, 1000)) return;
  sizer->Add(browser_.GetWindow(), 1, wxEXPAND);
  browser_.SetTakeOverDrops(true);
  browser_.AddUserScript(kPageScript);
  // The page's scripts are run after the engine's load notice has returned:
  // run inside it, a script's wait for its answer re-entered the engine.
  browser_.SetLoadedHandler([this] { CallAfter([this] { OnLoaded(); }); });
  browser_.SetScriptMessageHandler([this](const std::u16string& message) { OnScriptMessage(message); });
  SetDropTarget(new DropTarget(*this));
  // The hook event arrives before the focused window handles the key, which lets the panel take
  // Delete and Ctrl+V ahead of the page.
  Bind(wxEVT_CHAR_HOOK, &FXWxDataViewer::OnCharHook, this);
}

FXWxDataViewer::~FXWxDataViewer() {
  // Both handlers capture this panel, so they are removed before its members start to go.
  browser_.SetLoadedHandler(nullptr);
  browser_.SetScriptMessageHandler(nullptr);
}

bool FXWxDataViewer::PageHasFocus() const {
  wxWindow* focus = wxWindow::FindFocus();
  const wxWindow* page = browser_.GetWindow();
  // The engine may put the focus on a window inside its own, so descendants count too.
  return focus && page && (focus == page || page->IsDescendant(focus));
}

void FXWxDataViewer::FocusPage() {
  if (wxWindow* page = browser_.GetWindow()) page->SetFocus();
}

void FXWxDataViewer::ShowPage(bool show) {
  FXViewerPage::ShowPage(show);
  if (wxWindow* page = browser_.GetWindow()) {
    page->Show(show);
    // A sizer gives no room to a hidden window, so the layout has to be worked out again after
    // each change.
    Layout();
  }
  Refresh();
}

void FXWxDataViewer::Navigate(const std::u16string& url) {
  // The blank page is set as an empty document directly, with no navigation to an address.
  if (url == u"about:blank") browser_.SetPage(u"");
  else browser_.Navigate2(url);
}

// Returns an empty string both when the script fails and when it answers with nothing, so callers
// cannot tell the two apart.
std::u16string FXWxDataViewer::Run(const std::u16string& script) {
  std::u16string result;
  return browser_.RunScript(script, &result) ? result : std::u16string();
}

std::u16string FXWxDataViewer::IslandText() {
  // The request is synchronous on purpose: the text has to be there when the script returns its
  // value. Without a src attribute the element's content is used.
  return Run(
      u"(function() { var e = document.getElementById('MSXML'); if (!e) return '';"
      u"  var src = e.getAttribute('src'); if (!src) return e.innerHTML;"
      u"  var r = new XMLHttpRequest(); r.open('GET', src, false); r.send(); return r.responseText; })()");
}

// Tries the sources in order: the file named by src, the text of a SCRIPT element, then the page's
// source fetched again and searched for the xml element. If the search finds no match, innerHTML
// is the last resort.
std::u16string FXWxDataViewer::FoldersXmlText() {
  // An inline island is read from the page's own text: the page's parse of it
  // as HTML loses the case of its names and the ends of its empty elements.
  return Run(
      u"(function() { var e = document.getElementById('FOLDERSXML') || document.getElementsByName('FOLDERSXML')[0];"
      u"  if (!e) return ''; var r = new XMLHttpRequest(), src = e.getAttribute('src');"
      u"  if (src) { r.open('GET', src, false); r.send(); return r.responseText; }"
      u"  if (e.tagName == 'SCRIPT') return e.text;"
      u"  r.open('GET', document.URL, false); r.send();"
      u"  var m = /<xml\\b[^>]*\\b(?:id|name)\\s*=\\s*[\"']?FOLDERSXML\\b[^>]*>([\\s\\S]*?)<\\/xml\\s*>/i"
      u"    .exec(r.responseText); return m ? m[1] : e.innerHTML; })()");
}

void FXWxDataViewer::SetBodyHtml(const std::u16string& html) {
  // Ending on true makes the script's value a plain boolean and not the html just assigned.
  Run(u"if (document.body) document.body.innerHTML = " + jsString(html) + u"; true");
}

// Takes coordinates of the page's visible area, the same kind the page script posts as clientX and
// clientY. No element, or one without an id, gives an empty string.
std::u16string FXWxDataViewer::ElementIdAt(int x, int y) {
  return Run(u"(function() { var e = document.elementFromPoint(" + number(x) + u", " + number(y) +
             u"); return e && e.getAttribute ? (e.getAttribute('id') || '') : ''; })()");
}

void FXWxDataViewer::SendDeleteKey() { Run(u"document.execCommand('forwardDelete', false, null)"); }

std::u16string FXWxDataViewer::GetElementAttribute(std::u16string_view id, int index, std::u16string_view attribute) {
  const std::u16string name = jsString(id);
  // The id is quoted twice, as a script literal and then by JSON.stringify as the selector's
  // string, so a becomes [id="a"],[name="a"]. The index counts the matches in document order, and
  // one past the end gives an empty string.
  return Run(u"(function() { var l = document.querySelectorAll('[id=' + JSON.stringify(" + name +
             u") + '],[name=' + JSON.stringify(" + name + u") + ']'); var e = l[" + number(index) +
             u"]; return e ? (e.getAttribute(" + jsString(attribute) + u") || '') : ''; })()");
}

void FXWxDataViewer::OnLoaded() {
  if (noScroll_)
    Run(u"document.documentElement.style.overflow = 'hidden';"
        u" if (document.body) document.body.style.overflow = 'hidden';");
  // Must come before TellTakenIds, which reads the items file bound here.
  viewer_.OnDocumentComplete();
  TellTakenIds();
}

void FXWxDataViewer::TellTakenIds() {
  PVAssetItemsFile* items = viewer_.GetItemsFile();
  // Without items the page never gets a list, so its script cancels nothing and the page handles
  // its presses itself.
  if (!items) return;
  const wxString ids = pvToWx(Run(
      u"(function() { var l = document.querySelectorAll('[id]'), r = [];"
      u"  for (var i = 0; i < l.length; ++i) r.push(l[i].getAttribute('id')); return r.join('\\n'); })()"));
  // The Convert id opens the list, so each id after it can simply be added with a comma in front.
  std::u16string taken = u"[" + jsString(FXXmlDataViewer::kConvertId);
  // The last argument turns off wxSplit's escape character; otherwise a backslash in an id would
  // be swallowed.
  for (const wxString& id : wxSplit(ids, '\n', '\0')) {
    const std::u16string wide = pvFromWx(id);
    // Only ids with an item script are taken. For ids 1 and title where just 1 has a script, title
    // is left out and keeps its normal behaviour in the page.
    if (!wide.empty() && !items->GetItemScript(wide).empty()) taken += u"," + jsString(wide);
  }
  Run(u"window.quentaTaken = " + taken + u"]; true");
}

void FXWxDataViewer::OnScriptMessage(const std::u16string& message) {
  const wxArrayString parts = wxSplit(pvToWx(message), '\t', '\0');
  // A full message has a kind, x, y and an id; anything shorter is ignored.
  if (parts.size() < 4) return;
  long x = 0;
  long y = 0;
  parts[1].ToLong(&x);
  parts[2].ToLong(&y);
  const std::u16string id = pvFromWx(parts[3]);
  if (parts[0] == "menu") {
    menuPoint_ = wxPoint(static_cast<int>(x), static_cast<int>(y));
    // The menu counts as open only for the length of the callback. The chooser relies on this flag
    // for its entries and commands, so the callback has to show the menu and finish with it before
    // returning.
    viewer_.SetMenuOpen(true);
    if (onContextMenu) onContextMenu(browser_.GetWindow()->ClientToScreen(menuPoint_));
    viewer_.SetMenuOpen(false);
    return;
  }
  if (parts[0] != "press") return;
  const FXXmlDataViewer::Press press = viewer_.OnPress(id);
  // Without drag text there is nothing to drag, even if the viewer handled the press.
  if (!press.dragText.empty()) StartDrag(press);
}

void FXWxDataViewer::StartDrag(const FXXmlDataViewer::Press& press) {
  const PVFxDropOrigin origin = press.fromRemoteFolder ? PVFxDropOrigin::kRemoteFolder : PVFxDropOrigin::kLocalFolder;
  // The private format with this process's ticket for the program, plain text for others.
  const int result = browser_.StartDrag(
      {{kFxAssetDragFormat, pvToUtf8(pvFxAssetDragData(press.dragText, origin))}, {"", pvToUtf8(press.dragText)}},
      true);
  // Called whatever the outcome, because the viewer refuses drops on the page while it believes a
  // drag is running. Only a result of 2 is passed on as true.
  viewer_.EndAssetDrag(result == 2);
}

void FXWxDataViewer::OnCharHook(wxKeyEvent& event) {
  // Asked once, so both keys are judged by the same focus state.
  const bool focused = PageHasFocus();
  const FXCommandSourceScope fromKey(kAcceleratorNotifyCode);
  // Without an asset chosen the Delete key is the page's.
  if (event.GetKeyCode() == WXK_DELETE && !event.HasAnyModifiers() && !viewer_.GetSelectedId().empty() &&
      viewer_.UpdateCommand(fxcmd::kDelete, focused, FXUpdateSource::kKey).value_or(false) &&
      viewer_.OnCommand(fxcmd::kDelete, focused))
    return;
  // The modifiers must be exactly Ctrl, so Ctrl+Shift+V goes on to the page. No answer from
  // UpdateCommand counts as no, which also leaves the key to the page.
  if (event.GetKeyCode() == 'V' && event.GetModifiers() == wxMOD_CONTROL &&
      viewer_.UpdateCommand(fxcmd::kPaste, focused, FXUpdateSource::kKey).value_or(false) &&
      viewer_.OnCommand(fxcmd::kPaste, focused))
    return;
  // Passes on a key the viewer did not take; the early returns above skip this and so use the key
  // up.
  event.Skip();
}
