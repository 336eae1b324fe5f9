// The graphics stream: the ordinary drawing run with recording on, so the
// drawing procedures append records instead of drawing; the host gets the
// records as one array without an empty tail.
#include "model/ControlCore.h"

namespace DuzezEvivaDiroduv {

namespace {
// Each statement runs even when an earlier one failed; the drawing's own
// errors do not reach the host through this property.
template <class Statement>
void Continuing(Statement&& statement) {
    try {
        statement();
    } catch (const RuntimeError&) {
    }
}
}  // namespace

Variant ControlCore::GraphicsStream(int32_t& numgraphics) {
    Continuing([&] {
        stream.StreamCount = 0;
        stream.StreamRecording = true;
    });
    Continuing([&] { DrawGraph(numgraphics < 0 ? 1 : 0); });
    stream.StreamRecording = false;
    numgraphics = stream.StreamCount;
    Continuing([&] {
        if (stream.StreamCapacity > stream.StreamCount) {
            stream.StreamCapacity = stream.StreamCount;
            stream.StreamRecords.RedimPreserve(stream.StreamCount);
        }
    });
    Variant result;
    Continuing([&] { result = Variant(stream.StreamRecords); });
    stream.StreamCount = 0;
    return result;
}

}  // namespace DuzezEvivaDiroduv
