/*
 * Builds the pane for a numeric pane type in two steps: pvPaneRow maps the type to a kind with its
 * parameters, and CreatePane switches on that kind to construct the object. Several kinds are then
 * passed to the face maker held in gFaceMaker, which has to be set beforehand, because nothing
 * here gives a face to a pane made earlier. The result is null for an unknown type, for the
 * element list types, which run a callback instead, and when memory runs out.
 */
#include "shell/panes/pvpanefactory.h"

#include "base/memory/pvheap.h"
#include "panes/bookmarks/pvbookmarkdialog.h"
#include "panes/dialogkit/pvdynfilechooser.h"
#include "panes/markedsections/pvmarkedsectiondialog.h"
#include "base/core/pvmessages.h"
#include "base/pvrc/pvinigetters.h"
#include "shell/app/pvapp.h"
#include "panes/find/pvfindactiveeditor.h"
#include "panes/inspector/pvattrinspector.h"
#include "engine/host/pvenginebase.h"
#include "panes/entitypane/pventitypane.h"
#include "panes/pvexternalentitypanes.h"
#include "panes/pvinternalentitypane.h"
#include "panes/pvpanedispatch.h"
#include "panes/tables/pvedittablepane.h"
#include "panes/tables/pvtabledialogpanes.h"
#include "shell/panes/pvpanefacemaker.h"
#include "shell/preferences/pvpreferencespane.h"
#include "shell/panes/pvresultspane.h"

#include <memory>
#include <new>

namespace {

using K = PVPaneKind;

PVPaneRow chooser(int command, int title, const char16_t* ext, const char16_t* folder) {
  PVPaneRow row{K::kFileChooser};
  row.command = command;
  row.titleMessage = title;
  row.extVariable = ext;
  row.folderVariable = folder;
  return row;
}

PVPaneRow finder(bool first, bool second) {
  PVPaneRow row{K::kFindReplace};
  row.firstMode = first;
  row.secondMode = second;
  return row;
}

PVPaneRow of(PVPaneKind kind, int title = 0) {
  PVPaneRow row{kind};
  row.titleMessage = title;
  return row;
}

// Read at each pane creation, so a maker has to be replaced or cleared through pvSetPaneFaceMaker
// before it is destroyed.
PVPaneFaceMaker* gFaceMaker = nullptr;

// Like the other helpers of this form, it returns the pane it was given, so that a case can
// construct a pane, dress it and return it in one expression.
PVPane* withResultsFace(PVResultsPane* pane) {
  if (gFaceMaker) gFaceMaker->MakeResultsFace(*pane);
  return pane;
}

PVPane* withFindFace(PVFindReplacePane* pane) {
  if (gFaceMaker) gFaceMaker->MakeFindFace(*pane);
  return pane;
}

PVPane* withTableFace(PVTablePane* pane) {
  if (gFaceMaker) gFaceMaker->MakeTableFace(*pane);
  return pane;
}

PVDocEditor* activeEditor() { return gActiveEditor; }

PVPane* withEntityFace(PVEntityDeclPane* pane, int type) {
  if (gFaceMaker) gFaceMaker->MakeEntityFace(*pane, type);
  return pane;
}

// A null name skips the lookup, and a null result counts as empty. The buffer from pvGetIniString
// is held by the deleter and released once its text has been copied.
std::u16string variableValue(const char16_t* name) {
  if (!name) return {};
  const std::unique_ptr<PVWChar, PVFreeDeleter> value(pvGetIniString(name, u""));
  return value ? std::u16string(value.get()) : std::u16string();
}

}  // namespace

void pvSetPaneFaceMaker(PVPaneFaceMaker* maker) { gFaceMaker = maker; }
PVPaneFaceMaker* pvPaneFaceMaker() { return gFaceMaker; }

PVPaneRow pvPaneRow(int type) {
  switch (type) {
    // Types 0 and 49 share command 30 and title 5060, yet CreatePane passes the original type on,
    // so the chooser can still tell them apart.
    case 0: case 49: return chooser(30, 5060, u"document_ext", u"document_path");
    case 1: return chooser(57600, 5066, u"rules_ext", u"rules_path");
    case 2: case 53: return chooser(57604, 5061, u"document_ext", u"save_path");
    case 5: return chooser(57601, 5062, u"import_ext", u"import_path");
    case 6: return finder(true, true);
    case 7: return of(K::kInspectorModel);
    case 9: return of(K::kEntityInsert);
    case 11: return of(K::kExternalEntity);
    case 12: return of(K::kInspectorHosted);
    case 13: return of(K::kInspectorDialog);
    case 14: return of(K::kTextEntity);
    case 15: return of(K::kInspectorFamily, 3592);
    case 18: case 20: case 21: case 22: return of(K::kTableDialog);
    case 19: case 28: return of(K::kDisplayProperties);
    case 27: return of(K::kInsertTable);
    case 29: return finder(false, true);
    case 32: return chooser(20824, 5068, u"styles_ext", u"styles_path");
    case 33: return chooser(20822, 5069, u"styles_ext", u"styles_path");
    // Without variable names CreatePane passes an empty extension and a null folder.
    case 42: return chooser(419, 5076, nullptr, nullptr);
    case 46: return finder(true, false);
    case 47: return chooser(0, 5084, u"rules_ext", u"rules_path");
    case 48: return chooser(0, 5083, nullptr, nullptr);
    case 50: return chooser(0, 5081, nullptr, nullptr);
    case 51: return chooser(0, 5082, nullptr, nullptr);
    case 52: return chooser(0, 5085, u"entity_ext", u"entity_path");
    case 65: return of(K::kElementListFirst);
    case 66: return of(K::kElementListSecond);
    case 68: return of(K::kPreferences);
    case 69: return of(K::kValidationResults);
    default: return {};
  }
}

PVPane* PVAppPaneFactory::CreatePane(int type, std::uint16_t) {
  const PVPaneRow row = pvPaneRow(type);
  // Only running out of memory becomes a null result; other exceptions go on to the caller.
  try {
    switch (row.kind) {
      case K::kNone: return nullptr;
      case K::kElementListFirst:
      case K::kElementListSecond:
        // Calling an empty std::function throws, so the callback is tested first.
        if (showElementList_) showElementList_(row.kind == K::kElementListFirst ? 1 : 2);
        return nullptr;
      case K::kFileChooser: {
        // Both strings must stay in named locals, since the chooser call below takes pointers into
        // them. An empty folder is passed as null, an empty extension as an empty string.
        const std::u16string folder = variableValue(row.folderVariable);
        const std::u16string extension = variableValue(row.extVariable);
        // The chooser kind is the pane type.
        return NewDynFileChooser(row.command, type, static_cast<PVUInt16>(row.titleMessage), nullptr,
                                 extension.c_str(), folder.empty() ? nullptr : folder.c_str());
      }
      case K::kPreferences:
        // The list is looked up when the pane asks for it, not now: gApp may be null, and
        // GetPreferenceList gives null while the engine does not exist.
        return new PVPreferencesPane([] { return gApp ? gApp->GetPreferenceList() : nullptr; });
      case K::kValidationResults: return withResultsFace(new PVResultsPane);
      case K::kInspectorModel: {
        auto* inspector = new PVAttrInspector;
        if (gFaceMaker) gFaceMaker->MakeInspectorFace(*inspector);
        return inspector;
      }
      case K::kEntityInsert: {
        // The pane gets a function rather than an editor pointer, so that it sees whichever editor
        // is active when it asks.
        auto* pane = new PVEntityPane({[] { return gActiveEditor; }, &pvDispatchPaneCommand});
        if (gFaceMaker) gFaceMaker->MakeEntityListFace(*pane);
        return pane;
      }
      case K::kInspectorHosted: return withEntityFace(new PVInternalEntityPane, type);
      case K::kTextEntity: return withEntityFace(new PVExtTextEntityPane, type);
      case K::kExternalEntity: return withEntityFace(new PVExtDataEntityPane, type);
      // Types 6, 29 and 46 arrive here. For 29 the removal comes before the construction, so type
      // 6 stays removed even if memory then runs out.
      case K::kFindReplace:
        // The find sheet and the find and replace sheet are one window.
        if (type == 29) table_.RemovePane(6);
        return withFindFace(new PVFindReplacePane(type, pvActiveEditorFindState));
      case K::kTableDialog:
        // One type has a class of its own; the others share PVTableOptionPane, which is told its
        // type.
        if (type == PVInsertCalsTablePane::kPaneType)
          return withTableFace(new PVInsertCalsTablePane(&pvDispatchPaneCommand, activeEditor));
        return withTableFace(new PVTableOptionPane(type, &pvDispatchPaneCommand, activeEditor));
      // Type 15 gives the bookmark dialog and type 13 below the marked section dialog, which the
      // kind names do not tell.
      case K::kInspectorFamily: return new PVBookmarkDialog(nullptr);
      case K::kInspectorDialog: return new PVMarkedSectionDialog(nullptr);
      case K::kInsertTable: return withTableFace(new PVInsertHtmlTablePane(&pvDispatchPaneCommand, activeEditor));
      case K::kDisplayProperties:
        return withTableFace(
            new PVEditTablePane(type == PVEditTablePane::kCalsPaneType, &pvDispatchPaneCommand, activeEditor));
      // Each kind in the enum has a case above, so this catches a kind added later without one.
      default: return new PVStandInPane(row);
    }
  } catch (const std::bad_alloc&) {
    return nullptr;  // the slot stays empty
  }
}
