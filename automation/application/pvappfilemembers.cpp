// _Application: files and URLs, the user, open documents and changed-node keys.
#include "automation/application/pvappmembers.h"

#include "assets/access/pvfxfiles.h"
#include "automation/application/pvappfiles.h"
#include "automation/application/pvapplicationhost.h"
#include "automation/dom/pvautomationbase.h"
#include "automation/dom/pvdoclink.h"
#include "automation/pvapplicationobj.h"
#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "base/memory/pvheap.h"
#include "base/streams/pvtextfile.h"
#include "base/urls/pvurlpaths.h"
#include "base/urls/pvurlresolve.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvdocsite.h"
#include "engine/host/pvenginebase.h"
#include "engine/host/pvenginehost.h"
#include "engine/host/pvloginname.h"
#include "engine/settings/pvstartupsettings.h"
#include "model/document/pvdocument.h"
#include "model/nodes/pvdocroot.h"
#include "model/revisions/pvchangekeys.h"
#include "platform/com/pvbstr.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// Looks the host up on each call instead of keeping a reference, so a host lent or withdrawn later
// by pvSetApplicationHost takes effect at once.
PVApplicationHost& host() { return pvApplicationHost(); }

// Makes an owned, terminated copy, which the functions taking a plain character pointer need; a
// view alone promises no terminator.
std::u16string text(BSTR value) { return std::u16string(pvBstrView(value)); }

HRESULT giveText(PVInvokeArgs& args, std::u16string_view value) { return args.GiveString(S_OK, pvAllocBstr(value)); }

// A heap string of the URL functions, freed here; empty for null.
std::u16string taken(PVWChar* made) {
  // The owner is set up before the copy is made, so the heap string is freed even if building the
  // result throws. For null the deleter isn't run.
  const std::unique_ptr<PVWChar, PVFreeDeleter> owned(made);
  return made ? std::u16string(made) : std::u16string();
}


// While no shell has lent a host, the default one answers both folder members with empty text, and
// the call still succeeds.
HRESULT projectDirectory(PVApplicationObj&, PVInvokeArgs& args) { return giveText(args, host().GetProjectDirectory()); }
HRESULT assetsPath(PVApplicationObj&, PVInvokeArgs& args) { return giveText(args, host().GetAssetsPath()); }

// The optional base picks the function: without one the path is converted by itself, with one it
// is converted against the base. Where a conversion gives back null, the caller receives empty
// text and S_OK, so a script has to test the text, not the error.
HRESULT pathToUrl(PVApplicationObj&, PVInvokeArgs& args) {
  std::u16string base;
  if (FAILED(pvOptionalText(args[1], base))) return E_INVALIDARG;
  const std::u16string path = text(args.String(0));
  return giveText(args, base.empty() ? taken(pvPathToFileUrl(path.c_str())) : taken(pvToFileUrl(base.c_str(), path.c_str())));
}

HRESULT urlToPath(PVApplicationObj&, PVInvokeArgs& args) {
  std::u16string base;
  if (FAILED(pvOptionalText(args[1], base))) return E_INVALIDARG;
  const std::u16string url = text(args.String(0));
  // A missing base goes down as null, not as an empty string, so that both ways of leaving it out
  // (no argument or empty text) take the same path.
  return giveText(args, taken(pvUrlToLocalPath(base.empty() ? nullptr : base.c_str(), url.c_str())));
}

// The third argument may be left out; the empty extension then keeps the ".tmp" ending. When no
// file could be made the result is empty text with S_OK.
HRESULT uniqueFileName(PVApplicationObj&, PVInvokeArgs& args) {
  std::u16string extension;
  if (FAILED(pvOptionalText(args[2], extension))) return E_INVALIDARG;
  return giveText(args, pvUniqueFileName(pvBstrView(args.String(0)), pvBstrView(args.String(1)), extension));
}

// The test is a template argument, so each use in the table becomes a plain function with the
// signature a member needs. A path that can't be examined answers false and raises no error.
template <bool (*Test)(std::u16string_view)>
HRESULT fileTest(PVApplicationObj&, PVInvokeArgs& args) {
  return args.GiveBool(S_OK, Test(pvBstrView(args.String(0))) ? VARIANT_TRUE : VARIANT_FALSE);
}

HRESULT fileToString(PVApplicationObj&, PVInvokeArgs& args) {
  const std::u16string path = text(args.String(0));
  // The regular-file test comes first so that a folder or a pipe is not opened for reading;
  // reading a pipe could block the program. An empty file is not an error as long as the reader
  // returns a string, since only null is reported.
  PVWChar* read = pvIsRegularFile(path) ? pvReadTextFile(path.c_str()) : nullptr;
  if (!read) return pvReportAutomationError((u"Error: unable to read file \"" + path + u"\".").c_str());
  return giveText(args, taken(read));
}

HRESULT copyAssetFile(PVApplicationObj&, PVInvokeArgs& args) {
  const std::u16string destination = text(args.String(1));
  // The write check has to stay on the left: pvCopyAssetFile creates missing folders before it
  // looks at the source, and the short circuit keeps that from happening for a refused
  // destination. A refusal and a failed copy both come back as false.
  const bool copied = pvFxCanWriteTo(destination, false) &&
                      pvCopyAssetFile(pvBstrView(args.String(0)), destination, args.Bool(2) == VARIANT_TRUE);
  return args.GiveBool(S_OK, copied ? VARIANT_TRUE : VARIANT_FALSE);
}

// A Document object of this program whose document is still open.
bool standsForOpenDocument(IDispatch* object) {
  PVAutomationBase* base = nullptr;
  // Objects that don't know this interface, and null, count as not open. A successful query adds a
  // reference, which the Release below gives back; the early return holds none.
  if (!object || FAILED(object->QueryInterface(IID_PVAutomationBase, reinterpret_cast<void**>(&base)))) return false;
  // Node type 9 is the DOM's document node, so an element taken from an open document still gives
  // false.
  const PVDocLink* link = base->GetNodeType() == 9 ? base->GetDocument() : nullptr;
  // Worked out before the Release, because the link is borrowed from the object and might not
  // outlive it.
  const bool open = link && link->GetDocEditor();
  base->Release();
  return open;
}

HRESULT isDocumentOpen(PVApplicationObj&, PVInvokeArgs& args) {
  return args.GiveBool(S_OK, standsForOpenDocument(args.Object(0)) ? VARIANT_TRUE : VARIANT_FALSE);
}

HRESULT addChangedNodeKey(PVApplicationObj&, PVInvokeArgs& args) {
  AddChangedNodeKey(text(args.String(0)).c_str());
  return S_OK;
}

// Collects borrowed root pointers, one for each open document. They are good only while those
// documents stay open, so use the list at once and don't store it. Without an engine or a host it
// is empty.
std::vector<PVNode*> openDocumentRoots() {
  std::vector<PVNode*> roots;
  PVEngineHost* application = gEngine ? gEngine->GetHost() : nullptr;
  const int count = application ? application->GetDocumentCount() : 0;
  // Documents are numbered from 1: with three open, the calls ask for 1, 2 and 3. A site without
  // an editor or a document is left out, so the list can be shorter than the count.
  for (int i = 1; i <= count; ++i) {
    PVDocSite* site = application->GetNthDocInterface(i);
    PVDocEditor* editor = site ? site->GetDocTarget() : nullptr;
    PVDocument* document = editor ? editor->GetDocument() : nullptr;
    if (document) roots.push_back(document->GetRoot());
  }
  return roots;
}

// Removing a key needs the roots of the open documents, while adding one doesn't. The list is
// built afresh here because documents may have opened or closed since the last call.
HRESULT removeChangedNodeKey(PVApplicationObj&, PVInvokeArgs& args) {
  const std::vector<PVNode*> roots = openDocumentRoots();
  RemoveChangedNodeKey(text(args.String(0)).c_str(), roots);
  return S_OK;
}

// This is the login name, which has no put row; the name, initials and role further down are
// settings a script can change.
HRESULT currentUser(PVApplicationObj&, PVInvokeArgs& args) { return giveText(args, pvLoginName()); }

template <PVSettingText PVStartupSettings::*Field>
HRESULT userText(PVApplicationObj&, PVInvokeArgs& args) {
  // The parentheses are required, since a member call binds tighter than the member pointer. A
  // setting that was never given reads as empty text.
  return giveText(args, (pvSettings().*Field).value_or(u""));
}

template <PVSettingText PVStartupSettings::*Field>
HRESULT setUserText(PVApplicationObj&, PVInvokeArgs& args) {
  // Store first, then save: the host's save takes no value, so the new text has to be in the
  // shared settings by then. Putting empty text leaves a setting that is present but empty, which
  // reads the same as one not set.
  pvSettings().*Field = text(args.String(0));
  host().SaveUserSettings();
  return S_OK;
}

// Ties a member id and an access kind to its handler. A property that can be read and written
// takes two rows with the same id, as 0x61 to 0x63 do.
constexpr PVAppMember kMembers[] = {
    {0x9, kGet, projectDirectory},
    {0xc, kMethod, pathToUrl},
    {0xd, kMethod, urlToPath},
    {0xe, kMethod, uniqueFileName},
    {0xf, kMethod, fileTest<pvIsRegularFile>},
    {0x10, kMethod, fileTest<pvIsReadableFile>},
    {0x11, kMethod, fileTest<pvIsWritableFile>},
    {0x12, kMethod, fileTest<pvIsWritableFolder>},
    {0x13, kMethod, fileToString},
    {0x25, kGet, assetsPath},
    {0x27, kGet, isDocumentOpen},
    {0x28, kMethod, copyAssetFile},
    {0x57, kMethod, addChangedNodeKey},
    {0x58, kMethod, removeChangedNodeKey},
    {0x60, kGet, currentUser},
    {0x61, kGet, userText<&PVStartupSettings::user_name>},
    {0x61, kPut, setUserText<&PVStartupSettings::user_name>},
    {0x62, kGet, userText<&PVStartupSettings::user_initials>},
    {0x62, kPut, setUserText<&PVStartupSettings::user_initials>},
    {0x63, kGet, userText<&PVStartupSettings::user_role>},
    {0x63, kPut, setUserText<&PVStartupSettings::user_role>},
};

}  // namespace

// The span points into the table, which has static storage, so callers may keep it.
PVAppMembers pvAppFileMembers() { return kMembers; }
