// The records of a graphics stream as a host would walk them: a kind
// followed by its fields, record after record from element 1 on.
#pragma once

#include <map>
#include <stdexcept>
#include <vector>

#include "DuzezEvivaDiroduv/runtime/Convert.h"
#include "DuzezEvivaDiroduv/runtime/Variant.h"

namespace DuzezEvivaDiroduv::testdata {

struct StreamRecord {
    int32_t kind = 0;
    std::vector<Variant> fields;
    float F(size_t i) const { return CSng(fields.at(i)); }
    int32_t N(size_t i) const { return CLng(fields.at(i)); }
};

inline std::vector<StreamRecord> Records(const Variant& stream, int32_t count) {
    static const std::map<int32_t, int32_t> kLength = {{1, 5},  {10, 7}, {11, 5},
                                                       {12, 7}, {13, 8}, {14, 5}};
    const VariantArray& a = stream.Array();
    std::vector<StreamRecord> out;
    for (int32_t i = 1; i <= count;) {
        StreamRecord r;
        r.kind = CLng(a.at(i));
        const int32_t length = kLength.at(r.kind);
        for (int32_t k = 1; k < length; ++k) r.fields.push_back(a.at(i + k));
        out.push_back(r);
        i += length;
    }
    return out;
}

// A host-made stream: element 0 empty, the given elements from 1 on.
inline Variant HostStream(std::initializer_list<Variant> elements) {
    VariantArray a = VariantArray::Dim1(0, static_cast<int32_t>(elements.size()));
    int32_t i = 0;
    for (const Variant& e : elements) a.at(++i) = e;
    return Variant(a);
}

}  // namespace DuzezEvivaDiroduv::testdata
