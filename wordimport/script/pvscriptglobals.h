#pragma once

#include "platform/com/pvdispatchobject.h"
#include "wordimport/typelib/pvimporttypelib.h"

// The logical pixels per inch of the screen, across or down; the window
// system's answer is installed by the server (96 until then).
using PVScreenResolution = long (*)(bool vertical);
void pvSetScreenResolution(PVScreenResolution resolution);

// The named object "Globals" of an import script: the objects the current
// event concerns, and the services scripts cannot write themselves.
class ScriptGlobals final : public PVDispatchObject<ScriptGlobals, pvImportTypeInfo> {
public:
  static constexpr const IID& kInterface = IID_IScriptGlobals;
  static std::span<const PVMember<ScriptGlobals>> Members();

  // The objects, as the event handler fills them.
  PVComPtr<IDispatch> wordDocument;
  PVComPtr<IDispatch> wordRange;
  PVComPtr<IDispatch> wordParagraph;
  PVComPtr<IDispatch> wordObject;
  PVComPtr<IDispatch> qnApplication;
  PVComPtr<IDispatch> qnDocument;
  PVComPtr<IDispatch> qnRange;
  PVComPtr<IDispatch> iterator;

  void Init(IDispatch* word, IDispatch* document, IDispatch* application);
  void SkipToPosition(LONG position);
};
