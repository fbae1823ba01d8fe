/*
 * Serves the object that import scripts use to reach the current document objects and a few
 * services. A member table pairs dispatch ids with handlers, and two templates, instantiated once
 * per member pointer, read and write the object slots. What an event handler or a script stores in
 * a slot is what later reads and the position skip work on. Pixel conversion goes through one
 * resolution function shared by all instances.
 */
#include "wordimport/script/pvscriptglobals.h"

#include "platform/com/pvbstr.h"
#include "platform/text/pvutf.h"
#include "wordimport/script/pvclipboardpicture.h"
#include "wordimport/script/pvimporttext.h"
#include "wordimport/walker/pvwordcall.h"

namespace {

constexpr long kDefaultPixelsPerInch = 96;

long defaultResolution(bool) { return kDefaultPixelsPerInch; }

PVScreenResolution gResolution = defaultResolution;

using G = ScriptGlobals;
using Slot = PVComPtr<IDispatch> ScriptGlobals::*;

template <Slot slot>
HRESULT getSlot(G& self, PVInvokeArgs& args) {
  // The temporary copy takes its own reference and Detach passes that one on, so the slot keeps
  // its reference and can be read again.
  return args.GiveDispatch(S_OK, PVComPtr<IDispatch>(self.*slot).Detach());
}

template <Slot slot>
HRESULT putSlot(G& self, PVInvokeArgs& args) {
  self.*slot = PVComPtr<IDispatch>::Share(args.Object(0));
  return S_OK;
}

// An object property's getter and setter.
#define QN_GLOBALS_SLOT(id, member) \
  {id, INVOKE_PROPERTYGET, getSlot<&G::member>}, {id, INVOKE_PROPERTYPUTREF, putSlot<&G::member>}

HRESULT copyPicture(G&, PVInvokeArgs& args) {
  const std::optional<std::string> written = pvSavePictureSlot(pvToUtf8(pvBstrView(args.String(0))));
  // Without a written picture the script gets a null BSTR, which COM treats as an empty string.
  return args.GiveString(S_OK, written ? pvAllocBstr(pvFromUtf8(*written)) : nullptr);
}

}  // namespace

// Null brings back the default of 96, so gResolution can be called without a check.
void pvSetScreenResolution(PVScreenResolution resolution) { gResolution = resolution ? resolution : defaultResolution; }

void ScriptGlobals::Init(IDispatch* word, IDispatch* document, IDispatch* application) {
  wordDocument = PVComPtr<IDispatch>::Share(word);
  qnDocument = PVComPtr<IDispatch>::Share(document);
  qnApplication = PVComPtr<IDispatch>::Share(application);
}

// The slot accepts whatever object a script puts there, so the interface is asked for first; an
// empty slot or another kind of object makes this a no-op.
void ScriptGlobals::SkipToPosition(LONG position) {
  if (!iterator) return;
  PVComPtr<IDispatch> walker;
  if (FAILED(iterator->QueryInterface(IID_IWordDocumentIterator, walker.PutVoid())) || !walker) return;
  try {
    pvWordPut(walker.Get(), u"resumeRange", pvWordLongArg(position));
  } catch (const PVWordCallFailure&) {
    // A walker that refuses the position keeps walking as before.
  }
}

std::span<const PVMember<ScriptGlobals>> ScriptGlobals::Members() {
  static constexpr PVMember<G> kMembers[] = {
      QN_GLOBALS_SLOT(1, wordDocument),
      QN_GLOBALS_SLOT(2, wordRange),
      QN_GLOBALS_SLOT(3, wordParagraph),
      QN_GLOBALS_SLOT(4, wordObject),
      QN_GLOBALS_SLOT(5, qnDocument),
      QN_GLOBALS_SLOT(6, qnRange),
      {7, INVOKE_FUNC,
       [](G& s, PVInvokeArgs& a) {
         s.Init(a.Object(0), a.Object(1), a.Object(2));
         return S_OK;
       }},
      QN_GLOBALS_SLOT(8, qnApplication),
      {9, INVOKE_FUNC, copyPicture},
      {10, INVOKE_FUNC,
       [](G&, PVInvokeArgs& a) {
         return a.GiveString(S_OK, pvAllocBstr(pvCleanWordText(pvBstrView(a.String(0)))));
       }},
      {11, INVOKE_FUNC,
       [](G&, PVInvokeArgs& a) {
         const bool vertical = a.Bool(1) != VARIANT_FALSE;
         return a.GiveLong(S_OK, pvPointsToPixels(a.Long(0), gResolution(vertical)));
       }},
      QN_GLOBALS_SLOT(12, iterator),
      {13, INVOKE_FUNC,
       [](G& s, PVInvokeArgs& a) {
         s.SkipToPosition(a.Long(0));
         return S_OK;
       }},
  };
  return kMembers;
}
