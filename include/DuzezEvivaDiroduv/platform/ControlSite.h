// The services a control container gives the control: its own surface, the
// constituent controls (picture boxes, scroll bars, a button, a pop-up menu),
// screen metrics, prompts, printer, clipboard and the current directory.
// Positions and sizes are twips (1440 per inch). The control reaches the
// platform only through these interfaces; platform/qt implements them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"
#include "DuzezEvivaDiroduv/platform/FontObject.h"

namespace DuzezEvivaDiroduv::platform {

// Position, size and visibility shared by every constituent control.
class ConstituentControl {
public:
    virtual ~ConstituentControl() = default;
    virtual float Left() const = 0;
    virtual float Top() const = 0;
    virtual float Width() const = 0;
    virtual float Height() const = 0;
    virtual bool Visible() const = 0;
    // Sizes below 0 are refused with run-time error 380 (invalid property value).
    virtual void SetLeft(float twips) = 0;
    virtual void SetTop(float twips) = 0;
    virtual void SetWidth(float twips) = 0;
    virtual void SetHeight(float twips) = 0;
    virtual void SetVisible(bool visible) = 0;
};

// An opaque copy of a picture box's image, for the clipboard.
class Picture {
public:
    virtual ~Picture() = default;
    virtual int32_t WidthPixels() const = 0;
    virtual int32_t HeightPixels() const = 0;
};

// A picture box that keeps its drawn image between repaints.
class PictureBox : public ConstituentControl {
public:
    virtual void Cls() = 0;               // erase to the back colour
    virtual DcHandle hDC() = 0;           // its device context, drawing on the kept image
    virtual float ScaleWidth() const = 0; // inner size, twips
    virtual float ScaleHeight() const = 0;
    virtual int32_t BackColor() const = 0;
    virtual void SetBackColor(int32_t colour) = 0;
    virtual int16_t DrawMode() const = 0;  // 13 copy pen, 10 not-xor pen
    virtual void SetDrawMode(int16_t mode) = 0;
    virtual int16_t DrawWidth() const = 0;
    virtual void SetDrawWidth(int16_t width) = 0;
    virtual int32_t FillColor() const = 0;
    virtual void SetFillColor(int32_t colour) = 0;
    // The Line method in box mode: an outline of colour, filled with FillColor.
    virtual void LineBox(float x1, float y1, float x2, float y2, int32_t colour) = 0;
    virtual void Refresh() = 0;  // shows the image as it now is
    virtual std::shared_ptr<Picture> Image() const = 0;
};

class ScrollBar : public ConstituentControl {
public:
    virtual int16_t Min() const = 0;
    virtual int16_t Max() const = 0;
    virtual int16_t Value() const = 0;
    // Changing the value raises the bar's Change event, as on the platform.
    virtual void SetValue(int16_t value) = 0;
};

class CommandButton : public ConstituentControl {
public:
    virtual std::string Caption() const = 0;
};

class MenuItem {
public:
    virtual ~MenuItem() = default;
    virtual std::string Name() const = 0;
    virtual std::string Caption() const = 0;
    virtual bool Checked() const = 0;
    virtual void SetChecked(bool checked) = 0;
};

enum class PictureId { Picture_graph, Picture_x_location, Picture_y_location };
enum class ScrollId { HScroll_zoom, HScroll_pan, VScroll_zoom, VScroll_pan };
enum class MenuId { mnuCopy, mnuPrint, mnuEMF, mnuZoom };

// The handlers the control gives its container; the container calls them
// for the events of the surfaces and constituent controls.
enum class SurfaceId { UserControl, Picture_graph };
class ControlHandlers {
public:
    virtual ~ControlHandlers() = default;
    virtual void OnResize() = 0;
    virtual void OnPaint() = 0;
    virtual void OnClick(SurfaceId s) = 0;
    virtual void OnDblClick(SurfaceId s) = 0;
    virtual void OnKeyDown(SurfaceId s, int16_t& KeyCode, int16_t& Shift) = 0;
    virtual void OnKeyPress(SurfaceId s, int16_t& KeyAscii) = 0;
    virtual void OnKeyUp(SurfaceId s, int16_t& KeyCode, int16_t& Shift) = 0;
    virtual void OnMouseDown(SurfaceId s, int16_t& Button, int16_t& Shift, float& x, float& y) = 0;
    virtual void OnMouseMove(SurfaceId s, int16_t& Button, int16_t& Shift, float& x, float& y) = 0;
    virtual void OnMouseUp(SurfaceId s, int16_t& Button, int16_t& Shift, float& x, float& y) = 0;
    virtual void OnScrollChange(ScrollId bar) = 0;
    virtual void OnScrollScroll(ScrollId bar) = 0;
    virtual void OnResetClick() = 0;
    virtual void OnMenuClick(MenuId item) = 0;
    // A turn of the mouse wheel over a surface: 120 a notch, positive away
    // from the user; Shift as for the other mouse events; twips.
    virtual void OnMouseWheel(SurfaceId s, int16_t delta, int16_t Shift, float x, float y) {
        (void)s; (void)delta; (void)Shift; (void)x; (void)y;
    }
};

enum class MsgBoxButtons { OK, YesNo };
enum class MsgBoxResult { OK = 1, Yes = 6, No = 7 };

struct SaveFileRequest {
    std::string initialDir;  // "." when none
    std::string defaultExt;  // empty: none
    std::string filter;      // the platform form: descriptions and patterns separated by NUL
    std::string title;
};

// What the platform's print dialog came to.
enum class PrintDialogOutcome {
    NotShown,   // no dialog here (no display, scripted answers): the control asks its own question
    Accepted,   // the next document goes where the user chose, in the orientation chosen
    Cancelled,  // nothing is to be printed
};
struct PrintDialogAnswer {
    PrintDialogOutcome outcome = PrintDialogOutcome::NotShown;
    bool landscape = false;  // when accepted: the user chose a landscape page
};

// The printer: a page with its own device context.
class Printer {
public:
    virtual ~Printer() = default;
    // Starts the document; false when no usable printer is there (reason in error).
    virtual bool StartDoc(std::string& error) = 0;
    virtual DcHandle hDC() = 0;
    virtual float PageWidth() const = 0;   // twips
    virtual float PageHeight() const = 0;  // twips
    virtual bool EndDoc(std::string& error) = 0;
    virtual void AbortDoc() = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void Clear() = 0;
    virtual void SetPicture(const Picture& picture) = 0;
};

// The design-time property store of the host's form.
class PropertyBag;

class ControlSite {
public:
    virtual ~ControlSite() = default;
    virtual void SetHandlers(ControlHandlers* handlers) = 0;

    // The control surface (UserControl).
    virtual int32_t BackColor() const = 0;
    virtual void SetBackColor(int32_t colour) = 0;
    virtual int32_t ForeColor() const = 0;
    virtual void SetForeColor(int32_t colour) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual FontRef Font() const = 0;
    virtual void SetFont(FontRef font) = 0;
    virtual int16_t BorderStyle() const = 0;
    virtual void SetBorderStyle(int16_t style) = 0;
    virtual int16_t BackStyle() const = 0;
    virtual void SetBackStyle(int16_t style) = 0;
    virtual float ScaleWidth() const = 0;   // inner size, twips
    virtual float ScaleHeight() const = 0;
    virtual float Width() const = 0;        // outer size, twips
    virtual float Height() const = 0;
    virtual float TextWidth(const std::string& text) const = 0;   // in Font, twips
    virtual float TextHeight(const std::string& text) const = 0;
    // The width of a text and the cell height of its font as a device of the
    // screen's resolution draws it in `font` (a negative height in pixels), in
    // twips. Containers that cannot tell answer in the control's Font.
    virtual float DrawnTextWidth(const LogFont& font, const std::string& text) const {
        (void)font;
        return TextWidth(text);
    }
    virtual float DrawnTextHeight(const LogFont& font) const {
        (void)font;
        return TextHeight("X");
    }
    virtual DcHandle hDC() = 0;
    virtual void PropertyChanged(const std::string& name) = 0;
    virtual FontRef AmbientFont() const = 0;

    // Constituent controls.
    virtual PictureBox& Picture(PictureId id) = 0;
    virtual ScrollBar& Scroll(ScrollId id) = 0;
    virtual CommandButton& ResetButton() = 0;
    virtual MenuItem& Item(MenuId id) = 0;
    // Opens mnuPopUp at the mouse; runs the chosen item's click before returning.
    virtual void PopupMenu() = 0;

    // Screen and services.
    virtual float TwipsPerPixelX() const = 0;
    virtual float TwipsPerPixelY() const = 0;
    virtual DcHandle ScreenDC() = 0;  // GetDC(0)
    virtual MsgBoxResult MsgBox(const std::string& text, MsgBoxButtons buttons) = 0;
    // The chosen path, or nothing when cancelled.
    virtual std::optional<std::string> GetSaveFileName(const SaveFileRequest& request) = 0;
    virtual Printer& ThePrinter() = 0;
    // The platform's print dialog for the next document of ThePrinter()
    // (printer or PDF file, copies, orientation), where one can be shown;
    // containers without one answer NotShown.
    virtual PrintDialogAnswer PrintDialog() { return {}; }
    virtual Clipboard& TheClipboard() = 0;
    virtual void DoEvents() = 0;
    virtual std::string CurDir() const = 0;
    virtual void ChDir(const std::string& path) = 0;  // error 76 when it does not exist
};

}  // namespace DuzezEvivaDiroduv::platform
