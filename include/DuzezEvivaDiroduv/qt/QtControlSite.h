// The control container on Qt: the control surface as a widget, with the
// constituent controls as its child widgets, the screen's metrics, prompts
// (real Qt dialogs, or scripted answers), printer, clipboard and the
// current directory.
#pragma once

#include <QImage>
#include <QMenu>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "DuzezEvivaDiroduv/platform/ControlSite.h"
#include "QtCommandButton.h"
#include "QtMenuItem.h"
#include "QtOwnedDeviceContext.h"
#include "QtPictureBox.h"
#include "QtScrollBar.h"
#include "QtSurfaceInput.h"
#include "QtSurfaceWidget.h"

namespace DuzezEvivaDiroduv::qt {

class QtPrinter;
class QtClipboard;

// Scripted answers to modal prompts (automate, tests).
class PromptResponder {
public:
    virtual ~PromptResponder() = default;
    virtual platform::MsgBoxResult AnswerMsgBox(const std::string& text, platform::MsgBoxButtons b) = 0;
    virtual std::optional<std::string> AnswerSaveDialog(const platform::SaveFileRequest& r) = 0;
    virtual std::optional<platform::MenuId> AnswerMenu() = 0;  // nullopt: dismissed
};

class QtControlSite : public platform::ControlSite, private InputSink {
public:
    explicit QtControlSite(QWidget* parent = nullptr, float widthTwips = 4755, float heightTwips = 3315);
    ~QtControlSite() override;
    QtControlSite(const QtControlSite&) = delete;
    QtControlSite& operator=(const QtControlSite&) = delete;

    QWidget* widget();                          // the control surface (UserControl)
    void setPromptResponder(PromptResponder*);  // nullptr: real Qt dialogs and QMenu
    void setPropertyChangedObserver(std::function<void(const std::string&)>);
    void setAmbientFont(platform::FontRef);
    QtPictureBox& pictureBox(platform::PictureId);
    QtScrollBar& scrollBar(platform::ScrollId);
    QtCommandButton& resetButton();
    QtMenuItem& menuItem(platform::MenuId);
    std::string popupMenuCaption() const { return menu_->title().toStdString(); }  // "PopUp Menu"

    // The user's actions, as a real person's input would arrive (for automate and tests):
    void userMouse(platform::SurfaceId s, const std::string& event /*MouseDown|MouseMove|MouseUp|Click|DblClick*/,
                   int16_t button, int16_t shift, float xTwips, float yTwips);
    void userKey(platform::SurfaceId s, const std::string& event /*KeyDown|KeyPress|KeyUp*/, int16_t code, int16_t shift);
    void userWheel(platform::SurfaceId s, int16_t delta, int16_t shift, float xTwips, float yTwips);
    void userScroll(platform::ScrollId bar, int16_t value, bool changeEvent);
    void userClickReset();
    void userChooseMenu(platform::MenuId item);
    void resizeControl(float widthTwips, float heightTwips);   // raises the resize event
    void setPrinterPdf(const std::string& path, float pageWidthTwips, float pageHeightTwips, int32_t dpi);

    // Device pixels to each pixel of the surface. The picture boxes hold
    // ratio x their pixels and the chart is drawn at that resolution, with
    // texts, markers and pens scaled alike; twips, TwipsPerPixel and every
    // size the control reads stay those the host sees. By default (and after
    // 0) the ratio is the window's, followed when it moves to another screen;
    // any other ratio, above 0 and at most kMaxPixelRatio, holds until changed
    // (a picture written at a given density). A ratio outside that range, or
    // one that would make the pictures larger than the largest control, is
    // refused with error 380 and nothing changes.
    static constexpr double kMaxPixelRatio = 16;
    void setDevicePixelRatio(double ratio);
    double devicePixelRatio() const { return ratio_; }
    // Called after the pictures took a new ratio of the window's; what they
    // show is resampled until the host draws again, which it does here.
    void setDevicePixelRatioObserver(std::function<void()> observer) { ratioObserver_ = std::move(observer); }

    // Back to a new container's state (design-time layout and settings, empty
    // pictures) at the given size, for a new instance of the control; only
    // while no control is attached.
    void reset(float widthTwips = 4755, float heightTwips = 3315);

    // The largest control: kMaxSurfaceSide pixels a side and kMaxSurfacePixels
    // in all (an image of 256 MiB). A larger size is refused by the
    // constructor, reset and resizeControl (error 380, nothing changed);
    // the reason, or nothing when the size in twips fits.
    static constexpr int kMaxSurfaceSide = 32767;
    static constexpr int64_t kMaxSurfacePixels = 64LL << 20;
    std::optional<std::string> SurfaceSizeProblem(float widthTwips, float heightTwips) const;

    // ---- platform::ControlSite ----
    void SetHandlers(platform::ControlHandlers* handlers) override { handlers_ = handlers; }
    int32_t BackColor() const override { return backColour_; }
    void SetBackColor(int32_t colour) override;
    int32_t ForeColor() const override { return foreColour_; }
    void SetForeColor(int32_t colour) override { foreColour_ = colour; }
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override;
    platform::FontRef Font() const override { return font_; }
    void SetFont(platform::FontRef font) override;
    int16_t BorderStyle() const override { return borderStyle_; }
    void SetBorderStyle(int16_t style) override;
    int16_t BackStyle() const override { return backStyle_; }
    void SetBackStyle(int16_t style) override;
    float ScaleWidth() const override;
    float ScaleHeight() const override;
    float Width() const override { return widthTwips_; }
    float Height() const override { return heightTwips_; }
    float TextWidth(const std::string& text) const override;
    float TextHeight(const std::string& text) const override;
    float DrawnTextWidth(const platform::LogFont& font, const std::string& text) const override;
    float DrawnTextHeight(const platform::LogFont& font) const override;
    float WidestLine(const QFont& font, const std::string& text) const;
    platform::DcHandle hDC() override;
    void PropertyChanged(const std::string& name) override;
    platform::FontRef AmbientFont() const override { return ambientFont_; }

    platform::PictureBox& Picture(platform::PictureId id) override { return pictureBox(id); }
    platform::ScrollBar& Scroll(platform::ScrollId id) override { return scrollBar(id); }
    platform::CommandButton& ResetButton() override { return resetButton(); }
    platform::MenuItem& Item(platform::MenuId id) override { return menuItem(id); }
    void PopupMenu() override;

    float TwipsPerPixelX() const override { return tppX_; }
    float TwipsPerPixelY() const override { return tppY_; }
    platform::DcHandle ScreenDC() override;
    platform::MsgBoxResult MsgBox(const std::string& text, platform::MsgBoxButtons buttons) override;
    std::optional<std::string> GetSaveFileName(const platform::SaveFileRequest& request) override;
    platform::Printer& ThePrinter() override;
    // Qt's print dialog, on a platform people look at and unless the answers are scripted.
    platform::PrintDialogAnswer PrintDialog() override;
    platform::Clipboard& TheClipboard() override;
    void DoEvents() override;
    std::string CurDir() const override;
    void ChDir(const std::string& path) override;

private:
    // InputSink: the surfaces' input, real or injected, reaches the control here.
    void DeliverMouse(platform::SurfaceId s, MouseEventKind kind, int16_t button, int16_t shift,
                      float x, float y) override;
    void DeliverKey(platform::SurfaceId s, KeyEventKind kind, int16_t code, int16_t shift) override;
    void DeliverWheel(platform::SurfaceId s, int16_t delta, int16_t shift, float x, float y) override;

    void ScrollEvent(platform::ScrollId bar, bool change);
    void ResetClicked();
    void ResizedFromOutside();
    void ApplyBackground();
    void ApplyOuterSize();
    void RunMenuItem(platform::MenuId item);
    QSize SurfacePixels() const;
    void RaiseUnlessFits(float widthTwips, float heightTwips) const;
    std::optional<std::string> SizeProblemAt(float widthTwips, float heightTwips, double ratio) const;
    double WindowRatio() const;
    void ApplyRatio(double ratio);
    void FollowWindowRatio();

    float tppX_, tppY_;
    int32_t dpiX_, dpiY_;
    platform::ControlHandlers* handlers_ = nullptr;
    PromptResponder* responder_ = nullptr;
    std::function<void(const std::string&)> propertyObserver_;

    QPointer<QtSurfaceWidget> surface_;  // a parent given by the host may delete it first
    std::array<QtPictureBox*, 3> pictures_{};
    std::array<QtScrollBar*, 4> scrolls_{};
    QtCommandButton* reset_ = nullptr;
    std::unique_ptr<QMenu> menu_;
    std::array<std::unique_ptr<QtMenuItem>, 4> items_;

    float widthTwips_ = 0, heightTwips_ = 0;
    int32_t backColour_ = 0, foreColour_ = 0;
    bool enabled_ = true;
    platform::FontRef font_, ambientFont_;
    int16_t borderStyle_ = 0, backStyle_ = 1;

    double fixedRatio_ = 0;  // 0: the window's
    double ratio_ = 1;       // the ratio the pictures hold
    bool ratioCheckPending_ = false;
    std::function<void()> ratioObserver_;

    QImage surfaceImage_, screenImage_;
    OwnedDeviceContext surfaceDc_, screenDc_;
    std::unique_ptr<QtPrinter> printer_;
    std::unique_ptr<QtClipboard> clipboard_;
};

}  // namespace DuzezEvivaDiroduv::qt
