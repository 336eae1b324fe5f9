// The host verbs: what the container or the user does to the control, and
// what a test or script wants to look at (state, pixels, device logs).
#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QMimeData>
#include <algorithm>
#include <cmath>
#include <map>

#include "DuzezEvivaDiroduv/platform/PropertyTextFile.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "Session.h"
#include "common/OutputFile.h"
#include "shell/InspectFields.h"

namespace graphctl::automate {

using namespace DuzezEvivaDiroduv;
using platform::MenuId;
using platform::PictureId;
using platform::ScrollId;
using platform::SurfaceId;

namespace {

// A twip is 1/1440 inch: 210 mm / 25.4 * 1440 gives 11906 and 297 mm gives 16838, rounded.
constexpr float kA4WidthTwips = 11906, kA4HeightTwips = 16838;

// Throws in every case, so callers use it as the last branch of a choice without returning a value
// after it. A complaint reads: "drag" needs "steps": a number of moves from 1 to 1000.
[[noreturn]] void Needs(const char* verb, const char* field, const char* what) {
    throw RequestError(std::string("\"") + verb + "\" needs \"" + field + "\": " + what);
}

// Reads the fields of one host request, naming the verb in every complaint.
class Fields {
public:
    // Keeps a reference to the request and the bare verb pointer, so both must outlive this
    // object. The verbs below pass a literal and their own parameter.
    Fields(const QJsonObject& r, const char* verb) : r_(r), verb_(verb) {}

    // An explicit null counts as absent, so {"width": null} takes the default just as {} does.
    // Verbs for which null has its own meaning ask the request's contains() instead.
    bool Has(const char* key) const { return r_.contains(key) && !r_.value(key).isNull(); }

    // A missing key reads as an undefined value, which is no string, so absence and a wrong type
    // end in the same complaint.
    std::string Text(const char* key) const {
        if (!r_.value(key).isString()) Needs(verb_, key, "a string");
        return r_.value(key).toString().toStdString();
    }
    // The default covers absence only: a field that is present with the wrong type is still
    // refused, here and in the other readers with a default.
    std::string TextOr(const char* key, const std::string& def) const { return Has(key) ? Text(key) : def; }

    // Numbers are not converted from strings: "12" in quotes is refused.
    double Number(const char* key) const {
        const QJsonValue v = r_.value(key);
        if (!v.isDouble()) Needs(verb_, key, "a number");
        return v.toDouble();
    }
    double NumberOr(const char* key, double def) const { return Has(key) ? Number(key) : def; }

    // Converted as the platform converts (halves to even, overflow error 6).
    int16_t Integer(const char* key, int16_t def) const { return Has(key) ? ToInteger(Number(key)) : def; }
    // Has no default, so an absent field is refused by Number.
    int32_t Long(const char* key) const { return ToLong(Number(key)); }
    float Single(const char* key, float def) const { return Has(key) ? ToSingle(Number(key)) : def; }

    // A whole number within limits, for sizes and handles.
    int32_t Whole(const char* key, int32_t lo, int32_t hi) const {
        // The limits are tested on the double, before the cast, because casting a double outside
        // the int32_t range is undefined. 3.0 passes as 3, while 2.5 is refused rather than
        // rounded.
        const double d = Number(key);
        if (d != std::floor(d) || d < lo || d > hi)
            Needs(verb_, key, ("a whole number from " + std::to_string(lo) + " to " + std::to_string(hi)).c_str());
        return static_cast<int32_t>(d);
    }
    int32_t WholeOr(const char* key, int32_t def, int32_t lo, int32_t hi) const {
        return Has(key) ? Whole(key, lo, hi) : def;
    }

    const char* verb() const { return verb_; }

private:
    const QJsonObject& r_;
    const char* verb_;
};

// Turns a name into its table value by exact, case-sensitive comparison. The default is itself a
// name and is looked up like a given one, so it must stand in the table. Without a default an
// absent field is refused by Text.
template <class Id, size_t N>
Id ByName(const Fields& f, const char* key, const std::pair<const char*, Id> (&names)[N],
          std::optional<std::string> def = std::nullopt) {
    const std::string name = def && !f.Has(key) ? *def : f.Text(key);
    for (const auto& [n, id] : names)
        if (name == n) return id;
    // Reached when no name matched: the complaint lists the whole table, so it stays right when an
    // entry is added.
    std::string choices;
    for (const auto& [n, id] : names) choices += (choices.empty() ? "" : ", ") + std::string(n);
    Needs(f.verb(), key, ("one of " + choices + ", not \"" + name + "\"").c_str());
}

// VerbControls walks this table and the next to report the controls, so an entry added here
// appears in its answer too, in this order.
const std::pair<const char*, PictureId> kPictures[] = {{"Picture_graph", PictureId::Picture_graph},
                                                       {"Picture_x_location", PictureId::Picture_x_location},
                                                       {"Picture_y_location", PictureId::Picture_y_location}};
const std::pair<const char*, ScrollId> kScrolls[] = {{"HScroll_zoom", ScrollId::HScroll_zoom},
                                                     {"HScroll_pan", ScrollId::HScroll_pan},
                                                     {"VScroll_zoom", ScrollId::VScroll_zoom},
                                                     {"VScroll_pan", ScrollId::VScroll_pan}};
// The drawing surfaces that mouse and key requests may name. Both take Picture_graph when the
// request names none.
const std::pair<const char*, SurfaceId> kSurfaces[] = {{"Picture_graph", SurfaceId::Picture_graph},
                                                       {"UserControl", SurfaceId::UserControl}};
// Input events by name, checked here so that a misspelt one is a bad request.
const std::pair<const char*, const char*> kMouseEvents[] = {{"MouseDown", "MouseDown"},
                                                            {"MouseMove", "MouseMove"},
                                                            {"MouseUp", "MouseUp"},
                                                            {"Click", "Click"},
                                                            {"DblClick", "DblClick"}};
// Name and value are the same text, so ByName serves as a pure check and hands the accepted name
// on to the site.
const std::pair<const char*, const char*> kKeyEvents[] = {
    {"KeyDown", "KeyDown"}, {"KeyPress", "KeyPress"}, {"KeyUp", "KeyUp"}};

// Encodes the image in memory first, so a failed encoding or an empty file name ends in the error
// before any file is written. Failure is raised as a runtime error, not as a RequestError: the
// request was well formed.
void WritePng(const QImage& image, const std::string& file) {
    std::string why = "the image could not be encoded";
    const QByteArray png = PngBytes(image);
    if (file.empty() || png.isEmpty() || !WriteWholeFile(file, png, why))
        Raise(75, kErrorSource, "Cannot write the image file \"" + file + "\": " + why);
}

// The members shared by pictures, scroll bars and the button. Returned by value so that the caller
// can add its own members behind them.
JsonObject Placement(const platform::ConstituentControl& c) {
    JsonObject o;
    o.Add("Left", JsonSingle(c.Left()))
        .Add("Top", JsonSingle(c.Top()))
        .Add("Width", JsonSingle(c.Width()))
        .Add("Height", JsonSingle(c.Height()))
        .Add("Visible", JsonBool(c.Visible()));
    return o;
}

}  // namespace

// Finds the verb in a table of member functions and runs it on this session. A verb puts its
// results into response, and one with nothing to report leaves response as it got it. Errors leave
// as exceptions, so the verbs below have no failure return.
void Session::HostRequest(const QJsonObject& request, JsonObject& response) {
    using Verb = void (Session::*)(const QJsonObject&, JsonObject&);
    // Built on the first call and kept. A new verb needs an entry here as well as its method, or
    // its name is answered as unknown.
    static const std::map<std::string, Verb> verbs = {
        {"new", &Session::VerbNew},           {"save", &Session::VerbSave},
        {"resize", &Session::VerbResize},     {"mouse", &Session::VerbMouse},
        {"key", &Session::VerbKey},           {"scroll", &Session::VerbScroll},
        {"click", &Session::VerbClick},       {"menu", &Session::VerbMenu},
        {"answer", &Session::VerbAnswer},     {"font", &Session::VerbFont},
        {"members", &Session::VerbMembers},   {"controls", &Session::VerbControls},
        {"inspect", &Session::VerbInspect},   {"snapshot", &Session::VerbSnapshot},
        {"pixel", &Session::VerbPixel},       {"dc", &Session::VerbDc},
        {"dc-log", &Session::VerbDcLog},      {"dc-save", &Session::VerbDcSave},
        {"printer", &Session::VerbPrinter},   {"clipboard", &Session::VerbClipboard},
        {"cwd", &Session::VerbCwd},           {"chdir", &Session::VerbChdir},
        {"wheel", &Session::VerbWheel},       {"drag", &Session::VerbDrag},
    };
    const QJsonValue verb = request.value("host");
    if (!verb.isString()) throw RequestError("\"host\" must name a verb");
    auto it = verbs.find(verb.toString().toStdString());
    if (it == verbs.end()) throw RequestError("unknown host verb \"" + verb.toString().toStdString() + "\"");
    (this->*(it->second))(request, response);
}

// Replaces the instance, by default with one of 4755 by 3315 twips. All checks come before
// CreateInstance, including the type of "load".
void Session::VerbNew(const QJsonObject& r, JsonObject&) {
    Fields f(r, "new");
    const float width = f.Single("width", 4755), height = f.Single("height", 3315);
    // Written as !(width >= 0) so that NaN, for which every comparison is false, is refused along
    // with negative sizes.
    if (!(width >= 0) || !(height >= 0) || width > 1.0e7f || height > 1.0e7f)
        throw RequestError("\"new\" needs a width and height from 0 to 10000000 twips");
    // Checked before the old instance goes, so that a refused size keeps it.
    if (const auto problem = site_.SurfaceSizeProblem(width, height))
        throw RequestError("\"new\": " + *problem);
    // Stays empty when the field is absent or null, which is different from an empty file name.
    std::optional<std::string> load;
    if (f.Has("load")) load = f.Text("load");
    CreateInstance(width, height, load);
}

// The control writes its properties into a bag in memory, and the bag is saved after that has
// returned. An error raised while the properties are being written therefore comes before Save is
// reached.
void Session::VerbSave(const QJsonObject& r, JsonObject&) {
    Fields f(r, "save");
    const std::string file = f.Text("file");
    platform::PropertyTextFile bag;
    Control().UserControl_WriteProperties(bag);
    bag.Save(file);
}

// Both sizes are required, which is why they go through Number and not through Single with its
// default. They are read before the site is touched, so a request with one bad size changes
// nothing.
void Session::VerbResize(const QJsonObject& r, JsonObject&) {
    Fields f(r, "resize");
    const float width = ToSingle(f.Number("width")), height = ToSingle(f.Number("height"));
    Control();
    site_.resizeControl(width, height);
}

// Sends exactly the one event named. A press does not bring its release or click with it; the
// client sends those as further requests or uses "drag".
void Session::VerbMouse(const QJsonObject& r, JsonObject&) {
    Fields f(r, "mouse");
    const std::string event = ByName(f, "event", kMouseEvents);
    const SurfaceId surface = ByName(f, "surface", kSurfaces, std::string("Picture_graph"));
    Control();
    // Button, shift and position are 0 when left out, so a click that depends on a button must
    // name it.
    site_.userMouse(surface, event, f.Integer("button", 0), f.Integer("shift", 0), f.Single("x", 0),
                    f.Single("y", 0));
}

// A turn of the wheel over the drawing surface: 120 a notch, positive away from the user.
void Session::VerbWheel(const QJsonObject& r, JsonObject&) {
    Fields f(r, "wheel");
    Control();
    // Without "delta" the wheel turns one notch away from the user; -120 is one notch back.
    site_.userWheel(SurfaceId::Picture_graph, f.Integer("delta", 120), f.Integer("shift", 0), f.Single("x", 0),
                    f.Single("y", 0));
}

// A drag on the drawing surface as a hand makes it: the press, `steps` moves
// on the straight line to the end (the button held), the release and its click.
void Session::VerbDrag(const QJsonObject& r, JsonObject&) {
    Fields f(r, "drag");
    // Everything is read and checked before the press is sent, so a bad field cannot leave the
    // drag half done with the button down. The button defaults to 1 here, not to 0 as for single
    // mouse events.
    const int16_t button = f.Integer("button", 1), shift = f.Integer("shift", 0);
    const float x1 = f.Single("x1", 0), y1 = f.Single("y1", 0), x2 = f.Single("x2", 0), y2 = f.Single("y2", 0);
    const int16_t steps = f.Integer("steps", 8);
    // Tested after the conversion to a whole number: 0.5 rounds to the even 0 and is refused. At
    // least one move is needed, and the division below relies on it.
    if (steps < 1 || steps > 1000) Needs("drag", "steps", "a number of moves from 1 to 1000");
    Control();
    const SurfaceId s = SurfaceId::Picture_graph;
    site_.userMouse(s, "MouseDown", button, shift, x1, y1);
    // Starts at 1 because the press already stands at the start. With 4 steps from x 100 to x 300
    // the moves go to 150, 200, 250 and 300, so the last one is at the end before the button is
    // released.
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        site_.userMouse(s, "MouseMove", button, shift, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    }
    site_.userMouse(s, "MouseUp", button, shift, x2, y2);
    site_.userMouse(s, "Click", button, shift, x2, y2);
}

// Like a mouse event, one request is one key event: typing a character takes separate requests for
// KeyDown, KeyPress and KeyUp. "code" and "shift" are 0 when left out.
void Session::VerbKey(const QJsonObject& r, JsonObject&) {
    Fields f(r, "key");
    const std::string event = ByName(f, "event", kKeyEvents);
    const SurfaceId surface = ByName(f, "surface", kSurfaces, std::string("Picture_graph"));
    Control();
    site_.userKey(surface, event, f.Integer("code", 0), f.Integer("shift", 0));
}

// Sets one scroll bar as the user would. "Change" is assumed when no event is named, while the bar
// and the value are required.
void Session::VerbScroll(const QJsonObject& r, JsonObject&) {
    Fields f(r, "scroll");
    const ScrollId bar = ByName(f, "control", kScrolls);
    const std::string event = f.TextOr("event", "Change");
    if (event != "Change" && event != "Scroll") Needs("scroll", "event", "\"Change\" or \"Scroll\"");
    // A bar's box cannot be moved past its ends, however far the user pulls.
    const int16_t value = ToInteger(std::clamp(f.Number("value"), -32768.0, 32767.0));
    Control();
    // The flag is true for "Change" and false for "Scroll"; the check above has ruled out other
    // events.
    site_.userScroll(bar, value, event == "Change");
}

void Session::VerbClick(const QJsonObject& r, JsonObject&) {
    Fields f(r, "click");
    // The control may be left out, since one name is accepted. A different name is refused, so
    // that a client does not believe it clicked something else.
    if (f.TextOr("control", "Command_reset") != "Command_reset") Needs("click", "control", "\"Command_reset\"");
    Control();
    site_.userClickReset();
}

// The item has no default: without a name there is nothing to choose.
void Session::VerbMenu(const QJsonObject& r, JsonObject&) {
    Fields f(r, "menu");
    const MenuId item = ByName(f, "item", kMenuItems);
    Control();
    site_.userChooseMenu(item);
}

// Queues answers for prompts that come later. One request may carry a message box answer, a dialog
// answer and a menu answer together, each going to its own queue.
void Session::VerbAnswer(const QJsonObject& r, JsonObject&) {
    Fields f(r, "answer");
    // Asks contains() and not Has(), because null is a valid answer for a dialog or a menu and
    // must not look like a missing field.
    if (!r.contains("msgbox") && !r.contains("dialog") && !r.contains("menu"))
        throw RequestError("\"answer\" needs one of \"msgbox\", \"dialog\" or \"menu\"");
    // Checked first, so that a bad field queues nothing.
    std::optional<platform::MsgBoxResult> box;
    // Null is no answer for a message box: it passes contains() but is then refused by Text.
    if (r.contains("msgbox")) {
        const std::string a = f.Text("msgbox");
        if (a == "OK") box = platform::MsgBoxResult::OK;
        else if (a == "Yes") box = platform::MsgBoxResult::Yes;
        else if (a == "No") box = platform::MsgBoxResult::No;
        else Needs("answer", "msgbox", "\"OK\", \"Yes\" or \"No\"");
    }
    // Two levels: the outer optional says whether the request has the field, the inner one holds
    // the answer. {"dialog": null} sets the outer one around an empty inner one, which is queued
    // as an answer without a file name.
    std::optional<std::optional<std::string>> dialog;
    if (r.contains("dialog")) dialog = f.Has("dialog") ? std::optional<std::string>(f.Text("dialog")) : std::nullopt;
    // Same two levels as for the dialog: null queues an answer that chooses no item.
    std::optional<std::optional<MenuId>> menu;
    if (r.contains("menu")) menu = f.Has("menu") ? std::optional<MenuId>(ByName(f, "menu", kMenuItems)) : std::nullopt;
    // All fields have been checked by now. Answers go to the back, so each queue keeps the order
    // of the requests.
    if (box) prompts_.msgboxAnswers.push_back(*box);
    if (dialog) prompts_.dialogAnswers.push_back(*dialog);
    if (menu) prompts_.menuAnswers.push_back(*menu);
}

// Creates a named font or changes one made earlier. The attributes are applied to a copy, so when
// one of them is refused the stored font keeps its old state and no new name is added.
void Session::VerbFont(const QJsonObject& r, JsonObject& out) {
    Fields f(r, "font");
    const std::string name = f.Text("name");
    auto it = fonts_.find(name);
    platform::FontObject attrs = it != fonts_.end() ? *it->second : platform::FontObject{};
    ApplyFontAttributes(attrs, r);
    if (it == fonts_.end()) it = fonts_.emplace(name, platform::MakeFont(attrs)).first;
    else *it->second = attrs;  // the same object: every holder sees the change
    out.Add("value", FontJson(it->second));
}

// Describes the control's members and events from the Members() and Events() tables, without
// asking for the current control.
void Session::VerbMembers(const QJsonObject&, JsonObject& out) {
    std::vector<std::string> members;
    for (const MemberInfo& m : Members()) {
        std::vector<std::string> params;
        for (const ParamInfo& p : m.params) {
            JsonObject o;
            o.Add("name", JsonString(p.name))
                .Add("type", JsonString(TypeName(p.type)))
                .Add("byref", JsonBool(p.byRef))
                .Add("optional", JsonBool(p.optional));
            // The key is left out for a required parameter, so a client can tell "no default" from
            // a default that is written as null.
            if (p.optional) o.Add("default", ToJson(p.defaultValue, false));
            params.push_back(o.Text());
        }
        JsonObject o;
        o.Add("name", JsonString(m.name))
            .Add("kind", JsonString(KindName(m.kind)))
            .Add("dispid", JsonInt(m.dispid))
            .Add("params", JsonList(params));
        // Left out when the member has no type.
        if (m.type) o.Add("type", JsonString(TypeName(*m.type)));
        members.push_back(o.Text());
    }
    std::vector<std::string> events;
    for (const EventInfo& e : Events()) {
        std::vector<std::string> params;
        for (const EventParam& p : e.params)
            params.push_back(JsonObject().Add("name", JsonString(p.name)).Add("type", JsonString(TypeName(p.type))).Text());
        events.push_back(JsonObject()
                             .Add("name", JsonString(e.name))
                             .Add("dispid", JsonInt(e.dispid))
                             .Add("params", JsonList(params))
                             .Text());
    }
    out.Add("value", JsonList(members)).Add("events", JsonList(events));
}

// Reports all controls as one object keyed by control name. Each control is finished JSON text
// before it is added, because Add inserts its value unchanged.
void Session::VerbControls(const QJsonObject&, JsonObject& out) {
    Control();
    JsonObject all;
    for (const auto& [name, id] : kPictures) all.Add(name, Placement(site_.Picture(id)).Text());
    for (const auto& [name, id] : kScrolls) {
        const platform::ScrollBar& bar = site_.Scroll(id);
        // A scroll bar has the placement members first, then its value and range.
        all.Add(name, Placement(bar)
                          .Add("Value", JsonInt(bar.Value()))
                          .Add("Min", JsonInt(bar.Min()))
                          .Add("Max", JsonInt(bar.Max()))
                          .Text());
    }
    const platform::CommandButton& button = site_.ResetButton();
    all.Add("Command_reset", Placement(button).Add("Caption", JsonString(button.Caption())).Text());
    // The menu itself is only ever shown as a pop-up.
    all.Add("mnuPopUp", JsonObject()
                            .Add("Visible", JsonBool(false))
                            .Add("Caption", JsonString(site_.popupMenuCaption()))
                            .Text());
    // The "Visible" of a menu item is a constant here, not read from the item; the caption and the
    // check mark are the item's own.
    for (const auto& [name, id] : kMenuItems) {
        const platform::MenuItem& item = site_.Item(id);
        all.Add(name, JsonObject()
                          .Add("Visible", JsonBool(true))
                          .Add("Caption", JsonString(item.Caption()))
                          .Add("Checked", JsonBool(item.Checked()))
                          .Text());
    }
    out.Add("value", all.Text());
}

// The field name goes to two places: InspectField fetches the value, and InspectFieldHoldsVariants
// gives the flag with which ToJson writes it.
void Session::VerbInspect(const QJsonObject& r, JsonObject& out) {
    Fields f(r, "inspect");
    const std::string field = f.Text("field");
    out.Add("value", ToJson(Control().InspectField(field), InspectFieldHoldsVariants(field)));
}

void Session::VerbSnapshot(const QJsonObject& r, JsonObject& out) {
    Fields f(r, "snapshot");
    const PictureId id = ByName(f, "control", kPictures, std::string("Picture_graph"));
    const std::string file = f.Text("file");
    Control();
    // A reference to the picture box's own image, not a copy, so it is written as it stands at
    // this moment.
    const QImage& image = site_.pictureBox(id).image();
    WritePng(image, file);
    out.Add("width", JsonInt(image.width())).Add("height", JsonInt(image.height()));
}

// Reads one pixel of a picture, with x and y counted in image pixels and not in twips.
void Session::VerbPixel(const QJsonObject& r, JsonObject& out) {
    Fields f(r, "pixel");
    const PictureId id = ByName(f, "control", kPictures, std::string("Picture_graph"));
    // The whole int32_t range is let through on purpose: a position outside the image then gets
    // the complaint below, which names the image's size.
    const int32_t x = f.Whole("x", INT32_MIN, INT32_MAX), y = f.Whole("y", INT32_MIN, INT32_MAX);
    Control();
    const QImage& image = site_.pictureBox(id).image();
    // Must come before pixel(), whose result is undefined outside the image.
    if (!image.valid(x, y))
        throw RequestError("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") lies outside the " +
                           std::to_string(image.width()) + " by " + std::to_string(image.height()) + " image");
    const QRgb p = image.pixel(x, y);
    // Red is the lowest byte and alpha is dropped: red 255, green 128, blue 0 gives 255 + 256 *
    // 128 = 33023.
    out.Add("value", JsonInt(qRed(p) + 256 * qGreen(p) + 65536 * qBlue(p)));
}

// Makes a device context and answers its handle, which "dc-log" or "dc-save" then takes. Width and
// height are read for an image alone; a recorder needs just the dpi.
void Session::VerbDc(const QJsonObject& r, JsonObject& out) {
    Fields f(r, "dc");
    const std::string kind = f.Text("kind");
    const int32_t dpi = f.WholeOr("dpi", 96, 1, 10000);
    platform::DcHandle h = 0;
    if (kind == "record") {
        h = devices_.CreateRecorder(dpi);
    } else if (kind == "image") {
        const int32_t w = f.Whole("width", 1, 16384), ht = f.Whole("height", 1, 16384);
        // Each side may be 16384 but not both: 8192 by 8192 just fits. At four bytes a pixel the
        // limit is 256 MiB.
        if (static_cast<int64_t>(w) * ht > 64LL * 1024 * 1024)
            throw RequestError("\"dc\": an image may have at most 67108864 pixels");
        h = devices_.CreateImage(w, ht, dpi);
    } else {
        Needs("dc", "kind", "\"record\" or \"image\"");
    }
    out.Add("hdc", JsonInt(h));
}

// The handle of an image context is refused like an unknown one, since its entry has no recorder.
// The log is read without clearing it, so a second request gets the earlier operations again.
void Session::VerbDcLog(const QJsonObject& r, JsonObject& out) {
    Fields f(r, "dc-log");
    const platform::DcHandle h = f.Whole("hdc", INT32_MIN, INT32_MAX);
    const platform::RecordingDeviceContext* dc = devices_.Recorder(h);
    if (!dc) throw RequestError("\"dc-log\": " + std::to_string(h) + " is no recording context of this session");
    out.Add("value", DeviceLogJson(*dc));
}

void Session::VerbDcSave(const QJsonObject& r, JsonObject& out) {
    Fields f(r, "dc-save");
    const platform::DcHandle h = f.Whole("hdc", INT32_MIN, INT32_MAX);
    // Read before Image() is called, because that call finishes the painter: a request without a
    // file name leaves the context as it was.
    const std::string file = f.Text("file");
    const QImage* image = devices_.Image(h);
    if (!image) throw RequestError("\"dc-save\": " + std::to_string(h) + " is no image context of this session");
    WritePng(*image, file);
    out.Add("width", JsonInt(image->width())).Add("height", JsonInt(image->height()));
}

// Directs printing to a PDF file, on an A4 page at 600 dpi unless the request says otherwise.
void Session::VerbPrinter(const QJsonObject& r, JsonObject&) {
    Fields f(r, "printer");
    const std::string file = f.Text("file");
    const float w = f.Single("width", kA4WidthTwips), h = f.Single("height", kA4HeightTwips);
    // Zero is refused here, unlike for the control's own size, and so is NaN.
    if (!(w > 0) || !(h > 0)) throw RequestError("\"printer\" needs a page width and height above 0 twips");
    site_.setPrinterPdf(file, w, h, f.WholeOr("dpi", 600, 1, 4800));
}

// Lists the clipboard's formats in every answer. Width and height are added when it holds an
// image, so their absence tells the client that there is none.
void Session::VerbClipboard(const QJsonObject& r, JsonObject& out) {
    Fields f(r, "clipboard");
    std::vector<std::string> formats;
    // mimeData() may be null, in which case the list stays empty.
    if (const QMimeData* data = QGuiApplication::clipboard()->mimeData())
        for (const QString& format : data->formats()) formats.push_back(JsonString(format.toStdString()));
    out.Add("formats", JsonList(formats));
    const QImage image = QGuiApplication::clipboard()->image();
    // Without an image "file" is neither checked nor written.
    if (image.isNull()) return;
    out.Add("width", JsonInt(image.width())).Add("height", JsonInt(image.height()));
    if (f.Has("file")) WritePng(image, f.Text("file"));
}

void Session::VerbCwd(const QJsonObject&, JsonObject& out) { out.Add("value", JsonString(site_.CurDir())); }

// Answers with the directory read back after the change, not with the path from the request.
void Session::VerbChdir(const QJsonObject& r, JsonObject& out) {
    Fields f(r, "chdir");
    site_.ChDir(f.Text("path"));
    out.Add("value", JsonString(site_.CurDir()));
}

}  // namespace graphctl::automate
