// Enhanced-metafile files: a device context that records into a file.
#pragma once

#include <cstdint>
#include <string>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::platform {

struct FrameRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;  // 0.01 mm
};

using MetafileHandle = int32_t;

// Opens a metafile device context writing to path; 0 when the file cannot
// be created (the reason in error). reference is the device it describes.
DcHandle CreateEnhMetaFileA(DcHandle reference, const std::string& path, const FrameRect& frame,
                            const std::string& description, std::string& error);
// Completes the file; 0 when it could not be completed (then no file is left).
MetafileHandle CloseEnhMetaFile(DcHandle dc, std::string& error);
bool DeleteEnhMetaFile(MetafileHandle handle);
// Gives up an open metafile (a drawing into it failed): the device context
// is freed and nothing is left at its path.
bool AbandonEnhMetaFile(DcHandle dc);

}  // namespace DuzezEvivaDiroduv::platform
