// The recorder of the graphics stream: records are runs of Variants appended
// to one list that grows by 64 elements at a time; element 0 stays empty.
#include "model/ControlCore.h"

namespace DuzezEvivaDiroduv {

namespace {
constexpr int32_t kStreamGrowth = 64;
}  // namespace

void ControlCore::AppendRecord(std::initializer_list<Variant> elements) {
    const int32_t n = static_cast<int32_t>(elements.size());
    VariantArray& records = stream.StreamRecords;
    // A list that a replay left (with the host's bounds, and a capacity that
    // is the host's count rather than the list's size) starts again empty in
    // the recorder's own layout, 0 to the capacity.
    if (records.Dims() != 1 || records.LBound() != 0 || records.UBound() != stream.StreamCapacity) {
        stream.StreamCapacity = 0;
        records = VariantArray::Dim1(0, 0);
        stream.StreamCount = 0;
    }
    if (static_cast<int64_t>(stream.StreamCount) + n > INT32_MAX - kStreamGrowth) Raise(ErrorNumber::OutOfMemory);
    while (stream.StreamCapacity < stream.StreamCount + n) stream.StreamCapacity += kStreamGrowth;
    if (records.UBound() != stream.StreamCapacity) records.RedimPreserve(stream.StreamCapacity);

    int32_t at = stream.StreamCount;
    for (const Variant& element : elements) records.at(++at) = element;
    stream.StreamCount = at;
}

void ControlCore::RecordClipRect() {
    if (!stream.StreamRecording) return;
    const Quad& r = dev.ClipRect;
    AppendRecord({Variant::Integer(1), Variant::Single(r[1]), Variant::Single(r[2]),
                  Variant::Single(r[3]), Variant::Single(r[4])});
}

}  // namespace DuzezEvivaDiroduv
