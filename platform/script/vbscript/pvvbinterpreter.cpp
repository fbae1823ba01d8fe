/*
 * Runs parsed VBScript by walking its syntax tree. AddUnit registers a unit's procedures and
 * classes, Run or CallProcedure builds a frame, and RunBlock and RunStatement carry out the
 * statements while Eval works out their expressions. Control leaves a block as a Flow value,
 * script errors travel as PVVbFailure, and a host's wish to stop travels as PVVbStop. A name is
 * looked up first as a variable, then as a class member, procedure, built-in function and host
 * object. Frames hold a procedure's own variables; globals, definitions, units, the error state
 * and the depth count belong to the interpreter. Definitions point into the units' trees, so
 * units_ must keep each unit it has taken.
 */
#include "platform/script/vbscript/pvvbinterpreter.h"

#include "platform/com/pvbstr.h"
#include "platform/com/pvenumvariant.h"
#include "platform/script/vbscript/pvvbarguments.h"
#include "platform/script/vbscript/pvvbarrays.h"
#include "platform/script/vbscript/pvvbbuiltins.h"
#include "platform/script/vbscript/pvvbconstants.h"
#include "platform/script/vbscript/pvvberrobject.h"
#include "platform/script/vbscript/pvvberrors.h"
#include "platform/script/vbscript/pvvbfunctionarguments.h"
#include "platform/script/vbscript/pvvbnames.h"
#include "platform/script/vbscript/pvvboperators.h"
#include "platform/script/vbscript/pvvbparser.h"
#include "platform/script/vbscript/pvvbprocedureref.h"
#include "platform/script/vbscript/pvvbregexp.h"
#include "platform/script/vbscript/pvvbstack.h"
#include "platform/script/vbscript/pvvbvalues.h"

#include <algorithm>
#include <utility>

// One running procedure (or the global code): its variables and what its
// statements stand in.
struct PVVbFrame {
  // Index into units_ of the code being run. It places errors and picks the item name that Lender
  // searches first; Execute swaps it for a while when text runs inside a procedure.
  std::size_t unit = 0;
  const PVVbProcedure* procedure = nullptr;  // null: the global code
  // The instance whose member is running, or null. It puts the fields among the variables and
  // opens the private members to plain names.
  PVVbClassObject* me = nullptr;
  // Holds by-value parameters, Dims, constants and the result value alike. Pointers to its values
  // are handed out by FindVariable and stay good while other names are added, as an unordered_map
  // does not move its elements.
  std::unordered_map<std::u16string, PVVbVariant> locals;
  std::unordered_map<std::u16string, VARIANT*> references;  // the parameters passed by reference
  // Keys of locals that came from Const. Global constants carry their own flag in globals_
  // instead.
  std::unordered_set<std::u16string> constants;
  // A stack, innermost With last. RunWith pushes and pops, and a leading-dot member reads the
  // back.
  std::vector<PVVbVariant> withObjects;
  std::u16string resultKey;  // a Function's or Property Get's own name: its value
  // Belongs to this frame alone: a called procedure starts with it off, so a failure in the callee
  // ends the callee and is taken up at the caller's statement.
  bool resumeNext = false;
  // Taken from the unit's Option Explicit when the frame is made. Text executed inside a procedure
  // runs under the procedure's setting, since only the unit index is swapped.
  bool explicitNames = false;
};

namespace {

// Nested evaluations (procedure calls, and expressions inside expressions)
// deeper than this are "Out of stack space": the limit is met before the
// stack overflows, and pvVbStackNearlyFull guards a smaller stack.
constexpr int kMaxDepth = 3000;

// Tells the operators whether an operand was written as a literal in the source. The answer goes
// by the expression's own kind, so 5 counts, while (5) and 2 + 3 do not.
bool isLiteral(const PVVbExpr& expr) {
  switch (expr.kind) {
    case PVVbExprKind::kEmpty: case PVVbExprKind::kNull: case PVVbExprKind::kBoolean: case PVVbExprKind::kInteger:
    case PVVbExprKind::kLong: case PVVbExprKind::kDouble: case PVVbExprKind::kString: case PVVbExprKind::kDate:
      return true;
    default:
      return false;
  }
}

// Collects the Dims of a block and the blocks inside it.
void collectDims(const PVVbBlock& block, std::vector<const PVVbVariable*>& dims) {
  // Goes through the statements in source order and descends into If branches, Case bodies and
  // loop or With bodies, so a Dim inside an If is declared for the whole procedure. The pointers
  // lead into the tree, which must outlive the list.
  for (const auto& stmt : block) {
    if (stmt->kind == PVVbStmtKind::kDim)
      for (const PVVbVariable& variable : stmt->variables) dims.push_back(&variable);
    for (const PVVbBranch& branch : stmt->branches) collectDims(branch.body, dims);
    for (const PVVbCase& item : stmt->cases) collectDims(item.body, dims);
    collectDims(stmt->body, dims);
  }
}

PVVbProcedureDef defineProcedure(const PVVbProcedure& tree, std::size_t unit) {
  // The Dims are gathered once here, so Invoke can declare them at each call without walking the
  // body again.
  PVVbProcedureDef def{&tree, unit, {}};
  collectDims(tree.body, def.locals);
  return def;
}

PVVbVariant newVariable(const PVVbVariable& variable, bool fixedBounds) {
  // A plain variable starts as Empty; only an array needs more.
  if (!variable.isArray) return PVVbVariant();
  std::vector<LONG> bounds;
  // The bounds are read straight from the tree without evaluation, so they must be number
  // literals. ReDim, whose bounds may be expressions, works them out in RunReDim instead.
  for (const PVVbExprPtr& bound : variable.bounds) bounds.push_back(bound->integer);
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_ARRAY | VT_VARIANT;
  // Dim a(5) passes the bounds {5} and makes a fixed array that ReDim refuses. Dim a() has no
  // bounds and is never fixed, so a later ReDim may give it a size.
  v.parray = pvVbCreateArray(bounds, fixedBounds && !bounds.empty());
  return PVVbVariant::Adopt(v);
}

std::shared_ptr<PVVbClassDef> defineClass(const PVVbClass& tree, std::size_t unit) {
  auto def = std::make_shared<PVVbClassDef>();
  def->tree = &tree;
  def->unit = unit;
  // Keeps the public names in order of declaration and without doubles: a Property Get and a
  // Property Let of the same name add one entry.
  auto addPublic = [&](const std::u16string& key) {
    if (std::find(def->publicNames.begin(), def->publicNames.end(), key) == def->publicNames.end())
      def->publicNames.push_back(key);
  };
  for (std::size_t i = 0; i < tree.fields.size(); ++i) {
    const std::u16string key = pvVbKey(tree.fields[i].name);
    // The number stored is the field's place in tree.fields. NewObject fills Field(i) by the same
    // count, so the two must stay in step.
    def->fields[key] = i;
    if (tree.fieldIsPublic[i]) addPublic(key);
  }
  for (const PVVbProcedure& procedure : tree.procedures) {
    const std::u16string key = pvVbKey(procedure.name);
    // Get, Let and Set of one property share a name, so each kind has a table of its own. Subs and
    // Functions go together into methods.
    auto& table = procedure.kind == PVVbProcKind::kPropertyGet   ? def->getters
                  : procedure.kind == PVVbProcKind::kPropertyLet ? def->letters
                  : procedure.kind == PVVbProcKind::kPropertySet ? def->setters
                                                                 : def->methods;
    table[key] = defineProcedure(procedure, unit);
    if (procedure.isDefault) def->defaultMember = key;
    if (procedure.isPublic) addPublic(key);
  }
  return def;
}

// Restores what a scope changed when it is left, by a failure too.
template <typename Undo>
struct Leaving {
  // Runs in a destructor, possibly while an exception is passing, so it must not throw.
  Undo undo;
  ~Leaving() { undo(); }
};
// The guide lets Leaving{lambda} find its type, as C++17 does not deduce the arguments of an
// aggregate by itself.
template <typename Undo>
Leaving(Undo) -> Leaving<Undo>;

// One nested evaluation more, for as long as it lives.
[[nodiscard]] auto deeper(int& depth) {
  // Checked before the count goes up, so a refusal leaves depth unchanged and needs no undoing.
  // Eval and Invoke share the count, so a script call uses up several levels, not one.
  if (depth >= kMaxDepth || pvVbStackNearlyFull()) pvVbFail(pvvberr::kOutOfStackSpace);
  ++depth;
  // Returned without a copy being made, so the count goes down exactly once. The caller must give
  // the result a name; a temporary would undo the step at once.
  return Leaving{[&depth] { --depth; }};
}

void unlockArrays(const std::vector<SAFEARRAY*>& arrays) {
  // Takes the list LockPassedArrays returned, in which an array stands once for each lock, so the
  // counts come out even when one array was passed twice.
  for (SAFEARRAY* array : arrays) --array->cLocks;
}

}  // namespace

PVVbInterpreter::PVVbInterpreter(PVVbHost& host)
    : host_(host), errObject_(new PVVbErrObject(*this)), self_(std::make_shared<PVVbInterpreter*>(this)) {
  // The language's own constants are ordinary globals with the constant flag set, so FindVariable
  // finds them and Assign refuses to change them.
  for (const PVVbConstant& constant : pvVbLanguageConstants())
    DefineConstant(constant.name, constant.isText ? PVVbVariant::String(constant.text)
                                                  : PVVbVariant::Long(static_cast<LONG>(constant.number)));
}

PVVbInterpreter::~PVVbInterpreter() {
  // The detaching comes before the members are destroyed. From then on CallMember and PutMember
  // turn a detached instance away through Attached().
  errObject_->Detach();
  // What the host still holds outlives the code: those instances become shells.
  for (PVVbClassObject* object : objects_) object->Detach();
}

// --- units ---------------------------------------------------------------

std::optional<PVVbFailure> PVVbInterpreter::AddUnit(std::unique_ptr<PVVbUnit> unit, std::size_t& index) {
  // The index the unit will get if it is accepted. On a failure nothing is added, and the same
  // index goes to the next unit.
  index = units_.size();
  const PVVbProgram& program = unit->program;
  // Checks names within this unit only: a Sub, a Class and a global Dim may not share one. A
  // procedure or class of an earlier unit may be declared again, and the later one replaces it in
  // the tables.
  std::unordered_set<std::u16string> names;
  auto redefined = [&](const std::u16string& name, const PVVbPosition& at) -> std::optional<PVVbFailure> {
    if (names.insert(pvVbKey(name)).second) return std::nullopt;
    return PVVbFailure{pvvberr::kNameRedefined, {}, {}, {}, true, at, index};
  };
  for (const PVVbProcedure& procedure : program.procedures)
    if (auto failure = redefined(procedure.name, procedure.at)) return failure;
  for (const PVVbClass& klass : program.classes)
    if (auto failure = redefined(klass.name, klass.at)) return failure;
  std::vector<const PVVbVariable*> dims;
  collectDims(program.code, dims);
  for (const PVVbVariable* variable : dims)
    if (auto failure = redefined(variable->name, variable->at)) return failure;

  // Added only after all the checks, so a refused unit leaves no half-made definitions. The
  // definitions below point into the tree, and the unit keeps its address when units_ grows
  // because it is held by pointer.
  units_.push_back(std::move(unit));
  const PVVbUnit& added = *units_.back();
  for (const PVVbProcedure& procedure : added.program.procedures)
    procedures_[pvVbKey(procedure.name)] = defineProcedure(procedure, index);
  for (const PVVbClass& klass : added.program.classes) classes_[pvVbKey(klass.name)] = defineClass(klass, index);
  return std::nullopt;
}

void PVVbInterpreter::Run(std::size_t unit) {
  PVVbFrame frame;
  frame.unit = unit;
  frame.explicitNames = units_[unit]->program.optionExplicit;
  // Done before the first statement, so that a procedure called above a Dim finds the global, also
  // under Option Explicit.
  DeclareGlobals(units_[unit]->program.code);
  RunBlock(frame, units_[unit]->program.code);
}

void PVVbInterpreter::DeclareGlobals(const PVVbBlock& block) {
  std::vector<const PVVbVariable*> dims;
  collectDims(block, dims);
  for (const PVVbVariable* variable : dims) {
    const std::u16string key = pvVbKey(variable->name);
    // A name that exists keeps its value: a second unit with Dim x does not reset the x that an
    // earlier unit filled.
    if (!globals_.count(key)) globals_[key].value = newVariable(*variable, true);
  }
}

PVVbVariant PVVbInterpreter::Evaluate(std::u16string_view text) {
  PVVbExpressionResult parsed = pvVbParseExpression(text);
  if (parsed.error) pvVbFail(parsed.error->number);
  // The text is a unit of its own, for the positions of its errors.
  auto unit = std::make_unique<PVVbUnit>();
  // The unit has a text but an empty program, so AddUnit has no names to refuse. Its index goes
  // straight into frame.unit.
  unit->text = text;
  PVVbFrame frame;
  AddUnit(std::move(unit), frame.unit);
  try {
    return Eval(frame, *parsed.expression);
  } catch (PVVbFailure& failure) {
    // No statement stands around the expression to place the failure, so it is placed here at the
    // expression's start.
    failure.Place(parsed.expression->at, frame.unit);
    throw;
  }
}

bool PVVbInterpreter::HasProcedure(const std::u16string& name) const { return FindProcedure(pvVbKey(name)) != nullptr; }

PVVbVariant PVVbInterpreter::CallProcedure(const std::u16string& name, std::vector<PVVbVariant> arguments) {
  const PVVbProcedureDef* procedure = FindProcedure(pvVbKey(name));
  // A procedure that does not exist is reported as a type mismatch, as CallByName does for an
  // unknown name that is called.
  if (!procedure) pvVbFailNamed(pvvberr::kTypeMismatch, name);
  PVVbArguments args;
  // Added as values, not references, so even a ByRef parameter gets a copy of its own and the
  // caller sees no change.
  for (PVVbVariant& value : arguments) args.Add(std::move(value));
  return Invoke(*procedure, args, nullptr);
}

void PVVbInterpreter::DefineConstant(std::u16string_view name, PVVbVariant value) {
  // Overwrites a global of the same name, whether it was a variable or a constant.
  globals_[pvVbKey(name)] = Global{std::move(value), true};
}

const PVVbProcedureDef* PVVbInterpreter::FindProcedure(const std::u16string& key) const {
  const auto found = procedures_.find(key);
  return found == procedures_.end() ? nullptr : &found->second;
}

// --- statements ----------------------------------------------------------

void PVVbInterpreter::CheckStop() {
  // The host is asked at every 64th tick only (64, 128, 192 and so on), to keep loops cheap.
  // PVVbStop is a type apart from PVVbFailure, so On Error Resume Next cannot hold it back.
  if ((++ticks_ & 0x3F) == 0 && host_.ShouldStop()) throw PVVbStop{};
}

PVVbInterpreter::Flow PVVbInterpreter::RunBlock(PVVbFrame& frame, const PVVbBlock& block) {
  for (const auto& stmt : block) {
    const Flow flow = RunStatement(frame, *stmt);
    // Anything but kNext climbs until something takes it. An Exit For inside an If inside a Do
    // leaves the If and the Do unfinished and is turned back into kNext by the For around them.
    if (flow != Flow::kNext) return flow;
  }
  return Flow::kNext;
}

PVVbInterpreter::Flow PVVbInterpreter::RunStatement(PVVbFrame& frame, const PVVbStmt& stmt) {
  // Each statement has its own handler, so under Resume Next the innermost failing statement is
  // skipped and the next one in the same block runs, not the one after the whole loop or With.
  try {
    switch (stmt.kind) {
      case PVVbStmtKind::kAssign: Assign(frame, *stmt.children[0], *stmt.children[1], false); break;
      case PVVbStmtKind::kSet: Assign(frame, *stmt.children[0], *stmt.children[1], true); break;
      case PVVbStmtKind::kCall: EvalCall(frame, *stmt.children[0], true); break;
      case PVVbStmtKind::kDim: RunDim(frame, stmt); break;
      case PVVbStmtKind::kReDim: RunReDim(frame, stmt); break;
      case PVVbStmtKind::kConst: RunConst(frame, stmt); break;
      case PVVbStmtKind::kErase: RunErase(frame, stmt); break;
      case PVVbStmtKind::kIf: return RunIf(frame, stmt);
      case PVVbStmtKind::kSelect: return RunSelect(frame, stmt);
      case PVVbStmtKind::kFor: return RunFor(frame, stmt);
      case PVVbStmtKind::kForEach: return RunForEach(frame, stmt);
      case PVVbStmtKind::kDo: return RunDo(frame, stmt);
      case PVVbStmtKind::kWhile: return RunWhile(frame, stmt);
      case PVVbStmtKind::kWith: return RunWith(frame, stmt);
      case PVVbStmtKind::kExit:
        switch (stmt.exitWhat) {
          case PVVbExitKind::kDo: return Flow::kExitDo;
          case PVVbExitKind::kFor: return Flow::kExitFor;
          // The other kinds leave the whole procedure. In global code they end the unit's code,
          // since Run pays no heed to the flow.
          default: return Flow::kExitProcedure;
        }
      case PVVbStmtKind::kOnErrorResumeNext:
        // Both forms of On Error also clear the error noted so far, so a script must read Err
        // before it switches.
        frame.resumeNext = true;
        err_ = {};
        break;
      case PVVbStmtKind::kOnErrorGoto0:
        frame.resumeNext = false;
        err_ = {};
        break;
      case PVVbStmtKind::kOptionExplicit: break;
    }
  } catch (PVVbFailure& failure) {
    // Placed before the rethrow, while the statement and its unit are still known.
    failure.Place(stmt.at, frame.unit);
    if (!frame.resumeNext) throw;
    NoteError(failure);
  }
  return Flow::kNext;
}

void PVVbInterpreter::NoteError(const PVVbFailure& failure) {
  err_.number = failure.number;
  // Failures raised with a number only get the standard text and source here, so Err has something
  // to show for each of them.
  err_.description = failure.description.empty() ? std::u16string(pvVbErrorText(failure.number)) : failure.description;
  err_.source = failure.source.empty() ? std::u16string(kPVVbRuntimeErrorSource) : failure.source;
}

void PVVbInterpreter::RunDim(PVVbFrame& frame, const PVVbStmt& stmt) {
  for (const PVVbVariable& variable : stmt.variables) {
    const std::u16string key = pvVbKey(variable.name);
    if (frame.procedure) {
      // Invoke has already declared a procedure's own Dims, and Run those of global code. This is
      // for text run by Execute inside a procedure, whose Dims become locals of that procedure. A
      // Dim met again in a loop does not reset its value.
      if (!frame.locals.count(key) && !frame.references.count(key))
        frame.locals.emplace(key, newVariable(variable, true));
    } else if (!globals_.count(key)) {
      globals_[key].value = newVariable(variable, true);
    }
  }
}

void PVVbInterpreter::RunReDim(PVVbFrame& frame, const PVVbStmt& stmt) {
  for (const PVVbVariable& variable : stmt.variables) {
    std::vector<LONG> bounds;
    // The bounds come before the variable is looked up, because working them out can run script
    // that changes the variable.
    for (const PVVbExprPtr& bound : variable.bounds) bounds.push_back(pvVbToLong(EvalScalar(frame, *bound).Get()));
    const std::u16string key = pvVbKey(variable.name);
    VARIANT* slot = FindVariable(frame, key);
    if (!slot) {
      // ReDim declares a name it does not find, in the procedure or globally, and does so even
      // under Option Explicit.
      slot = frame.procedure ? &frame.locals[key].Get() : &globals_[key].value.Get();
    }
    SAFEARRAY* array = pvVbArrayOf(*slot);
    // Locks come from LockPassedArrays: while a running call holds a pointer to an element,
    // resizing would leave that pointer dangling.
    if (array && ((array->fFeatures & kPVVbFixedArray) || array->cLocks > 0)) pvVbFail(pvvberr::kArrayFixed);
    // Preserve works on the array in place. Where the variable holds no array yet, there is
    // nothing to keep and a new one is made below.
    if (array && stmt.preserve) {
      pvVbRedimPreserve(*array, bounds);
      continue;
    }
    VARIANT made;
    VariantInit(&made);
    made.vt = VT_ARRAY | VT_VARIANT;
    made.parray = pvVbCreateArray(bounds, false);
    pvVbStore(*slot, PVVbVariant::Adopt(made));
  }
}

void PVVbInterpreter::RunConst(PVVbFrame& frame, const PVVbStmt& stmt) {
  for (const PVVbVariable& constant : stmt.variables) {
    const std::u16string key = pvVbKey(constant.name);
    PVVbVariant value = Eval(frame, *constant.value);
    if (frame.procedure) {
      frame.locals[key] = std::move(value);
      // The key is marked as well as stored: IsConstant looks for a local constant in this set.
      frame.constants.insert(key);
    } else {
      globals_[key] = Global{std::move(value), true};
    }
  }
}

void PVVbInterpreter::RunErase(PVVbFrame& frame, const PVVbStmt& stmt) {
  for (const PVVbVariable& variable : stmt.variables) {
    VARIANT* slot = FindVariable(frame, pvVbKey(variable.name));
    // Under Option Explicit a name nobody declared is reported as such; otherwise it falls to the
    // type mismatch below, like a variable that is no array.
    if (!slot && frame.explicitNames) pvVbFailNamed(pvvberr::kVariableUndefined, variable.name);
    SAFEARRAY* array = slot ? pvVbArrayOf(*slot) : nullptr;
    if (!array) pvVbFail(pvvberr::kTypeMismatch);
    if (array->cLocks > 0) pvVbFail(pvvberr::kArrayFixed);
    if (!(array->fFeatures & kPVVbFixedArray)) {
      // A dynamic array loses its storage and becomes an array without a size, ready for ReDim.
      VariantClear(slot);
      *slot = pvVbErasedArray();
      continue;
    }
    // A fixed array keeps its size; its elements become Empty.
    auto* elements = static_cast<VARIANT*>(array->pvData);
    ULONG count = 1;
    // The elements lie in one run whatever the number of dimensions: Dim a(2, 3) has 3 * 4 = 12 of
    // them.
    for (UINT d = 0; d < array->cDims; ++d) count *= array->rgsabound[d].cElements;
    for (ULONG i = 0; i < count; ++i) VariantClear(&elements[i]);
  }
}

PVVbInterpreter::Flow PVVbInterpreter::RunIf(PVVbFrame& frame, const PVVbStmt& stmt) {
  for (const PVVbBranch& branch : stmt.branches) {
    // Stays true in two cases: for an Else, which has no condition, and after a condition that
    // failed under Resume Next.
    bool taken = true;
    if (branch.condition) {
      try {
        taken = EvalCondition(frame, *branch.condition);
      } catch (PVVbFailure& failure) {
        // After a failed condition Resume Next goes on inside the branch.
        if (!frame.resumeNext) throw;
        // Noted without a position, because the statement goes on instead of being left.
        NoteError(failure);
      }
    }
    if (taken) return RunBlock(frame, branch.body);
  }
  return Flow::kNext;
}

PVVbInterpreter::Flow PVVbInterpreter::RunSelect(PVVbFrame& frame, const PVVbStmt& stmt) {
  // Evaluated once, before the first Case, and reduced to a plain value. A subject that calls a
  // function calls it a single time.
  const PVVbVariant subject = EvalScalar(frame, *stmt.children[0]);
  const PVVbOperand left{subject.Get(), isLiteral(*stmt.children[0])};
  for (const PVVbCase& item : stmt.cases) {
    bool matched = item.isElse;
    for (const PVVbCaseTest& test : item.tests) {
      if (matched) break;
      const PVVbVariant value = EvalScalar(frame, *test.value);
      const PVVbOperand right{value.Get(), isLiteral(*test.value)};
      // No operator means a range, as in Case 1 To 5. With a subject of 3 the first comparison
      // gives an order above 0 and the second one below 0, so it matches; both ends belong to the
      // range.
      if (test.compare == PVVbOp::kNone) {
        const PVVbVariant upper = EvalScalar(frame, *test.upper);
        int low = 0, high = 0;
        if (long error = pvVbCompare(left, right, low)) pvVbFail(error);
        if (long error = pvVbCompare(left, PVVbOperand{upper.Get(), isLiteral(*test.upper)}, high)) pvVbFail(error);
        // An order of 2 is no order at all and must be ruled out by itself, or it would pass as
        // "greater" in the test of the lower end.
        matched = low != 2 && high != 2 && low >= 0 && high <= 0;
        continue;
      }
      PVVbVariant result;
      if (long error = pvVbBinary(test.compare, left, right, result)) pvVbFail(error);
      // Comparing with Null gives Null rather than a Boolean, and that counts as no match instead
      // of an error.
      matched = result.Type() == VT_BOOL && result.Get().boolVal != 0;
    }
    if (matched) return RunBlock(frame, item.body);
  }
  return Flow::kNext;
}

PVVbInterpreter::Flow PVVbInterpreter::RunFor(PVVbFrame& frame, const PVVbStmt& stmt) {
  // Start, end and step are worked out once before the loop, so changing their variables in the
  // body does not change the number of passes.
  const PVVbVariant from = EvalScalar(frame, *stmt.children[0]);
  const PVVbVariant to = EvalScalar(frame, *stmt.children[1]);
  const PVVbVariant step = stmt.children.size() > 2 ? EvalScalar(frame, *stmt.children[2]) : PVVbVariant::Integer(1);
  for (const PVVbVariant* bound : {&from, &to, &step})
    if (bound->Type() == VT_NULL) pvVbFail(pvvberr::kInvalidUseOfNull);
  int stepSign = 0;
  const PVVbVariant zero = PVVbVariant::Integer(0);
  // The sign of the step decides once which way the end is tested. A step of 0 counts as upward,
  // so such a loop ends only by an Exit, a failure, a stop or a counter the body moves past the
  // end.
  if (long error = pvVbCompare({step.Get()}, {zero.Get()}, stepSign)) pvVbFail(error);
  const std::u16string key = pvVbKey(stmt.name);
  PVVbExpr at;
  // An expression that carries only the name, for the error CreateVariable raises under Option
  // Explicit.
  at.name = stmt.name;
  VARIANT* counter = FindVariable(frame, key);
  if (!counter) counter = &CreateVariable(frame, key, at);
  // Stored before the first test, so a loop that never runs still sets its counter: For i = 5 To 1
  // leaves i at 5.
  pvVbStore(*counter, from);
  for (;;) {
    int order = 0;
    if (long error = pvVbCompare({*counter}, {to.Get()}, order)) pvVbFail(error);
    // The test comes after the step, so the counter ends past the limit: For i = 1 To 6 Step 2
    // runs with 1, 3 and 5 and leaves i at 7.
    if (stepSign >= 0 ? order > 0 : order < 0) return Flow::kNext;
    const Flow flow = RunBlock(frame, stmt.body);
    if (flow == Flow::kExitFor) return Flow::kNext;
    if (flow != Flow::kNext) return flow;
    CheckStop();
    PVVbVariant next;
    // The sum starts from what the counter holds now, so a change made by the body counts.
    if (long error = pvVbBinary(PVVbOp::kAdd, {*counter}, {step.Get()}, next)) pvVbFail(error);
    pvVbStore(*counter, std::move(next));
  }
}

PVVbInterpreter::Flow PVVbInterpreter::RunForEach(PVVbFrame& frame, const PVVbStmt& stmt) {
  const PVVbVariant group = Eval(frame, *stmt.children[0]);
  const std::u16string key = pvVbKey(stmt.name);
  PVVbExpr at;
  at.name = stmt.name;
  // One pass of the loop, for arrays and collections alike. It looks the variable up each time and
  // returns false as soon as the body wants to leave; the flow then tells the caller where to.
  auto runWith = [&](const VARIANT& item, Flow& flow) {
    VARIANT* counter = FindVariable(frame, key);
    if (!counter) counter = &CreateVariable(frame, key, at);
    pvVbStore(*counter, PVVbVariant(item));
    flow = RunBlock(frame, stmt.body);
    CheckStop();
    return flow == Flow::kNext;
  };
  Flow flow = Flow::kNext;
  if (SAFEARRAY* array = pvVbArrayOf(group.Get())) {
    // All dimensions are walked as one run of elements, in the order they lie in memory.
    ULONG count = 1;
    for (UINT d = 0; d < array->cDims; ++d) count *= array->rgsabound[d].cElements;
    for (ULONG i = 0; i < count; ++i)
      if (!runWith(static_cast<const VARIANT*>(array->pvData)[i], flow)) break;
  } else {
    IDispatch* object = pvVbDispatchOf(group.Get());
    // Classes written in the script have no enumerator to offer and fail with the same number as
    // an object without IEnumVARIANT.
    if (!object || dynamic_cast<PVVbClassObject*>(object)) pvVbFail(451);
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    VARIANT enumerator;
    VariantInit(&enumerator);
    EXCEPINFO exception{};
    // Collections offer their enumerator as a method or as a property, so both flags are passed.
    pvVbCheckCall(object->Invoke(DISPID_NEWENUM, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD | DISPATCH_PROPERTYGET,
                                 &none, &enumerator, &exception, nullptr),
                  exception, u"");
    // Takes over the reference at once, so it is released on each way out, also when the interface
    // is not there.
    const PVVbVariant held = PVVbVariant::Adopt(enumerator);
    PVComPtr<IEnumVARIANT> items;
    IUnknown* unknown = held.Type() == VT_UNKNOWN || held.Type() == VT_DISPATCH ? held.Get().punkVal : nullptr;
    if (!unknown || FAILED(unknown->QueryInterface(IID_IEnumVARIANT, items.PutVoid()))) pvVbFail(451);
    for (;;) {
      VARIANT item;
      VariantInit(&item);
      ULONG fetched = 0;
      // Anything but S_OK with one item ends the loop quietly, a failing enumerator included.
      if (items->Next(1, &item, &fetched) != S_OK || fetched != 1) break;
      const PVVbVariant value = PVVbVariant::Adopt(item);
      if (!runWith(value.Get(), flow)) break;
    }
  }
  if (flow == Flow::kExitFor) return Flow::kNext;
  return flow;
}

PVVbInterpreter::Flow PVVbInterpreter::RunDo(PVVbFrame& frame, const PVVbStmt& stmt) {
  auto goOn = [&] {
    if (stmt.children.empty()) return true;
    // One comparison serves both forms. Do While has until = false and goes on while the condition
    // is true; Do Until has until = true and goes on while it is false.
    return EvalCondition(frame, *stmt.children[0]) != stmt.until;
  };
  for (;;) {
    if (stmt.conditionFirst && !goOn()) return Flow::kNext;
    const Flow flow = RunBlock(frame, stmt.body);
    if (flow == Flow::kExitDo) return Flow::kNext;
    if (flow != Flow::kNext) return flow;
    CheckStop();
    // The condition at the end is tested only after a body that ran through, so the body runs at
    // least once.
    if (!stmt.conditionFirst && !goOn()) return Flow::kNext;
  }
}

PVVbInterpreter::Flow PVVbInterpreter::RunWhile(PVVbFrame& frame, const PVVbStmt& stmt) {
  while (EvalCondition(frame, *stmt.children[0])) {
    const Flow flow = RunBlock(frame, stmt.body);
    // A While loop takes no Exit of its own, so an Exit Do or Exit For inside it goes to the loop
    // around it.
    if (flow != Flow::kNext) return flow;
    CheckStop();
  }
  return Flow::kNext;
}

PVVbInterpreter::Flow PVVbInterpreter::RunWith(PVVbFrame& frame, const PVVbStmt& stmt) {
  frame.withObjects.push_back(Eval(frame, *stmt.children[0]));
  // The object must come off the stack on a failure too: under Resume Next the same frame runs on,
  // and a later leading dot would otherwise reach the wrong object.
  const Leaving leave{[&] { frame.withObjects.pop_back(); }};
  return RunBlock(frame, stmt.body);
}

bool PVVbInterpreter::IsConstant(PVVbFrame& frame, const std::u16string& key) const {
  // Follows the order of FindVariable step by step, so that a parameter, local or field hides a
  // global constant of the same name. A change to one needs the same change in the other.
  if (frame.references.count(key)) return false;
  if (frame.locals.count(key)) return frame.constants.count(key) != 0;
  if (frame.me && frame.me->Definition().fields.count(key)) return false;
  const auto global = globals_.find(key);
  return global != globals_.end() && global->second.constant;
}

// Walked with a list of its own: the expression may be a chain of any length.
bool PVVbInterpreter::ReadsOnlyVariables(PVVbFrame& frame, const PVVbExpr& expr) {
  std::vector<const PVVbExpr*> pending{&expr};
  while (!pending.empty()) {
    const PVVbExpr& next = *pending.back();
    pending.pop_back();
    switch (next.kind) {
      case PVVbExprKind::kName: {
        const VARIANT* variable = FindVariable(frame, next.key);
        // A name that is no variable may be a function call, and an object may run script to give
        // its default value. Either could change the text that is being appended to.
        if (!variable || variable->vt == VT_DISPATCH || variable->vt == VT_UNKNOWN) return false;
        break;
      }
      case PVVbExprKind::kUnary:
      case PVVbExprKind::kBinary:
      case PVVbExprKind::kParens:
        for (const PVVbExprPtr& child : next.children) pending.push_back(child.get());
        break;
      default:
        if (!isLiteral(next)) return false;
    }
  }
  return true;
}

bool PVVbInterpreter::AppendInPlace(PVVbFrame& frame, const PVVbExpr& target, const PVVbExpr& value) {
  // Only x = x & y with the same x directly on the left qualifies. Since & groups from the left, s
  // = s & "a" & b has another & there and takes the ordinary way, while s = s & ("a" & b) comes
  // through here.
  if (target.kind != PVVbExprKind::kName || value.kind != PVVbExprKind::kBinary || value.op != PVVbOp::kConcat ||
      value.children[0]->kind != PVVbExprKind::kName || value.children[0]->key != target.key)
    return false;
  VARIANT* slot = FindVariable(frame, target.key);
  // The right side may call nothing that could change the variable meanwhile.
  if (!slot || slot->vt != VT_BSTR || IsConstant(frame, target.key) || !ReadsOnlyVariables(frame, *value.children[1]))
    return false;
  const PVVbVariant tail = EvalScalar(frame, *value.children[1]);
  // Text & Null is the text itself, so there is nothing to store and the assignment is done.
  if (tail.Type() == VT_NULL) return true;
  const PVVbVariant text = tail.Type() == VT_BSTR ? tail : pvVbToText(tail.Get());
  const std::u16string_view head = pvBstrView(slot->bstrVal);
  const std::u16string_view added = pvBstrView(text.Get().bstrVal);
  VARIANT joined;
  VariantInit(&joined);
  joined.vt = VT_BSTR;
  // A null source only reserves the room, and the terminator is added by the call: "ab" and "cde"
  // ask for 5 characters.
  joined.bstrVal = SysAllocStringLen(nullptr, static_cast<UINT>(head.size() + added.size()));
  if (!joined.bstrVal) pvVbFail(pvvberr::kOutOfMemory);
  std::copy(head.begin(), head.end(), joined.bstrVal);
  std::copy(added.begin(), added.end(), joined.bstrVal + head.size());
  // Must come last, because head looks into the string that this store replaces.
  pvVbStore(*slot, PVVbVariant::Adopt(joined));
  return true;
}

void PVVbInterpreter::Assign(PVVbFrame& frame, const PVVbExpr& target, const PVVbExpr& valueExpr, bool set) {
  // x = x & y, the way macros build texts: one copy of the text, not four.
  if (!set && AppendInPlace(frame, target, valueExpr)) return;
  // The value is worked out before the target's object and indexes, so script run by the value is
  // over before the target is looked up.
  PVVbVariant value = Eval(frame, valueExpr);
  if (set) {
    if (value.Type() != VT_DISPATCH && value.Type() != VT_UNKNOWN) pvVbFail(pvvberr::kObjectRequired);
  } else {
    // Without Set an object is replaced by the value of its default member; with Set the object
    // itself is stored.
    value = DefaultValue(std::move(value));
  }
  PVVbArguments none;
  switch (target.kind) {
    case PVVbExprKind::kName: {
      // Inside a function its own name is found here as a local, which is how the result gets set.
      if (VARIANT* slot = FindVariable(frame, target.key)) {
        if (IsConstant(frame, target.key)) pvVbFail(pvvberr::kIllegalAssignment);
        pvVbStore(*slot, std::move(value));
        return;
      }
      if (frame.me && HasClassMember(*frame.me, target.key, true)) {
        PutClassMember(*frame.me, target.key, none, value.Get(), set, true);
        return;
      }
      if (const PVVbVariant lender = Lender(frame, target.name); lender.Type() == VT_DISPATCH) {
        PutMember(lender.Get(), target.name, none, value.Get(), set, false);
        return;
      }
      // Without this a variable would be made under the procedure's name, and since variables are
      // found first it would hide the procedure.
      if (FindProcedure(target.key)) pvVbFail(pvvberr::kIllegalAssignment);
      pvVbStore(CreateVariable(frame, target.key, target), std::move(value));
      return;
    }
    case PVVbExprKind::kMember: {
      const PVVbVariant object = Eval(frame, *target.children[0]);
      // Through Me a script may also set the private members of its class, so the call counts as
      // coming from inside.
      PutMember(object.Get(), target.name, none, value.Get(), set, target.children[0]->kind == PVVbExprKind::kMe);
      return;
    }
    case PVVbExprKind::kCall: {
      const PVVbExpr& callee = *target.children[0];
      PVVbArguments arguments;
      if (callee.kind == PVVbExprKind::kName) {
        if (VARIANT* slot = FindVariable(frame, callee.key)) {
          // The arguments come before the test for an array, as evaluating them can change what
          // the variable holds.
          CollectArguments(frame, target, arguments);
          if (pvVbArrayOf(*slot)) {
            pvVbStore(ElementOf(*slot, arguments), std::move(value));
            return;
          }
          // The variable holds no array, so x("key") = v sets the default property of the object
          // in it, shown by the empty name.
          PutMember(*slot, u"", arguments, value.Get(), set, false);
          return;
        }
        CollectArguments(frame, target, arguments);
        if (frame.me && HasClassMember(*frame.me, callee.key, true)) {
          PutClassMember(*frame.me, callee.key, arguments, value.Get(), set, true);
          return;
        }
        if (const PVVbVariant lender = Lender(frame, callee.name); lender.Type() == VT_DISPATCH) {
          PutMember(lender.Get(), callee.name, arguments, value.Get(), set, false);
          return;
        }
        // Last resort for name(args) = v: a named item of the host whose default property takes
        // the value.
        if (PVComPtr<IDispatch> item = host_.FindItem(callee.name)) {
          PutMember(pvVbObjectValue(item.Get()).Get(), u"", arguments, value.Get(), set, false);
          return;
        }
        pvVbFailNamed(frame.explicitNames ? pvvberr::kVariableUndefined : pvvberr::kTypeMismatch, callee.name);
      }
      if (callee.kind == PVVbExprKind::kMember) {
        const PVVbVariant object = Eval(frame, *callee.children[0]);
        CollectArguments(frame, target, arguments);
        PutMember(object.Get(), callee.name, arguments, value.Get(), set, callee.children[0]->kind == PVVbExprKind::kMe);
        return;
      }
      pvVbFail(pvvberr::kIllegalAssignment);
    }
    default:
      pvVbFail(pvvberr::kIllegalAssignment);
  }
}

// --- names ---------------------------------------------------------------

VARIANT* PVVbInterpreter::FindVariable(PVVbFrame& frame, const std::u16string& key) {
  if (frame.procedure) {
    // The pointer leads to the caller's own variable, so writing through it is what makes ByRef
    // work.
    if (const auto found = frame.references.find(key); found != frame.references.end()) return found->second;
    if (const auto found = frame.locals.find(key); found != frame.locals.end()) return &found->second.Get();
  } else if (!frame.locals.empty()) {
    if (const auto found = frame.locals.find(key); found != frame.locals.end()) return &found->second.Get();
  }
  if (frame.me) {
    const PVVbClassDef& def = frame.me->Definition();
    if (const auto found = def.fields.find(key); found != def.fields.end())
      return &frame.me->Field(found->second).Get();
  }
  if (const auto found = globals_.find(key); found != globals_.end()) return &found->second.value.Get();
  // Null is no error: the name may still be a class member, procedure, built-in or host object,
  // which the callers try next.
  return nullptr;
}

VARIANT& PVVbInterpreter::CreateVariable(PVVbFrame& frame, const std::u16string& key, const PVVbExpr& at) {
  // The one place where Option Explicit stops a new variable. Callers come here only after
  // FindVariable has found none.
  if (frame.explicitNames) pvVbFailNamed(pvvberr::kVariableUndefined, at.name);
  if (frame.procedure) return frame.locals[key].Get();
  return globals_[key].value.Get();
}

VARIANT* PVVbInterpreter::Reference(PVVbFrame& frame, const PVVbExpr& expr) {
  if (expr.kind == PVVbExprKind::kName) {
    // A constant goes by value: the procedure cannot change it.
    if ((frame.procedure && expr.key == frame.resultKey) || IsConstant(frame, expr.key)) return nullptr;
    return FindVariable(frame, expr.key);
  }
  if (expr.kind == PVVbExprKind::kCall && expr.children[0]->kind == PVVbExprKind::kName) {
    VARIANT* slot = FindVariable(frame, expr.children[0]->key);
    // Decided before the indexes are evaluated. On null the caller evaluates the whole argument
    // itself, and the indexes would then be worked out twice.
    if (!slot || !pvVbArrayOf(*slot)) return nullptr;
    PVVbArguments arguments;
    CollectArguments(frame, expr, arguments);
    return &ElementOf(*slot, arguments);
  }
  return nullptr;
}

void PVVbInterpreter::CollectArguments(PVVbFrame& frame, const PVVbExpr& call, PVVbArguments& arguments) {
  // children[0] is the callee, so argument i of the tree is entry i - 1 of the list.
  for (std::size_t i = 1; i < call.children.size(); ++i) {
    const PVVbExpr& argument = *call.children[i];
    if (VARIANT* variable = Reference(frame, argument)) {
      arguments.AddReference(*variable);
    } else {
      arguments.Add(Eval(frame, argument));
    }
  }
}

// The arrays whose elements are passed by reference may not change size
// while the call runs: the callee holds pointers into them.
std::vector<SAFEARRAY*> PVVbInterpreter::LockPassedArrays(PVVbFrame& frame, const PVVbExpr& call,
                                                          const PVVbArguments& arguments) {
  std::vector<SAFEARRAY*> locked;
  for (std::size_t i = 1; i < call.children.size(); ++i) {
    const PVVbExpr& argument = *call.children[i];
    // A call expression with a reference can only be an array element, as Reference gives none for
    // other calls. A whole array passed by name is not locked, so the callee may ReDim it.
    if (argument.kind != PVVbExprKind::kCall || !arguments.references[i - 1]) continue;
    if (VARIANT* slot = FindVariable(frame, argument.children[0]->key))
      if (SAFEARRAY* array = pvVbArrayOf(*slot)) locked.push_back(array), ++array->cLocks;
  }
  return locked;
}

std::vector<LONG> PVVbInterpreter::Indexes(PVVbArguments& arguments) {
  std::vector<LONG> indexes;
  indexes.reserve(arguments.Size());
  // An object given as an index counts by its default value, which may run script; that is why
  // ElementOf looks for the array only afterwards.
  for (std::size_t i = 0; i < arguments.Size(); ++i) indexes.push_back(pvVbToLong(DefaultValue(PVVbVariant(arguments.At(i))).Get()));
  return indexes;
}

PVVbVariant PVVbInterpreter::CallByName(PVVbFrame& frame, const std::u16string& name, PVVbArguments& arguments,
                                        bool statement, bool called) {
  const std::u16string key = pvVbKey(name);
  // Callers have ruled out a variable already. From here a member of the running class comes
  // before a procedure, and a procedure before a built-in, so a script may define its own function
  // under a built-in's name.
  if (frame.me && HasClassMember(*frame.me, key, true)) return GetClassMember(*frame.me, key, arguments, true);
  if (const PVVbProcedureDef* procedure = FindProcedure(key)) {
    PVVbVariant result = Invoke(*procedure, arguments, nullptr);
    return result;
  }
  bool found = false;
  PVVbVariant result = Builtin(frame, key, arguments, found);
  if (found) return result;
  if (const PVVbVariant lender = Lender(frame, name); lender.Type() == VT_DISPATCH)
    return CallMember(lender.Get(), name, arguments, false, statement);
  if (PVComPtr<IDispatch> item = host_.FindItem(name)) {
    PVVbVariant object = pvVbObjectValue(item.Get());
    // The bare name is the object itself, while arguments or a call as a statement go to its
    // default member.
    if (arguments.Size() == 0 && !statement) return object;
    return CallMember(object.Get(), u"", arguments, false, statement);
  }
  if (frame.explicitNames) pvVbFailNamed(pvvberr::kVariableUndefined, name);
  // A name never assigned reads as Empty; called, it is no procedure.
  if (!called && !statement) return PVVbVariant();
  pvVbFailNamed(pvvberr::kTypeMismatch, name);
}

PVVbVariant PVVbInterpreter::Lender(PVVbFrame& frame, const std::u16string& name) {
  DISPID id = DISPID_UNKNOWN;
  // Code parsed with an item name finds that item's members first.
  const std::u16string& scope = units_[frame.unit]->itemName;
  if (!scope.empty()) {
    if (PVComPtr<IDispatch> item = host_.FindItem(scope)) {
      // GetIDsOfNames takes a writable string, so the name is copied. Only whether the call
      // succeeds matters: the callers get the object and ask for the member by name again.
      std::u16string buffer = name;
      LPOLESTR names[] = {buffer.data()};
      if (SUCCEEDED(item->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)))
        return pvVbObjectValue(item.Get());
    }
  }
  if (PVComPtr<IDispatch> lender = host_.FindGlobalMember(name, id)) return pvVbObjectValue(lender.Get());
  // Empty stands for "no one has it"; callers test for VT_DISPATCH.
  return PVVbVariant();
}

PVVbVariant PVVbInterpreter::Invoke(const PVVbProcedureDef& procedure, PVVbArguments& arguments, PVVbClassObject* me,
                                    const VARIANT* propertyValue) {
  const PVVbProcedure& tree = *procedure.tree;
  CheckStop();
  const auto nested = deeper(depth_);
  // The value of a Property Let or Set counts as the last parameter: in Property Let Item(i, v)
  // one argument and the value make two. The count must match exactly.
  const std::size_t given = arguments.Size() + (propertyValue ? 1 : 0);
  if (given != tree.parameters.size()) pvVbFailNamed(pvvberr::kWrongArguments, tree.name);
  PVVbFrame frame;
  frame.unit = procedure.unit;
  frame.procedure = &tree;
  frame.me = me;
  frame.explicitNames = units_[procedure.unit]->program.optionExplicit;
  for (std::size_t i = 0; i < arguments.Size(); ++i) {
    const PVVbParameter& parameter = tree.parameters[i];
    const std::u16string key = pvVbKey(parameter.name);
    // A ByRef parameter shares the caller's variable only if one was passed; an expression such as
    // x + 1 has none, and the parameter then becomes an ordinary local.
    if (!parameter.byVal && arguments.references[i]) {
      frame.references[key] = arguments.references[i];
    } else {
      frame.locals[key] = PVVbVariant(arguments.At(i));
    }
  }
  if (propertyValue) frame.locals[pvVbKey(tree.parameters.back().name)] = PVVbVariant(*propertyValue);
  const bool givesValue = tree.kind == PVVbProcKind::kFunction || tree.kind == PVVbProcKind::kPropertyGet;
  if (givesValue) {
    frame.resultKey = pvVbKey(tree.name);
    // Creates the result as Empty, so a function that never assigns its name still returns
    // something.
    frame.locals[frame.resultKey];
  }
  for (const PVVbVariable* variable : procedure.locals) {
    const std::u16string key = pvVbKey(variable->name);
    // A Dim that repeats a parameter or the function's name must not wipe out the value already
    // there.
    if (!frame.locals.count(key) && !frame.references.count(key)) frame.locals.emplace(key, newVariable(*variable, true));
  }
  // From here on only tree is used, not procedure: the body may run ExecuteGlobal and replace the
  // table entry, whereas the tree stays alive in units_. An Exit Sub or Exit Function has done its
  // work once the block returns.
  RunBlock(frame, tree.body);
  if (!givesValue) return PVVbVariant();
  return std::move(frame.locals[frame.resultKey]);
}

void PVVbInterpreter::Execute(PVVbFrame& frame, const VARIANT& text, bool global) {
  const PVVbVariant source = pvVbToText(DefaultValue(PVVbVariant(text)).Get());
  auto unit = std::make_unique<PVVbUnit>();
  unit->text = pvBstrView(source.Get().bstrVal);
  PVVbParseResult parsed = pvVbParse(unit->text);
  if (parsed.error) pvVbFail(parsed.error->number);
  unit->program = std::move(parsed.program);
  std::size_t index = 0;
  if (std::optional<PVVbFailure> failure = AddUnit(std::move(unit), index)) {
    // The position refers to an index no unit was stored under, so it is dropped; the statement
    // that ran the text can then place the failure.
    failure->positioned = false;
    throw *failure;
  }
  if (global || !frame.procedure) {
    // Runs in a frame of its own without locals or Me, so its variables are globals even when a
    // procedure asked for it.
    Run(index);
    return;
  }
  // The text runs in the procedure's frame and sees its variables. Errors and item names must
  // refer to the new unit meanwhile, and the old index returns even after a failure.
  const std::size_t outer = std::exchange(frame.unit, index);
  const Leaving leave{[&] { frame.unit = outer; }};
  RunBlock(frame, units_[index]->program.code);
}

// --- expressions ---------------------------------------------------------

PVVbVariant PVVbInterpreter::Literal(const PVVbExpr& expr) {
  switch (expr.kind) {
    case PVVbExprKind::kNull: return PVVbVariant::Null();
    case PVVbExprKind::kBoolean: return PVVbVariant::Boolean(expr.integer != 0);
    // The parser keeps all whole numbers in one field; the kind decides whether the script sees a
    // 16-bit or a 32-bit value.
    case PVVbExprKind::kInteger: return PVVbVariant::Integer(static_cast<SHORT>(expr.integer));
    case PVVbExprKind::kLong: return PVVbVariant::Long(expr.integer);
    case PVVbExprKind::kDouble: return PVVbVariant::Double(expr.real);
    case PVVbExprKind::kString: return PVVbVariant::String(expr.name);
    case PVVbExprKind::kDate: {
      const PVVbVariant text = PVVbVariant::String(expr.name);
      VARIANT date;
      VariantInit(&date);
      // The date is kept as text in the tree and converted each time the literal is evaluated;
      // text that is no date is a type mismatch.
      if (FAILED(VariantChangeType(&date, &text.Get(), 0, VT_DATE))) pvVbFail(pvvberr::kTypeMismatch);
      return PVVbVariant::Adopt(date);
    }
    default: return PVVbVariant();
  }
}

PVVbVariant PVVbInterpreter::Eval(PVVbFrame& frame, const PVVbExpr& expr) {
  const auto nested = deeper(depth_);
  switch (expr.kind) {
    case PVVbExprKind::kName: return EvalName(frame, expr);
    case PVVbExprKind::kCall: return EvalCall(frame, expr, false);
    case PVVbExprKind::kBinary: return EvalBinary(frame, expr);
    case PVVbExprKind::kUnary: {
      const PVVbVariant operand = EvalScalar(frame, *expr.children[0]);
      PVVbVariant result;
      if (long error = pvVbUnary(expr.op, operand.Get(), result)) pvVbFail(error);
      return result;
    }
    // The value passes through unchanged, objects included. What parentheses change is the kind of
    // expression, which Reference and isLiteral look at.
    case PVVbExprKind::kParens: return Eval(frame, *expr.children[0]);
    case PVVbExprKind::kMember: {
      const PVVbVariant object = Eval(frame, *expr.children[0]);
      PVVbArguments none;
      return CallMember(object.Get(), expr.name, none, expr.children[0]->kind == PVVbExprKind::kMe);
    }
    case PVVbExprKind::kWithObject:
      if (frame.withObjects.empty()) pvVbFail(pvvberr::kObjectRequired);
      return frame.withObjects.back();
    case PVVbExprKind::kMe:
      if (!frame.me) pvVbFail(pvvberr::kObjectRequired);
      return pvVbObjectValue(frame.me);
    case PVVbExprKind::kNothing: {
      VARIANT nothing;
      VariantInit(&nothing);
      nothing.vt = VT_DISPATCH;
      return PVVbVariant::Adopt(nothing);
    }
    case PVVbExprKind::kMissing: return PVVbVariant::Adopt(pvVariantMissing());
    case PVVbExprKind::kNew: return NewObject(expr);
    default: return Literal(expr);
  }
}

PVVbVariant PVVbInterpreter::EvalScalar(PVVbFrame& frame, const PVVbExpr& expr) {
  // May run script, since an object is asked for its default member. Callers should look up
  // pointers to variables after it, not before.
  return DefaultValue(Eval(frame, expr));
}

bool PVVbInterpreter::EvalCondition(PVVbFrame& frame, const PVVbExpr& expr) {
  const PVVbVariant value = EvalScalar(frame, expr);
  return pvVbToBoolean(value.Get());
}

// An operator chain (1 + 1 + … + 1) is a tree whose left side is as deep as
// the chain is long: the chain is walked down that side and evaluated back up
// in a loop, so that only the operands on the right recurse. Its links wait
// on links_, above those of the chains being evaluated around it.
PVVbVariant PVVbInterpreter::EvalBinary(PVVbFrame& frame, const PVVbExpr& expr) {
  // A nested chain starts where the outer one ends and cuts the list back to that point when it is
  // left, by a failure too.
  const std::size_t base = links_.size();
  const Leaving drop{[&] { links_.resize(base); }};
  // For a - b - c the list becomes [(a - b) - c, a - b]. The lowest link, last in the list, is
  // evaluated first.
  for (const PVVbExpr* link = &expr; link->kind == PVVbExprKind::kBinary; link = link->children[0].get())
    links_.push_back(link);
  std::size_t waiting = links_.size();  // links_[base, waiting): not evaluated yet, the lowest last
  const PVVbExpr* leftExpr = links_[waiting - 1]->children[0].get();
  // Is compares the objects themselves, so its operands must not be reduced to their default
  // values.
  PVVbVariant left = links_[waiting - 1]->op == PVVbOp::kIs ? Eval(frame, *leftExpr) : EvalScalar(frame, *leftExpr);
  while (waiting > base) {
    CheckStop();
    const PVVbExpr& link = *links_[waiting - 1];
    if (link.op == PVVbOp::kConcat) {
      // For 1 + 2 & "x" & "y" the + gives 3 as an ordinary link, and the two & links are then
      // taken together, giving "3xy".
      left = EvalConcatRun(frame, base, waiting, left);
    } else {
      left = EvalLink(frame, link, left, *leftExpr);
      --waiting;
    }
    // The link just done is now the left operand of the next one. It is no literal, so the
    // operators treat the running result as a computed value.
    leftExpr = links_[waiting];
  }
  return left;
}

PVVbVariant PVVbInterpreter::EvalLink(PVVbFrame& frame, const PVVbExpr& link, const PVVbVariant& left,
                                      const PVVbExpr& leftExpr) {
  const PVVbExpr& rightExpr = *link.children[1];
  if (link.op == PVVbOp::kIs) {
    const PVVbVariant right = Eval(frame, rightExpr);
    return PVVbVariant::Boolean(pvVbSameObject(left.Get(), right.Get()));
  }
  const PVVbVariant right = EvalScalar(frame, rightExpr);
  PVVbVariant result;
  if (long error = pvVbBinary(link.op, {left.Get(), isLiteral(leftExpr)}, {right.Get(), isLiteral(rightExpr)}, result))
    pvVbFail(error);
  return result;
}

// The waiting links from the lowest up that are &, in one text.
PVVbVariant PVVbInterpreter::EvalConcatRun(PVVbFrame& frame, std::size_t base, std::size_t& waiting,
                                           const PVVbVariant& left) {
  PVVbTextRun run;
  if (long error = run.Append(left.Get())) pvVbFail(error);
  // waiting is the caller's own count, so the links used up here are not evaluated again. The run
  // ends at the first link that is another operator. Gathering the parts once avoids copying the
  // growing text at each &.
  for (; waiting > base && links_[waiting - 1]->op == PVVbOp::kConcat; --waiting) {
    CheckStop();
    const PVVbVariant right = EvalScalar(frame, *links_[waiting - 1]->children[1]);
    if (long error = run.Append(right.Get())) pvVbFail(error);
  }
  return run.Value();
}

PVVbVariant PVVbInterpreter::EvalName(PVVbFrame& frame, const PVVbExpr& expr) {
  if (VARIANT* slot = FindVariable(frame, expr.key)) return PVVbVariant(*slot);
  PVVbArguments none;
  // Not marked as called, so an unknown name reads as Empty unless Option Explicit forbids it.
  return CallByName(frame, expr.name, none, false, false);
}

PVVbVariant PVVbInterpreter::EvalCall(PVVbFrame& frame, const PVVbExpr& call, bool statement) {
  const PVVbExpr& callee = *call.children[0];
  PVVbArguments arguments;
  switch (callee.kind) {
    case PVVbExprKind::kName: {
      // In Function f, f(n - 1) calls f again, although f is also the local that holds the result.
      // f or f() without arguments reads the value set so far.
      const bool ownValue = frame.procedure && callee.key == frame.resultKey && call.children.size() > 1;
      if (VARIANT* slot = ownValue ? nullptr : FindVariable(frame, callee.key)) {
        if (call.children.size() == 1) return PVVbVariant(*slot);
        CollectArguments(frame, call, arguments);
        return IndexVariable(*slot, arguments);
      }
      CollectArguments(frame, call, arguments);
      // Locked after the arguments are collected, as only then it is known which ones are
      // references. The unlocking also happens when the call fails.
      const std::vector<SAFEARRAY*> locked = LockPassedArrays(frame, call, arguments);
      const Leaving unlock{[&] { unlockArrays(locked); }};
      return CallByName(frame, callee.name, arguments, statement, true);
    }
    case PVVbExprKind::kMember: {
      const PVVbVariant object = Eval(frame, *callee.children[0]);
      CollectArguments(frame, call, arguments);
      const std::vector<SAFEARRAY*> locked = LockPassedArrays(frame, call, arguments);
      const Leaving unlock{[&] { unlockArrays(locked); }};
      return CallMember(object.Get(), callee.name, arguments, callee.children[0]->kind == PVVbExprKind::kMe,
                        statement);
    }
    default: {
      // Covers results used at once, such as f(x)(2) or a(1)(2): the inner part is evaluated, then
      // indexed.
      PVVbVariant value = Eval(frame, callee);
      if (call.children.size() == 1) return value;
      CollectArguments(frame, call, arguments);
      return Index(std::move(value), arguments);
    }
  }
}

PVVbVariant PVVbInterpreter::NewObject(const PVVbExpr& expr) {
  const std::u16string key = pvVbKey(expr.name);
  const auto found = classes_.find(key);
  if (found == classes_.end()) {
    // The run-time library's one class, unless the script declares its own of the name.
    if (key == u"regexp") return pvVbLibraryValue(*new PVVbRegExp);
    pvVbFailNamed(pvvberr::kClassNotDefined, expr.name);
  }
  auto* object = new PVVbClassObject(*this, found->second);
  // Listed so that the destructor can detach instances the host still holds; Terminate takes them
  // off again.
  objects_.insert(object);
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_DISPATCH;
  v.pdispVal = object;
  // Owns the new object from here on, so a failing Class_Initialize does not leak it.
  PVVbVariant held = PVVbVariant::Adopt(v);
  const PVVbClassDef& def = object->Definition();
  // The fields must be in place before Class_Initialize, which may already use them.
  for (std::size_t i = 0; i < def.tree->fields.size(); ++i) object->Field(i) = newVariable(def.tree->fields[i], true);
  if (const auto init = def.methods.find(u"class_initialize"); init != def.methods.end()) {
    PVVbArguments none;
    Invoke(init->second, none, object);
  }
  return held;
}

// --- objects -------------------------------------------------------------

PVVbVariant PVVbInterpreter::DefaultValue(PVVbVariant value) {
  if (value.Type() != VT_DISPATCH && value.Type() != VT_UNKNOWN) return value;
  PVVbArguments none;
  PVVbVariant result = CallMember(value.Get(), u"", none, false);
  // One step only: a default member that gives another object is an error and is not followed
  // further.
  if (result.Type() == VT_DISPATCH || result.Type() == VT_UNKNOWN) pvVbFail(pvvberr::kMemberNotSupported);
  return result;
}

VARIANT& PVVbInterpreter::ElementOf(VARIANT& variable, PVVbArguments& arguments) {
  const std::vector<LONG> indexes = Indexes(arguments);
  // Converting the indexes may have run script that changed the variable.
  SAFEARRAY* array = pvVbArrayOf(variable);
  if (!array) pvVbFail(pvvberr::kTypeMismatch);
  // The reference points into the array's storage and is good only until the array is resized or
  // replaced, so it is used at once or kept under a lock.
  return pvVbElement(*array, indexes);
}

PVVbVariant PVVbInterpreter::IndexVariable(VARIANT& variable, PVVbArguments& arguments) {
  // An array is indexed in the variable itself, not in a value made from the whole array.
  if (pvVbArrayOf(variable)) return PVVbVariant(ElementOf(variable, arguments));
  return Index(PVVbVariant(variable), arguments);
}

PVVbVariant PVVbInterpreter::Index(PVVbVariant value, PVVbArguments& arguments) {
  if (SAFEARRAY* array = pvVbArrayOf(value.Get())) return PVVbVariant(pvVbElement(*array, Indexes(arguments)));
  if (value.Type() == VT_DISPATCH || value.Type() == VT_UNKNOWN) return CallMember(value.Get(), u"", arguments, false);
  pvVbFail(pvvberr::kTypeMismatch);
}

PVVbVariant PVVbInterpreter::CallMember(const VARIANT& object, const std::u16string& name, PVVbArguments& arguments,
                                        bool inside, bool statement) {
  IDispatch* dispatch = pvVbRequireObject(object);
  // Instances of script classes are run directly instead of through IDispatch, so private members
  // can be reached from inside and arguments stay references to variables.
  if (auto* instance = dynamic_cast<PVVbClassObject*>(dispatch)) {
    if (!instance->Attached()) pvVbFail(pvvberr::kObjectRequired);
    // The method may drop the last reference to its own object, as with Set x = Nothing; this one
    // keeps it alive until the call is over.
    const PVComPtr<IDispatch> keep = PVComPtr<IDispatch>::Share(dispatch);
    return GetClassMember(*instance, pvVbKey(name), arguments, inside);
  }
  // A call as a statement wants no value: it is a method's.
  const WORD flags = statement ? DISPATCH_METHOD : DISPATCH_METHOD | DISPATCH_PROPERTYGET;
  return pvVbDispatchCall(*dispatch, name, flags, arguments, nullptr);
}

void PVVbInterpreter::PutMember(const VARIANT& object, const std::u16string& name, PVVbArguments& arguments,
                                const VARIANT& value, bool set, bool inside) {
  IDispatch* dispatch = pvVbRequireObject(object);
  if (auto* instance = dynamic_cast<PVVbClassObject*>(dispatch)) {
    if (!instance->Attached()) pvVbFail(pvvberr::kObjectRequired);
    const PVComPtr<IDispatch> keep = PVComPtr<IDispatch>::Share(dispatch);
    PutClassMember(*instance, pvVbKey(name), arguments, value, set, inside);
    return;
  }
  // Set and plain assignment reach outside objects as different kinds of put, so an object can
  // tell a reference from a value.
  pvVbDispatchCall(*dispatch, name, set ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT, arguments, &value);
}

bool PVVbInterpreter::HasClassMember(const PVVbClassObject& object, const std::u16string& key, bool inside) const {
  const PVVbClassDef& def = object.Definition();
  auto visible = [&](const PVVbProcedureDef& procedure) { return inside || procedure.tree->isPublic; };
  // A field decides the answer by itself; the procedure tables are looked at only when no field
  // has the name.
  if (const auto found = def.fields.find(key); found != def.fields.end())
    return inside || def.tree->fieldIsPublic[found->second];
  for (const auto* table : {&def.methods, &def.getters, &def.letters, &def.setters})
    if (const auto found = table->find(key); found != table->end() && visible(found->second)) return true;
  return false;
}

PVVbVariant PVVbInterpreter::GetClassMember(PVVbClassObject& object, const std::u16string& memberKey,
                                            PVVbArguments& arguments, bool inside) {
  const PVVbClassDef& def = object.Definition();
  // An empty name asks for the default member, as in obj(1) or when an object is used as a value.
  // A class that declares none fails on the next line.
  const std::u16string& key = memberKey.empty() ? def.defaultMember : memberKey;
  if (key.empty()) pvVbFail(pvvberr::kMemberNotSupported);
  if (!HasClassMember(object, key, inside)) pvVbFailNamed(pvvberr::kMemberNotSupported, key);
  if (const auto found = def.fields.find(key); found != def.fields.end()) {
    VARIANT& field = object.Field(found->second).Get();
    if (arguments.Size() == 0) return PVVbVariant(field);
    // Arguments after a field's name are indexes into the array, or for the object, that the field
    // holds.
    return IndexVariable(field, arguments);
  }
  if (const auto found = def.getters.find(key); found != def.getters.end())
    return Invoke(found->second, arguments, &object);
  if (const auto found = def.methods.find(key); found != def.methods.end())
    return Invoke(found->second, arguments, &object);
  // Reached by a property that can only be set: HasClassMember knows the name, but there is
  // nothing to read.
  pvVbFailNamed(pvvberr::kMemberNotSupported, key);
}

void PVVbInterpreter::PutClassMember(PVVbClassObject& object, const std::u16string& key, PVVbArguments& arguments,
                                     const VARIANT& value, bool set, bool inside) {
  const PVVbClassDef& def = object.Definition();
  if (!HasClassMember(object, key, inside)) pvVbFailNamed(pvvberr::kMemberNotSupported, key);
  if (const auto found = def.fields.find(key); found != def.fields.end()) {
    VARIANT& field = object.Field(found->second).Get();
    if (arguments.Size() == 0) {
      pvVbStore(field, PVVbVariant(value));
      return;
    }
    pvVbStore(ElementOf(field, arguments), PVVbVariant(value));
    return;
  }
  // A property with only a Let refuses Set, and the other way round; neither stands in for the
  // other.
  const auto& table = set ? def.setters : def.letters;
  const auto found = table.find(key);
  if (found == table.end()) pvVbFailNamed(pvvberr::kMemberNotSupported, key);
  Invoke(found->second, arguments, &object, &value);
}

void PVVbInterpreter::Terminate(PVVbClassObject& object) {
  // Taken off the list first, so the destructor will not touch an instance that is going away.
  objects_.erase(&object);
  const PVVbClassDef& def = object.Definition();
  const auto found = def.methods.find(u"class_terminate");
  if (found == def.methods.end()) return;
  // The last reference goes inside any statement: what the handler raises has nowhere to go.
  try {
    PVVbArguments none;
    // A stop raised in here is swallowed as well, but the ticks go on and the host is asked again
    // by the code that follows.
    Invoke(found->second, none, &object);
  } catch (const PVVbFailure&) {
  } catch (const PVVbStop&) {
  }
}

PVVbVariant PVVbInterpreter::Builtin(PVVbFrame& frame, const std::u16string& key, PVVbArguments& arguments,
                                     bool& found) {
  // Assumed true, as the names handled here need the frame or the interpreter itself; only a miss
  // in the table of built-ins takes it back.
  found = true;
  if (key == u"err") {
    PVVbVariant value = pvVbObjectValue(errObject_.Get());
    if (arguments.Size() == 0) return value;
    return Index(std::move(value), arguments);
  }
  if (key == u"eval") {
    if (arguments.Size() != 1) pvVbFailNamed(pvvberr::kWrongArguments, u"Eval");
    const PVVbVariant text = pvVbToText(DefaultValue(PVVbVariant(arguments.At(0))).Get());
    PVVbExpressionResult parsed = pvVbParseExpression(pvBstrView(text.Get().bstrVal));
    if (parsed.error) pvVbFail(parsed.error->number);
    // Evaluated in the caller's frame, so the text sees the procedure's locals and Me. The tree is
    // needed only for this call and is not kept as a unit.
    return Eval(frame, *parsed.expression);
  }
  if (key == u"execute" || key == u"executeglobal") {
    if (arguments.Size() != 1) pvVbFailNamed(pvvberr::kWrongArguments, key);
    Execute(frame, arguments.At(0), key == u"executeglobal");
    return PVVbVariant();
  }
  if (key == u"getref") {
    if (arguments.Size() != 1) pvVbFailNamed(pvvberr::kWrongArguments, u"GetRef");
    const std::u16string name = pvVbTextOf(DefaultValue(PVVbVariant(arguments.At(0))).Get());
    // The procedure must exist when GetRef is called. The reference is given the name, not the
    // table entry.
    if (!FindProcedure(pvVbKey(name))) pvVbFail(pvvberr::kInvalidProcedureCall);
    return pvVbLibraryValue(*new PVVbProcedureRef(self_, name));
  }
  const PVVbBuiltin* builtin = pvVbFindBuiltin(key);
  if (!builtin) {
    found = false;
    return PVVbVariant();
  }
  std::vector<PVVbVariant> values;
  values.reserve(arguments.Size());
  for (std::size_t i = 0; i < arguments.Size(); ++i) {
    PVVbVariant value(arguments.At(i));
    // Most functions want plain values, so objects are replaced by their default value; those
    // marked takesObjects get the object itself.
    values.push_back(builtin->takesObjects ? std::move(value) : DefaultValue(std::move(value)));
  }
  // Checked here for the whole table, so a built-in may count on at least minArguments entries and
  // must test only the optional ones, as pvVbIsMissing does.
  if (values.size() < builtin->minArguments || values.size() > builtin->maxArguments)
    pvVbFailNamed(pvvberr::kWrongArguments, builtin->name);
  return builtin->call(values);
}
