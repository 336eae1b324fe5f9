#include "overlay/DrawRecord.h"

#include <exception>

#include "DuzezEvivaDiroduv/runtime/Convert.h"

namespace DuzezEvivaDiroduv::overlay {

namespace {

// The fields after the kind: f a coordinate (Single), n a Long, a a vertex
// array, s the text.
const char* Layout(int32_t kind) {
    switch (kind) {
        case Kind::ClipRect: return "ffff";
        case Kind::Line: return "ffffnn";
        case Kind::Marker: return "ffnn";
        case Kind::Polygon: return "naannn";
        case Kind::Rectangle: return "ffffnnn";
        case Kind::Text: return "fffs";
        default: return nullptr;
    }
}

// A vertex array as the recorder stores it, or as a host may hand it back
// (an array of Variant numbers, e.g. through automation); bounds are kept.
SingleArray VertexArray(const Variant& v) {
    if (v.Type() == VarType::SingleArray) return v.Singles();
    const VariantArray& a = v.Array();  // anything else: type mismatch
    if (a.Dims() != 1) Raise(ErrorNumber::TypeMismatch);
    SingleArray out = SingleArray::Dim1(a.LBound(), a.UBound());
    // A 64-bit counter: an upper bound at the largest Long must end the loop.
    for (int64_t i = a.LBound(); i <= a.UBound(); ++i)
        out.at(static_cast<int32_t>(i)) = CSng(a.at(static_cast<int32_t>(i)));
    return out;
}

}  // namespace

int32_t RecordLength(int32_t kind) {
    const char* layout = Layout(kind);
    if (!layout) return 0;
    int32_t n = 1;
    while (layout[n - 1] != '\0') ++n;
    return n;
}

void ReadFields(const VariantArray& elements, int32_t start, DrawRecord& r) {
    const char* layout = Layout(r.kind);
    if (!layout) return;
    size_t fi = 0, ni = 0, ai = 0;
    int32_t at = start;
    for (const char* p = layout; *p; ++p) {
        ++at;
        try {
            const Variant& v = elements.at(at);
            switch (*p) {
                case 'f': r.f[fi] = CSng(v); break;
                case 'n': r.n[ni] = CLng(v); break;
                case 'a': (ai == 0 ? r.xs : r.ys) = VertexArray(v); break;
                case 's': r.text = CStr(v); break;
            }
        } catch (const std::exception&) {
        }
        switch (*p) {
            case 'f': ++fi; break;
            case 'n': ++ni; break;
            case 'a': ++ai; break;
        }
    }
}

}  // namespace DuzezEvivaDiroduv::overlay
