/*
 * Makes toolbar windows readable through ATK by answering its calls from IAccessible objects. Each
 * marked window has a binding that owns the bar's model, hands the model's questions on to the
 * window and keeps the ATK objects made for its buttons. A call from ATK lands in a C callback,
 * which finds the binding from the widget or from the button object, asks the model and converts
 * the answer. Changes travel the other way: a refresh collects the model's create and destroy
 * events and sends them out as signals. The binding goes when its window is destroyed or
 * forgotten, and button objects that clients still hold then answer as defunct.
 */
#include "cmdbars/wx/accessible/pvatkbars.h"

#include "cmdbars/accessible/pvaccessiblebar.h"
#include "platform/com/pvbstr.h"
#include "platform/text/pvutf.h"

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>
#include <wx/menu.h>
#include <wx/window.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class PVAtkBarBinding;

// The accessible of a marked bar window's widget; other widgets of the
// class answer as their parent type does.
struct PVAtkBar {
  // GObject needs the parent's structure as the first member, because instances are cast between
  // the two types.
  GtkContainerAccessible parent;
};
struct PVAtkBarClass {
  GtkContainerAccessibleClass parent;
};

// One button of a marked bar.
struct PVAtkButton {
  AtkObject parent;
  PVAtkBarBinding* binding;  // null once the button or its bar is gone
  // The button is looked up by this key on each call, so no pointer into the model is kept that a
  // refresh could leave dangling.
  LONG key;
};
struct PVAtkButtonClass {
  AtkObjectClass parent;
};

// Declared early because the binding creates objects of this type.
GType pvAtkButtonType();

// The marked windows, by window; a window's entry goes with it.
std::map<const wxWindow*, std::unique_ptr<PVAtkBarBinding>>& bindings() {
  // Button objects store plain pointers to their binding, so bindings are held by unique_ptr and
  // keep their address.
  static std::map<const wxWindow*, std::unique_ptr<PVAtkBarBinding>> all;
  return all;
}

PVAtkBarBinding* bindingOf(GtkWidget* widget);

// A null BSTR is a valid empty string and comes out as one.
std::string utf8(BSTR text) { return text ? pvToUtf8(pvBstrView(text)) : std::string(); }

// A marked window's side: the bar window the objects read, the objects
// (bound on the first request) and the toolkit's objects of their buttons.
class PVAtkBarBinding final : public PVAccBarWindow {
public:
  PVAtkBarBinding(GtkWidget* widget, PVWxAccBarWindow& window) : widget_(widget), window_(window) {}
  GtkWidget* Widget() const { return widget_; }
  ~PVAtkBarBinding() override {
    // Clients may hold references to these objects beyond the binding's life, so each is cut loose
    // and marked defunct, not just released.
    for (auto& [key, child] : children_) Drop(child);
  }

  // The objects, bound on the first request; null when binding failed,
  // which the next request tries again.
  PVAccessibleBar* Model() {
    if (model_) return model_.get();
    // Stored before Bind runs, so a call to Model during binding gets this object instead of
    // building a second one.
    model_ = std::make_unique<PVAccessibleBar>(*this);
    quiet_ = true;
    const HRESULT bound = model_->Bind();
    quiet_ = false;
    pending_.clear();  // the client asking now learns of them all at once
    if (FAILED(bound)) model_.reset();
    return model_.get();
  }
  AtkObject* BarAccessible() const { return gtk_widget_get_accessible(widget_); }

  // The toolkit's object of the child at the index, a new reference: a
  // window button's is its window's own.
  AtkObject* RefChild(int index) {
    if (!Model()) return nullptr;
    const auto& children = model_->Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    const PVAccessibleButton& child = *children[static_cast<std::size_t>(index)];
    const std::optional<PVAccButton> record = child.Record();
    // Falls back to a button object of our own when the button is not a window, or when its
    // control or the control's widget is missing.
    wxWindow* control = record && record->kind == PVAccButton::kWindow ? window_.GetControlWindow(*record) : nullptr;
    AtkObject* object = control && control->GetHandle() ? gtk_widget_get_accessible(control->GetHandle())
                                                        : ChildObject(child.GetKey());
    // The caller will release what it gets. Both sources lend their object, so a reference is
    // added here.
    return static_cast<AtkObject*>(g_object_ref(object));
  }
  // Gives -1 when the key is not in the model or the model could not be bound.
  int IndexOf(LONG key) {
    if (!Model()) return -1;
    const auto& children = model_->Children();
    for (std::size_t i = 0; i < children.size(); ++i)
      if (children[i]->GetKey() == key) return static_cast<int>(i);
    return -1;
  }
  AtkObject* ChildObject(LONG key) {
    // This refers to the slot in the map, which is null for a new key. Assigning to it below
    // stores the object, and the map then owns the reference it was created with.
    AtkObject*& child = children_[key];
    if (!child) {
      auto* made = static_cast<PVAtkButton*>(g_object_new(pvAtkButtonType(), nullptr));
      made->binding = this;
      made->key = key;
      child = ATK_OBJECT(made);
      // The button type has no get_parent of its own, so the parent is set on the object.
      atk_object_set_parent(child, BarAccessible());
    }
    return child;
  }

  void Refresh() {
    if (!model_) return;  // nothing was asked yet
    // Places are noted before the refresh, since a removed button can no longer be found in the
    // model afterwards. If the keys 5, 6, 7 become 6, 7, 8, the removal of 5 reports its former
    // index 0 and the addition of 8 its new index 2.
    formerIndex_.clear();
    for (std::size_t i = 0; i < model_->Children().size(); ++i)
      formerIndex_[model_->Children()[i]->GetKey()] = static_cast<int>(i);
    // Events wait until the model is complete, because listeners may query the bar at once and
    // IndexOf must give the final places.
    quiet_ = true;
    pending_.clear();
    model_->Refresh();
    quiet_ = false;
    for (const auto& [event, key] : pending_) Announce(event, key);
    pending_.clear();
  }

  // What clients hear of the objects' events.
  void NotifyEvent(DWORD event, LONG child) override {
    // An event about the bar itself has no button to announce.
    if (child == CHILDID_SELF) return;
    if (quiet_) {
      if (model_) pending_.emplace_back(event, child);
      return;
    }
    Announce(event, child);
  }

  // The model's questions go straight to the window and nothing is cached here, so each answer is
  // the window's current one.
  bool IsMenuBar() const override { return window_.IsMenuBar(); }
  std::u16string GetWindowText() const override { return window_.GetWindowText(); }
  std::vector<PVAccButton> GetButtons() const override { return window_.GetButtons(); }
  Rect GetScreenRect() const override { return window_.GetScreenRect(); }
  bool IsFloating() const override { return window_.IsFloating(); }
  bool IsShown() const override { return window_.IsShown(); }
  bool IsActive() const override { return window_.IsActive(); }
  std::u16string GetCommandString(int id) const override { return window_.GetCommandString(id); }
  bool GetButtonMenu(const PVAccButton& button, PVAccMenuEntry& menu) const override {
    return window_.GetButtonMenu(button, menu);
  }
  void PostCommand(int id) override { window_.PostCommand(id); }
  void TakeFocus() override { window_.TakeFocus(); }

private:
  // Turns create and destroy events into children-changed signals on the bar's object; other
  // events end here unannounced.
  void Announce(DWORD event, LONG key) {
    AtkObject* bar = BarAccessible();
    if (event == EVENT_OBJECT_CREATE) {
      g_signal_emit_by_name(bar, "children-changed::add", IndexOf(key), ChildObject(key));
    } else if (event == EVENT_OBJECT_DESTROY) {
      const auto found = children_.find(key);
      // Null when no object was made for this button; the signal then carries no child and nothing
      // has to be dropped.
      AtkObject* gone = found == children_.end() ? nullptr : found->second;
      const auto former = formerIndex_.find(key);
      // Sent before Drop, while the map's reference still keeps the object alive for listeners. An
      // index of -1 means that its former place is not known.
      g_signal_emit_by_name(bar, "children-changed::remove", former == formerIndex_.end() ? -1 : former->second, gone);
      if (gone) {
        Drop(gone);
        children_.erase(found);
      }
    }
  }
  static void Drop(AtkObject* child) {
    // Cleared before the notice goes out, so a listener that asks the object at once gets the
    // answers of a gone button and does not reach the binding. The reference is released last,
    // because the notice needs the object.
    reinterpret_cast<PVAtkButton*>(child)->binding = nullptr;
    atk_object_notify_state_change(child, ATK_STATE_DEFUNCT, TRUE);
    g_object_unref(child);
  }

  // Neither the widget nor the window is owned here; both have to outlive the binding.
  GtkWidget* widget_;
  PVWxAccBarWindow& window_;
  std::unique_ptr<PVAccessibleBar> model_;
  std::map<LONG, AtkObject*> children_;  // one reference each
  bool quiet_ = false;
  std::vector<std::pair<DWORD, LONG>> pending_;
  std::map<LONG, int> formerIndex_;  // the children's places before a refresh
};

// ATK's callbacks know the widget while the map is keyed by window, so this searches the entries.
// Null means that the widget is not marked.
PVAtkBarBinding* bindingOf(GtkWidget* widget) {
  for (const auto& [window, binding] : bindings())
    if (binding->Widget() == widget) return binding.get();
  return nullptr;
}

// The answers of the objects, in the toolkit's terms.

AtkRole atkRole(const VARIANT& role, bool& described) {
  // A role may be a text instead of a number. ATK has no place for such a text, so the button
  // passes as a push button and buttonDescription hands the text out.
  described = role.vt == VT_BSTR;
  if (described) return ATK_ROLE_PUSH_BUTTON;
  // Other variant types count as 0, which matches no role and ends as unknown.
  switch (role.vt == VT_I4 ? role.lVal : 0) {
    case ROLE_SYSTEM_TOOLBAR: return ATK_ROLE_TOOL_BAR;
    case ROLE_SYSTEM_MENUBAR: return ATK_ROLE_MENU_BAR;
    case ROLE_SYSTEM_PUSHBUTTON: return ATK_ROLE_PUSH_BUTTON;
    case ROLE_SYSTEM_CHECKBUTTON: return ATK_ROLE_TOGGLE_BUTTON;
    case ROLE_SYSTEM_SEPARATOR: return ATK_ROLE_SEPARATOR;
    case ROLE_SYSTEM_MENUITEM: return ATK_ROLE_MENU_ITEM;
    default: return ATK_ROLE_UNKNOWN;
  }
}

// The first two flags are negative, so their absence adds states: 0 gives sensitive, enabled,
// visible and showing. Checked together with invisible gives sensitive, enabled and checked.
void addStates(AtkStateSet* set, LONG state) {
  if (!(state & STATE_SYSTEM_UNAVAILABLE)) {
    atk_state_set_add_state(set, ATK_STATE_SENSITIVE);
    atk_state_set_add_state(set, ATK_STATE_ENABLED);
  }
  if (!(state & STATE_SYSTEM_INVISIBLE)) {
    atk_state_set_add_state(set, ATK_STATE_VISIBLE);
    atk_state_set_add_state(set, ATK_STATE_SHOWING);
  }
  if (state & STATE_SYSTEM_CHECKED) atk_state_set_add_state(set, ATK_STATE_CHECKED);
  if (state & STATE_SYSTEM_PRESSED) atk_state_set_add_state(set, ATK_STATE_PRESSED);
  if (state & STATE_SYSTEM_SELECTABLE) atk_state_set_add_state(set, ATK_STATE_SELECTABLE);
}

// The texts the toolkit asks for are kept on the object until the next ask.
const gchar* keptText(AtkObject* object, const char* slot, std::string text) {
  gchar* kept = g_strdup(text.c_str());
  // Setting the slot frees the string it held before. Names, descriptions and the other texts have
  // slots of their own, so asking for one leaves the pointer to another valid.
  g_object_set_data_full(G_OBJECT(object), slot, kept, g_free);
  return kept;
}

template <class Member>
std::string textOf(IAccessible& object, Member member, LONG child) {
  // Starts as null, so a getter that supplies nothing gives an empty string. A text it does return
  // belongs to the caller and is freed once copied.
  BSTR text = nullptr;
  (object.*member)(pvVariantLong(child), &text);
  std::string result = utf8(text);
  SysFreeString(text);
  return result;
}

// The bar's accessible type.

PVAccessibleBar* barModel(AtkObject* object, PVAtkBarBinding** binding = nullptr) {
  GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(object));
  PVAtkBarBinding* found = widget ? bindingOf(widget) : nullptr;
  // Lets a caller tell a widget that is not marked from a marked one whose model could not be
  // bound; the returned null is the same for both.
  if (binding) *binding = found;
  return found ? found->Model() : nullptr;
}

gpointer pvAtkBarParentClass = nullptr;
// Where the callbacks turn for widgets without a model.
AtkObjectClass* barParent() { return ATK_OBJECT_CLASS(pvAtkBarParentClass); }

gint barChildCount(AtkObject* object) {
  PVAccessibleBar* model = barModel(object);
  if (!model) return barParent()->get_n_children(object);
  return static_cast<gint>(model->Children().size());
}

AtkObject* barRefChild(AtkObject* object, gint index) {
  PVAtkBarBinding* binding = nullptr;
  if (!barModel(object, &binding)) {
    if (binding) return nullptr;  // marked, but the objects could not be bound
    return barParent()->ref_child(object, index);
  }
  return binding->RefChild(index);
}

const gchar* barName(AtkObject* object) {
  PVAccessibleBar* model = barModel(object);
  if (!model) return barParent()->get_name(object);
  return keptText(object, "pv-name", textOf(*model, &IAccessible::get_accName, CHILDID_SELF));
}

const gchar* barDescription(AtkObject* object) {
  PVAccessibleBar* model = barModel(object);
  if (!model) return barParent()->get_description(object);
  return keptText(object, "pv-description", textOf(*model, &IAccessible::get_accDescription, CHILDID_SELF));
}

AtkRole barRole(AtkObject* object) {
  PVAccessibleBar* model = barModel(object);
  if (!model) return barParent()->get_role(object);
  VARIANT role;
  model->get_accRole(pvVariantLong(CHILDID_SELF), &role);
  bool described = false;
  const AtkRole answer = atkRole(role, described);
  // The role can own a string, so it is cleared after atkRole has looked at it.
  VariantClear(&role);
  return answer;
}

void pvAtkBarClassInit(gpointer klass, gpointer) {
  pvAtkBarParentClass = g_type_class_peek_parent(klass);
  auto* object = ATK_OBJECT_CLASS(klass);
  // Just these five answers are replaced; the others, such as the bar's states, are still those of
  // the container type.
  object->get_n_children = barChildCount;
  object->ref_child = barRefChild;
  object->get_name = barName;
  object->get_description = barDescription;
  object->get_role = barRole;
}

GType pvAtkBarType() {
  // A type name can be registered once in a process, which the static ensures.
  static GType type = g_type_register_static_simple(GTK_TYPE_CONTAINER_ACCESSIBLE, "PVAtkBar", sizeof(PVAtkBarClass),
                                                    pvAtkBarClassInit, sizeof(PVAtkBar), nullptr, GTypeFlags(0));
  return type;
}

// The buttons' type.

PVAccessibleButton* buttonModel(AtkObject* object) {
  // Null has three causes: the button was dropped, the bar could not be bound, or the key has left
  // the model. Callers treat them alike, as a button that is gone.
  auto* button = reinterpret_cast<PVAtkButton*>(object);
  PVAccessibleBar* bar = button->binding ? button->binding->Model() : nullptr;
  return bar ? bar->FindChild(button->key) : nullptr;
}

const gchar* buttonName(AtkObject* object) {
  PVAccessibleButton* model = buttonModel(object);
  return model ? keptText(object, "pv-name", textOf(*model, &IAccessible::get_accName, CHILDID_SELF)) : "";
}

const gchar* buttonDescription(AtkObject* object) {
  PVAccessibleButton* model = buttonModel(object);
  if (!model) return "";
  VARIANT role;
  model->get_accRole(pvVariantLong(CHILDID_SELF), &role);
  // A role given as text takes the place of the description. It is copied before VariantClear
  // frees it.
  std::string text = role.vt == VT_BSTR ? utf8(role.bstrVal)
                                        : textOf(*model, &IAccessible::get_accDescription, CHILDID_SELF);
  VariantClear(&role);
  return keptText(object, "pv-description", std::move(text));
}

AtkRole buttonRole(AtkObject* object) {
  PVAccessibleButton* model = buttonModel(object);
  // A gone button answers invalid, while a live one whose role has no counterpart answers unknown.
  if (!model) return ATK_ROLE_INVALID;
  VARIANT role;
  model->get_accRole(pvVariantLong(CHILDID_SELF), &role);
  bool described = false;
  const AtkRole answer = atkRole(role, described);
  VariantClear(&role);
  return answer;
}

AtkStateSet* buttonStates(AtkObject* object) {
  AtkStateSet* set = atk_state_set_new();
  PVAccessibleButton* model = buttonModel(object);
  if (!model) {
    // A gone button has this state and no other, so it does not look enabled or visible.
    atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
    return set;
  }
  VARIANT state;
  if (SUCCEEDED(model->get_accState(pvVariantLong(CHILDID_SELF), &state)) && state.vt == VT_I4)
    addStates(set, state.lVal);
  VARIANT focus;
  // Compared with S_OK because SUCCEEDED would also accept S_FALSE.
  if (model->get_accFocus(&focus) == S_OK) atk_state_set_add_state(set, ATK_STATE_FOCUSED);
  // Checkable follows from the role and not from the state, so an unchecked toggle can still be
  // told from a plain button.
  if (buttonRole(object) == ATK_ROLE_TOGGLE_BUTTON) atk_state_set_add_state(set, ATK_STATE_CHECKABLE);
  return set;
}

gint buttonIndex(AtkObject* object) {
  auto* button = reinterpret_cast<PVAtkButton*>(object);
  return button->binding ? button->binding->IndexOf(button->key) : -1;
}

void pvAtkButtonClassInit(gpointer klass, gpointer) {
  auto* object = ATK_OBJECT_CLASS(klass);
  object->get_name = buttonName;
  object->get_description = buttonDescription;
  object->get_role = buttonRole;
  object->ref_state_set = buttonStates;
  object->get_index_in_parent = buttonIndex;
}

// AtkComponent: the button's place and the button at a point.
void buttonExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType) {
  *x = *y = *width = *height = 0;
  PVAccessibleButton* model = buttonModel(ATK_OBJECT(component));
  LONG left = 0, top = 0, w = 0, h = 0;
  // The results were set to zero above, so a gone button or a failed call answers with an empty
  // rectangle. The values pass through locals because accLocation writes LONG and ATK wants gint.
  if (model && SUCCEEDED(model->accLocation(&left, &top, &w, &h, pvVariantLong(CHILDID_SELF)))) {
    *x = left, *y = top, *width = w, *height = h;
  }
}

gboolean buttonGrabFocus(AtkComponent* component) {
  PVAccessibleButton* model = buttonModel(ATK_OBJECT(component));
  return model && model->accSelect(SELFLAG_TAKEFOCUS, pvVariantLong(CHILDID_SELF)) == S_OK;
}

void pvAtkButtonComponentInit(gpointer iface, gpointer) {
  auto* component = static_cast<AtkComponentIface*>(iface);
  // Entries not set here keep ATK's defaults, among them the test for a point, which works from
  // these extents.
  component->get_extents = buttonExtents;
  component->grab_focus = buttonGrabFocus;
}

// AtkAction: "press" with the command's key.
gint buttonActions(AtkAction* action) { return buttonModel(ATK_OBJECT(action)) ? 1 : 0; }

gboolean buttonDoAction(AtkAction* action, gint index) {
  PVAccessibleButton* model = buttonModel(ATK_OBJECT(action));
  // There is one action, so an index other than 0 does nothing and returns false.
  return index == 0 && model && model->accDoDefaultAction(pvVariantLong(CHILDID_SELF)) == S_OK;
}

const gchar* buttonActionName(AtkAction* action, gint index) {
  PVAccessibleButton* model = buttonModel(ATK_OBJECT(action));
  if (index != 0 || !model) return nullptr;
  return keptText(ATK_OBJECT(action), "pv-action", textOf(*model, &IAccessible::get_accDefaultAction, CHILDID_SELF));
}

const gchar* buttonKeyBinding(AtkAction* action, gint index) {
  PVAccessibleButton* model = buttonModel(ATK_OBJECT(action));
  // Here a gone button gives null, where its name and description give an empty string.
  if (index != 0 || !model) return nullptr;
  return keptText(ATK_OBJECT(action), "pv-key",
                  textOf(*model, &IAccessible::get_accKeyboardShortcut, CHILDID_SELF));
}

void pvAtkButtonActionInit(gpointer iface, gpointer) {
  auto* action = static_cast<AtkActionIface*>(iface);
  action->get_n_actions = buttonActions;
  action->do_action = buttonDoAction;
  action->get_name = buttonActionName;
  action->get_keybinding = buttonKeyBinding;
}

GType pvAtkButtonType() {
  // Registration and both interfaces form one static initialisation, so an object cannot be
  // created through this function before the interfaces are in place.
  static GType type = [] {
    const GType made = g_type_register_static_simple(ATK_TYPE_OBJECT, "PVAtkButton", sizeof(PVAtkButtonClass),
                                                     pvAtkButtonClassInit, sizeof(PVAtkButton), nullptr,
                                                     GTypeFlags(0));
    const GInterfaceInfo component{pvAtkButtonComponentInit, nullptr, nullptr};
    const GInterfaceInfo action{pvAtkButtonActionInit, nullptr, nullptr};
    g_type_add_interface_static(made, ATK_TYPE_COMPONENT, &component);
    g_type_add_interface_static(made, ATK_TYPE_ACTION, &action);
    return made;
  }();
  return type;
}

// The widget behind a window, whose class takes the bars' type.
GtkWidget* widgetOf(wxWindow& window) { return window.GetHandle(); }

void installFor(GtkWidget* widget) {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // The type is set on the widget's class and so also reaches widgets that were never marked; the
  // bar callbacks fall back to the parent type for those.
  gtk_widget_class_set_accessible_type(GTK_WIDGET_GET_CLASS(widget), pvAtkBarType());
}

// The toolkit's menu bar at or under the widget; null when there is none.
GtkWidget* findMenuBar(GtkWidget* widget) {
  // Ends the search for a null widget as well as for a menu bar, returning either as it is.
  if (!widget || GTK_IS_MENU_BAR(widget)) return widget;
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  GtkWidget* found = nullptr;
  for (GList* child = children; child && !found; child = child->next) found = findMenuBar(GTK_WIDGET(child->data));
  // Frees the list alone; the widgets in it belong to their container.
  g_list_free(children);
  return found;
}

}  // namespace

void pvDescribeAccessibleMenuBar(wxMenuBar& menuBar, std::u16string_view text) {
  GtkWidget* native = findMenuBar(menuBar.GetHandle());
  if (!native) return;
  // A text of "Main" becomes "Main PV Menubar".
  const std::string description = pvToUtf8(text) + " PV Menubar";
  atk_object_set_description(gtk_widget_get_accessible(native), description.c_str());
}

void pvExposeAccessibleBar(wxWindow& window, PVWxAccBarWindow& bar) {
  GtkWidget* widget = widgetOf(window);
  // A window that has no native widget yet stays unmarked.
  if (!widget) return;
  installFor(widget);
  // Marking a window again replaces its binding, and the old one makes its button objects defunct
  // as it goes. The bar is kept by reference, so it has to live until the window is destroyed or
  // forgotten.
  bindings()[&window] = std::make_unique<PVAtkBarBinding>(widget, bar);
  window.Bind(wxEVT_DESTROY, [&window](wxWindowDestroyEvent& event) {
    // Destroy events of child windows travel up to their parents, so one arriving here may concern
    // a child; only the window's own ends the binding.
    if (event.GetEventObject() == &window) bindings().erase(&window);
    event.Skip();
  });
}

void pvRefreshAccessibleBar(wxWindow& window) {
  // Uses find because indexing the map would add an empty entry for a window that was never
  // marked.
  const auto found = bindings().find(&window);
  if (found != bindings().end()) found->second->Refresh();
}

// Meant for a bar object that ends before its window. Forgetting a window that is not marked does
// nothing, so the later destroy event is harmless.
void pvForgetAccessibleBar(const wxWindow& window) { bindings().erase(&window); }
