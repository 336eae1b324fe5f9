/*
 * Turns the control's callbacks into JSON objects and passes each to a line sink. Event handlers
 * format their arguments in signature order and go through Emit, some with extra fields for Time
 * axes that are looked up in the attached control. The prompt methods fetch the next scripted
 * answer, report the question together with that answer, and only then return it to the control.
 * The reporter keeps a plain pointer to the control, so its owner must clear or replace that
 * pointer before the control is destroyed.
 */
#include "Notifications.h"

#include "JsonText.h"

namespace graphctl::automate {

using namespace DuzezEvivaDiroduv;
using platform::MenuId;
using platform::MsgBoxButtons;
using platform::MsgBoxResult;

namespace {
const char* AnswerName(MsgBoxResult r) {
    switch (r) {
        case MsgBoxResult::OK: return "OK";
        case MsgBoxResult::Yes: return "Yes";
        case MsgBoxResult::No: return "No";
    }
    return "OK";
}

const char* MenuItemName(MenuId id) {
    // A linear search of the four-entry table; an id that is not in it gives an empty name.
    for (const auto& [name, item] : kMenuItems)
        if (item == id) return name;
    return "";
}
}  // namespace

// ---- events ----

void EventReporter::Emit(const char* name, const std::vector<std::string>& args, const Fields& extra) {
    JsonObject o;
    o.Add("event", JsonString(name)).Add("args", JsonList(args));
    // The values in extra are JSON text already and go in unquoted, after "event" and "args".
    for (const auto& [key, value] : extra) o.Add(key, value);
    sink_(o.Text());
}

EventReporter::Fields EventReporter::TimeFields(double x, double y) const {
    Fields f;
    // With no control attached the event still goes out, only without times.
    if (!control_) return f;
    // Each axis is decided by itself: with a Time axis on x alone the fields are x and xTime, and
    // y adds nothing.
    auto add = [&](bool isX, const char* key, const char* timeKey, double v) {
        if (!control_->IsTimeAxisOf(isX)) return;
        f.emplace_back(key, JsonDouble(v));
        f.emplace_back(timeKey, JsonString(control_->TimeText(v)));
    };
    add(true, "x", "xTime", x);
    add(false, "y", "yTime", y);
    return f;
}

EventReporter::Fields EventReporter::PointTimes(int32_t group, int32_t series, int32_t point) const {
    double x = 0, y = 0;
    // A point whose values cannot be had gives no fields; the zeros set above are never reported
    // as its position.
    if (!control_ || !control_->PointValues(group, series, point, x, y)) return {};
    return TimeFields(x, y);
}

void EventReporter::Click() { Emit("Click", {}); }
void EventReporter::DblClick() { Emit("DblClick", {}); }
// The arguments come by reference, but are only read here, so the control gets them back
// unchanged.
void EventReporter::KeyDown(int16_t& KeyCode, int16_t& Shift) { Emit("KeyDown", {JsonInt(KeyCode), JsonInt(Shift)}); }
void EventReporter::KeyPress(int16_t& KeyAscii) { Emit("KeyPress", {JsonInt(KeyAscii)}); }
void EventReporter::KeyUp(int16_t& KeyCode, int16_t& Shift) { Emit("KeyUp", {JsonInt(KeyCode), JsonInt(Shift)}); }
void EventReporter::MouseDown(int16_t& Button, int16_t& Shift, float& x, float& y) {
    Emit("MouseDown", {JsonInt(Button), JsonInt(Shift), JsonSingle(x), JsonSingle(y)});
}
void EventReporter::MouseMove(int16_t& Button, int16_t& Shift, float& x, float& y, int32_t& inview,
                              float& xp, float& yp) {
    Fields times;
    // The position is converted only for inview 0 and with both scales positive; otherwise the
    // move is reported without times. The converted values are doubles of their own, so the x and
    // y in "args" stay as the control sent them.
    if (control_ && inview == 0 && control_->geo.XAxisScale > 0 && control_->geo.YAxisScale > 0) {
        double tx = 0, ty = 0;
        control_->PixelToDataExact(x, y, tx, ty);
        times = TimeFields(tx, ty);
    }
    Emit("MouseMove", {JsonInt(Button), JsonInt(Shift), JsonSingle(x), JsonSingle(y), JsonInt(inview),
                       JsonSingle(xp), JsonSingle(yp)}, times);
}
void EventReporter::MouseUp(int16_t& Button, int16_t& Shift, float& x, float& y) {
    Emit("MouseUp", {JsonInt(Button), JsonInt(Shift), JsonSingle(x), JsonSingle(y)});
}
void EventReporter::PointSelected(int32_t& Group, int32_t& Series, int32_t& DataPoint) {
    Emit("PointSelected", {JsonInt(Group), JsonInt(Series), JsonInt(DataPoint)}, PointTimes(Group, Series, DataPoint));
}
void EventReporter::PolygonSelected(int32_t& iPoly, float& xpoly, float& ypoly) {
    Emit("PolygonSelected", {JsonInt(iPoly), JsonSingle(xpoly), JsonSingle(ypoly)});
}
void EventReporter::ZoomChanged() { Emit("ZoomChanged", {}); }
// The times come from the values of the point g, s, p, not from the x and y passed in.
void EventReporter::PointHovered(int32_t& g, int32_t& s, int32_t& p, float& x, float& y) {
    Emit("PointHovered", {JsonInt(g), JsonInt(s), JsonInt(p), JsonSingle(x), JsonSingle(y)}, PointTimes(g, s, p));
}

// ---- prompts ----

MsgBoxResult ScriptedPrompts::AnswerMsgBox(const std::string& text, MsgBoxButtons b) {
    // Asked for at every box, even an OK box, whose answer does not depend on it.
    const std::optional<MsgBoxResult> queued = NextMsgBoxAnswer();
    // A box can only be closed with one of its own buttons.
    MsgBoxResult answer = MsgBoxResult::OK;
    // Only a queued Yes gives Yes. An empty queue, a queued OK and a queued No all give No, since
    // an empty optional never equals a value.
    if (b == MsgBoxButtons::YesNo) answer = queued == MsgBoxResult::Yes ? MsgBoxResult::Yes : MsgBoxResult::No;
    sink_(JsonObject()
              .Add("msgbox", JsonString(text))
              .Add("buttons", JsonString(b == MsgBoxButtons::YesNo ? "YesNo" : "OK"))
              .Add("answer", JsonString(AnswerName(answer)))
              .Text());
    return answer;
}

std::optional<std::string> ScriptedPrompts::AnswerSaveDialog(const platform::SaveFileRequest& r) {
    const std::optional<std::string> answer = NextDialogAnswer();
    // No answer is written as null, which keeps it apart from an empty file name, written as "".
    sink_(JsonObject()
              .Add("dialog", JsonString("save"))
              .Add("title", JsonString(r.title))
              .Add("initdir", JsonString(r.initialDir))
              .Add("defext", JsonString(r.defaultExt))
              .Add("filter", JsonString(r.filter))
              .Add("answer", answer ? JsonString(*answer) : "null")
              .Text());
    return answer;
}

std::optional<MenuId> ScriptedPrompts::AnswerMenu() {
    // Fetched before the items are listed, but the list does not depend on it: every entry of the
    // table is reported with the name, caption and check mark the site holds at this moment.
    const std::optional<MenuId> answer = NextMenuAnswer();
    std::vector<std::string> items;
    for (const auto& entry : kMenuItems) {
        const auto& item = site_.menuItem(entry.second);
        items.push_back(JsonObject()
                            .Add("name", JsonString(item.Name()))
                            .Add("caption", JsonString(item.Caption()))
                            .Add("checked", JsonBool(item.Checked()))
                            .Text());
    }
    // The host sees the menu and the choice before the control gets to act on it.
    sink_(JsonObject()
              .Add("menu", JsonString("mnuPopUp"))
              .Add("items", JsonList(items))
              .Add("answer", answer ? JsonString(MenuItemName(*answer)) : "null")
              .Text());
    return answer;
}

}  // namespace graphctl::automate
