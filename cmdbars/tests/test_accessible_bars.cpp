/*
 * Drives the accessibility objects of a command bar through their COM methods against a window
 * held in memory. A test fills AccWindow with buttons, command strings and menus, binds a
 * PVAccessibleBar to it, compares the answers and then looks at what the window recorded: events,
 * posted commands, menus opened and closed. The child ids given to the bar are the buttons' keys,
 * not their command ids or positions. Styles and window flags are read anew by the calls, so tests
 * change them in between; a button added or erased after Bind shows among the children only after
 * Refresh.
 */
#include "cmdbars/accessible/pvaccessiblebar.h"
#include "cmdbars/accessible/pvaccessibletexts.h"
#include "platform/com/pvbstr.h"
#include "platform/com/pvenumvariant.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// A bar window in memory: its buttons, the command strings and what the
// objects asked of it.
class AccWindow : public PVAccBarWindow {
public:
  bool IsMenuBar() const override { return menuBar; }
  std::u16string GetWindowText() const override { return text; }
  std::vector<PVAccButton> GetButtons() const override { return buttons; }
  // Button positions count from this origin: the third button, at x 46, is expected at 146, 50 on
  // the screen.
  Rect GetScreenRect() const override { return {100, 50, 300, 24}; }
  bool IsFloating() const override { return floating; }
  bool IsShown() const override { return shown; }
  bool IsActive() const override { return active; }
  // An id without a string answers an empty text, as id 0 of the separator does; this is no
  // failure.
  std::u16string GetCommandString(int id) const override {
    const auto found = strings.find(id);
    return found == strings.end() ? u"" : found->second;
  }
  // Without a menu for the button's command id the answer is false and menu stays as the caller
  // gave it.
  bool GetButtonMenu(const PVAccButton& button, PVAccMenuEntry& menu) const override {
    const auto found = menus.find(button.id);
    if (found == menus.end()) return false;
    menu = found->second;
    return true;
  }
  void PostCommand(int id) override { commands.push_back(id); }
  void TakeFocus() override { ++focused; }
  void OpenMenu(const PVAccButton& button) override { opened.push_back(button.id); }
  void CloseMenu() override { ++closed; }
  void NotifyEvent(DWORD event, LONG child) override { events.emplace_back(event, child); }

  // Places the button right of those already there: x is the count before the push times 23, so
  // the third one gets 46. The reference returned holds only until the next Add, which may move
  // the vector's elements; callers keep a copy of the key instead.
  PVAccButton& Add(int id, std::uint32_t style = 0, int kind = PVAccButton::kPlain) {
    PVAccButton button;
    // Keys run up from 101 and are not given out again after an erase, so two buttons with the
    // same command id still differ by key.
    button.key = ++lastKey;
    button.id = id;
    button.style = style;
    button.kind = kind;
    button.x = static_cast<int>(buttons.size()) * 23;
    button.cx = 23;
    button.cy = 22;
    buttons.push_back(button);
    return buttons.back();
  }

  bool menuBar = false, floating = false, shown = true, active = false;
  std::u16string text = u"Standard";
  std::vector<PVAccButton> buttons;
  std::map<int, std::u16string> strings;
  std::map<int, PVAccMenuEntry> menus;
  std::vector<int> commands;
  std::vector<int> opened;
  int focused = 0, closed = 0;
  std::vector<std::pair<DWORD, LONG>> events;
  LONG lastKey = 100;
};

VARIANT child(LONG id) { return pvVariantLong(id); }

PVAccMenuEntry entry(std::u16string text, int id, bool separator = false) {
  PVAccMenuEntry made;
  made.text = std::move(text);
  made.id = id;
  made.separator = separator;
  return made;
}

// Owns the string of one call and frees it at the end of its life. It moves but does not copy, or
// the same BSTR would be freed twice. The result starts as E_UNEXPECTED, so one that was not
// filled in cannot pass for S_OK.
struct Text {
  HRESULT hr = E_UNEXPECTED;
  BSTR value = nullptr;
  Text() = default;
  Text(const Text&) = delete;
  // The source is left with null, and SysFreeString does nothing for null.
  Text(Text&& other) noexcept : hr(other.hr), value(std::exchange(other.value, nullptr)) {}
  ~Text() { SysFreeString(value); }
  bool IsNull() const { return value == nullptr; }
  // Null reads as "(null)", so a comparison can tell it from an empty string.
  std::u16string operator*() const { return value ? std::u16string(pvBstrView(value)) : u"(null)"; }
};

// Calls one of the getters that take a child and give back a BSTR. The member pointer names the
// IAccessible method, and the virtual call reaches the override of the bar or the menu.
template <class Member>
Text ask(IAccessible& object, Member member, LONG id) {
  Text text;
  text.hr = (object.*member)(child(id), &text.value);
  return text;
}

// Another type answers -1, so a comparison fails instead of reading the wrong member of the union.
LONG longOf(const VARIANT& v) { return v.vt == VT_I4 ? v.lVal : -1; }

// Gives each test a bound bar with four children in this order: Save, a separator, New with the
// focus, and Bold as a checked, hot check box.
class AccessibleBars : public ::testing::Test {
protected:
  void SetUp() override {
    window.strings = {{57603, u"Save the document\nSave (Ctrl+S)"},
                      {57600, u"New"},
                      {57604, u"Bold text\nBold (Ctrl+B)"}};
    save = window.Add(57603).key;
    separator = window.Add(0, PVAccButton::kSeparator).key;
    fresh = window.Add(57600, PVAccButton::kFocused).key;
    bold = window.Add(57604, PVAccButton::kCheckBox | PVAccButton::kChecked | PVAccButton::kHot).key;
    // Binding comes after the buttons, since it announces those the window has at that moment. If
    // it fails here, the test body does not run.
    ASSERT_EQ(bar.Bind(), S_OK);
  }

  // The window stands before the bar because members are built in this order and destroyed in
  // reverse: the bar gets a finished window and goes before it.
  AccWindow window;
  PVAccessibleBar bar{window};
  LONG save = 0, separator = 0, fresh = 0, bold = 0;
};

}  // namespace

// A command string is a prompt and a tip with a newline between them: the name is the tip, the
// description the prompt. Without a newline the whole string is the name, and the description adds
// " button" to it.
TEST(AccessibleTexts, CommandStringsAndMenuTexts) {
  EXPECT_EQ(pvAccButtonName(u"Save the document\nSave (Ctrl+S)"), u"Save (Ctrl+S)");
  EXPECT_EQ(pvAccButtonDescription(u"Save the document\nSave (Ctrl+S)"), u"Save the document");
  EXPECT_EQ(pvAccButtonShortcut(u"prompt\ntip (Ctrl+B)"), u"Ctrl+B");
  // The closing parenthesis may be missing; the shortcut then runs to the end of the string.
  // Without an opening one there is no shortcut at all, which is nullopt and not an empty text.
  EXPECT_EQ(pvAccButtonShortcut(u"prompt\ntip (Ctrl+B"), u"Ctrl+B");
  EXPECT_EQ(pvAccButtonShortcut(u"prompt\ntip"), std::nullopt);
  EXPECT_EQ(pvAccButtonName(u"New"), u"New");
  EXPECT_EQ(pvAccButtonDescription(u"New"), u"New button");

  EXPECT_EQ(pvAccMenuCaption(u"&Save\tCtrl+S"), u"Save");
  EXPECT_EQ(pvAccMenuShortcut(u"&Save\tCtrl+S"), u"Ctrl+S");
  EXPECT_EQ(pvAccMenuShortcut(u"&Open"), u"No keyboard shortcut");
  // A tab with nothing behind it counts the same as no tab.
  EXPECT_EQ(pvAccMenuShortcut(u"&Open\t"), u"No keyboard shortcut");
  // The 97 letters a and the b fill the 98 characters; c is the 99th and is lost, and the tab
  // after it is not reached.
  const std::u16string longText = std::u16string(97, u'a') + u"bc\tX";
  EXPECT_EQ(pvAccMenuCaption(longText), std::u16string(97, u'a') + u"b");  // 98 characters looked at
}

// The fixture has bound the bar already, so the list holds what Bind sent: the children in window
// order, then the bar itself as CHILDID_SELF.
TEST_F(AccessibleBars, BindingAnnouncesEachButtonThenTheBar) {
  EXPECT_EQ(window.events, (std::vector<std::pair<DWORD, LONG>>{{EVENT_OBJECT_CREATE, save},
                                                                {EVENT_OBJECT_CREATE, separator},
                                                                {EVENT_OBJECT_CREATE, fresh},
                                                                {EVENT_OBJECT_CREATE, bold},
                                                                {EVENT_OBJECT_CREATE, CHILDID_SELF}}));
  LONG count = 0;
  EXPECT_EQ(bar.get_accChildCount(&count), S_OK);
  // The separator is counted as a child too.
  EXPECT_EQ(count, 4);
}

TEST_F(AccessibleBars, NamesDescriptionsRolesAndShortcutsOfTheButtons) {
  struct Case {
    LONG id;
    std::u16string name, description;
    HRESULT nameHr;
  };
  const Case cases[] = {
      {save, u"Save (Ctrl+S)", u"Save the document", S_OK},
      {fresh, u"New", u"New button", S_OK},
      {separator, u"(null)", u"separator", S_FALSE},
  };
  // The separator has no command string, so its name is a null string with S_FALSE, while its
  // description still says what it is. Help gives the same text as the description for each of the
  // three.
  for (const Case& c : cases) {
    const Text name = ask(bar, &IAccessible::get_accName, c.id);
    EXPECT_EQ(name.hr, c.nameHr);
    EXPECT_EQ(*name, c.name);
    EXPECT_EQ(*ask(bar, &IAccessible::get_accDescription, c.id), c.description);
    EXPECT_EQ(*ask(bar, &IAccessible::get_accHelp, c.id), c.description);
  }
  EXPECT_EQ(*ask(bar, &IAccessible::get_accKeyboardShortcut, bold), u"Ctrl+B");
  // "New" has no parenthesis to take a shortcut from, so the call fails and leaves the string
  // null.
  const Text none = ask(bar, &IAccessible::get_accKeyboardShortcut, fresh);
  EXPECT_EQ(none.hr, E_FAIL);
  EXPECT_TRUE(none.IsNull());
  EXPECT_EQ(*ask(bar, &IAccessible::get_accName, CHILDID_SELF), u"Standard");
  EXPECT_EQ(*ask(bar, &IAccessible::get_accDescription, CHILDID_SELF), u"Standard toolbar");
  EXPECT_EQ(ask(bar, &IAccessible::get_accName, 9999).hr, E_INVALIDARG);

  const std::pair<LONG, LONG> roles[] = {{CHILDID_SELF, ROLE_SYSTEM_TOOLBAR},
                                         {save, ROLE_SYSTEM_PUSHBUTTON},
                                         {separator, ROLE_SYSTEM_SEPARATOR},
                                         {bold, ROLE_SYSTEM_CHECKBUTTON}};
  for (const auto& [id, role] : roles) {
    VARIANT answer;
    EXPECT_EQ(bar.get_accRole(child(id), &answer), S_OK);
    EXPECT_EQ(longOf(answer), role) << id;
  }
  // No single role constant is answered for a drop list that is also a check box, so the role
  // comes as text. The VARIANT then owns a BSTR, which is why it is cleared at the end.
  window.buttons[0].kind = PVAccButton::kDropList;
  window.buttons[0].style |= PVAccButton::kCheckBox;
  VARIANT text;
  EXPECT_EQ(bar.get_accRole(child(save), &text), S_OK);
  ASSERT_EQ(text.vt, VT_BSTR);
  EXPECT_EQ(pvBstrView(text.bstrVal), u"push button with drop list and checkbox");
  VariantClear(&text);
}

TEST_F(AccessibleBars, StatesFollowTheButtonsAndTheBar) {
  VARIANT state;
  EXPECT_EQ(bar.get_accState(child(bold), &state), S_OK);
  EXPECT_EQ(longOf(state), STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_HOTTRACKED | STATE_SYSTEM_CHECKED);
  // Disabled takes the place of the other states: Bold is still checked and hot in its style, yet
  // only the unavailable bit is answered.
  window.buttons[3].style |= PVAccButton::kDisabled;
  EXPECT_EQ(bar.get_accState(child(bold), &state), S_OK);
  EXPECT_EQ(longOf(state), STATE_SYSTEM_UNAVAILABLE);
  EXPECT_EQ(bar.get_accState(child(CHILDID_SELF), &state), S_OK);
  EXPECT_EQ(longOf(state), 0x60000);
  // Floating and hidden are added to the bar's base value, which stays in the answer.
  window.floating = true;
  window.shown = false;
  EXPECT_EQ(bar.get_accState(child(CHILDID_SELF), &state), S_OK);
  EXPECT_EQ(longOf(state), 0x60000 | STATE_SYSTEM_FLOATING | STATE_SYSTEM_INVISIBLE);

  VARIANT focus;
  // New carries the focus style from the start, but the bar reports a focus only while its window
  // is active. Until then the answer is S_FALSE with an empty VARIANT.
  EXPECT_EQ(bar.get_accFocus(&focus), S_FALSE);
  EXPECT_EQ(focus.vt, VT_EMPTY);
  window.active = true;
  EXPECT_EQ(bar.get_accFocus(&focus), S_OK);
  EXPECT_EQ(longOf(focus), fresh);
}

TEST_F(AccessibleBars, ActionsLocationsAndHitTests) {
  EXPECT_EQ(*ask(bar, &IAccessible::get_accDefaultAction, save), u"press");
  EXPECT_EQ(bar.accDoDefaultAction(child(save)), S_OK);
  // The action posts the button's command id, not its key.
  EXPECT_EQ(window.commands, std::vector<int>{57603});
  EXPECT_EQ(bar.accSelect(SELFLAG_TAKEFOCUS, child(save)), S_OK);
  // A flag other than taking the focus is refused before it gets to the window, so the count below
  // stays at 1.
  EXPECT_EQ(bar.accSelect(2, child(save)), E_INVALIDARG);
  EXPECT_EQ(window.focused, 1);

  LONG left, top, width, height;
  EXPECT_EQ(bar.accLocation(&left, &top, &width, &height, child(fresh)), S_OK);
  // 100 for the window and 46 for the two buttons before it make 146; the top stays at the
  // window's 50.
  EXPECT_EQ(std::vector<LONG>({left, top, width, height}), std::vector<LONG>({146, 50, 23, 22}));
  VARIANT hit;
  // This point is one pixel inside New, which runs from 146 to 169. A hit on a button gives its
  // object, while a point outside the window still succeeds and gives the bar's own id.
  EXPECT_EQ(bar.accHitTest(100 + 46 + 1, 60, &hit), S_OK);
  ASSERT_EQ(hit.vt, VT_DISPATCH);
  IDispatch* expected = nullptr;
  bar.get_accChild(child(fresh), &expected);
  EXPECT_EQ(hit.pdispVal, expected);
  EXPECT_EQ(bar.accHitTest(10, 10, &hit), S_OK);
  EXPECT_EQ(longOf(hit), CHILDID_SELF);

  Text topic;
  LONG number = 0;
  EXPECT_EQ(bar.get_accHelpTopic(&topic.value, child(save), &number), S_OK);
  EXPECT_EQ(*topic, u"foo.hlp");
  EXPECT_EQ(number, 1);
  // The bar is not its own child, so asking for it is an error; an id that no child has is only
  // S_FALSE.
  EXPECT_EQ(bar.get_accChild(child(CHILDID_SELF), &expected), E_INVALIDARG);
  EXPECT_EQ(bar.get_accChild(child(12345), &expected), S_FALSE);
  EXPECT_EQ(bar.GetTypeInfo(0, 0, nullptr), E_INVALIDARG);
}

TEST_F(AccessibleBars, NavigationPassesOverSeparatorsAndHiddenButtons) {
  VARIANT end;
  // The separator lies between Save and New and is passed over in both directions.
  EXPECT_EQ(bar.accNavigate(NAVDIR_NEXT, child(save), &end), S_OK);
  EXPECT_EQ(longOf(end), fresh);
  EXPECT_EQ(bar.accNavigate(NAVDIR_LEFT, child(fresh), &end), S_OK);
  EXPECT_EQ(longOf(end), save);
  // Save is the first child: there is nothing before it and the search does not wrap round to
  // Bold.
  EXPECT_EQ(bar.accNavigate(NAVDIR_PREVIOUS, child(save), &end), S_FALSE);
  EXPECT_EQ(end.vt, VT_EMPTY);
  EXPECT_EQ(bar.accNavigate(NAVDIR_LASTCHILD, child(CHILDID_SELF), &end), S_OK);
  EXPECT_EQ(longOf(end), bold);
}

TEST_F(AccessibleBars, RefreshFollowsTheButtonsAndTheEnumeratorWalksTheChildren) {
  // The events of Bind are dropped, so that the list below holds those of Refresh alone.
  window.events.clear();
  // This button shares command 57604 with Bold but has key 105, so it has to become a child of its
  // own.
  const LONG added = window.Add(57604).key;
  window.buttons.erase(window.buttons.begin());  // the Save button goes
  // Refresh compares keys with the children it has: 105 is new and Save's is gone. Creations are
  // announced before removals, and the children keep the order of the window.
  bar.Refresh();
  EXPECT_EQ(window.events,
            (std::vector<std::pair<DWORD, LONG>>{{EVENT_OBJECT_CREATE, added}, {EVENT_OBJECT_DESTROY, save}}));
  ASSERT_EQ(bar.Children().size(), 4u);
  EXPECT_EQ(bar.Children().front()->GetKey(), separator);

  // A refresh without a change announces nothing.
  window.events.clear();
  bar.Refresh();
  EXPECT_TRUE(window.events.empty());

  IEnumVARIANT* items = nullptr;
  ASSERT_EQ(bar.QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&items)), S_OK);
  VARIANT got[3];
  ULONG fetched = 0;
  EXPECT_EQ(items->Next(3, got, &fetched), S_OK);
  EXPECT_EQ(fetched, 3u);
  EXPECT_EQ(longOf(got[0]), separator);
  // Three of the four children are taken, so one is left: fewer than asked for gives S_FALSE with
  // the number really fetched.
  EXPECT_EQ(items->Next(3, got, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 1u);
  EXPECT_EQ(longOf(got[0]), added);
  EXPECT_EQ(items->Next(1, nullptr, &fetched), E_INVALIDARG);
  EXPECT_EQ(items->Reset(), S_OK);
  // This stands before the fourth child, and the clone takes over that position instead of
  // starting from the front.
  EXPECT_EQ(items->Skip(3), S_OK);
  IEnumVARIANT* copy = nullptr;
  ASSERT_EQ(items->Clone(&copy), S_OK);
  EXPECT_EQ(copy->Next(1, got, &fetched), S_OK);
  EXPECT_EQ(longOf(got[0]), added);
  EXPECT_EQ(items->Skip(5), S_FALSE);
  copy->Release();
  items->Release();

  // A plain button refuses the enumerator that the bar hands out, and does so with E_FAIL.
  IAccessible* button = bar.FindChild(added);
  void* none = nullptr;
  EXPECT_EQ(button->QueryInterface(IID_IEnumVARIANT, &none), E_FAIL);
}

TEST(AccessibleMenuBar, MenusOfTheMenuBarButtons) {
  AccWindow window;
  window.menuBar = true;
  window.text = u"Menu";
  PVAccMenuEntry file = entry(u"&File", 0);
  file.hasSubmenu = true;
  file.submenu = {entry(u"&Save\tCtrl+S", 57603), entry(u"", 0, true), entry(u"&Open", 57601)};
  // The flags have to be set before the entries go into window.menus, which holds copies.
  file.submenu[2].checked = file.submenu[2].disabled = true;
  PVAccMenuEntry windows = entry(u"Window", 0);
  windows.hasSubmenu = true;
  windows.submenu = {entry(u"&Cascade", 57650)};
  // The menus are found by command id, so 1 and 2 must match the ids of the buttons added below.
  window.menus = {{1, file}, {2, windows}};
  const LONG fileKey = window.Add(1, 0, PVAccButton::kMenu).key;
  const LONG windowKey = window.Add(2, 0, PVAccButton::kMenu).key;
  window.Add(0, 0, PVAccButton::kDocumentButtons);
  PVAccessibleBar bar(window);
  ASSERT_EQ(bar.Bind(), S_OK);
  ASSERT_EQ(bar.Children().size(), 2u);  // the document window's buttons are not exposed
  EXPECT_EQ(*ask(bar, &IAccessible::get_accDescription, CHILDID_SELF), u"Menu PV Menubar");
  VARIANT role;
  EXPECT_EQ(bar.get_accRole(child(CHILDID_SELF), &role), S_OK);
  EXPECT_EQ(longOf(role), ROLE_SYSTEM_MENUBAR);

  // The button answers from its menu.
  EXPECT_EQ(*ask(bar, &IAccessible::get_accName, fileKey), u"File");
  // The leading space belongs to the suffix; the text that would stand before it is empty here.
  EXPECT_EQ(*ask(bar, &IAccessible::get_accDescription, fileKey), u" menu");
  EXPECT_EQ(*ask(bar, &IAccessible::get_accDefaultAction, fileKey), u"Open submenu");
  PVAccessibleMenuItem& menu = *bar.FindChild(fileKey)->GetMenu();
  ASSERT_EQ(menu.Children().size(), 3u);
  const PVAccessibleMenuItem& saveItem = *menu.Children()[0];
  EXPECT_EQ(*ask(menu, &IAccessible::get_accName, saveItem.GetChildId()), u"Save");
  EXPECT_EQ(*ask(menu, &IAccessible::get_accKeyboardShortcut, saveItem.GetChildId()), u"Ctrl+S");
  EXPECT_EQ(*ask(menu, &IAccessible::get_accDescription, saveItem.GetChildId()), u" menu item");
  EXPECT_EQ(*ask(menu, &IAccessible::get_accDefaultAction, saveItem.GetChildId()), u"Select");
  const LONG openId = menu.Children()[2]->GetChildId();
  EXPECT_EQ(*ask(menu, &IAccessible::get_accKeyboardShortcut, openId), u"No keyboard shortcut");
  VARIANT state;
  EXPECT_EQ(menu.get_accState(child(openId), &state), S_OK);
  EXPECT_EQ(longOf(state), STATE_SYSTEM_CHECKED | STATE_SYSTEM_UNAVAILABLE);
  // Only the entries have a state; asked about itself, the menu fails.
  EXPECT_EQ(menu.get_accState(child(CHILDID_SELF), &state), E_FAIL);
  EXPECT_EQ(menu.get_accRole(child(menu.Children()[1]->GetChildId()), &role), S_OK);
  EXPECT_EQ(longOf(role), ROLE_SYSTEM_SEPARATOR);

  // A menu entry posts its command through the same window as a button does.
  EXPECT_EQ(menu.accDoDefaultAction(child(saveItem.GetChildId())), S_OK);
  EXPECT_EQ(window.commands, std::vector<int>{57603});
  EXPECT_EQ(bar.accDoDefaultAction(child(fileKey)), S_OK);
  EXPECT_EQ(window.opened, std::vector<int>{1});
  // The fake window only records OpenMenu, so the test presses the button itself. The pressed
  // style turns the default action from opening into closing, without a Refresh.
  window.buttons[0].style |= PVAccButton::kPressed;
  EXPECT_EQ(*ask(menu, &IAccessible::get_accDefaultAction, CHILDID_SELF), u"Close submenu");
  EXPECT_EQ(menu.accDoDefaultAction(child(CHILDID_SELF)), S_OK);
  EXPECT_EQ(window.closed, 1);

  // The Window menu has room for the entries the program adds.
  LONG count = 0;
  EXPECT_EQ(bar.FindChild(windowKey)->get_accChildCount(&count), S_OK);
  // The menu was given one entry, so ten further places are counted.
  EXPECT_EQ(count, 11);
}
