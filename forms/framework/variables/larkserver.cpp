/*
 * Holds a form's variables in one map keyed by 16-bit id, with side tables for names, commands and
 * reserved id ranges. Look-ups that start from a view go through its frame object, whose data
 * context turns a local's index into an absolute id and whose declarations supply type and name.
 * Commands run with the server itself as argument, which is how the replay command at the end
 * reaches the form's locals and the arrays they name.
 */
#include "forms/framework/variables/larkserver.h"

#include "forms/framework/larkbaseob.h"
#include "forms/framework/larkpropitems.h"
#include "forms/framework/larkstrings.h"
#include "forms/framework/larkview.h"
#include "forms/framework/lists/larklocalfmt.h"

#include <algorithm>
#include <set>

const LarkFormClass CLarkServer::kClass = {"CLarkServer", 0, &CLarkVBPSOb::kClass, &CLarkServer::CreateObject};

namespace {

constexpr PVUInt32 kStrBrackets = 26638;  // "<>"

// The frame object of the view and its declarations; null when it has none.
const CLarkBaseOb* frameOf(const ILarkView* view) { return view ? view->GetFrameOb() : nullptr; }

const CLocalItem* declarationOf(const CLarkBaseOb* frame, int index) {
  const CLocalFmt* locals = frame ? frame->GetLocals() : nullptr;
  if (!locals || index < 0 || std::size_t(index) >= locals->m_items.size()) return nullptr;
  return &locals->m_items[std::size_t(index)];
}

void destroy(CVarGet* variable) {
  if (variable) variable->Discard();
}

}  // namespace

// The two ownerless blocks fence the sorted list: the first occupies 0x8000 and the last starts at
// 0xFF00. Every allocation is therefore a gap between two neighbours, within 0x8001 to 0xFEFF.
CLarkServer::CLarkServer() : m_idBlocks{{nullptr, 0x8000, 1}, {nullptr, kLarkRelativeId, 1}} {
  SetIIDs(&IID_ILarkServer, nullptr);
  LarkRegisterVariableClasses();
  AddCommand(kCmdPrint, &LarkPrintCommand);
  AddCommand(kCmdPrePumpArrayData, &LarkPrePumpArrayData);
}

// Named variables and those in local blocks are the server's; others are left to whoever registered them.
CLarkServer::~CLarkServer() {
  for (const auto& [id, name] : m_names) {
    const auto found = m_variables.find(id);
    if (found == m_variables.end()) continue;
    destroy(found->second);
    m_variables.erase(found);
  }
  m_names.clear();
  // Walks a copy without the two boundary blocks. Ids that hold no variable, including those the
  // loop above already erased, pass through RemoveVariable without effect.
  for (const IdBlock& block : std::vector<IdBlock>(m_idBlocks.begin() + 1, m_idBlocks.end() - 1))
    for (PVInt32 id = block.first; id < block.first + block.count; ++id) RemoveVariable(id);
}

void CLarkServer::Lock() {
  if (m_pLock) m_pLock->lock();
}

void CLarkServer::Unlock() {
  if (m_pLock) m_pLock->unlock();
}

// The lock is released on the normal path and on an exception alike. A std::mutex is not
// recursive, so with one set the predicate must not reach Lock again, for instance through
// SerializeFile.
int CLarkServer::CallLocked(const LarkServerPredicate& predicate) {
  Lock();
  try {
    const int result = predicate ? predicate(*this) : 0;
    Unlock();
    return result;
  } catch (...) {
    Unlock();
    throw;
  }
}

CVarGet* CLarkServer::FindVariable(PVInt32 id, PVInt32 base) const {
  // With base 0x8001, the relative id 0xFF02 becomes 0x8003. The test for 0 comes after this step,
  // so a relative id that resolves to 0 also counts as none.
  if ((id & 0xFF00) == kLarkRelativeId) id = (id & 0xFF) + base;
  if (id == 0) return nullptr;
  const auto found = m_variables.find(PVUInt16(id));
  return found == m_variables.end() ? nullptr : found->second;
}

CVarGet* CLarkServer::FindLocalVariable(const ILarkView* view, int index, int type) const {
  const CLarkBaseOb* frame = frameOf(view);
  if (!frame) return nullptr;
  // Only the low byte of the index fits into a relative id, so this form addresses locals 0 to
  // 255.
  CVarGet* variable = FindVariable(kLarkRelativeId | (index & 0xFF), frame->GetDataContext());
  if (!variable || type < 0) return variable;
  const CLocalItem* declaration = declarationOf(frame, index);
  return declaration && declaration->m_nType == type ? variable : nullptr;
}

bool CLarkServer::GetVariableName(std::string& out, PVInt32 id, const ILarkView* view) const {
  // The 0x8000 bit marks a local, whose name comes from the frame's declarations and not from the
  // name table.
  if (id & 0x8000) {
    const CLarkBaseOb* frame = frameOf(view);
    if (!frame) return false;
    // An absolute id is turned back into an index: 0x8003 with data context 0x8001 gives 2.
    const int index = (id & 0xFF00) == kLarkRelativeId ? (id & 0xFF) : id - frame->GetDataContext();
    const CLocalItem* declaration = declarationOf(frame, index);
    if (!declaration) return false;
    out = declaration->m_strName;
    return true;
  }
  const auto named = m_names.find(PVUInt16(id));
  if (named != m_names.end()) {
    out = named->second;
    return true;
  }
  // A global id without a registered name doubles as the id of a string resource.
  return LarkLoadString(PVUInt32(id), out);
}

// The flag behind the last parameter is not written here, so a caller that reads it must give it a
// value first.
CVarSet* CLarkServer::CreateVariable(const ILarkView*, const CLocalItem& declaration, bool*) {
  switch (declaration.m_nType) {
    case kLarkVarBool: return new CVarBool;
    case kLarkVarDouble: return new CVarDouble;
    case kLarkVarDword: return new CVarDword;
    case kLarkVarLong: return new CVarLong;
    case kLarkVarString: return new CVarString;
    default: return nullptr;
  }
}

int CLarkServer::InvokeCommand(PVInt32 id, CLarkBaseOb* object) {
  if (id == 0) return 0;
  const auto found = m_commands.find(PVUInt16(id));
  // An empty handler is treated like an unknown id, since calling an empty std::function throws.
  // The handler runs in place in the map, so it must not remove or replace its own command while
  // running.
  return found == m_commands.end() || !found->second ? 0 : found->second(*this, object);
}

void CLarkServer::FillCommandList(CPropCombo& choices) const {
  choices.AddChoice(kLarkStrNone, 0);
  for (const auto& [id, handler] : m_commands) {
    const auto text = m_commandTexts.find(id);
    if (text != m_commandTexts.end()) choices.AddChoice(text->second, id);
    else choices.AddChoice(id, id);
  }
}

void CLarkServer::AttachVariable(CVarGet* variable, PVInt32 id) {
  variable->Attach(this, id);
  // An earlier variable under this id is replaced in the map but not destroyed, so the id should
  // be free beforehand.
  m_variables[PVUInt16(id)] = variable;
}

void CLarkServer::AddVariable(CVarSet* variable, PVInt32 id, PVInt32 group, PVInt32 maximumAge,
                              LarkServerPredicate guiPredicate) {
  variable->Bind(this, id, group, maximumAge, std::move(guiPredicate));
  m_variables[PVUInt16(id)] = variable;
}

void CLarkServer::AddNamedVariable(CVarSet* variable, PVInt32 id, std::string_view name, PVInt32 maximumAge,
                                   LarkServerPredicate guiPredicate) {
  // Group 0 goes with having a name: RemoveVariable relies on it to decide whether to erase the
  // name entry.
  AddVariable(variable, id, 0, maximumAge, std::move(guiPredicate));
  m_names[PVUInt16(id)] = std::string(name);
}

bool CLarkServer::RemoveVariable(PVInt32 id) {
  CVarGet* variable = FindVariable(id, 0);
  if (!variable) return true;
  // The key is taken from the variable while it still exists, and the map entry goes before the
  // variable is discarded, so no look-up can find it during its destruction.
  const PVUInt16 key = PVUInt16(variable->GetVarID());
  if (variable->GetGroup() == 0) m_names.erase(key);
  m_variables.erase(key);
  destroy(variable);
  return true;
}

void CLarkServer::AddCommand(PVInt32 id, CommandHandler handler) { m_commands[PVUInt16(id)] = std::move(handler); }

void CLarkServer::AddCommand(PVInt32 id, std::string_view text, CommandHandler handler) {
  AddCommand(id, std::move(handler));
  m_commandTexts[PVUInt16(id)] = std::string(text);
}

bool CLarkServer::RemoveCommand(PVInt32 id) {
  m_commandTexts.erase(PVUInt16(id));
  m_commands.erase(PVUInt16(id));
  return true;
}

// Builds the identifier character by character. Letters, digits and underscores are kept, a space
// or angle bracket becomes an underscore unless one was just written, and anything else is
// dropped: "<Sample  Time 2>" gives "Sample_Time_2". The result may be empty or start with a
// digit, which GetScriptDeclarations filters out.
std::string CLarkServer::MakeScriptIdentifier(std::string_view name) {
  const std::string brackets = LarkString(kStrBrackets);
  if (brackets.size() == 2) {
    if (!name.empty() && name.front() == brackets[0]) name.remove_prefix(1);
    if (!name.empty() && name.back() == brackets[1]) name.remove_suffix(1);
  }
  std::string out;
  std::size_t lastUnderscore = std::string::npos;
  for (const char c : name) {
    const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (letterOrDigit) {
      out += c;
    } else if (c == '_') {
      out += c;
      lastUnderscore = out.size() - 1;
    } else if ((c == ' ' || c == '<' || c == '>') && !(lastUnderscore != std::string::npos && lastUnderscore + 1 == out.size())) {
      out += '_';
      lastUnderscore = out.size() - 1;
    }
    // A leading underscore is removed as soon as it appears. The remembered position must be reset
    // with it: left at 0, it would make " A B" come out as "AB" instead of "A_B", because the
    // space after "A" would seem to follow an underscore.
    if (!out.empty() && out.front() == '_') {
      out.erase(0, 1);
      lastUnderscore = std::string::npos;
    }
  }
  return out;
}

std::vector<CLarkServer::ScriptDeclaration> CLarkServer::GetScriptDeclarations(const ILarkView* view) const {
  std::vector<ScriptDeclaration> declarations;
  std::set<std::string> taken;
  for (const auto& [id, variable] : m_variables) {
    if (!variable->CanSet() || variable->GetType() == kLarkVarString) continue;
    std::string name;
    if (!GetVariableName(name, id, view)) continue;
    std::string identifier = MakeScriptIdentifier(name);
    // The insertion is tested last, so only identifiers that pass the other checks are reserved.
    // As the map runs in id order, the lowest id keeps a contested identifier.
    if (identifier.empty() || (identifier[0] >= '0' && identifier[0] <= '9') || !taken.insert(identifier).second) continue;
    declarations.push_back({id, std::move(identifier), variable->GetType()});
  }
  return declarations;
}

PVUInt16 CLarkServer::AllocateIdBlock(const void* owner, int count) {
  if (count < 0) return 0;
  for (std::size_t i = 1; i < m_idBlocks.size(); ++i) {
    const IdBlock& before = m_idBlocks[i - 1];
    const PVInt32 candidate = before.first + before.count;
    // On a new server a request for 10 ids gets 0x8001 to 0x800A and the next block starts at
    // 0x800B. Inserting at i keeps the list sorted, which the gap arithmetic depends on.
    if (m_idBlocks[i].first >= candidate + count) {
      m_idBlocks.insert(m_idBlocks.begin() + std::ptrdiff_t(i), IdBlock{owner, candidate, count});
      return PVUInt16(candidate);
    }
  }
  return 0;
}

// Gives up one block per call, and the search leaves out the boundary blocks, so a null owner
// cannot remove them. Variables in the range stay registered, and the destructor no longer reaches
// them through the block, so they should be removed first.
bool CLarkServer::ReleaseIdBlock(const void* owner) {
  const auto found = std::find_if(m_idBlocks.begin() + 1, m_idBlocks.end() - 1,
                                  [owner](const IdBlock& block) { return block.owner == owner; });
  if (found == m_idBlocks.end() - 1) return false;
  m_idBlocks.erase(found);
  return true;
}

// ---------------------------------------------------------------- the built-in commands

int LarkPrintCommand(CLarkServer&, CLarkBaseOb* object) {
  ILarkView* view = object ? object->GetView() : nullptr;
  return view && view->PostCommandToParent(CLarkServer::kFrameworkPrintCommand) ? 1 : 0;
}

// Replays the recorded arrays that the form's locals 1..N name (local 0
// holds N) through the view, one round a sample, so graphs show past data.
int LarkPrePumpArrayData(CLarkServer& server, CLarkBaseOb* object) {
  ILarkView* view = object ? object->GetView() : nullptr;
  const CVarGet* countVariable = server.FindLocalVariable(view, 0, kLarkVarLong);
  const PVInt32 count = countVariable ? countVariable->GetLong(false) : 0;
  // A null view ends here too, because no local is found without a frame; below this line the view
  // can be used.
  if (count <= 0) return 0;

  std::vector<CVarDoubleArray*> arrays;
  for (PVInt32 i = 1; i <= count && i < 256; ++i) {
    const CVarGet* idVariable = server.FindLocalVariable(view, i, kLarkVarLong);
    const PVInt32 id = idVariable ? idVariable->GetLong(false) : 0;
    if (auto* array = id ? dynamic_cast<CVarDoubleArray*>(server.FindVariable(id, 0)) : nullptr) arrays.push_back(array);
  }
  // The shortest history sets the number of rounds; SIZE_MAX is only the neutral start for the
  // minimum.
  std::size_t rounds = arrays.empty() ? 0 : SIZE_MAX;
  for (const CVarDoubleArray* array : arrays) rounds = std::min(rounds, array->GetHistory().size());

  view->SetLiveDrawing(false);
  view->SetWaitCursor(true);
  std::vector<CVarDoubleArray::Position> positions;
  for (CVarDoubleArray* array : arrays) {
    CVarDoubleArray::Position position = array->BeginReplay();
    // Longer histories skip their oldest samples so that all arrays finish together: with 100 and
    // 80 samples there are 80 rounds, and the first array skips 20.
    for (std::size_t skip = array->GetHistory().size() - rounds; skip > 0; --skip) array->ReplayNext(position, true);
    positions.push_back(position);
  }
  for (std::size_t round = 0; round < rounds; ++round) {
    // Every array advances before the refresh, so the objects draw values of the same round.
    for (std::size_t i = 0; i < arrays.size(); ++i) arrays[i]->ReplayNext(positions[i], true);
    view->RefreshObjects(true);
  }
  for (CVarDoubleArray* array : arrays) array->EndReplay();
  view->InvalidateWindow(true);
  view->SetLiveDrawing(true);
  view->SetWaitCursor(false);
  return 1;
}
