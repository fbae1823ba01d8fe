#pragma once

#include "forms/runtime/script/larkcompiletext.h"
#include "forms/runtime/script/larkscriptrecords.h"
#include "forms/runtime/script/larkscriptsite.h"
#include "forms/runtime/view/larkrunview.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CLarkBaseOb;
class CLarkBinding;
class CPropOb;
class CSLEngine;
class CSLFormater;

// Makes the engine of a view (the view's engine class).
using LarkEngineClass = std::function<std::unique_ptr<CSLEngine>()>;
// The script library's VBScript engine: the engine of a plain form view.
std::unique_ptr<CSLEngine> LarkCreateVBScriptEngine();
// The product's engine for the form's language, as the forms runtime's run
// view makes it: VBScript with its own formatter, every other language
// (JScript among them) with the configured one.
LarkEngineClass LarkProductEngineClass(std::string language);

// The state of a run as the scripts see it.
struct LarkScriptRunState {
  bool running = false;        // the named items were added when the run started
  int stopState = 0;           // 0 running, 1 stop asked, 2 terminating
  bool endRunPosted = false;   // no end of the run is to follow
  bool scriptError = false;    // a script reported an error
};

// What a run-time error report tells the view that shows it.
struct LarkRunTimeErrorReport {
  bool emptyMessage = true;
  int line = 0;           // from 1, in the compile text
  int lineInSection = 0;  // from 1, counting the handler's header as line 1
  std::string objectName;
  PVUInt32 eventId = 0;
  std::string text;       // the location, then the message
};

// The scripts of a form's view: the compile text assembled from the form's
// declarations and the handlers of its objects, with the sections that map
// its lines back to their objects and events; the script name table; the
// view's one script engine, its named items and its errors.
class CLarkFormScripts : public ILarkRunViewScripts {
public:
  explicit CLarkFormScripts(CLarkRunView& view, LarkEngineClass engineClass = LarkCreateVBScriptEngine);
  ~CLarkFormScripts() override;
  CLarkFormScripts(const CLarkFormScripts&) = delete;
  CLarkFormScripts& operator=(const CLarkFormScripts&) = delete;

  // What the view asks of its scripts.
  CSLEngine* GetEngine() override;
  int RunBinding(CLarkBinding& binding, SLEventArgs* args) override;
  bool Compile(bool create) override { return CompileScript(create); }
  bool Connect() override { return StartScripts(); }

  // Assembly (larkscriptassembly.cpp). Each writer counts the lines it writes
  // and adds its section; with no output only the lines are counted.
  LarkScriptSection& AddScriptSection(PVUInt32 titleId);
  // Typed variable declarations are never written: the engines take untyped ones.
  bool WriteVariableDeclarations(LarkCompileText* /*out*/) { return true; }
  bool WriteGlobalDeclarations(LarkCompileText* out, const char* resourceName);
  // text (when given) stands for the stored declarations.
  bool WriteFormDeclarations(const std::string* text, LarkCompileText* out, std::vector<ULONG>* breakpoints);
  bool WriteObjectHandlers(LarkCompileText* out, std::vector<ULONG>* breakpoints);
  bool WriteControlHandlers(LarkCompileText* out, std::vector<ULONG>* breakpoints);
  // False only when the view has no script engine (no formatter for the header).
  bool WriteEventHandler(const CLarkBaseOb& object, const CLarkBinding& binding, PVInt32 type, PVUInt32 memberId,
                         const std::string* text, LarkCompileText* out);
  // The handler that a code member's property item edits (its binding as edited); false for any other item.
  bool WriteBindingHandler(const CLarkBaseOb& object, const CPropOb& codeItem, LarkCompileText* out);
  // The code (text when given, else the binding's); empty when it is only blanks and comments.
  static std::string GetBindingCode(const CLarkBinding& binding, const std::string* text);
  virtual bool CollectExternalObjects(std::vector<LarkExternalObject>& table);
  virtual bool BuildNameTable(std::vector<LarkNameEntry>& table, LarkCompileText* out, bool fill);
  // The whole compile text in its order; false at the first step that fails.
  bool AssembleCompileText(LarkCompileText& out, std::vector<ULONG>& breakpoints);
  // objectName, then separator and memberName ("_" index when not 0) made an identifier.
  static std::string MakeHandlerName(std::string_view objectName, std::string_view memberName, int index,
                                     std::string_view separator);

  // The engine (larkscriptengine.cpp).
  bool EnsureScriptEngine();
  CSLFormater* GetScriptFormatter();
  bool ResetScriptEngine(bool create);
  void ReleaseScriptObjects();
  // Gives up the reference the named items' map holds to one object.
  virtual void ReleaseScriptObject(IDispatch& object) { object.Release(); }
  virtual bool CompileScript(bool create);
  bool AddControlTypeLibraries();
  // No host functions reach the scripts, so there are no further global items.
  void AddGlobalScriptItems() {}
  bool AddNamedItems();
  // Starts the engine after the named items were added: the run is on.
  bool StartScripts();
  // The section of the line (from 1) and its location text; null when there are no sections.
  const LarkScriptSection* LocateScriptLine(int line, std::string& text, int& lineInSection) const;
  void ReportScriptError(const std::string& message, int line);
  // The error relay the engine's errors reach: always handled.
  bool OnScriptError(const LarkScriptErrorInfo& info);

  // The view that shows run-time errors overrides it (the run view shows none).
  virtual void ShowRunTimeError(const LarkRunTimeErrorReport& /*report*/) {}
  // The engine was made: the forms runtime sets its language here.
  virtual void OnEngineCreated(CSLEngine& /*engine*/) {}
  // The message box of an error while a mini-editor is attached, and the selection in it.
  virtual void ShowEditorError(const std::string& message);
  virtual void SelectScriptPosition(int /*line*/, int /*column*/, int /*length*/) {}

  CLarkRunView& View() const { return view_; }
  LarkScriptSite* Site() const { return site_.get(); }
  const std::vector<LarkScriptSection>& Sections() const { return sections_; }
  std::vector<LarkExternalObject>& ExternalObjects() { return externalObjects_; }
  std::vector<LarkNameEntry>& NameTable() { return nameTable_; }
  const std::map<std::string, IDispatch*>& NamedItems() const { return namedItems_; }
  LarkScriptRunState& RunState() { return runState_; }
  int LineCount() const { return lineCount_; }
  // The compile text last parsed.
  const std::u16string& CompiledText() const;
  // An attached mini-editor: its errors go to its box and selection.
  void SetScriptEditorAttached(bool attached) { editorAttached_ = attached; }

protected:
  // Lines a derived assembly step wrote to the compile text.
  void CountLines(int lines) { lineCount_ += lines; }

private:
  void ReleaseNamedItems();
  void EndSection(int lines);
  void AddBreakpoints(const CLarkBinding& binding, PVUInt32 base, std::vector<ULONG>& breakpoints) const;
  void WriteObjectHandlersOf(CLarkBaseOb& object, LarkCompileText* out, std::vector<ULONG>* breakpoints,
                             bool& ok);

  CLarkRunView& view_;
  LarkEngineClass engineClass_;
  std::unique_ptr<LarkScriptSite> site_;
  int lineCount_ = 0;
  int sectionStart_ = 0;
  std::vector<LarkScriptSection> sections_;
  std::vector<LarkExternalObject> externalObjects_;
  std::vector<LarkNameEntry> nameTable_;
  std::map<std::string, IDispatch*> namedItems_;  // one reference each
  LarkScriptRunState runState_;
  bool editorAttached_ = false;
};

// The message of an engine that cannot be made, for the language.
std::u16string LarkEngineNotCreatedText(std::string_view language);
