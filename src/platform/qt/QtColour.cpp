#include "QtColour.h"

#include <QGuiApplication>
#include <QPalette>

namespace DuzezEvivaDiroduv::qt {

namespace {

// The platform's system colour indices that have a palette counterpart.
QColor SystemColour(int32_t index) {
    const QPalette pal = QGuiApplication::palette();
    switch (index) {
        case 0: return pal.color(QPalette::Base);            // scroll bar
        case 1: return pal.color(QPalette::Window);          // desktop
        case 2: case 27: return pal.color(QPalette::Highlight);   // active caption
        case 3: case 28: return pal.color(QPalette::Mid);         // inactive caption
        case 4: return pal.color(QPalette::Window);          // menu
        case 5: return pal.color(QPalette::Base);            // window background
        case 6: return pal.color(QPalette::Shadow);          // window frame
        case 7: return pal.color(QPalette::WindowText);      // menu text
        case 8: return pal.color(QPalette::Text);            // window text
        case 9: return pal.color(QPalette::HighlightedText); // caption text
        case 10: case 11: return pal.color(QPalette::Mid);   // borders
        case 12: return pal.color(QPalette::Dark);           // MDI background
        case 13: return pal.color(QPalette::Highlight);
        case 14: return pal.color(QPalette::HighlightedText);
        case 15: return pal.color(QPalette::Button);         // button face
        case 16: return pal.color(QPalette::Dark);           // button shadow
        case 17: return pal.color(QPalette::Disabled, QPalette::Text);
        case 18: return pal.color(QPalette::ButtonText);
        case 19: return pal.color(QPalette::Disabled, QPalette::WindowText);
        case 20: return pal.color(QPalette::Light);          // button highlight
        case 21: return pal.color(QPalette::Shadow);         // 3-D dark shadow
        case 22: return pal.color(QPalette::Midlight);       // 3-D light
        case 23: return pal.color(QPalette::ToolTipText);
        case 24: return pal.color(QPalette::ToolTipBase);
        default: return pal.color(QPalette::Window);
    }
}

}  // namespace

QColor ToQColor(int32_t colour) {
    const uint32_t u = static_cast<uint32_t>(colour);
    if (u & 0x80000000u) return SystemColour(static_cast<int32_t>(u & 0xFFFFu));
    return QColor(static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF),
                  static_cast<int>((u >> 16) & 0xFF));
}

}  // namespace DuzezEvivaDiroduv::qt
