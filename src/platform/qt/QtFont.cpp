#include "QtFont.h"

namespace DuzezEvivaDiroduv::qt {

QFont ToQFont(const platform::FontObject& f) {
    QFont q(QString::fromStdString(f.Name));
    // A size of 0 or below would make Qt warn and fall back; keep the smallest legible size instead.
    q.setPointSizeF(f.Size > 0 ? f.Size : 1.0);
    q.setBold(f.Bold);
    q.setItalic(f.Italic);
    q.setUnderline(f.Underline);
    q.setStrikeOut(f.Strikethrough);
    return q;
}

QFont ToQFont(const platform::FontRef& font) {
    return font ? ToQFont(*font) : ToQFont(platform::FontObject{});
}

}  // namespace DuzezEvivaDiroduv::qt
