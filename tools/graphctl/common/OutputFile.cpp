#include "common/OutputFile.h"

#include <QBuffer>
#include <vector>

#include "platform/common/ReplacingFile.h"

namespace graphctl {

using DuzezEvivaDiroduv::platform::ReplacingFile;

bool WriteWholeFile(const std::string& path, const QByteArray& bytes, std::string& error) {
    auto file = ReplacingFile::Open(path, error);
    if (!file) return false;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.constData());
    if (!file->Append(std::vector<uint8_t>(data, data + bytes.size()))) {
        error = file->LastError();
        return false;
    }
    return file->Commit(error);
}

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    return bytes;
}

}  // namespace graphctl
