/*
 * Reads and changes inline font markup for macros. Reads climb from the active editor's selection
 * through its enclosing elements, while changes are sent as editor commands through RunCommand. A
 * bound Range redirects only the commands: IsInside and GetFontAttribute look at the active
 * selection even then. SetInlineMarkup joins the two, using what IsInside reads to decide whether
 * a command is needed.
 */
#include "automation/font/pvfontobj.h"

#include "automation/pvautomationsupport.h"
#include "automation/pvmemberkinds.h"
#include "automation/range/pvrangeobj.h"
#include "base/commands/pvcommand.h"
#include "engine/caret/pvcaretpos.h"
#include "engine/editor/pvdoceditor.h"
#include "engine/host/pvenginebase.h"
#include "engine/html/pvhtmlqueries.h"
#include "model/nodes/pvnode.h"
#include "platform/com/pvbstr.h"

namespace {

constexpr LONG kToggle = 3;

// Null without a selection; enclosingElement then has nothing to climb and also returns null.
PVNode* selectionContainer(const PVDocEditor& editor) {
  const PVCaretPos* selection = editor.GetSelection();
  return selection ? selection->GetContainer() : nullptr;
}

// HTML and XHTML name their elements in either case.
PVNode* enclosingElement(const PVDocEditor& editor, const char16_t* name, PVNode* from) {
  const PVDocument* document = editor.GetDocument();
  if (!document) return nullptr;
  // The climb starts at the given node itself, so an element counts as inside itself.
  for (PVNode* node = from; node; node = node->GetParent())
    if (node->IsElement() && pvIsHtmlElementNamed(*document, node, name)) return node;
  return nullptr;
}

bool isHtmlDocument(const PVDocEditor& editor) { return pvPageElementId(editor, u"html") != -1; }

template <const char16_t* Name>
HRESULT getMarkup(PVFontObj& self, PVInvokeArgs& args) {
  return args.GiveLong(S_OK, self.IsInside(Name));
}

template <const char16_t* Name, int Command>
HRESULT putMarkup(PVFontObj& self, PVInvokeArgs& args) {
  return self.SetInlineMarkup(args.Long(0), Command, Name);
}

template <const char16_t* Attribute>
HRESULT getAttribute(PVFontObj& self, PVInvokeArgs& args) {
  const std::optional<std::u16string> value = self.GetFontAttribute(Attribute);
  // VT_NULL tells the macro that no enclosing FONT gives a value, which differs from returning a
  // text.
  if (!value) {
    VARIANT null;
    VariantInit(&null);
    null.vt = VT_NULL;
    return args.GiveVariant(S_OK, null);
  }
  return args.GiveString(S_OK, pvAllocBstr(*value));
}

template <int Command>
HRESULT putText(PVFontObj& self, PVInvokeArgs& args) {
  // The command receives a bare pointer, so this local copy must live until RunCommand has
  // returned.
  const std::u16string text(pvBstrView(args.String(0)));
  PVCommand command(Command, nullptr);
  command.SetString(text.c_str());
  return self.RunCommand(command);
}

template <int Command>
HRESULT send(PVFontObj& self, PVInvokeArgs&) {
  PVCommand command(Command, nullptr);
  return self.RunCommand(command);
}

// These are named arrays because a string literal cannot be a template argument, and the member
// functions below take the name as one.
constexpr char16_t kB[] = u"B", kI[] = u"I", kU[] = u"U", kStrong[] = u"STRONG", kEm[] = u"EM", kTt[] = u"TT",
                   kCite[] = u"CITE";
constexpr char16_t kFace[] = u"FACE", kSize[] = u"SIZE", kColor[] = u"COLOR";

// Get and put rows share an id and differ in kind. In a markup put row the element name and the
// command must belong together, since the name decides whether the command is sent.
constexpr PVMember<PVFontObj> kMembers[] = {
    {0x1, kGet, getAttribute<kFace>},
    {0x1, kPut, putText<363>},
    {0x2, kGet, getMarkup<kB>},
    {0x2, kPut, putMarkup<kB, 20403>},
    {0x3, kGet, getMarkup<kI>},
    {0x3, kPut, putMarkup<kI, 20411>},
    {0x4, kGet, getMarkup<kU>},
    {0x4, kPut, putMarkup<kU, 20416>},
    {0x5, kGet, getMarkup<kStrong>},
    {0x5, kPut, putMarkup<kStrong, 20413>},
    {0x6, kGet, getMarkup<kEm>},
    {0x6, kPut, putMarkup<kEm, 20409>},
    {0x7, kGet, getMarkup<kTt>},
    {0x7, kPut, putMarkup<kTt, 20414>},
    {0x8, kGet, getMarkup<kCite>},
    {0x8, kPut, putMarkup<kCite, 20406>},
    {0x9, kGet, getAttribute<kSize>},
    {0x9, kPut, putText<364>},
    {0xa, kGet, getAttribute<kColor>},
    {0xa, kPut, putText<20415>},
    {0xb, kMethod, send<20410>},
    {0xc, kMethod, send<20407>},
};

}  // namespace

PVFontObj::PVFontObj(PVRangeObj* range) : range_(PVComPtr<PVRangeObj>::Share(range)) {}

std::span<const PVMember<PVFontObj>> PVFontObj::Members() { return kMembers; }

LONG PVFontObj::IsInside(const char16_t* elementName) const {
  PVDocEditor* editor = gActiveEditor;
  if (!editor) return 0;
  return enclosingElement(*editor, elementName, selectionContainer(*editor)) ? -1 : 0;
}

HRESULT PVFontObj::SetInlineMarkup(LONG state, int commandId, const char16_t* elementName) {
  if (!gActiveEditor) return S_OK;
  const bool inside = IsInside(elementName) != 0;
  // The command is a toggle, so sending it for a state already reached would undo that state. With
  // the selection inside B, -1 sends nothing, while 0 and 3 send the command.
  const bool change = state == kToggle || (state == -1 && !inside) || (state == 0 && inside);
  if (!change) return S_OK;
  PVCommand command(commandId, nullptr);
  return RunCommand(command);
}

std::optional<std::u16string> PVFontObj::GetFontAttribute(const char16_t* attribute) const {
  PVDocEditor* editor = gActiveEditor;
  if (!editor || !editor->IsStructureEditable() || !isHtmlDocument(*editor)) return std::nullopt;
  const PVDocument& document = *editor->GetDocument();
  // Each further search starts at the parent, since starting at the same FONT would find it again
  // without end. If an inner FONT has only COLOR and an outer one has SIZE "4", asking for SIZE
  // passes over the inner one and returns "4".
  for (PVNode* font = enclosingElement(*editor, u"FONT", selectionContainer(*editor)); font;
       font = enclosingElement(*editor, u"FONT", font->GetParent())) {
    const std::optional<std::u16string> value = pvHtmlAttribute(document, font, attribute);
    if (value && !value->empty()) return value;
  }
  return std::nullopt;
}

// What the command did is the editor's to report; the member answers S_OK.
HRESULT PVFontObj::RunCommand(PVCommand& command) {
  // The lambda uses the editor RunAsSelection passes in, not gActiveEditor. It borrows command by
  // reference, so it must not outlive this call.
  if (range_) return range_->RunAsSelection([&](PVDocEditor& editor) { return pvAutomationDispatch(&editor, command); });
  return pvAutomationDispatch(gActiveEditor, command);
}
