#pragma once

#include "forms/framework/larkvbpsob.h"
#include "forms/framework/variables/larkvariables.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class CLarkBaseOb;
class CLocalItem;
class CPropCombo;
class CSLArchiveReader;
class CSLArchiveWriter;
class ILarkView;

inline constexpr IID IID_ILarkServer = pvGuid("4C048383-9F15-11D0-8A5F-00608C61E0D7");

// Ids of variables: 0 none, 0x0001-0x7FFF global, 0x8001-0xFFFE local
// (handed out in blocks), 0xFF00 + n the n-th local from a base the caller
// gives. A look-up reads every id of the high byte 0xFF as relative.
inline constexpr PVUInt16 kLarkRelativeId = 0xFF00;
inline constexpr PVInt32 kLarkLocalGroup = PVInt32(0x80000000);

// The data server: a running form's variables by id, their names, the
// blocks of local ids, the commands buttons invoke, an optional lock that
// its owner hands in, and the files of variable groups.
//
// Its clock counts the changes of its variables, so that a changed variable
// counts as set; a derived server may answer a real clock instead.
class CLarkServer : public CLarkVBPSOb {
public:
  using CommandHandler = std::function<int(CLarkServer&, CLarkBaseOb*)>;

  static const LarkFormClass kClass;
  static CLarkVBPSOb* CreateObject() { return new CLarkServer; }
  const LarkFormClass& GetFormClass() const override { return kClass; }

  CLarkServer();
  ~CLarkServer() override;

  // The variables of a group as binary records or as text lines "id TAB
  // value CR LF"; loading applies every record to the variable of its id.
  virtual bool SerializeVariables(CSLArchiveWriter& archive, PVInt32 group, bool binary);
  virtual bool SerializeVariables(CSLArchiveReader& archive, PVInt32 group, bool binary);
  // The group's variables, locked, to or from the file at the path.
  virtual bool SerializeFile(const std::string& path, PVInt32 group, bool load, bool binary);
  // The group's file: GetFileName (a leading "&" selects the binary form)
  // in the settings' base folder. False when the name is empty or not a
  // plain file name, or the file cannot be read or written.
  virtual bool SaveLoadFile(PVInt32 group, bool load);
  virtual std::string GetFileName(PVInt32 /*group*/) const { return {}; }
  virtual void Lock();
  virtual void Unlock();
  // The predicate's answer for the server with the lock held; 0 without one.
  virtual int CallLocked(const LarkServerPredicate& predicate);
  // The index-th form-level local variable of the view; with a type not
  // negative, only when the declaration has that type.
  virtual CVarGet* FindLocalVariable(const ILarkView* view, int index, int type) const;
  virtual bool GetVariableName(std::string& out, PVInt32 id, const ILarkView* view) const;
  // A new, unregistered variable for the declaration's type; null for another type.
  virtual CVarSet* CreateVariable(const ILarkView* owner, const CLocalItem& declaration, bool* setInitial);
  virtual int InvokeCommand(PVInt32 id, CLarkBaseOb* object);
  // "(None)" with value 0, then every command by its text or its id's string.
  virtual void FillCommandList(CPropCombo& choices) const;
  virtual PVInt32 GetTime() const { return m_nChanges; }

  // The variables in id order.
  const std::map<PVUInt16, CVarGet*>& GetVariables() const { return m_variables; }
  CVarGet* FindVariable(PVInt32 id, PVInt32 base) const;
  void AttachVariable(CVarGet* variable, PVInt32 id);
  void AddVariable(CVarSet* variable, PVInt32 id, PVInt32 group, PVInt32 maximumAge, LarkServerPredicate guiPredicate);
  void AddNamedVariable(CVarSet* variable, PVInt32 id, std::string_view name, PVInt32 maximumAge,
                        LarkServerPredicate guiPredicate);
  // Destroys the variable of the id.
  bool RemoveVariable(PVInt32 id);
  void AddCommand(PVInt32 id, CommandHandler handler);
  void AddCommand(PVInt32 id, std::string_view text, CommandHandler handler);
  bool RemoveCommand(PVInt32 id);
  static std::string MakeScriptIdentifier(std::string_view name);
  // The variables the run view declares to its script: those that can be
  // set, strings apart, under the identifiers of their names. A name whose
  // identifier is empty, starts with a digit or repeats an earlier one is
  // left out, so that every declaration stays valid.
  struct ScriptDeclaration {
    PVUInt16 id;
    std::string identifier;
    int type;
    bool operator==(const ScriptDeclaration&) const = default;
  };
  std::vector<ScriptDeclaration> GetScriptDeclarations(const ILarkView* view) const;

  // The first id of a new block of count local ids for the owner (first
  // fit below 0xFF00); 0 when no gap is large enough.
  PVUInt16 AllocateIdBlock(const void* owner, int count);
  bool ReleaseIdBlock(const void* owner);

  // The lock is the owner's; null for none.
  void SetLock(std::mutex* lock) { m_pLock = lock; }
  // A variable changed: the clock's count moves on; answers the time the change is stamped with.
  PVInt32 StampChange() {
    ++m_nChanges;
    return GetTime();
  }

  struct IdBlock {
    const void* owner;  // null for the two boundary blocks
    PVInt32 first;
    PVInt32 count;
  };
  const std::vector<IdBlock>& GetIdBlocks() const { return m_idBlocks; }

  static constexpr PVUInt32 kCmdPrint = 26657;
  static constexpr PVUInt32 kCmdPrePumpArrayData = 26669;
  static constexpr PVUInt32 kFrameworkPrintCommand = 57607;

private:
  std::map<PVUInt16, std::string> m_names;
  std::map<PVUInt16, CommandHandler> m_commands;
  std::map<PVUInt16, std::string> m_commandTexts;
  std::mutex* m_pLock = nullptr;  // not owned
  std::map<PVUInt16, CVarGet*> m_variables;
  std::vector<IdBlock> m_idBlocks;
  PVInt32 m_nChanges = 0;
};

// The built-in commands.
int LarkPrintCommand(CLarkServer& server, CLarkBaseOb* object);
int LarkPrePumpArrayData(CLarkServer& server, CLarkBaseOb* object);
