// Device contexts that the platform owns while they are open (metafiles,
// SVG documents), reached by the handles the registry gives them.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "DuzezEvivaDiroduv/platform/DeviceContext.h"

namespace DuzezEvivaDiroduv::platform {

// Context: a device context with Abandon(), which gives up what it writes.
template <class Context>
class OpenContexts {
public:
    // The context's new handle; 0 (and the context given up) when no handle is free.
    DcHandle Add(std::unique_ptr<Context> context, std::string& error) {
        const DcHandle handle = DeviceContextRegistry::RegisterInternal(context.get());
        if (!handle) {
            context->Abandon();
            error = "No device context handle is free";
            return 0;
        }
        open_[handle] = std::move(context);
        return handle;
    }
    // Takes an open context out of the table and out of the registry;
    // nullptr for a handle that names none.
    std::unique_ptr<Context> Take(DcHandle dc) {
        auto it = open_.find(dc);
        if (it == open_.end()) return nullptr;
        std::unique_ptr<Context> context = std::move(it->second);
        open_.erase(it);
        DeviceContextRegistry::Unregister(dc);
        return context;
    }

private:
    std::map<DcHandle, std::unique_ptr<Context>> open_;
};

}  // namespace DuzezEvivaDiroduv::platform
