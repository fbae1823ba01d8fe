/*
 * Gives form objects their shared behaviour: creation, naming, copying, geometry and colours, and
 * the array that owns them. Create attaches an object to a view, makes its geometry, then applies
 * defaults and the rectangle. Copying carries over the contents but leaves the object's own view
 * pointer alone. The array ends objects through Discard, and OnDiscard then releases the bindings
 * and drops the view.
 */
#include "forms/framework/larkob.h"

#include "forms/framework/larkview.h"

#include <algorithm>

const LarkFormClass CLarkOb::kClass = {"CLarkOb", 1, &CLarkBaseOb::kClass, &CLarkOb::CreateObject};

CLarkVBPSOb* CLarkOb::CreateObject() { return new CLarkOb; }

CLarkOb::CLarkOb() {
  for (CLarkBinding* event : {&m_bindPumpData, &m_bindClick, &m_bindInitialize, &m_bindDblClick, &m_bindBlur,
                              &m_bindFocus})
    event->SetCode(nullptr);
  for (CLarkBinding* event : {&m_bindMouseDown, &m_bindMouseMove, &m_bindMouseUp, &m_bindDragOver, &m_bindDragDrop,
                              &m_bindQftGetXmlValue, &m_bindQftPutXmlValue, &m_bindQftGetXPath}) {
    event->SetCode(nullptr);
    event->m_strParams = "*";
  }
  // Enable and Visible start as the constant 1, not as script code like the events above.
  m_bindEnable.SetConstant(CLarkBinding::kConstant, "1");
  m_bindVisible.SetConstant(CLarkBinding::kConstant, "1");
}

CLarkOb::~CLarkOb() = default;

void CLarkOb::OnDiscard() {
  // The bindings are released while the view pointer is still set.
  ReleaseBindings(true);
  m_pView = nullptr;
}

bool CLarkOb::Create(ILarkView* view, const LarkRect* rect, bool useDefaults) {
  SetView(view);
  CreateGeometry();
  if (useDefaults) ApplyDefaults();
  // Applied after the defaults, so the caller's rectangle wins over a stored one.
  if (rect) SetRect(*rect);
  // An empty rotation frame takes over the rectangle. The answer is true when defaults were asked
  // for or the frame was filled here.
  const bool frameWasEmpty = m_pGeometry->m_rcFrame.IsEmpty();
  if (frameWasEmpty) m_pGeometry->m_rcFrame = m_pGeometry->m_rect;
  return useDefaults || frameWasEmpty;
}

int CLarkOb::MakeName(std::string_view base, int n) {
  // Without a view no name counts as taken.
  const auto taken = [this](std::string_view name) { return m_pView && m_pView->FindObject(name); };
  std::string candidate;
  if (!m_strName.empty() && !taken(candidate)) candidate = m_strName;
  // A negative n asks for the base name as it stands, with no check for uniqueness.
  if (n < 0) {
    m_strName = base;
    return n;
  }
  // With base "Text", n 1 and Text1 taken, the loop drops Text1, accepts Text2 and answers 3. When
  // the current name is kept, n comes back unchanged.
  for (;;) {
    if (candidate.empty()) candidate = std::string(base) + std::to_string(n++);
    if (!taken(candidate)) break;
    candidate.clear();
  }
  m_strName = candidate;
  return n;
}

// An existing record is kept: owner, handle size, style and minimum size are reset, while
// rectangle, frame and angle survive.
void CLarkOb::CreateGeometry() {
  if (!m_pGeometry) m_pGeometry = std::make_unique<CLarkObGeometry>();
  m_pGeometry->m_pOwner = this;
  m_pGeometry->m_nHandleSize = CLarkObGeometry::kHandleSize;
  m_pGeometry->m_nStyle = 0;
  m_pGeometry->m_nMinWidth = m_pGeometry->m_nMinHeight = CLarkObGeometry::kMinimumSize;
}

CLarkObGeometry& CLarkOb::EnsureGeometry() {
  if (!m_pGeometry) CreateGeometry();
  return *m_pGeometry;
}

void CLarkOb::SetView(ILarkView* view) {
  m_pView = view;
  // The group record keeps its own view pointer and would otherwise go on finding members in the
  // old view.
  if (m_pGroupInfo) m_pGroupInfo->SetView(view);
  ReleaseBindings(true);
  ReleaseBindings(false);
}

CLarkOb* CLarkOb::Clone() const {
  if (!GetFormClass().create) return nullptr;
  // The class's own factory makes the object, so the copy has the same kind as the source even
  // when called through the base.
  auto* copy = dynamic_cast<CLarkOb*>(GetFormClass().create());
  if (copy) copy->CopyFrom(*this);
  return copy;
}

void CLarkOb::CopyFrom(const CLarkBaseOb& base) {
  const auto* other = dynamic_cast<const CLarkOb*>(&base);
  // Copying from itself or from something that is not a CLarkOb silently changes nothing.
  if (!other || other == this) return;
  m_strName = other->m_strName;
  m_nCursorPointer = other->m_nCursorPointer;
  m_strToolTipText = other->m_strToolTipText;
  m_nExtra = other->m_nExtra;
  m_clrBack = other->m_clrBack;
  m_clrFore = other->m_clrFore;
  m_font = other->m_font;
  m_nGroupID = other->m_nGroupID;
  // The object gets a record of its own, which still points to the source's view until SetView is
  // called here.
  m_pGroupInfo = LarkCopyGroupInfo(other->m_pGroupInfo.get());
  m_nLayerID = other->m_nLayerID;
  m_points = other->m_points;
  m_rotPoints = other->m_rotPoints;
  m_nHorzResize = other->m_nHorzResize;
  m_nVertResize = other->m_nVertResize;
  m_strTag = other->m_strTag;
  m_varTag = other->m_varTag;
  m_strXPath = other->m_strXPath;
  m_strXmlValue = other->m_strXmlValue;
  m_nXmlNodeRules = other->m_nXmlNodeRules;
  m_bForceHidden = other->m_bForceHidden;
  m_bKindFlag1 = other->m_bKindFlag1;
  m_bKindFlag2 = other->m_bKindFlag2;
  m_bKindFlag3 = other->m_bKindFlag3;
  m_bKindFlag4 = other->m_bKindFlag4;
  m_bKindFlag5 = other->m_bKindFlag5;
  CopyBindingsFrom(*other);
  if (other->m_pGeometry) {
    // Made through CreateGeometry so that the owner is this object; only placement, angle, route
    // and style come from the source. A source without geometry leaves the present one in place.
    CreateGeometry();
    m_pGeometry->m_rect = other->m_pGeometry->m_rect;
    m_pGeometry->m_rcFrame = other->m_pGeometry->m_rcFrame;
    m_pGeometry->m_dAngle = other->m_pGeometry->m_dAngle;
    m_pGeometry->m_nRoute = other->m_pGeometry->m_nRoute;
    m_pGeometry->m_nStyle = other->m_pGeometry->m_nStyle;
  }
  m_lastFrameSize = other->m_lastFrameSize;
}

void CLarkOb::OnPropChanged(PVUInt32 propId) {
  const bool edge = propId >= 27136 && propId <= 27139;
  if (edge && m_pGeometry && !IsRotated()) SetRect(m_pGeometry->m_rect);
}

bool CLarkOb::GetRect(LarkRect& out) const {
  out = m_pGeometry ? m_pGeometry->m_rect : LarkRect{};
  return true;
}

void CLarkOb::SetFrameRect(const LarkRect& rect) {
  EnsureGeometry();
  m_pGeometry->m_rcFrame = rect;
}

void CLarkOb::SetRotation(double angle) {
  EnsureGeometry();
  m_pGeometry->m_dAngle = angle;
}

// Writes the rectangle directly, without the work SetRect does for the outline.
void CLarkOb::SetTrackerRect(const LarkRect& rect) {
  EnsureGeometry();
  m_pGeometry->m_rect = rect;
}

bool CLarkOb::GetFont(LarkLogFont& out) const {
  out = m_font.m_logFont;
  return true;
}

bool CLarkOb::GetForeColor(PVInt32& out) const {
  constexpr PVInt32 kButtonText = 0x000000;
  // The stored -1 is never handed out: it reads as 0x000000, any other value as itself.
  out = m_clrFore == -1 ? kButtonText : m_clrFore;
  return true;
}

bool CLarkOb::GetBackColor(PVInt32& out) const {
  out = m_clrBack == -1 ? PVInt32(GetBackgroundColor()) : m_clrBack;
  return true;
}

// With addRef false the pointer is borrowed and the caller must not release it.
IDispatch* CLarkOb::GetIDispatch(bool addRef) {
  if (addRef) AddRef();
  return this;
}

void CLarkObArray::Remove(CLarkOb* object) {
  const auto found = std::find(m_objects.begin(), m_objects.end(), object);
  if (found == m_objects.end()) return;
  // Taken out before it is discarded, so the array no longer lists an object that is going away.
  // An object not found here is not discarded.
  m_objects.erase(found);
  object->Discard();
}

void CLarkObArray::RemoveAll() {
  // Emptied first: a discarded object may still look at its form.
  std::vector<CLarkOb*> objects;
  objects.swap(m_objects);
  // Child windows go before any object does.
  for (CLarkOb* object : objects) object->DestroyControl();
  for (CLarkOb* object : objects) object->Discard();
}

std::size_t CLarkObArray::OnPropChanged(PVUInt32 propId) {
  // The handlers must not add or remove objects of this array, since that would invalidate the
  // running loop. The same holds for Update below.
  for (CLarkOb* object : m_objects) object->OnPropChanged(propId);
  return m_objects.size();
}

std::size_t CLarkObArray::Update() {
  for (CLarkOb* object : m_objects) object->Update(true, 0);
  return m_objects.size();
}
