#pragma once

#include "platform/com/pvdispatch.h"
#include "platform/script/vbscript/pvvbclassobject.h"
#include "platform/script/vbscript/pvvbfailure.h"
#include "platform/script/vbscript/pvvbhost.h"
#include "platform/script/vbscript/pvvbtree.h"
#include "platform/script/vbscript/pvvbvariant.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class PVVbClassObject;
class PVVbErrObject;
struct PVVbFrame;
struct PVVbArguments;

// A parsed block kept for as long as its procedures may run.
struct PVVbUnit {
  std::u16string text;
  PVVbProgram program;
  std::u16string itemName;  // the named item whose scope the code runs in; empty: the global scope
};

// The language's evaluator: walks the trees of parsed blocks. Every block
// goes into one global scope: its procedures and classes are declared before
// its code runs and replace those of the same names; a Dim of an existing
// global keeps the variable. Run-time errors leave as PVVbFailure (with the
// unit and position of the statement), stop requests as PVVbStop.
class PVVbInterpreter {
public:
  explicit PVVbInterpreter(PVVbHost& host);
  ~PVVbInterpreter();
  PVVbInterpreter(const PVVbInterpreter&) = delete;
  PVVbInterpreter& operator=(const PVVbInterpreter&) = delete;

  // Declares the block's procedures and classes; a name declared twice in
  // the block is the compile error 1041 (then nothing is declared).
  std::optional<PVVbFailure> AddUnit(std::unique_ptr<PVVbUnit> unit, std::size_t& index);
  const PVVbUnit& Unit(std::size_t index) const { return *units_[index]; }
  void Run(std::size_t unit);
  // The value of an expression's text (Eval, SCRIPTTEXT_ISEXPRESSION).
  PVVbVariant Evaluate(std::u16string_view text);

  bool HasProcedure(const std::u16string& name) const;
  // Calls the global Sub or Function with the arguments by value.
  PVVbVariant CallProcedure(const std::u16string& name, std::vector<PVVbVariant> arguments);
  // A global constant (of a type library): scripts cannot assign it.
  void DefineConstant(std::u16string_view name, PVVbVariant value);

  // The Err object's state.
  struct ErrState {
    long number = 0;
    std::u16string description;
    std::u16string source;
  };
  ErrState& Err() { return err_; }

  // The members of class instances (PVVbClassObject calls these).
  bool HasClassMember(const PVVbClassObject& object, const std::u16string& key, bool inside) const;
  PVVbVariant GetClassMember(PVVbClassObject& object, const std::u16string& key, PVVbArguments& arguments,
                             bool inside);
  void PutClassMember(PVVbClassObject& object, const std::u16string& key, PVVbArguments& arguments,
                      const VARIANT& value, bool set, bool inside);
  void Terminate(PVVbClassObject& object);
  void Forget(PVVbClassObject& object) { objects_.erase(&object); }

private:
  struct Global {
    PVVbVariant value;
    bool constant = false;
  };
  // How a statement ends: on to the next one, or out of a loop or the procedure.
  enum class Flow { kNext, kExitDo, kExitFor, kExitProcedure };

  void DeclareGlobals(const PVVbBlock& block);
  Flow RunBlock(PVVbFrame& frame, const PVVbBlock& block);
  Flow RunStatement(PVVbFrame& frame, const PVVbStmt& stmt);
  Flow RunIf(PVVbFrame& frame, const PVVbStmt& stmt);
  Flow RunSelect(PVVbFrame& frame, const PVVbStmt& stmt);
  Flow RunFor(PVVbFrame& frame, const PVVbStmt& stmt);
  Flow RunForEach(PVVbFrame& frame, const PVVbStmt& stmt);
  Flow RunDo(PVVbFrame& frame, const PVVbStmt& stmt);
  Flow RunWhile(PVVbFrame& frame, const PVVbStmt& stmt);
  Flow RunWith(PVVbFrame& frame, const PVVbStmt& stmt);
  void RunDim(PVVbFrame& frame, const PVVbStmt& stmt);
  void RunReDim(PVVbFrame& frame, const PVVbStmt& stmt);
  void RunConst(PVVbFrame& frame, const PVVbStmt& stmt);
  void RunErase(PVVbFrame& frame, const PVVbStmt& stmt);
  void Assign(PVVbFrame& frame, const PVVbExpr& target, const PVVbExpr& value, bool set);
  bool AppendInPlace(PVVbFrame& frame, const PVVbExpr& target, const PVVbExpr& value);
  bool IsConstant(PVVbFrame& frame, const std::u16string& key) const;
  bool ReadsOnlyVariables(PVVbFrame& frame, const PVVbExpr& expr);
  void CheckStop();
  void NoteError(const PVVbFailure& failure);

  // Expressions.
  PVVbVariant Eval(PVVbFrame& frame, const PVVbExpr& expr);
  PVVbVariant EvalScalar(PVVbFrame& frame, const PVVbExpr& expr);
  bool EvalCondition(PVVbFrame& frame, const PVVbExpr& expr);
  PVVbVariant EvalName(PVVbFrame& frame, const PVVbExpr& expr);
  PVVbVariant EvalCall(PVVbFrame& frame, const PVVbExpr& call, bool statement);
  PVVbVariant EvalBinary(PVVbFrame& frame, const PVVbExpr& expr);
  PVVbVariant EvalLink(PVVbFrame& frame, const PVVbExpr& link, const PVVbVariant& left, const PVVbExpr& leftExpr);
  PVVbVariant EvalConcatRun(PVVbFrame& frame, std::size_t base, std::size_t& waiting, const PVVbVariant& left);
  PVVbVariant NewObject(const PVVbExpr& expr);
  PVVbVariant Literal(const PVVbExpr& expr);
  void CollectArguments(PVVbFrame& frame, const PVVbExpr& call, PVVbArguments& arguments);
  std::vector<LONG> Indexes(PVVbArguments& arguments);
  std::vector<SAFEARRAY*> LockPassedArrays(PVVbFrame& frame, const PVVbExpr& call, const PVVbArguments& arguments);

  // Names.
  VARIANT* FindVariable(PVVbFrame& frame, const std::u16string& key);
  VARIANT* Reference(PVVbFrame& frame, const PVVbExpr& expr);
  VARIANT& CreateVariable(PVVbFrame& frame, const std::u16string& key, const PVVbExpr& at);
  const PVVbProcedureDef* FindProcedure(const std::u16string& key) const;
  // The object that lends the name (the code's own item, then a GLOBALMEMBERS item); Empty: none.
  PVVbVariant Lender(PVVbFrame& frame, const std::u16string& name);
  // called: with parentheses or arguments ("F()", "F 1"), not a bare name.
  PVVbVariant CallByName(PVVbFrame& frame, const std::u16string& name, PVVbArguments& arguments, bool statement,
                         bool called);
  PVVbVariant Invoke(const PVVbProcedureDef& procedure, PVVbArguments& arguments, PVVbClassObject* me,
                     const VARIANT* propertyValue = nullptr);
  PVVbVariant Builtin(PVVbFrame& frame, const std::u16string& key, PVVbArguments& arguments, bool& found);
  void Execute(PVVbFrame& frame, const VARIANT& text, bool global);

  // Objects.
  // statement: the call is a statement of its own (a method call, no value wanted).
  PVVbVariant CallMember(const VARIANT& object, const std::u16string& name, PVVbArguments& arguments, bool inside,
                         bool statement = false);
  void PutMember(const VARIANT& object, const std::u16string& name, PVVbArguments& arguments, const VARIANT& value,
                 bool set, bool inside);
  PVVbVariant DefaultValue(PVVbVariant value);
  // A value's element (an array's) or default member with the arguments.
  PVVbVariant Index(PVVbVariant value, PVVbArguments& arguments);
  // The same of a variable, whose array is not copied.
  PVVbVariant IndexVariable(VARIANT& variable, PVVbArguments& arguments);
  VARIANT& ElementOf(VARIANT& variable, PVVbArguments& arguments);

  PVVbHost& host_;
  std::vector<std::unique_ptr<PVVbUnit>> units_;
  std::unordered_map<std::u16string, PVVbProcedureDef> procedures_;
  std::unordered_map<std::u16string, std::shared_ptr<PVVbClassDef>> classes_;
  std::unordered_map<std::u16string, Global> globals_;
  std::unordered_set<PVVbClassObject*> objects_;  // the live instances, told when the interpreter goes
  ErrState err_;
  PVComPtr<PVVbErrObject> errObject_;
  std::shared_ptr<PVVbInterpreter*> self_;  // what GetRef's objects reach it by, gone with it
  int depth_ = 0;
  unsigned ticks_ = 0;
  std::vector<const PVVbExpr*> links_;  // the operator chains being evaluated (EvalBinary)
};
