// The designer's property window with 300 items: filling its list,
// painting it and scrolling it once to the last row, beside a plain
// wxListBox of 300 strings filled, painted and scrolled the same way in
// the same run. The best of the runs of each; the ratio printed, goal <= 3.
// X server.
//
//   bench_property_list [--runs N]
#include "bench/common/benchtoolkit.h"
#include "forms/designer/properties/larkpropertydlg.h"
#include "forms/designer/wx/properties/larkwxpropertypanel.h"
#include "forms/designer/wx/properties/larkwxproplist.h"
#include "forms/framework/larkpropitems.h"
#include "resources/pvresources.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kItems = 300;
constexpr double kGoal = 3.0;

// The members the items edit: numbers and texts in turn.
struct Members {
  std::array<PVInt32, kItems> numbers{};
  std::array<std::string, kItems> texts;
};

CPropObArray makeItems(Members& members) {
  CPropObArray items;
  for (int i = 0; i < kItems; ++i) {
    const auto index = std::size_t(i);
    members.numbers[index] = i;
    members.texts[index] = "Value " + std::to_string(i);
    std::unique_ptr<CPropOb> item;
    if (i % 2 == 0)
      item = std::make_unique<CPropInt>(PVUInt32(27160), &members.numbers[index]);
    else
      item = std::make_unique<CPropStr>(PVUInt32(27143), &members.texts[index]);
    item->m_strLabel = "Property " + std::to_string(i);
    items.push_back(std::move(item));
  }
  return items;
}

// Runs what is pending, then draws the window as the toolkit draws it on
// the screen, now: the native list's rows and the owner-drawn list's paint.
void paint(wxWindow& window) {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  while (loop && loop->Pending()) loop->Dispatch();
  // The sizes the toolkit would give at its next frame, given now.
  gtk_container_check_resize(GTK_CONTAINER(wxGetTopLevelParent(&window)->GetHandle()));
  const wxSize size = window.GetSize();
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(size.x, 1), std::max(size.y, 1));
  cairo_t* context = cairo_create(surface);
  gtk_widget_draw(static_cast<GtkWidget*>(window.GetHandle()), context);
  cairo_destroy(context);
  cairo_surface_destroy(surface);
}

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

double propertyWindowRun(wxFrame& frame) {
  Members members;
  CPropObArray items = makeItems(members);
  auto* panel = new CLarkWxPropertyPanel(&frame, nullptr);
  frame.GetSizer()->Add(panel, 1, wxEXPAND);
  frame.Layout();
  int paints = 0;
  panel->List().Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
    ++paints;
    event.Skip();
  });
  const Clock::time_point start = Clock::now();
  panel->Dialog().SetModal(false);
  panel->Dialog().SetObject(&items, nullptr, "Bench");
  panel->Open();
  paint(*panel);
  if (paints == 0 || panel->List().GetItemCount() != kItems) return -1;
  panel->List().ScrollToRow(kItems - 1);
  paint(panel->List());
  const double seconds = secondsSince(start);
  if (paints < 2 || panel->List().GetVisibleRowsEnd() != kItems) return -1;
  panel->Dialog().Reset(nullptr);
  frame.GetSizer()->Clear(true);
  return seconds;
}

double listBoxRun(wxFrame& frame) {
  Members members;
  CPropObArray items = makeItems(members);
  auto* list = new wxListBox(&frame, wxID_ANY);
  frame.GetSizer()->Add(list, 1, wxEXPAND);
  frame.Layout();
  const Clock::time_point start = Clock::now();
  wxArrayString rows;
  rows.reserve(kItems);
  for (const auto& item : items) rows.push_back(wxString::FromUTF8(item->m_strLabel + "\t" + item->GetValueText()));
  list->Set(rows);
  list->SetSelection(0);
  paint(*list);
  list->EnsureVisible(kItems - 1);
  paint(*list);
  const double seconds = secondsSince(start);
  frame.GetSizer()->Clear(true);
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  if (!benchStartToolkit(argv[0], "bench_property_list")) return 2;
  int runs = 10;
  if (argc == 3 && std::strcmp(argv[1], "--runs") == 0) runs = std::max(1, std::atoi(argv[2]));
  pvLoadDefaultResourceCatalog();
  auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(20, 20), wxSize(420, 600));
  frame->SetSizer(new wxBoxSizer(wxVERTICAL));
  frame->Show();
  wxEventLoop loop;
  wxEventLoopActivator active(&loop);
  paint(*frame);
  double ours = -1, theirs = -1;
  for (int run = 0; run < runs; ++run) {
    const double a = propertyWindowRun(*frame), b = listBoxRun(*frame);
    if (a < 0) {
      std::fprintf(stderr, "bench_property_list: the property window did not paint its rows\n");
      return 2;
    }
    ours = ours < 0 ? a : std::min(ours, a);
    theirs = theirs < 0 ? b : std::min(theirs, b);
  }
  const double ratio = ours / theirs;
  std::printf("property window, %d items filled, painted, scrolled: %.2f ms\n", kItems, ours * 1e3);
  std::printf("wxListBox, %d strings filled, painted, scrolled:     %.2f ms\n", kItems, theirs * 1e3);
  std::printf("ratio %.2f (goal <= %.1f)\n", ratio, kGoal);
  frame->Destroy();
  wxEntryCleanup();
  return ratio <= kGoal ? 0 : 1;
}
