/*
 * Puts a control on a Qt site and turns what its host would see into lists a test can compare.
 * SetUp hooks the prompts and the property observer to the site and the event recorder to the
 * control. From then on each prompt is noted before its queue is asked for an answer, and each
 * event becomes one line of text. Recreate swaps in a new control on the same site, with the same
 * recorders.
 */
#include "ControlFixture.h"

#include <charconv>

#include "QtApplication.h"

namespace DuzezEvivaDiroduv {

using platform::MenuId;
using platform::MsgBoxButtons;
using platform::MsgBoxResult;

MsgBoxResult ScriptedPrompts::AnswerMsgBox(const std::string& text, MsgBoxButtons b) {
    // Text and buttons are pushed together, so one index in both lists means the same box.
    msgboxTexts.push_back(text);
    msgboxButtons.push_back(b);
    return NextMsgBoxAnswer().value_or(b == MsgBoxButtons::YesNo ? MsgBoxResult::No : MsgBoxResult::OK);
}

std::optional<std::string> ScriptedPrompts::AnswerSaveDialog(const platform::SaveFileRequest& r) {
    dialogRequests.push_back(r);
    return NextDialogAnswer();
}

std::optional<MenuId> ScriptedPrompts::AnswerMenu() {
    ++menusOpened;
    return NextMenuAnswer();
}

std::string SingleText(float v) {
    char buf[32];
    // Without a precision to_chars gives the shortest form, 0.1 and not 0.100000. It writes no
    // terminating null, so the string ends at r.ptr.
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

namespace {

std::string Join(const char* name, std::initializer_list<std::string> args) {
    std::string s = name;
    for (const std::string& a : args) s += " " + a;
    return s;
}

}  // namespace

void RecordedEvents::Click() { names.push_back("Click"); }
void RecordedEvents::DblClick() { names.push_back("DblClick"); }
// The arguments are references a handler may change; the recorders only read them, so the control
// gets them back as sent. Key 65 with shift 1 is noted as "KeyDown 65 1".
void RecordedEvents::KeyDown(int16_t& k, int16_t& s) {
    names.push_back(Join("KeyDown", {std::to_string(k), std::to_string(s)}));
}
void RecordedEvents::KeyPress(int16_t& k) { names.push_back(Join("KeyPress", {std::to_string(k)})); }
void RecordedEvents::KeyUp(int16_t& k, int16_t& s) {
    names.push_back(Join("KeyUp", {std::to_string(k), std::to_string(s)}));
}
void RecordedEvents::MouseDown(int16_t& b, int16_t& s, float& x, float& y) {
    names.push_back(Join("MouseDown", {std::to_string(b), std::to_string(s), SingleText(x), SingleText(y)}));
}
void RecordedEvents::MouseMove(int16_t& b, int16_t& s, float& x, float& y, int32_t& inview, float& xp,
                               float& yp) {
    names.push_back(Join("MouseMove", {std::to_string(b), std::to_string(s), SingleText(x), SingleText(y),
                                       std::to_string(inview), SingleText(xp), SingleText(yp)}));
}
void RecordedEvents::MouseUp(int16_t& b, int16_t& s, float& x, float& y) {
    names.push_back(Join("MouseUp", {std::to_string(b), std::to_string(s), SingleText(x), SingleText(y)}));
}
void RecordedEvents::PointSelected(int32_t& g, int32_t& s, int32_t& p) {
    names.push_back(Join("PointSelected", {std::to_string(g), std::to_string(s), std::to_string(p)}));
}
void RecordedEvents::PolygonSelected(int32_t& i, float& x, float& y) {
    names.push_back(Join("PolygonSelected", {std::to_string(i), SingleText(x), SingleText(y)}));
}
void RecordedEvents::ZoomChanged() { names.push_back("ZoomChanged"); }
void RecordedEvents::PointHovered(int32_t& g, int32_t& s, int32_t& p, float& x, float& y) {
    names.push_back("PointHovered " + std::to_string(g) + " " + std::to_string(s) + " " + std::to_string(p) + " " +
                    SingleText(x) + " " + SingleText(y));
}

void ControlFixture::SetUp() {
    qt::EnsureApplication();
    site.setPromptResponder(&prompts);
    // Observed before the control is made, so notifications from its construction are recorded
    // too.
    site.setPropertyChangedObserver([this](const std::string& name) { changed.push_back(name); });
    control = std::make_unique<ControlCore>(site);
    control->SetEventSink(&events);
}

// The control is declared before the events and would outlive them in the fixture's own
// destruction; ending it here means it never holds a sink that is gone.
void ControlFixture::TearDown() { control.reset(); }

void ControlFixture::Recreate(float wTwips, float hTwips) {
    control.reset();
    site.reset(wTwips, hTwips);
    // Cleared between the two controls: the list keeps what the new one raises while it is built.
    // Recorded events and prompts are not cleared.
    changed.clear();
    control = std::make_unique<ControlCore>(site);
    control->SetEventSink(&events);
}

}  // namespace DuzezEvivaDiroduv
