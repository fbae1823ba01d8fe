/*
 * Drives one script engine through its life: it is made on demand, fed the named items, type
 * libraries and text, run, paused, stopped and deleted. Run does the feeding anew for each fresh
 * start, while a paused engine is only resumed. The engine reports back through EngineCallback,
 * which turns its codes into virtual calls on the module; the owner hears of starts, pauses,
 * resumes and stops through Notify. The two Serialize overloads store and load the module in one
 * of three layouts, chosen by the plain-text and text-only flags, which must be set alike on both
 * sides.
 */
#include "script/module/slmodule.h"

#include "platform/com/pvclassobjects.h"
#include "script/engine/sldebugapplication.h"
#include "script/module/slengineclass.h"
#include "script/slarchive.h"
#include "script/sltextparser.h"

#include <cstdint>

namespace {

// Context 23 (in-process, handler, local and remote servers): the class registry serves them in-process.
constexpr DWORD kCreateContext = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;
constexpr PVUInt16 kEngineClassSchema = 1;
// The least a stored created object can take: two strings of minimum size (name and source) and 4
// bytes of flags.
constexpr std::size_t kMinCreatedObjectBytes = 2 * CSLArchiveReader::kMinStringBytes + 4;

}  // namespace

CSLModule::CSLModule(CSLDebugApplication* debugApplication, const SLEngineClass* engineClass)
    : engineClass_(engineClass), debugApplication_(debugApplication) {}

// The derived part is already gone here, so a notification sent while the engine stops reaches
// CSLModule's own handlers and not an override.
CSLModule::~CSLModule() { DeleteEngine(); }

std::u16string CSLModule::GetText() {
  SyncText();
  return scriptText_.GetText();
}

std::vector<PVInt32> CSLModule::GetBreakpointOffsets() {
  std::vector<PVInt32> offsets;
  scriptText_.GetBreakpointOffsets(offsets);
  return offsets;
}

// For a state change, data is the state itself cast to a pointer and must not be dereferenced; for
// the two error codes it points to a record. Only the script error's answer goes back to the
// engine.
int CSLModule::EngineCallback(int code, void* user, const void* data) {
  auto* module = static_cast<CSLModule*>(user);
  switch (code) {
    case kSLNotifyStateChange:
      module->OnEngineStateChange(static_cast<SCRIPTSTATE>(reinterpret_cast<std::intptr_t>(data)));
      return 0;
    case kSLNotifyScriptError:
      return module->OnScriptError(*static_cast<SLSCRIPTERROR*>(const_cast<void*>(data)));
    case kSLNotifyScriptEnded: module->OnScriptStopped(*static_cast<const SLSCRIPTERROR*>(data)); return 0;
    default: return 0;
  }
}

BOOL CSLModule::EnsureEngine() {
  if (engine_) return 1;
  if (!engineClass_) return 0;
  // A failed engine stays: its calls fail until the module deletes it.
  engine_ = engineClass_->create();
  if (FAILED(engine_->CreateLanguageEngine(debugApplication_, nullptr, nullptr, 1))) return 0;
  // The engine holds a plain pointer to this module, so the module must outlive it; the destructor
  // sees to that by deleting the engine.
  engine_->SetNotifyCallback(EngineCallback, this);
  engine_->SetShortName(name_.c_str());
  engine_->SetLongName(name_.c_str());
  return 1;
}

void CSLModule::AddNamedItems() {
  // Emptying the engine's list first keeps a second run from adding the same items twice. Items
  // without an object are skipped.
  engine_->RemoveAllNamedItems();
  for (const std::vector<SLNAMEDITEMINFO>* items : {&namedItems_, &createdObjects_})
    for (const SLNAMEDITEMINFO& item : *items)
      if (item.object) engine_->AddNamedItemInfo(item, 0);
}

void CSLModule::AddTypeLibs(const char16_t* text) {
  if (text) CSLEngine::AddTypeLibsFromText(engine_.get(), text, typeLibKeyword_.c_str());
}

BOOL CSLModule::ParseModuleText(std::u16string_view text, const std::vector<PVInt32>& breakpointOffsets) {
  // ParseText fills sourceContext_, which the breakpoints below are tied to, so they can only be
  // set after it succeeded.
  if (FAILED(engine_->ParseText(text, itemName_.empty() ? nullptr : itemName_.c_str(), &sourceContext_, 1, 0)))
    return 0;
  std::vector<ULONG> offsets(breakpointOffsets.begin(), breakpointOffsets.end());
  engine_->SetBreakpoints(offsets.data(), ULONG(offsets.size()), 1, sourceContext_);
  return 1;
}

void CSLModule::OnScriptStopped(const SLSCRIPTERROR& record) {
  stoppedAtError_ = true;
  errorLine_ = record.line;
  errorPosition_ = record.characterPosition;
}

BOOL CSLModule::Initialize(CSLDebugApplication* debugApplication) {
  if (debugApplication) debugApplication_ = debugApplication;
  if (!EnsureEngine()) return 0;
  OnEngineCreated();
  return 1;
}

BOOL CSLModule::Run() {
  if (!engine_) return 0;
  stoppedAtError_ = false;
  // Resuming neither resets nor parses again, so edits made during a pause wait for the next fresh
  // start. CanRun is not asked here either.
  if (IsPaused()) {
    if (FAILED(engine_->Resume())) return 0;
    OnResumed();
    return 1;
  }
  if (!CanRun()) return 0;
  if (IsRunning()) return 1;
  if (FAILED(engine_->ResetEngine())) return 0;
  // GetText calls SyncText before the breakpoints are read, so their offsets belong to the text
  // about to be parsed.
  const std::u16string text = GetText();
  const std::vector<PVInt32> offsets = GetBreakpointOffsets();
  AddNamedItems();
  AddTypeLibs(text.c_str());
  if (!ParseModuleText(text, offsets) || FAILED(engine_->Run(0))) return 0;
  OnStarted();
  return 1;
}

void CSLModule::Pause() {
  // The owner is told before the engine acts, and also when there is no engine. Stop keeps the
  // same order.
  OnPaused();
  if (engine_) engine_->Pause();
}

void CSLModule::Stop() {
  OnStopped();
  if (engine_) engine_->Stop();
}

void CSLModule::BreakIntoDebugger() {
  if (debugApplication_) debugApplication_->CauseBreak();
}

void CSLModule::StartDebugger() {
  if (debugApplication_) debugApplication_->StartDebugSession();
}

void CSLModule::DeleteEngine() {
  if (engine_) {
    engine_->Stop();
    engine_.reset();
  }
  namedItems_.clear();
  createdObjects_.clear();
}

void CSLModule::AddNamedObject(const char16_t* name, IUnknown* object, DWORD flags, BOOL ownsReference) {
  namedItems_.emplace_back(name ? name : u"", u"", flags, object, ownsReference);
}

HRESULT CSLModule::CreateObjectInstance(std::u16string_view progIdOrClsid, IUnknown* outer, DWORD context,
                                        IUnknown** object) {
  *object = nullptr;
  CLSID clsid{};
  HRESULT hr = pvClassIdFromText(progIdOrClsid, clsid);
  if (FAILED(hr)) return hr;
  PVComPtr<IUnknown> created;
  if (FAILED(hr = CoCreateInstance(clsid, outer, context, IID_IUnknown, created.PutVoid()))) return hr;
  // The result of OleRun is ignored. The last QueryInterface gives the caller a reference of its
  // own; on the earlier failures the output stays null.
  OleRun(created.Get());
  return created->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(object));
}

BOOL CSLModule::CreateObjectItem(const char16_t* name, const char16_t* progIdOrClsid, DWORD flags) {
  PVComPtr<IUnknown> object;
  if (!progIdOrClsid || FAILED(CreateObjectInstance(progIdOrClsid, nullptr, kCreateContext, object.Put()))) return 0;
  // The ProgID or class id is kept as the item's source, since Serialize writes that text and
  // loading makes the object anew from it.
  createdObjects_.emplace_back(name ? name : u"", progIdOrClsid, flags, object.Get(), 1);
  return 1;
}

bool CSLModule::OnCommand(int id) {
  switch (id) {
    case kSLCommandRun: Run(); return true;
    case kSLCommandPause: Pause(); return true;
    case kSLCommandStop: Stop(); return true;
    case kSLCommandBreak: BreakIntoDebugger(); return true;
    case kSLCommandStartDebugger: StartDebugger(); return true;
    default: return false;
  }
}

// When paused, Run is enabled (to resume), Pause is disabled but checked, and Stop is enabled. The
// text member is left alone.
bool CSLModule::OnUpdateCommand(int id, SLCommandState& state) const {
  state.checked = false;
  switch (id) {
    case kSLCommandRun: state.enabled = engine_ && !IsRunning(); return true;
    case kSLCommandPause:
      state.enabled = IsRunning();
      state.checked = IsPaused();
      return true;
    case kSLCommandStop: state.enabled = IsRunning() || IsPaused(); return true;
    case kSLCommandBreak:
    case kSLCommandStartDebugger: state.enabled = debugApplication_ && debugApplication_->IsAvailable(); return true;
    default: return false;
  }
}

void CSLModule::Serialize(CSLArchiveWriter& archive) {
  if (plainText_) {
    // No length is written, so the reader takes whatever remains in the archive as text.
    for (char16_t c : GetText()) archive.WriteUInt16(c);
    return;
  }
  if (!textOnly_) {
    archive.WriteClassReference(engineClass_ ? engineClass_->name : "", kEngineClassSchema);
    archive.WriteUInt32(PVUInt32(createdObjects_.size()));
    for (const SLNAMEDITEMINFO& created : createdObjects_) {
      archive.WriteString(created.name);
      archive.WriteString(created.source);
      archive.WriteUInt32(created.flags);
    }
  }
  SyncText();
  scriptText_.Serialize(archive);
}

void CSLModule::Serialize(CSLArchiveReader& archive) {
  if (plainText_) {
    // Two bytes make one character: 10 remaining bytes give 5, and an odd last byte is not read.
    std::u16string text(archive.Remaining() / 2, u'\0');
    for (char16_t& c : text) c = archive.ReadUInt16();
    CSLScriptText loaded;
    EnsureEngine();
    // Without an engine or its parser the text is not split; it is kept whole as the general
    // declarations block.
    if (engine_ && engine_->GetTextParser())
      loaded.SetText(text, *engine_->GetTextParser());
    else
      loaded.SetEventText(CSLScriptText::GeneralObjectName(), CSLScriptText::DeclarationsName(), u"", text, u"");
    scriptText_ = std::move(loaded);
    return;
  }
  if (!textOnly_) {
    // Only the program's own engine classes; an unknown name keeps none.
    engineClass_ = slFindEngineClass(archive.ReadClassReference());
    const PVUInt32 count = archive.ReadCount(kMinCreatedObjectBytes);
    createdObjects_.clear();
    for (PVUInt32 i = 0; i < count; ++i) {
      const std::u16string name = archive.ReadString();
      const std::u16string source = archive.ReadString();
      const DWORD flags = archive.ReadUInt32();
      // All three fields are read before the object may be refused, so the next record still
      // starts at the right place.
      if (MayCreateObject(source)) CreateObjectItem(name.c_str(), source.c_str(), flags);
    }
  }
  scriptText_.Serialize(archive);
}
