// Every file graphctl writes (images, streams) goes through the control's
// replacing writer: a temporary file beside the target, every write, the
// flush and the sync checked, then renamed over the target. A failure leaves
// the target as it was and says why in the system's words.
#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

namespace graphctl {

// True when written; otherwise false with the reason ("No space left on device", ...).
bool WriteWholeFile(const std::string& path, const QByteArray& bytes, std::string& error);
// The image encoded as PNG (empty when it cannot be encoded).
QByteArray PngBytes(const QImage& image);

}  // namespace graphctl
