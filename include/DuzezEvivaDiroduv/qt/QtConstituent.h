// Position, size and visibility of a constituent control kept in twips, as
// the control sets them, and applied to the Qt widget in whole pixels. The
// twips are what the control reads back, so layouts computed in twips come
// back exactly as they were set.
#pragma once

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "DuzezEvivaDiroduv/runtime/Error.h"

namespace DuzezEvivaDiroduv::qt {

struct TwipsRect {
    float left = 0, top = 0, width = 0, height = 0;
};

template <class QtWidget, class Interface>
class QtConstituent : public QtWidget, public Interface {
public:
    QtConstituent(QWidget* parent, float tppX, float tppY)
        : QtWidget(parent), tppX_(tppX), tppY_(tppY) {}

    float Left() const override { return rect_.left; }
    float Top() const override { return rect_.top; }
    float Width() const override { return rect_.width; }
    float Height() const override { return rect_.height; }
    bool Visible() const override { return visible_; }
    void SetLeft(float twips) override { rect_.left = twips; Place(); }
    void SetTop(float twips) override { rect_.top = twips; Place(); }
    void SetWidth(float twips) override {
        RefuseNegative(twips);
        rect_.width = twips;
        Place();
    }
    void SetHeight(float twips) override {
        RefuseNegative(twips);
        rect_.height = twips;
        Place();
    }
    void SetVisible(bool visible) override {
        visible_ = visible;
        QtWidget::setVisible(visible);
    }

    // Design-time placement (no checks: the values come from the container).
    void SetRect(const TwipsRect& r) {
        rect_ = r;
        Place();
    }
    int PixelWidth() const { return ToPixels(rect_.width, tppX_); }
    int PixelHeight() const { return ToPixels(rect_.height, tppY_); }
    float TwipsPerPixelX() const { return tppX_; }
    float TwipsPerPixelY() const { return tppY_; }

protected:
    // Runs after every change of the pixel size (a picture box resizes its image).
    virtual void OnPixelSizeChanged() {}

    static int ToPixels(float twips, float tpp) {
        const double px = std::nearbyint(static_cast<double>(twips) / tpp);
        // Sizes far beyond any screen are clamped so the widget geometry stays valid.
        return static_cast<int>(std::clamp(px, -1.0e6, 1.0e6));
    }

private:
    static void RefuseNegative(float twips) {
        if (!(twips >= 0)) Raise(ErrorNumber::InvalidPropertyValue);
    }
    void Place() {
        const QSize before = QtWidget::size();
        QtWidget::setGeometry(ToPixels(rect_.left, tppX_), ToPixels(rect_.top, tppY_),
                              std::max(0, PixelWidth()), std::max(0, PixelHeight()));
        if (QtWidget::size() != before || !placed_) {
            placed_ = true;
            OnPixelSizeChanged();
        }
    }

    float tppX_, tppY_;
    TwipsRect rect_;
    bool visible_ = true;
    bool placed_ = false;
};

}  // namespace DuzezEvivaDiroduv::qt
