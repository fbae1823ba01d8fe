#include "script/editctrl/slscriptsyntaxview.h"

#include "script/engine/slengine.h"
#include "script/engine/slscripterror.h"
#include "script/module/slengineclass.h"

#include <algorithm>

CSLScriptSyntaxView::CSLScriptSyntaxView() = default;

CSLScriptSyntaxView::~CSLScriptSyntaxView() = default;

int CSLScriptSyntaxView::OnEngineNotify(int code, void* user, const void* data) {
  if (code == kSLNotifyScriptEnded && data)
    static_cast<CSLScriptSyntaxView*>(user)->OnEngineError(*static_cast<const SLSCRIPTERROR*>(data));
  return 0;
}

bool CSLScriptSyntaxView::AttachEngine(const SLEngineClass* engineClass) {
  m_engine.reset();
  if (!engineClass) return true;
  std::unique_ptr<CSLEngine> engine = engineClass->create ? engineClass->create() : nullptr;
  if (!engine || FAILED(engine->CreateLanguageEngine(nullptr, nullptr, nullptr, 1))) return false;
  engine->SetNotifyCallback(&CSLScriptSyntaxView::OnEngineNotify, this);
  m_engine = std::move(engine);
  SetFormatter(m_engine->GetFormatter());
  SetTextParser(m_engine->GetTextParser());
  return true;
}

void CSLScriptSyntaxView::OnEngineError(const SLSCRIPTERROR& record) {
  m_nErrorLine = static_cast<int>(record.line);
  m_nErrorColumn = static_cast<int>(record.characterPosition);
}

bool CSLScriptSyntaxView::GetEngineTextAttributes(std::u16string_view text, std::vector<std::uint16_t>& words) {
  if (!m_engine || !m_engine->IsEngineCreated()) return false;
  const std::u16string copy(text);
  std::vector<SOURCE_TEXT_ATTR> attributes(text.size(), 0);
  if (!m_engine->GetScriptTextAttributes(copy.c_str(), static_cast<ULONG>(copy.size()), attributes.data()))
    return false;
  words.assign(attributes.begin(), attributes.end());
  return true;
}

bool CSLScriptSyntaxView::CheckProcedure(const std::u16string& object, const std::u16string& procedure) {
  if (!m_engine || !m_engine->IsEngineCreated() || m_bChecking) return true;
  m_bChecking = true;
  m_nErrorLine = m_nErrorColumn = 0;
  const std::u16string text = EditedProcedureText(object, procedure);
  bool correct = true;
  if (!text.empty()) {
    correct = SUCCEEDED(m_engine->ParseText(text, nullptr, nullptr, 1, 0));
    // The checked code must not stay in the engine.
    m_engine->ResetEngine();
    if (!correct) PlaceCaretInProcedure(object, procedure, m_nErrorLine, m_nErrorColumn);
  }
  m_bChecking = false;
  return correct;
}
