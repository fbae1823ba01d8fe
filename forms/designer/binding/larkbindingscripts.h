#pragma once

#include "forms/designer/binding/larkbindingdlg.h"

#include <memory>

class CLarkRunView;
class CSLFormater;
class LarkBindingCheckScripts;

// The binding dialog's scripts over the form of the owner's view: an
// engine of the dialog's own for the handler's header and footer and for
// the checks, so that the view's engine stays as it was.
class CLarkBindingViewScripts final : public ILarkBindingScripts {
public:
  CLarkBindingViewScripts();
  ~CLarkBindingViewScripts() override;

  bool FormatHandler(const CLarkBaseOb& owner, const CLarkBinding& binding, PVInt32 type, PVUInt32 memberId,
                     std::string& header, std::string& footer) override;
  bool CheckScript(const CLarkBaseOb& owner, CLarkBinding& formBinding, const std::string& body,
                   std::string& report) override;
  // The formatter of the dialog's engine, for the script control's colours; null without one.
  CSLFormater* GetFormatter(const CLarkBaseOb& owner);

private:
  // The private scripts of the owner's view; null when it has no run view.
  LarkBindingCheckScripts* ScriptsOf(const CLarkBaseOb& owner);

  std::unique_ptr<LarkBindingCheckScripts> m_pScripts;
};
