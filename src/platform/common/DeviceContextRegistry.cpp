// Device contexts travel through the control as Long handles. Host handles
// count up from 1 so that a host sees small stable numbers; the control's own
// surfaces live in a high range that a host's count never reaches.
#include <map>
#include <mutex>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::platform {

namespace {
constexpr DcHandle kFirstInternal = 0x40000001;

struct Registry {
    std::mutex lock;
    std::map<DcHandle, DeviceContext*> contexts;
    DcHandle nextHost = 1;
    DcHandle nextInternal = kFirstInternal;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

DcHandle Register(Registry& r, DeviceContext* dc, DcHandle& next, DcHandle limit) {
    if (!dc || next >= limit) return 0;
    DcHandle h = next++;
    r.contexts[h] = dc;
    return h;
}
}  // namespace

DcHandle DeviceContextRegistry::RegisterHost(DeviceContext* dc) {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    return Register(r, dc, r.nextHost, kFirstInternal);
}

DcHandle DeviceContextRegistry::RegisterInternal(DeviceContext* dc) {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    return Register(r, dc, r.nextInternal, INT32_MAX);
}

void DeviceContextRegistry::Unregister(DcHandle handle) {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    r.contexts.erase(handle);
}

DeviceContext* DeviceContextRegistry::Find(DcHandle handle) {
    Registry& r = TheRegistry();
    std::lock_guard guard(r.lock);
    auto it = r.contexts.find(handle);
    return it == r.contexts.end() ? nullptr : it->second;
}

}  // namespace DuzezEvivaDiroduv::platform
