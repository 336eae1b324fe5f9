/*
 * Turns each device call it overrides into a LoggedOp at the end of log_, its arguments stored
 * under fixed names in the order they are put. Calls that change state or objects are then passed
 * to DeviceContextBase, whose answer is returned, while queries and drawing are answered here. The
 * entry is made whether or not the call succeeds, so the log shows what was asked rather than what
 * worked. Handles mean nothing to a reader of the log, so they are logged as a kind name or as the
 * points and colour behind them.
 */
#include "platform/record/RecordingDeviceContext.h"

#include <cmath>
#include <stdexcept>

namespace DuzezEvivaDiroduv::platform {

namespace {
// A recorder has no surface; it answers as a plain screen would, so that a
// caller dividing by its size or resolution gets sensible numbers.
constexpr int32_t kNominalWidthPixels = 1024;
constexpr int32_t kNominalHeightPixels = 768;

// Name and stored type must both match: an argument of the right name but another type is passed
// over, and the search ends in the exception. The result refers into op, so it lasts only as long
// as that entry does, for instance until the log is cleared.
template <typename T>
const T& Find(const LoggedOp& op, const std::string& name) {
    for (const auto& [key, value] : op.args)
        if (key == name)
            if (const T* found = std::get_if<T>(&value.v)) return *found;
    throw std::out_of_range(op.op + " has no argument " + name);
}

// The overload picks the variant alternative, and so which reader finds the value again: Int, Str
// or Points. Narrower integers widen to int64_t with their value kept, so a colour of -1 reads
// back as -1.
void Put(LoggedOp& op, const char* name, int64_t value) { op.args.push_back({name, LogValue{value}}); }
void Put(LoggedOp& op, const char* name, std::string value) { op.args.push_back({name, LogValue{std::move(value)}}); }
void Put(LoggedOp& op, const char* name, std::vector<DevicePoint> value) {
    op.args.push_back({name, LogValue{std::move(value)}});
}

// Null or a count of zero or less gives an empty list, so a call with bad arguments can still be
// logged without reading through the pointer.
std::vector<DevicePoint> PointList(const DevicePoint* points, int32_t count) {
    if (!points || count <= 0) return {};
    return std::vector<DevicePoint>(points, points + count);
}

const char* KindName(GdiKind kind) {
    switch (kind) {
    case GdiKind::Pen: return "pen";
    case GdiKind::Brush: return "brush";
    case GdiKind::Font: return "font";
    case GdiKind::Region: return "region";
    case GdiKind::None: break;
    }
    return "none";
}

// With 96 pixels to the inch, 1024 pixels are 1024 * 25.4 / 96 = 270.93, rounded to 271 mm, and
// 768 pixels are 203 mm. A resolution of zero or less gives 0 instead of a division by it.
int32_t Millimetres(int32_t pixels, int32_t logPixels) {
    return logPixels > 0 ? static_cast<int32_t>(std::lround(pixels * 25.4 / logPixels)) : 0;
}
}  // namespace

int64_t LoggedOp::Int(const std::string& name) const { return Find<int64_t>(*this, name); }
const std::string& LoggedOp::Str(const std::string& name) const { return Find<std::string>(*this, name); }
const std::vector<DevicePoint>& LoggedOp::Points(const std::string& name) const {
    return Find<std::vector<DevicePoint>>(*this, name);
}

RecordingDeviceContext::RecordingDeviceContext(int32_t logPixels) : logPixels_(logPixels) {}

// The reference points into log_, and the next Add may move the vector's storage, so fill in the
// arguments before logging another operation.
LoggedOp& RecordingDeviceContext::Add(const char* op) {
    log_.push_back(LoggedOp{op, {}});
    return log_.back();
}

LoggedOp& RecordingDeviceContext::AddAt(const char* op, int32_t x, int32_t y) {
    LoggedOp& logged = Add(op);
    Put(logged, "x", x);
    Put(logged, "y", y);
    return logged;
}

// The kind is looked up at the time of the call and logged as text, which stays readable after the
// object is gone.
const char* RecordingDeviceContext::KindOf(GdiHandle object) const {
    const GdiObject* obj = Object(object);
    return KindName(obj ? obj->kind : GdiKind::None);
}

// The query itself is logged too, so code that asks for the resolution leaves entries between its
// drawing operations. An index not listed here answers 0.
int32_t RecordingDeviceContext::GetDeviceCaps(int32_t index) {
    Put(Add("GetDeviceCaps"), "index", index);
    switch (index) {
    case Caps::LOGPIXELSX:
    case Caps::LOGPIXELSY: return logPixels_;
    case Caps::HORZRES: return kNominalWidthPixels;
    case Caps::VERTRES: return kNominalHeightPixels;
    case Caps::HORZSIZE: return Millimetres(kNominalWidthPixels, logPixels_);
    case Caps::VERTSIZE: return Millimetres(kNominalHeightPixels, logPixels_);
    default: return 0;
    }
}

GdiHandle RecordingDeviceContext::CreatePenIndirect(const LogPen& pen) {
    LoggedOp& op = Add("CreatePenIndirect");
    Put(op, "style", pen.style);
    Put(op, "width", pen.widthX);
    Put(op, "colour", pen.colour);
    return DeviceContextBase::CreatePenIndirect(pen);
}

GdiHandle RecordingDeviceContext::CreateSolidBrush(int32_t colour) {
    Put(Add("CreateSolidBrush"), "colour", colour);
    return DeviceContextBase::CreateSolidBrush(colour);
}

// The points are copied into the log, so the caller's array need not outlive the call.
GdiHandle RecordingDeviceContext::CreatePolygonRgn(const DevicePoint* points, int32_t count, int32_t mode) {
    LoggedOp& op = Add("CreatePolygonRgn");
    Put(op, "points", PointList(points, count));
    Put(op, "mode", mode);
    return DeviceContextBase::CreatePolygonRgn(points, count, mode);
}

GdiHandle RecordingDeviceContext::CreateFontIndirectA(const LogFont& font) {
    LoggedOp& op = Add("CreateFontIndirectA");
    Put(op, "height", font.height);
    Put(op, "width", font.width);
    Put(op, "escapement", font.escapement);
    Put(op, "orientation", font.orientation);
    Put(op, "weight", font.weight);
    // The face is stored as a string and is read back with Str; the other font arguments are
    // numbers for Int.
    Put(op, "face", font.Face());
    Put(op, "italic", font.italic);
    Put(op, "underline", font.underline);
    Put(op, "strikeOut", font.strikeOut);
    Put(op, "charSet", font.charSet);
    Put(op, "outPrecision", font.outPrecision);
    Put(op, "clipPrecision", font.clipPrecision);
    Put(op, "quality", font.quality);
    Put(op, "pitchAndFamily", font.pitchAndFamily);
    return DeviceContextBase::CreateFontIndirectA(font);
}

GdiHandle RecordingDeviceContext::SelectObject(GdiHandle object) {
    Put(Add("SelectObject"), "object", KindOf(object));
    return DeviceContextBase::SelectObject(object);
}

bool RecordingDeviceContext::DeleteObject(GdiHandle object) {
    // The kind has to be read before the base deletes the object, since a stale handle would be
    // logged as "none".
    Put(Add("DeleteObject"), "object", KindOf(object));
    return DeviceContextBase::DeleteObject(object);
}

bool RecordingDeviceContext::MoveToEx(int32_t x, int32_t y) {
    AddAt("MoveToEx", x, y);
    return DeviceContextBase::MoveToEx(x, y);
}

// The base is not called here, so the current position is moved by hand; a line after this one
// starts from its end.
bool RecordingDeviceContext::LineTo(int32_t x, int32_t y) {
    AddAt("LineTo", x, y);
    current_ = {x, y};
    return true;
}

bool RecordingDeviceContext::Polygon(const DevicePoint* points, int32_t count) {
    Put(Add("Polygon"), "points", PointList(points, count));
    // Two points are the least that count as drawn; a shorter or null list is logged all the same
    // but answers false.
    return points && count >= 2;
}

// Logs the region's points and the brush's colour in place of the two handles, so the entry can be
// checked after both objects are deleted. If either handle is stale or of the wrong kind, the
// entry holds no points and colour -1, and the call answers false.
bool RecordingDeviceContext::FillRgn(GdiHandle region, GdiHandle brush) {
    const GdiObject* rgn = Object(region);
    const GdiObject* br = Object(brush);
    bool valid = rgn && rgn->kind == GdiKind::Region && br && br->kind == GdiKind::Brush;
    LoggedOp& op = Add("FillRgn");
    Put(op, "points", valid ? rgn->regionPoints : std::vector<DevicePoint>{});
    Put(op, "colour", valid ? br->brushColour : -1);
    return valid;
}

// The unsigned value widens without a sign, so flags in the top bit do not turn negative in the
// log.
uint32_t RecordingDeviceContext::SetTextAlign(uint32_t align) {
    Put(Add("SetTextAlign"), "align", align);
    return DeviceContextBase::SetTextAlign(align);
}

bool RecordingDeviceContext::TextOutA(int32_t x, int32_t y, const std::string& text) {
    // AddAt hands back its entry, so the text follows x and y in the same operation.
    Put(AddAt("TextOutA", x, y), "text", text);
    return true;
}

int32_t RecordingDeviceContext::SetBkMode(int32_t mode) {
    Put(Add("SetBkMode"), "mode", mode);
    return DeviceContextBase::SetBkMode(mode);
}

int32_t RecordingDeviceContext::SetMapMode(int32_t mode) {
    Put(Add("SetMapMode"), "mode", mode);
    return DeviceContextBase::SetMapMode(mode);
}

bool RecordingDeviceContext::SetWindowExtEx(int32_t x, int32_t y) {
    AddAt("SetWindowExtEx", x, y);
    return DeviceContextBase::SetWindowExtEx(x, y);
}

bool RecordingDeviceContext::SetViewportExtEx(int32_t x, int32_t y) {
    AddAt("SetViewportExtEx", x, y);
    return DeviceContextBase::SetViewportExtEx(x, y);
}

int32_t RecordingDeviceContext::SetROP2(int32_t mode) {
    Put(Add("SetROP2"), "mode", mode);
    return DeviceContextBase::SetROP2(mode);
}

}  // namespace DuzezEvivaDiroduv::platform
