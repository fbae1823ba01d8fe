#pragma once

#include "forms/runtime/script/larkformscripts.h"

class CLarkView;

// The scripts of a design view: their run-time errors show in the view's
// "Run-Time Error" dialog.
class CLarkDesignScripts : public CLarkFormScripts {
public:
  explicit CLarkDesignScripts(CLarkView& view, LarkEngineClass engineClass = LarkCreateVBScriptEngine);
  void ShowRunTimeError(const LarkRunTimeErrorReport& report) override;

private:
  CLarkView& m_view;
};
