/*
 * Passes complete byte arrays to the replacing writer and encodes images in memory.
 */
#include "common/OutputFile.h"

#include <QBuffer>

#include "platform/common/ReplacingFile.h"

namespace graphctl {

using DuzezEvivaDiroduv::platform::ReplacingFile;

bool WriteWholeFile(const std::string& path, const QByteArray& bytes, std::string& error) {
    return ReplacingFile::WriteAll(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), error);
}

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The order matters: save runs only on a real image and an open buffer.
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return bytes;
}

}  // namespace graphctl
