// A container with no control on it: a recorder of the handler calls
// stands in for the control, so the container's own behaviour is seen alone.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QtControlSite.h"

namespace DuzezEvivaDiroduv {

// Turns each handler call into one string, in the order the calls arrive. Tests compare the whole
// list, so an extra, missing or misplaced call fails them.
struct RecordedHandlers : platform::ControlHandlers {
    std::vector<std::string> calls;
    // Must be set before a scroll or menu event arrives, since both read through it without a
    // check.
    qt::QtControlSite* site = nullptr;  // to read scroll values while their events run
    int16_t keyAsciiReply = -1;         // written back by KeyPress when not -1

    void OnResize() override { calls.push_back("Resize"); }
    void OnPaint() override { calls.push_back("Paint"); }
    void OnClick(platform::SurfaceId s) override { calls.push_back("Click " + Name(s)); }
    void OnDblClick(platform::SurfaceId s) override { calls.push_back("DblClick " + Name(s)); }
    void OnKeyDown(platform::SurfaceId s, int16_t& k, int16_t& sh) override {
        calls.push_back("KeyDown " + Name(s) + " " + std::to_string(k) + " " + std::to_string(sh));
    }
    void OnKeyPress(platform::SurfaceId s, int16_t& k) override {
        calls.push_back("KeyPress " + Name(s) + " " + std::to_string(k));
        // The code is a reference, so the caller sees the replacement. The list keeps the code as
        // it arrived, because it is recorded first.
        if (keyAsciiReply != -1) k = keyAsciiReply;
    }
    void OnKeyUp(platform::SurfaceId s, int16_t& k, int16_t& sh) override {
        calls.push_back("KeyUp " + Name(s) + " " + std::to_string(k) + " " + std::to_string(sh));
    }
    void OnMouseDown(platform::SurfaceId s, int16_t& b, int16_t& sh, float& x, float& y) override {
        calls.push_back(Mouse("MouseDown", s, b, sh, x, y));
    }
    void OnMouseMove(platform::SurfaceId s, int16_t& b, int16_t& sh, float& x, float& y) override {
        calls.push_back(Mouse("MouseMove", s, b, sh, x, y));
    }
    void OnMouseUp(platform::SurfaceId s, int16_t& b, int16_t& sh, float& x, float& y) override {
        calls.push_back(Mouse("MouseUp", s, b, sh, x, y));
    }
    // The bar's value is read while the event runs, giving entries such as "Change
    // HScroll_zoom=1".
    void OnScrollChange(platform::ScrollId bar) override { calls.push_back("Change " + Scroll(bar)); }
    void OnScrollScroll(platform::ScrollId bar) override { calls.push_back("Scroll " + Scroll(bar)); }
    void OnResetClick() override { calls.push_back("Reset"); }
    void OnMenuClick(platform::MenuId item) override {
        calls.push_back("Menu " + site->menuItem(item).Name());
    }

    // Every surface other than the user control is recorded as the graph picture.
    static std::string Name(platform::SurfaceId s) {
        return s == platform::SurfaceId::UserControl ? "UserControl" : "Picture_graph";
    }
    std::string Scroll(platform::ScrollId bar) const {
        // Indexed by the id's number, so the names must stay in the order of the ScrollId values.
        static const char* names[] = {"HScroll_zoom", "HScroll_pan", "VScroll_zoom", "VScroll_pan"};
        return std::string(names[static_cast<int>(bar)]) + "=" +
               std::to_string(site->scrollBar(bar).Value());
    }
    static std::string Mouse(const char* what, platform::SurfaceId s, int16_t b, int16_t sh, float x, float y);
};

// Connects a bare site to the recorder for one test; gtest builds a new fixture for each, so sizes
// and recorded calls do not carry over.
class SiteFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the handlers are attached, so no event can find the recorder without its
        // site.
        handlers.site = &site;
        site.SetHandlers(&handlers);
    }
    // Members are destroyed in reverse order, the recorder before the site. Detaching first keeps
    // the site from calling a recorder that is gone.
    void TearDown() override { site.SetHandlers(nullptr); }

    qt::QtControlSite site;
    RecordedHandlers handlers;
};

}  // namespace DuzezEvivaDiroduv
