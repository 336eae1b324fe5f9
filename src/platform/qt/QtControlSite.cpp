/*
 * Builds one control out of Qt widgets and runs it for the attached handlers: a surface holding
 * picture boxes, scroll bars and a reset button, plus a popup menu, printer and clipboard. Mouse,
 * key and wheel input passes through the Deliver methods, which drop it while the control is
 * disabled or has no handlers. Sizes are kept in twips and turned into pixels by the
 * twips-per-pixel factors set once in the constructor; ApplyOuterSize brings the widgets and the
 * drawing image into line with them. The pictures' pixel ratio is separate and changes only their
 * device resolution. Prompts go to the responder when one is set, otherwise to Qt dialogs.
 */
#include "QtControlSite.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "DuzezEvivaDiroduv/runtime/Error.h"
#include "QtApplication.h"
#include "QtClipboard.h"
#include "QtColour.h"
#include "QtFont.h"
#include "QtLogFont.h"
#include "QtPrinter.h"
#include "QtRasterImage.h"

namespace DuzezEvivaDiroduv::qt {

using platform::MenuId;
using platform::PictureId;
using platform::ScrollId;
using platform::SurfaceId;

namespace {

// The constituent controls as designed, for a control of 4755 by 3315 twips.
constexpr TwipsRect kPictureGraph{0, 0, 4560, 3120};
// The strips fill the margin right of and below the graph: 4560 + 195 = 4755 across and 3120 + 195
// = 3315 down.
constexpr TwipsRect kPictureX{3030, 3120, 1520, 195};
constexpr TwipsRect kPictureY{4560, 2070, 195, 1040};
constexpr TwipsRect kHScrollZoom{0, 3120, 1520, 195};
constexpr TwipsRect kHScrollPan{1520, 3120, 1520, 195};
constexpr TwipsRect kVScrollZoom{4560, 0, 195, 1040};
constexpr TwipsRect kVScrollPan{4560, 1040, 195, 1040};
// The corner where the right and bottom strips meet, 195 by 195 twips.
constexpr TwipsRect kCommandReset{4560, 3120, 195, 195};

// The high bit marks a system colour and the low bits its index, here 15 and 18, which ToQColor
// looks up in the palette.
constexpr int32_t kButtonFace = static_cast<int32_t>(0x8000000F);
constexpr int32_t kButtonText = static_cast<int32_t>(0x80000012);

struct MenuDesign {
    MenuId id;
    const char* name;
    const char* caption;
};
// The order here is the order in the menu; the place in items_ comes from the id instead. Qt
// underlines the letter after "&" as the item's shortcut.
constexpr MenuDesign kMenuItems[] = {
    {MenuId::mnuCopy, "mnuCopy", "&Copy"},
    {MenuId::mnuPrint, "mnuPrint", "&Print"},
    {MenuId::mnuEMF, "mnuEMF", "&EMF"},
    {MenuId::mnuZoom, "mnuZoom", "&Zoom"},
};

// Falls back to 96 without a screen or with a density that is not positive, because the
// constructor divides 1440 by the result.
int32_t ScreenDpi(bool x) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? (x ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY()) : 96.0;
    return dpi > 0 ? static_cast<int32_t>(std::lround(dpi)) : 96;
}

QImage RasterImage(QSize pixels, int32_t dpiX, int32_t dpiY) { return NewRasterImage(pixels, dpiX, dpiY, Qt::white); }

// Empty text gives one empty line and a closing line break adds another, so TextHeight counts
// both. A lone carriage return does not split.
std::vector<QString> Lines(const std::string& text) {
    std::vector<QString> lines;
    QString all = QString::fromStdString(text);
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& l : all.split(QChar('\n'))) lines.push_back(l);
    return lines;
}

// "Description\0pattern;pattern\0..." as Qt's "Description (pattern pattern);;...".
QString QtFilter(const std::string& filter) {
    QStringList parts;
    std::vector<std::string> fields;
    std::string cur;
    for (char c : filter) {
        if (c == '\0') {
            fields.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last field may come without its closing null.
    if (!cur.empty()) fields.push_back(cur);
    // Fields are taken in pairs, so one left over, such as the empty field made by a doubled
    // closing null, is dropped.
    for (size_t i = 0; i + 1 < fields.size(); i += 2) {
        QString patterns = QString::fromStdString(fields[i + 1]);
        patterns.replace(QChar(';'), QChar(' '));
        // Qt reads the patterns from the text's last parentheses and shows the
        // text as it is: a description that already ends with them stays alone.
        const QString description = QString::fromStdString(fields[i]);
        const QString shown = "(" + patterns + ")";
        // "Text" with "*.txt;*.csv" becomes "Text (*.txt *.csv)"; "Text (*.txt)" with "*.txt"
        // stays as it is.
        parts << (description.endsWith(shown) ? description : description + " " + shown);
    }
    return parts.join(";;");
}

}  // namespace

QtControlSite::QtControlSite(QWidget* parent, float widthTwips, float heightTwips) {
    // Must come first: the screen query and every widget below need the application object.
    EnsureApplication();
    dpiX_ = ScreenDpi(true);
    dpiY_ = ScreenDpi(false);
    // An inch is 1440 twips, so 96 dots per inch give 15 twips a pixel. The pixel ratio never
    // enters these factors, and the layout in twips stays the same when it changes.
    tppX_ = 1440.0f / static_cast<float>(dpiX_);
    tppY_ = 1440.0f / static_cast<float>(dpiY_);
    // Checked before the surface is created: a constructor that throws does not run the
    // destructor, which is what deletes the surface.
    RaiseUnlessFits(widthTwips, heightTwips);

    surface_ = new QtSurfaceWidget(parent, *this, tppX_, tppY_, [this] { ResizedFromOutside(); });
    QWidget* client = surface_->client();
    InputSink& sink = *this;
    // Created in the design's order, which is also their stacking order.
    pictures_[static_cast<int>(PictureId::Picture_graph)] =
        new QtPictureBox(client, tppX_, tppY_, dpiX_, dpiY_, &sink, SurfaceId::Picture_graph);
    // The callback captures the id by value, since it is called long after this lambda's arguments
    // are gone.
    const auto bar = [&](ScrollId id, Qt::Orientation o) {
        scrolls_[static_cast<int>(id)] =
            new QtScrollBar(client, o, tppX_, tppY_, [this, id](bool change) { ScrollEvent(id, change); });
    };
    bar(ScrollId::HScroll_zoom, Qt::Horizontal);
    bar(ScrollId::HScroll_pan, Qt::Horizontal);
    // Unlike the graph box, the two location boxes are created without an input sink.
    pictures_[static_cast<int>(PictureId::Picture_x_location)] =
        new QtPictureBox(client, tppX_, tppY_, dpiX_, dpiY_);
    bar(ScrollId::VScroll_zoom, Qt::Vertical);
    bar(ScrollId::VScroll_pan, Qt::Vertical);
    pictures_[static_cast<int>(PictureId::Picture_y_location)] =
        new QtPictureBox(client, tppX_, tppY_, dpiX_, dpiY_);
    reset_ = new QtCommandButton(client, tppX_, tppY_, [this] { ResetClicked(); });
    reset_->setText(QStringLiteral("."));
    QFont small(QStringLiteral("Small Fonts"));
    small.setPointSizeF(3);
    small.setBold(true);
    reset_->setFont(small);

    menu_ = std::make_unique<QMenu>(QStringLiteral("PopUp Menu"));
    for (const MenuDesign& m : kMenuItems) {
        QAction* a = menu_->addAction(QString::fromUtf8(m.caption));
        items_[static_cast<int>(m.id)] = std::make_unique<QtMenuItem>(m.id, m.name, m.caption, a);
    }

    ambientFont_ = platform::MakeFont();
    printer_ = std::make_unique<QtPrinter>();
    clipboard_ = std::make_unique<QtClipboard>();
    // The window's density from the start, where the control fits in it.
    const double window = WindowRatio();
    // A window ratio that would push the pictures over the size limits is passed over, not raised
    // as an error.
    if (window != 1 && !SizeProblemAt(widthTwips, heightTwips, window)) ApplyRatio(window);
    for (QtPictureBox* p : pictures_) p->SetRatioWatcher([this] { FollowWindowRatio(); });
    // Comes last because it sets up all the constituents created above.
    reset(widthTwips, heightTwips);
}

// Gives 1 when there is no surface or the reported ratio is outside the range above 0 up to
// kMaxPixelRatio.
double QtControlSite::WindowRatio() const {
    const double r = surface_ ? surface_->devicePixelRatioF() : 1.0;
    return r > 0 && r <= kMaxPixelRatio ? r : 1.0;
}

// Scales the density the pictures draw with: 96 at a ratio of 1.25 becomes 120, and rounding never
// takes it below 1. Callers check the size limits first.
void QtControlSite::ApplyRatio(double ratio) {
    const auto device = [ratio](int32_t dpi) {
        return static_cast<int32_t>(std::max<long>(1, std::lround(dpi * ratio)));
    };
    for (QtPictureBox* p : pictures_) p->SetDeviceResolution(device(dpiX_), device(dpiY_));
    ratio_ = ratio;
}

void QtControlSite::setDevicePixelRatio(double ratio) {
    // Written as a negated comparison so that NaN is refused along with negative numbers.
    if (!(ratio >= 0) || ratio > kMaxPixelRatio)
        Raise(ErrorNumber::InvalidPropertyValue, kErrorSource,
              "Invalid property value: the pixel ratio must be above 0 and at most 16 (0: the window's)");
    const double wanted = ratio > 0 ? ratio : WindowRatio();
    if (const auto problem = SizeProblemAt(widthTwips_, heightTwips_, wanted))
        Raise(ErrorNumber::InvalidPropertyValue, kErrorSource, "Invalid property value: " + *problem);
    // Stores the 0 itself, not the ratio it led to: FollowWindowRatio keeps following the window
    // only while this is 0. Both checks come earlier, so a refused ratio changes nothing.
    fixedRatio_ = ratio;
    if (wanted != ratio_) ApplyRatio(wanted);
}

// Before each paint: a window that went to a screen of another density is
// followed once the paint is over, and the host hears of it to draw again.
void QtControlSite::FollowWindowRatio() {
    // Each picture box calls this when it paints; the pending flag keeps them from queueing more
    // than one change.
    if (fixedRatio_ > 0 || ratioCheckPending_ || WindowRatio() == ratio_) return;
    ratioCheckPending_ = true;
    // The surface is the timer's context object, so Qt drops the call if the surface is destroyed
    // first, and the captured pointer is not used after the destructor.
    QTimer::singleShot(0, surface_.data(), [this] {
        ratioCheckPending_ = false;
        // Asked again, because the window may have moved back or a fixed ratio may have been set
        // since the timer was queued.
        const double window = WindowRatio();
        if (fixedRatio_ > 0 || window == ratio_ || SizeProblemAt(widthTwips_, heightTwips_, window)) return;
        ApplyRatio(window);
        if (ratioObserver_) ratioObserver_();
    });
}

// The device contexts draw on images that are members, so they are released while those still
// exist. The surface may already be gone with its parent widget; the pointer is then null and the
// delete does nothing.
QtControlSite::~QtControlSite() {
    surfaceDc_.Release();
    screenDc_.Release();
    delete surface_.data();
}

std::optional<std::string> QtControlSite::SurfaceSizeProblem(float widthTwips, float heightTwips) const {
    return SizeProblemAt(widthTwips, heightTwips, ratio_);
}

// The limits hold for the pictures' device pixels.
std::optional<std::string> QtControlSite::SizeProblemAt(float widthTwips, float heightTwips, double ratio) const {
    // The negated tests also turn away NaN.
    if (!(widthTwips >= 0) || !(heightTwips >= 0)) return "the size must be 0 or more";
    // Rounds to whole pixels before applying the ratio: 4755 twips at 15 a pixel are 317, and 634
    // device pixels at ratio 2.
    const double w = std::round(widthTwips / tppX_) * ratio, h = std::round(heightTwips / tppY_) * ratio;
    if (w > kMaxSurfaceSide || h > kMaxSurfaceSide)
        return "the control may be at most " + std::to_string(kMaxSurfaceSide) + " pixels a side";
    // The product is formed in double, where large sides cannot overflow as they could in int.
    if (w * h > static_cast<double>(kMaxSurfacePixels))
        return "the control may have at most " + std::to_string(kMaxSurfacePixels) + " pixels";
    return std::nullopt;
}

void QtControlSite::RaiseUnlessFits(float widthTwips, float heightTwips) const {
    if (const auto problem = SurfaceSizeProblem(widthTwips, heightTwips))
        Raise(ErrorNumber::InvalidPropertyValue, kErrorSource, "Invalid property value: " + *problem);
}

// Returns the control to its designed state without telling any handlers, which must be detached
// first. The size is checked before anything changes, so a refused size leaves the control as it
// was. The constituents get their designed places whatever size is passed.
void QtControlSite::reset(float widthTwips, float heightTwips) {
    if (handlers_) throw std::logic_error("QtControlSite::reset while a control is attached");
    RaiseUnlessFits(widthTwips, heightTwips);
    pictureBox(PictureId::Picture_graph).SetRect(kPictureGraph);
    pictureBox(PictureId::Picture_x_location).SetRect(kPictureX);
    pictureBox(PictureId::Picture_y_location).SetRect(kPictureY);
    scrollBar(ScrollId::HScroll_zoom).SetRect(kHScrollZoom);
    scrollBar(ScrollId::HScroll_pan).SetRect(kHScrollPan);
    scrollBar(ScrollId::VScroll_zoom).SetRect(kVScrollZoom);
    scrollBar(ScrollId::VScroll_pan).SetRect(kVScrollPan);
    reset_->SetRect(kCommandReset);
    reset_->SetVisible(true);
    for (QtPictureBox* p : pictures_) {
        p->RestoreDefaults();
        p->SetVisible(true);
    }
    for (QtScrollBar* s : scrolls_) {
        s->SetRange(-1, 1);
        s->SetValueQuietly(0);
        s->SetVisible(true);
    }
    for (auto& item : items_) item->SetChecked(false);

    backColour_ = kButtonFace;
    foreColour_ = kButtonText;
    enabled_ = true;
    surface_->setEnabled(true);
    font_ = platform::MakeFont();
    surface_->client()->setFont(ToQFont(font_));
    borderStyle_ = 0;
    surface_->SetBorder(false);
    backStyle_ = 1;
    ApplyBackground();
    widthTwips_ = widthTwips;
    heightTwips_ = heightTwips;
    // Follows the border setting, since the drawing image takes the size of the client area inside
    // the border.
    ApplyOuterSize();
}

QWidget* QtControlSite::widget() { return surface_; }
// The responder is not owned: it must stay alive while it is set. Null brings the real dialogs
// back.
void QtControlSite::setPromptResponder(PromptResponder* r) { responder_ = r; }
void QtControlSite::setPropertyChangedObserver(std::function<void(const std::string&)> f) {
    propertyObserver_ = std::move(f);
}
// Null means the default font here, whereas SetFont raises on it.
void QtControlSite::setAmbientFont(platform::FontRef f) { ambientFont_ = f ? f : platform::MakeFont(); }

// The lookup is range-checked: an id outside the table throws std::out_of_range.
QtPictureBox& QtControlSite::pictureBox(PictureId id) { return *pictures_.at(static_cast<size_t>(id)); }
QtScrollBar& QtControlSite::scrollBar(ScrollId id) { return *scrolls_.at(static_cast<size_t>(id)); }
QtCommandButton& QtControlSite::resetButton() { return *reset_; }
QtMenuItem& QtControlSite::menuItem(MenuId id) { return *items_.at(static_cast<size_t>(id)); }

// ---- input ----

void QtControlSite::DeliverMouse(SurfaceId s, MouseEventKind kind, int16_t button, int16_t shift,
                                 float x, float y) {
    // A disabled control receives no input.
    if (!handlers_ || !enabled_) return;
    // Click and DblClick reach the handlers without button, shift state or position.
    switch (kind) {
        case MouseEventKind::MouseDown: handlers_->OnMouseDown(s, button, shift, x, y); break;
        case MouseEventKind::MouseMove: handlers_->OnMouseMove(s, button, shift, x, y); break;
        case MouseEventKind::MouseUp: handlers_->OnMouseUp(s, button, shift, x, y); break;
        case MouseEventKind::Click: handlers_->OnClick(s); break;
        case MouseEventKind::DblClick: handlers_->OnDblClick(s); break;
    }
}

void QtControlSite::DeliverKey(SurfaceId s, KeyEventKind kind, int16_t code, int16_t shift) {
    if (!handlers_ || !enabled_) return;
    switch (kind) {
        case KeyEventKind::KeyDown: handlers_->OnKeyDown(s, code, shift); break;
        // The shift state is dropped for a key press; only the code is handed on.
        case KeyEventKind::KeyPress: handlers_->OnKeyPress(s, code); break;
        case KeyEventKind::KeyUp: handlers_->OnKeyUp(s, code, shift); break;
    }
}

void QtControlSite::DeliverWheel(SurfaceId s, int16_t delta, int16_t shift, float x, float y) {
    if (!handlers_ || !enabled_) return;
    handlers_->OnMouseWheel(s, delta, shift, x, y);
}

// Takes the same path as the widget's own wheel input, so a disabled or detached control ignores
// it too.
void QtControlSite::userWheel(SurfaceId s, int16_t delta, int16_t shift, float x, float y) {
    DeliverWheel(s, delta, shift, x, y);
}

void QtControlSite::userMouse(SurfaceId s, const std::string& event, int16_t button, int16_t shift,
                              float x, float y) {
    // Names must match exactly, case included. An unknown name raises even when the control is
    // disabled, as the lookup comes before that test.
    static const std::pair<const char*, MouseEventKind> kinds[] = {
        {"MouseDown", MouseEventKind::MouseDown}, {"MouseMove", MouseEventKind::MouseMove},
        {"MouseUp", MouseEventKind::MouseUp},     {"Click", MouseEventKind::Click},
        {"DblClick", MouseEventKind::DblClick}};
    for (const auto& [name, kind] : kinds)
        if (event == name) return DeliverMouse(s, kind, button, shift, x, y);
    Raise(ErrorNumber::InvalidProcedureCall, kErrorSource, "Unknown mouse event " + event);
}

void QtControlSite::userKey(SurfaceId s, const std::string& event, int16_t code, int16_t shift) {
    static const std::pair<const char*, KeyEventKind> kinds[] = {
        {"KeyDown", KeyEventKind::KeyDown}, {"KeyPress", KeyEventKind::KeyPress},
        {"KeyUp", KeyEventKind::KeyUp}};
    for (const auto& [name, kind] : kinds)
        if (event == name) return DeliverKey(s, kind, code, shift);
    Raise(ErrorNumber::InvalidProcedureCall, kErrorSource, "Unknown key event " + event);
}

void QtControlSite::userScroll(ScrollId bar, int16_t value, bool changeEvent) {
    // ScrollEvent tests only for handlers, so the disabled state has to be caught here.
    if (!enabled_) return;
    scrollBar(bar).UserMove(value, changeEvent);
}

void QtControlSite::userClickReset() {
    if (enabled_) reset_->UserClick();
}

void QtControlSite::userChooseMenu(MenuId item) {
    if (enabled_) RunMenuItem(item);
}

void QtControlSite::ScrollEvent(ScrollId bar, bool change) {
    if (!handlers_) return;
    if (change) handlers_->OnScrollChange(bar);
    else handlers_->OnScrollScroll(bar);
}

void QtControlSite::ResetClicked() {
    if (handlers_) handlers_->OnResetClick();
}

void QtControlSite::RunMenuItem(MenuId item) {
    if (handlers_) handlers_->OnMenuClick(item);
}

void QtControlSite::PopupMenu() {
    std::optional<MenuId> chosen;
    if (responder_) {
        chosen = responder_->AnswerMenu();
    } else {
        // Brings the check marks up to date before the menu shows.
        for (auto& item : items_) item->Sync();
        const QAction* a = menu_->exec(QCursor::pos());
        // Runs through all items without stopping at the chosen one, because each needs its check
        // mark restored. A dismissed menu returns null and leaves nothing chosen.
        for (auto& item : items_) {
            item->Sync();  // choosing an item does not toggle its check mark
            if (a && item->action() == a) chosen = item->Id();
        }
    }
    // The command runs only once the menu has closed and the marks are right again.
    if (chosen) RunMenuItem(*chosen);
}

// ---- size ----

QSize QtControlSite::SurfacePixels() const {
    return QSize(static_cast<int>(std::lround(widthTwips_ / tppX_)),
                 static_cast<int>(std::lround(heightTwips_ / tppY_)));
}

void QtControlSite::ApplyOuterSize() {
    const QSize px = SurfacePixels().expandedTo(QSize(0, 0));
    surface_->SetSizeQuietly(px);
    // The device context must be done with the image before the image is replaced below.
    surfaceDc_.Finish();
    // Read only after the surface has its new size. An image that already fits is kept, together
    // with what is drawn on it.
    const QSize client = surface_->client()->size();
    if (surfaceImage_.size() != client.expandedTo(QSize(1, 1)))
        surfaceImage_ = RasterImage(client, dpiX_, dpiY_);
}

// Keeps the size in twips exactly as asked and calls OnResize even when it is unchanged.
void QtControlSite::resizeControl(float widthTwips, float heightTwips) {
    RaiseUnlessFits(widthTwips, heightTwips);
    widthTwips_ = widthTwips;
    heightTwips_ = heightTwips;
    ApplyOuterSize();
    if (handlers_) handlers_->OnResize();
}

void QtControlSite::ResizedFromOutside() {
    // Without this test the exact twips would be lost to rounding: 4760 twips at 15 a pixel make
    // 317 pixels, which would come back as 4755.
    if (surface_->size() == SurfacePixels()) return;  // the size the site set itself
    widthTwips_ = static_cast<float>(surface_->width()) * tppX_;
    heightTwips_ = static_cast<float>(surface_->height()) * tppY_;
    ApplyOuterSize();
    if (handlers_) handlers_->OnResize();
}

// A border takes one pixel on each side: 4755 twips less 2 * 15 leave 4725. Very small controls
// give 0, not a negative width.
float QtControlSite::ScaleWidth() const {
    return std::max(0.0f, widthTwips_ - (borderStyle_ ? 2 * tppX_ : 0.0f));
}

float QtControlSite::ScaleHeight() const {
    return std::max(0.0f, heightTwips_ - (borderStyle_ ? 2 * tppY_ : 0.0f));
}

// ---- the surface's properties ----

void QtControlSite::ApplyBackground() {
    // Style 1 passes true for the second argument. The colour is resolved now, so a system colour
    // follows a later palette change only when this runs again.
    surface_->client()->SetBackground(ToQColor(backColour_), backStyle_ == 1);
}

void QtControlSite::SetBackColor(int32_t colour) {
    backColour_ = colour;
    ApplyBackground();
}

// Both are needed: the flag stops the Deliver and user methods, the widget state stops Qt's own
// input.
void QtControlSite::SetEnabled(bool enabled) {
    enabled_ = enabled;
    surface_->setEnabled(enabled);
}

void QtControlSite::SetFont(platform::FontRef font) {
    if (!font) Raise(ErrorNumber::ObjectNotSet);
    font_ = std::move(font);
    surface_->client()->setFont(ToQFont(font_));
}

void QtControlSite::SetBorderStyle(int16_t style) {
    if (style != 0 && style != 1) Raise(ErrorNumber::InvalidPropertyValue);
    borderStyle_ = style;
    surface_->SetBorder(style == 1);
    // The outer size stays, but the client area changes with the border, and the drawing image
    // with it. OnResize is not called.
    ApplyOuterSize();
}

void QtControlSite::SetBackStyle(int16_t style) {
    if (style != 0 && style != 1) Raise(ErrorNumber::InvalidPropertyValue);
    backStyle_ = style;
    ApplyBackground();
}

// Measured the way the screen measures it: whole pixels of the font on the surface.
float QtControlSite::WidestLine(const QFont& font, const std::string& text) const {
    // Measuring against the image applies its density, not the screen's. The widest line counts:
    // 40 pixels at 15 twips each give 600.
    const QFontMetrics fm(font, &surfaceImage_);
    int widest = 0;
    for (const QString& line : Lines(text)) widest = std::max(widest, fm.horizontalAdvance(line));
    return static_cast<float>(widest) * tppX_;
}

float QtControlSite::TextWidth(const std::string& text) const { return WidestLine(ToQFont(font_), text); }

float QtControlSite::TextHeight(const std::string& text) const {
    const QFontMetrics fm(ToQFont(font_), &surfaceImage_);
    // Two lines of a font 16 pixels high come to 2 * 16 * 15 = 480 twips.
    return static_cast<float>(Lines(text).size() * fm.height()) * tppY_;
}

// The font the raster device makes of the same description, on the surface's image.
float QtControlSite::DrawnTextWidth(const platform::LogFont& font, const std::string& text) const {
    return WidestLine(FontFromLogFont(font), text);
}

float QtControlSite::DrawnTextHeight(const platform::LogFont& font) const {
    const QFontMetrics fm(FontFromLogFont(font), &surfaceImage_);
    return static_cast<float>(fm.height()) * tppY_;
}

// Drawing lands in surfaceImage_, and its pixels are not carried over when ApplyOuterSize makes an
// image of another size.
platform::DcHandle QtControlSite::hDC() { return surfaceDc_.Handle(&surfaceImage_, dpiX_, dpiY_); }

void QtControlSite::PropertyChanged(const std::string& name) {
    if (propertyObserver_) propertyObserver_(name);
}

// ---- screen and services ----

platform::DcHandle QtControlSite::ScreenDC() {
    // Made on first use and then kept, so a later change of screen size is not followed. Drawing
    // goes to this image and does not appear on the screen.
    if (screenImage_.isNull()) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        screenImage_ = RasterImage(screen ? screen->size() : QSize(1, 1), dpiX_, dpiY_);
    }
    return screenDc_.Handle(&screenImage_, dpiX_, dpiY_);
}

platform::MsgBoxResult QtControlSite::MsgBox(const std::string& text, platform::MsgBoxButtons buttons) {
    using platform::MsgBoxButtons;
    using platform::MsgBoxResult;
    if (responder_) return responder_->AnswerMsgBox(text, buttons);
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                    QString::fromStdString(text),
                    buttons == MsgBoxButtons::YesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
                    surface_);
    const int answer = box.exec();
    // However an OK box is closed, the answer is OK; with Yes and No, anything but Yes counts as
    // No.
    if (buttons == MsgBoxButtons::OK) return MsgBoxResult::OK;
    return answer == QMessageBox::Yes ? MsgBoxResult::Yes : MsgBoxResult::No;
}

std::optional<std::string> QtControlSite::GetSaveFileName(const platform::SaveFileRequest& r) {
    std::optional<std::string> chosen;
    if (responder_) {
        chosen = responder_->AnswerSaveDialog(r);
    } else {
        // An empty starting folder means the current one.
        const QString dir = QString::fromStdString(r.initialDir.empty() ? "." : r.initialDir);
        QFileDialog dialog(surface_, QString::fromStdString(r.title), dir, QtFilter(r.filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The dialog itself completes a typed name, so what it shows and
        // checks is the name that will be written; like the platform's save
        // dialog asked for here, it does not question replacing a file.
        dialog.setDefaultSuffix(QString::fromStdString(r.defaultExt));
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // Qt's own dialog, a window of this process: a desktop's file chooser
        // reached over the session bus may never come up on a bare display.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().front().toStdString();
    }
    // Answers from the responder and the dialog both pass here. Cancelling and an empty name give
    // no result. With default "emf", "out" becomes "out.emf", while "out.v2" stays, since ".v2"
    // already counts as an extension.
    if (!chosen || chosen->empty()) return std::nullopt;
    // As the platform's dialog does: a name typed without an extension gets the default one.
    if (!r.defaultExt.empty() && !std::filesystem::path(*chosen).has_extension())
        *chosen += "." + r.defaultExt;
    return chosen;
}

platform::Printer& QtControlSite::ThePrinter() { return *printer_; }

platform::PrintDialogAnswer QtControlSite::PrintDialog() {
    // Where no one sees the screen (offscreen, minimal) or a script answers,
    // the control asks its own question, which the script expects.
    const QString platform = QGuiApplication::platformName();
    if (responder_ || platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return {};
    return printer_->RunDialog(surface_);
}
platform::Clipboard& QtControlSite::TheClipboard() { return *clipboard_; }

void QtControlSite::setPrinterPdf(const std::string& path, float w, float h, int32_t dpi) {
    printer_->UsePdf(path, w, h, dpi);
}

// Input, resizes and timers can run inside this call, so handlers may be entered again before it
// returns.
void QtControlSite::DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

std::string QtControlSite::CurDir() const {
    std::error_code ec;
    // The error-code form does not throw when the folder cannot be read, for instance because it
    // was deleted; the result is then empty.
    const auto p = std::filesystem::current_path(ec);
    return ec ? std::string() : p.string();
}

// Changes the folder of the whole process, and with it the meaning of every relative path.
void QtControlSite::ChDir(const std::string& path) {
    std::error_code ec;
    // An empty path, a missing one and a plain file all raise 76; a failed lookup counts as not a
    // directory.
    if (path.empty() || !std::filesystem::is_directory(path, ec)) Raise(76);
    std::filesystem::current_path(path, ec);
    // An existing folder can still refuse entry: denied permission raises 75, any other failure
    // 76.
    if (ec) Raise(ec == std::errc::permission_denied ? 75 : 76);
}

}  // namespace DuzezEvivaDiroduv::qt
