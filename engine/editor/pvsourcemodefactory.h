#pragma once

#include "base/core/pvtypes.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class PVCommand;
class PVDocEditor;
class PVOperation;
class PVSpan;
class PVSourceController;

// What a command asks of the plain-text source view while the document is
// shown there: markup text where the normal view would insert nodes.
struct PVSourceRequest {
  enum Kind : PVInt32 {
    kReplace,        // the selection becomes the text (none: the view's own)
    kInsert,         // the text goes in at the caret
    kWrap,           // the selection goes between prefix and suffix
    kDelete,
    kCaretMove,
    kCopyCut,
    kAttribute,
    kList,
    kImage,
    kLink,           // text and suffix: the link target and the link text
    kTable,          // a table's markup (206, 20707); without parameters their dialog
    kValidate,
    kToTree,         // back to the structured view (20206 or 20207)
    kReload,
    kSourceCommand,  // 440 to 444: the view's own commands (flag as given)
    kCarried,        // the operation the command carries as its value
    kSelectAll,
    kFind,           // find and replace in the text (the command's own settings)
    kToggleDisplay,
    kReparse,        // the text read again as a new document (252)
    kHandled,        // nothing to do and nothing to record
  };
  Kind kind = kHandled;
  PVInt32 command = 0;
  std::u16string text;
  bool hasText = false;
  std::u16string prefix;
  std::u16string suffix;
  bool flag = false;
};

// The request of a command in source mode; none for a command the source
// view does not take, which the next target in the chain is then asked.
std::optional<PVSourceRequest> pvSourceRequestFor(PVDocEditor& editor, PVCommand& command);

// Whether the element type of the name is declared EMPTY in the editor's
// document type (the active editor's when none is given).
bool pvIsEmptyElementName(const PVDocEditor* editor, const PVWChar* name);

// The start tag of the element the plain-text view's caret stands in: its
// name as written and the attributes its document type declares, each by
// the type's attribute id with its value as the tag writes it.
struct PVSourceTag {
  std::u16string name;
  std::vector<std::pair<PVInt16, std::u16string>> attributes;
  bool operator==(const PVSourceTag&) const = default;
};

// The value of command 20201 in the plain-text view: the inspector sets an
// attribute on the tag at the caret (id -1: not declared). The value is
// what the author typed, as in the styled views.
struct PVSourceAttrArgs {
  std::u16string element;
  std::u16string attribute;
  PVInt16 id = -1;
  std::u16string value;
};

// The plain-text source view as the factory sees it: installed once by the
// program, it keeps each editor's source controller. Without one the null
// service is in force: it takes no document, so source mode is refused with
// message 3589 and no operation is built.
class PVSourceViewService {
public:
  virtual ~PVSourceViewService() = default;
  // Shows the document's markup; false refuses source mode.
  virtual bool TakeDocument(PVDocEditor& editor) = 0;
  virtual PVOperation* CreateOperation(PVDocEditor& editor, const PVSourceRequest& request, PVCommand& command) = 0;
  // Shows the markup of the place in the source view; false when it cannot.
  virtual bool ShowPlace(PVDocEditor&, const PVSpan&) { return false; }
  // The name of the element the source view's caret stands in; null when none.
  virtual const PVWChar* GetCurrentElementName() const { return nullptr; }
  // The start tag of that element; none when the caret stands in no element
  // or inside a comment, a processing instruction or a declaration.
  virtual std::optional<PVSourceTag> GetCurrentTag() const { return std::nullopt; }
  // The editor's source controller, made on first use; null without a view.
  virtual PVSourceController* ControllerOf(PVDocEditor&) { return nullptr; }
  // The editor goes: its controller goes with it.
  virtual void ForgetEditor(PVDocEditor&) {}
};
PVSourceViewService& pvSourceViewService();
// Installs the service (null: the null service again).
void pvSetSourceViewService(PVSourceViewService* service);
// Whether a source view is installed (the null service is not one).
bool pvHasSourceViewService();

// Switches the editor to source mode; false (and the message shown) when
// the source view refuses.
bool pvEnterSourceMode(PVDocEditor& editor);
// The first step of the editor's factory: null outside source mode.
PVOperation* pvCreateSourceModeOperation(PVDocEditor& editor, PVCommand& command);
