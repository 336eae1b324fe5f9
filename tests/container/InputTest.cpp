// Input on the surfaces and constituent controls reaches the control's
// handlers with the platform's codes, whether it comes from Qt or is injected.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "SiteFixture.h"

namespace DuzezEvivaDiroduv {
namespace {

using platform::ScrollId;
using platform::SurfaceId;
using Calls = std::vector<std::string>;

// Delivers the event straight to the widget, without hit testing, and returns after its handlers
// have run. "button" is the one that changed; "held" is the set down after the event, so a release
// of the only button passes Qt::NoButton.
void SendMouse(QWidget* w, QEvent::Type type, QPoint px, Qt::MouseButton button,
               Qt::MouseButtons held, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(type, QPointF(px), QPointF(w->mapToGlobal(px)), button, held, mods);
    QCoreApplication::sendEvent(w, &e);
}

// The key and the text are separate inputs: the key leads to the KeyDown and KeyUp codes, the text
// to the KeyPress character.
void SendKey(QWidget* w, QEvent::Type type, int key, const QString& text,
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent e(type, key, mods, text);
    QCoreApplication::sendEvent(w, &e);
}

using InputTest = SiteFixture;

TEST_F(InputTest, QtMouseInputArrivesInTwipsWithPlatformCodes) {
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers mods;
        const char* codes;  // button and shift as the handlers get them
    };
    // Buttons are 1 for left, 2 for right and 4 for middle. Modifiers add up from 1 for Shift, 2
    // for Control and 4 for Alt, so Control with Alt gives 6.
    const Case cases[] = {
        {Qt::LeftButton, Qt::NoModifier, "1 0"},
        {Qt::RightButton, Qt::ShiftModifier, "2 1"},
        {Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier, "4 6"},
    };
    QWidget* graph = &site.pictureBox(platform::PictureId::Picture_graph);
    for (const Case& c : cases) {
        // The recorder keeps adding to its list, so each case starts from an empty one.
        handlers.calls.clear();
        SendMouse(graph, QEvent::MouseButtonPress, {10, 20}, c.button, c.button, c.mods);
        SendMouse(graph, QEvent::MouseButtonRelease, {10, 20}, c.button, Qt::NoButton, c.mods);
        const std::string codes = c.codes;
        // A pixel is 15 twips, so (10, 20) arrives as 150 and 300. Click follows MouseUp.
        EXPECT_EQ(handlers.calls, (Calls{"MouseDown Picture_graph " + codes + " 150 300",
                                         "MouseUp Picture_graph " + codes + " 150 300",
                                         "Click Picture_graph"}));
    }
}

TEST_F(InputTest, DoubleClickFollowsThePlatformOrder) {
    QWidget* graph = &site.pictureBox(platform::PictureId::Picture_graph);
    SendMouse(graph, QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(graph, QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton, Qt::NoButton);
    // Qt sends a double-click event in place of the second press. So there is no second MouseDown,
    // and the last release gives MouseUp without another Click.
    SendMouse(graph, QEvent::MouseButtonDblClick, {1, 1}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(graph, QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(handlers.calls, (Calls{"MouseDown Picture_graph 1 0 15 15", "MouseUp Picture_graph 1 0 15 15",
                                     "Click Picture_graph", "DblClick Picture_graph",
                                     "MouseUp Picture_graph 1 0 15 15"}));
}

TEST_F(InputTest, MovesReportTheButtonsHeld) {
    QWidget* graph = &site.pictureBox(platform::PictureId::Picture_graph);
    // No button changes in a move, so the code comes from the held set: left 1 plus right 2 is 3.
    // The position is 2 * 15 = 30 and 3 * 15 = 45.
    SendMouse(graph, QEvent::MouseMove, {2, 3}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(handlers.calls, (Calls{"MouseMove Picture_graph 3 0 30 45"}));
}

TEST_F(InputTest, InputOnTheSurfaceIsTheUserControlsAndOnTheStripsNobodys) {
    // The point (310, 215) is 4650, 3225 in twips, which is inside the reset button's designed
    // place. Sending to the client widget directly keeps the button from taking the press.
    QWidget* client = static_cast<qt::QtSurfaceWidget*>(site.widget())->client();
    SendMouse(client, QEvent::MouseButtonPress, {310, 215}, Qt::LeftButton, Qt::LeftButton);
    QWidget* strip = &site.pictureBox(platform::PictureId::Picture_x_location);
    // The location strips have no mouse handler, so this press must leave no entry.
    SendMouse(strip, QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(handlers.calls, (Calls{"MouseDown UserControl 1 0 4650 3225"}));
}

TEST_F(InputTest, KeysArriveAsVirtualKeyCodesAndCharacters) {
    QWidget* graph = &site.pictureBox(platform::PictureId::Picture_graph);
    SendKey(graph, QEvent::KeyPress, Qt::Key_A, "A", Qt::ShiftModifier);
    SendKey(graph, QEvent::KeyRelease, Qt::Key_A, "A", Qt::ShiftModifier);
    SendKey(graph, QEvent::KeyPress, Qt::Key_Left, "");
    SendKey(graph, QEvent::KeyPress, Qt::Key_F5, "");
    SendKey(graph, QEvent::KeyPress, Qt::Key_Return, "\r");
    // KeyPress comes only where the event carries text. The left arrow (37) and F5 (116) have none
    // and give KeyDown alone, while Return gives 13 in both.
    EXPECT_EQ(handlers.calls, (Calls{"KeyDown Picture_graph 65 1", "KeyPress Picture_graph 65",
                                     "KeyUp Picture_graph 65 1", "KeyDown Picture_graph 37 0",
                                     "KeyDown Picture_graph 116 0", "KeyDown Picture_graph 13 0",
                                     "KeyPress Picture_graph 13"}));
}

TEST_F(InputTest, InjectedInputIsDeliveredWithoutRounding) {
    // 100.25 twips is not a whole number of pixels, so it would change if injected input went
    // through pixel coordinates.
    site.userMouse(SurfaceId::UserControl, "MouseMove", 0, 2, 100.25f, 7.5f);
    site.userKey(SurfaceId::Picture_graph, "KeyPress", 97, 0);
    site.userMouse(SurfaceId::Picture_graph, "DblClick", 1, 0, 0, 0);
    EXPECT_EQ(handlers.calls, (Calls{"MouseMove UserControl 0 2 100.25 7.5",
                                     "KeyPress Picture_graph 97", "DblClick Picture_graph"}));
    // An event name the site does not know raises an error instead of being dropped.
    EXPECT_THROW(site.userMouse(SurfaceId::UserControl, "Wheel", 0, 0, 0, 0), RuntimeError);
}

// Each kind of injected input is tried while the control is disabled. The single Reset at the end
// also shows that refused input is dropped, not kept until the control is enabled again.
TEST_F(InputTest, ADisabledControlGetsNoInput) {
    site.SetEnabled(false);
    site.userMouse(SurfaceId::Picture_graph, "MouseDown", 1, 0, 10, 10);
    site.userKey(SurfaceId::Picture_graph, "KeyDown", 65, 0);
    site.userScroll(ScrollId::HScroll_pan, 1, true);
    site.userClickReset();
    EXPECT_TRUE(handlers.calls.empty());
    site.SetEnabled(true);
    site.userClickReset();
    EXPECT_EQ(handlers.calls, (Calls{"Reset"}));
}

TEST_F(InputTest, ScrollBarsRaiseChangeForNewValuesAndScrollWhileDragged) {
    auto& zoom = site.scrollBar(ScrollId::HScroll_zoom);
    zoom.SetValue(1);   // the program sets it: Change
    zoom.SetValue(1);   // no new value: nothing
    // One step down takes the bar from 1 to 0, a new value, so it raises Change.
    zoom.triggerAction(QAbstractSlider::SliderSingleStepSub);  // a click on the left arrow
    // The last argument says whether the move is finished. While false the bar raises Scroll; the
    // finishing call raises Change although the value is -1 both times.
    site.userScroll(ScrollId::VScroll_pan, -1, false);          // dragging
    site.userScroll(ScrollId::VScroll_pan, -1, true);           // the drag ends there
    EXPECT_EQ(handlers.calls, (Calls{"Change HScroll_zoom=1", "Change HScroll_zoom=0",
                                     "Scroll VScroll_pan=-1", "Change VScroll_pan=-1"}));
    // These are the first values outside the range -1 to 1. A value set by the program is refused
    // with error 380, unlike a user's move, which is held at the end of the range.
    for (int16_t bad : {-2, 2}) {
        try {
            zoom.SetValue(bad);
            FAIL() << "value " << bad << " was accepted";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.Number(), 380);
        }
    }
}

TEST_F(InputTest, AUserMovePastAnEndStopsAtThatEnd) {
    // 3 stops at 1, and -32768, the lowest value an int16_t holds, stops at -1.
    site.userScroll(ScrollId::HScroll_zoom, 3, true);
    site.userScroll(ScrollId::VScroll_pan, -32768, false);
    EXPECT_EQ(handlers.calls, (Calls{"Change HScroll_zoom=1", "Scroll VScroll_pan=-1"}));
}

}  // namespace
}  // namespace DuzezEvivaDiroduv
