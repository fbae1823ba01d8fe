#pragma once

#include "script/editctrl/slscriptview.h"

#include <memory>

class CSLEngine;
struct SLEngineClass;
struct SLSCRIPTERROR;

// The script view with a script engine of its own: it checks the syntax of
// a procedure when the author leaves it (a caret move, a combo choice, the
// close toggle), colours text through the engine, and puts the caret on a
// syntax error once the engine's dialog was closed.
class CSLScriptSyntaxView : public CSLScriptView {
public:
  CSLScriptSyntaxView();
  ~CSLScriptSyntaxView() override;

  // Replaces the checking engine; a null class leaves the view without one
  // (true). False when the engine cannot be made.
  bool AttachEngine(const SLEngineClass* engineClass);
  CSLEngine* Engine() const { return m_engine.get(); }

  bool CheckProcedure(const std::u16string& object, const std::u16string& procedure) override;
  bool GetEngineTextAttributes(std::u16string_view text, std::vector<std::uint16_t>& words) override;
  virtual void OnEngineError(const SLSCRIPTERROR& record);
  int ErrorLine() const { return m_nErrorLine; }
  int ErrorColumn() const { return m_nErrorColumn; }

private:
  static int OnEngineNotify(int code, void* user, const void* data);

  std::unique_ptr<CSLEngine> m_engine;
  int m_nErrorLine = 0;
  int m_nErrorColumn = 0;
  bool m_bChecking = false;
};
