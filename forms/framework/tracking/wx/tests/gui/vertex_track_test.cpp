// The vertex drag on a window: the events of the nested loop, the band on
// the back buffer and the answer when another window holds the mouse.
#include "forms/framework/tests/larktestview.h"
#include "forms/framework/tracking/wx/larkwxvertextrack.h"
#include "platform/guitest/pvguitest.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <wx/dc.h>
#include <wx/frame.h>
#include <wx/window.h>

namespace {

// Used both by the window's paint handler and by the tracker's back buffer, so the two show the
// same picture.
void paintContent(wxDC& dc) {
  dc.SetBrush(wxBrush(wxColour(40, 120, 220)));
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.DrawRectangle(20, 20, 120, 80);
}

struct Scene {
  Scene() {
    // Both windows are created with new because wx deletes them: the child goes with its frame
    // when the destructor calls Destroy.
    frame = new wxFrame(nullptr, wxID_ANY, "Vertex drag", wxDefaultPosition, wxSize(320, 240));
    window = new wxWindow(frame, wxID_ANY);
    window->Bind(wxEVT_PAINT, [painted = window](wxPaintEvent&) {
      wxPaintDC dc(painted);
      dc.SetBackground(*wxWHITE_BRUSH);
      dc.Clear();
      paintContent(dc);
    });
    frame->Show();
    pvguitest::WaitUntilPainted(*frame);
    // In the track this grid only affects the scroll timer's period; whether a point snaps depends
    // on the steps given to the tracker.
    view.settings.gridWidth = view.settings.gridHeight = 10;
  }
  ~Scene() { frame->Destroy(); }

  // The steps go, in order, to the window's first handler once the drag
  // has started (the tracker's, as the window system's own events do).
  void Queue(wxEventType type, LarkPoint at) {
    // Type and position are captured by value, because the step runs long after Queue has
    // returned. QueueEvent takes ownership of the event, hence the new.
    script.push_back([type, at](wxEvtHandler& handler) {
      auto* event = new wxMouseEvent(type);
      event->m_x = at.x;
      event->m_y = at.y;
      handler.QueueEvent(event);
    });
  }
  void QueueKey(int code) {
    script.push_back([code](wxEvtHandler& handler) {
      auto* event = new wxKeyEvent(wxEVT_KEY_DOWN);
      event->m_keyCode = code;
      handler.QueueEvent(event);
    });
  }
  void Check(std::function<void()> check) {
    // CallAfter joins the same handler's queue as the events, so a check runs after the steps
    // queued before it and before those that follow.
    script.push_back([check](wxEvtHandler& handler) { handler.CallAfter(check); });
  }
  void Play() {
    // Called before Track, this only posts the script. It runs inside the nested loop, when
    // GetEventHandler already answers the pushed handler, so the steps go to the drag and not to
    // the window.
    window->CallAfter([this] {
      for (const auto& step : script) step(*window->GetEventHandler());
    });
  }

  std::vector<std::function<void(wxEvtHandler&)>> script;

  wxFrame* frame;
  wxWindow* window;
  LarkTestView view;
};

// The point (100, 100) between (40, 40) and (200, 40), without a grid.
CLarkVertexTracker freeTracker(const wxWindow& window) {
  const wxSize size = window.GetClientSize();
  return {100, 100, 40, 40, 200, 40, 0, 0, 0, 0, size.x, size.y};
}

}  // namespace

TEST(VertexTrackOnScreen, TheDraggedPointFollowsTheMouseUntilRelease) {
  Scene scene;
  // Declared after the scene, the track is destroyed first, while the window and view it refers to
  // still exist.
  LarkWxVertexTrack track(*scene.window, scene.view, paintContent);
  CLarkVertexTracker tracker = freeTracker(*scene.window);
  CLarkBandBuffer before;
  bool bandShown = false;
  // This runs before the first motion, so the copy holds the content without a band.
  scene.Check([&] { before = track.BackBuffer(); });
  scene.Queue(wxEVT_MOTION, {120, 90});
  scene.Queue(wxEVT_MOTION, {150, 130});
  scene.Check([&] {
    bandShown = tracker.HasBandOnScreen() && !(track.BackBuffer() == before);
    pvguitest::SaveScreenshot(*scene.frame, "vertex_track_band");
    // The picture pumps the events: the release comes after it.
    auto* release = new wxMouseEvent(wxEVT_LEFT_UP);
    release->m_x = 150;
    release->m_y = 130;
    scene.window->GetEventHandler()->QueueEvent(release);
  });
  scene.Play();
  // Track returns only when the drag has ended, so the script has to contain a release or a
  // cancel; the locals its checks capture by reference live until then.
  EXPECT_EQ(track.Track(tracker, {100, 100}), (LarkPoint{150, 130}));
  EXPECT_TRUE(bandShown);
  // The buffer keeps its last pixels after the drag, so it can still be compared here.
  EXPECT_TRUE(track.BackBuffer() == before);
  EXPECT_FALSE(scene.window->HasCapture());
}

TEST(VertexTrackOnScreen, EscapeAndTheRightButtonPutThePointBack) {
  for (const bool escape : {true, false}) {
    Scene scene;
    LarkWxVertexTrack track(*scene.window, scene.view, paintContent);
    CLarkVertexTracker tracker = freeTracker(*scene.window);
    CLarkBandBuffer before;
    scene.Check([&] { before = track.BackBuffer(); });
    scene.Queue(wxEVT_MOTION, {160, 60});
    if (escape) {
      scene.QueueKey('A');  // dropped
      // The cancel comes after the letter key, so the point returns to its start only if Escape
      // still reaches a running drag.
      scene.QueueKey(WXK_ESCAPE);
    } else {
      scene.Queue(wxEVT_RIGHT_DOWN, {160, 60});
    }
    scene.Play();
    EXPECT_EQ(track.Track(tracker, {100, 100}), (LarkPoint{100, 100}));
    EXPECT_TRUE(track.BackBuffer() == before);
  }
}

TEST(VertexTrackOnScreen, WithTheMouseTakenTheAnswerIsTheStart) {
  Scene scene;
  wxWindow* other = new wxWindow(scene.frame, wxID_ANY, wxPoint(0, 0), wxSize(10, 10));
  // Any window holding the capture makes Track answer at once. No script is needed, as the nested
  // loop never starts.
  other->CaptureMouse();
  LarkWxVertexTrack track(*scene.window, scene.view, paintContent);
  CLarkVertexTracker tracker = freeTracker(*scene.window);
  // The mouse at (5, 5) differs from the point, so the result shows that the start is answered and
  // not the mouse.
  EXPECT_EQ(track.Track(tracker, {5, 5}), (LarkPoint{100, 100}));
  EXPECT_TRUE(other->HasCapture());
  // The capture must be given up before the scene destroys this window.
  other->ReleaseMouse();
}

TEST(VertexTrackOnScreen, TheGridOfTheViewSnapsThePoint) {
  Scene scene;
  LarkWxVertexTrack track(*scene.window, scene.view, paintContent);
  const wxSize size = scene.window->GetClientSize();
  // The tracker's own steps of 10 do the snapping: 123 goes to 120 and 87 to 90.
  CLarkVertexTracker tracker{100, 100, 40, 40, 200, 40, 10, 10, 0, 0, size.x, size.y};
  scene.Queue(wxEVT_MOTION, {123, 87});
  scene.Queue(wxEVT_LEFT_UP, {123, 87});
  scene.Play();
  EXPECT_EQ(track.Track(tracker, {100, 100}), (LarkPoint{120, 90}));
}
