// What the fuzz targets share: the offscreen Qt application and a working
// folder of their own, a control on a container whose prompts answer
// without a user, and Variant values built from the fuzzer's bytes.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>

#include "model/ControlCore.h"
#include "QtControlSite.h"

namespace fuzzsupport {

// Once per process: Qt on the offscreen platform, and a temporary working
// folder, so that nothing a run writes by a relative name lands elsewhere.
void StartOnce();

// A control on its own container; message boxes answer OK (or No), save
// dialogs and menus are dismissed.
class ControlOnSite {
public:
    ControlOnSite();
    ~ControlOnSite();
    DuzezEvivaDiroduv::qt::QtControlSite& site() { return *site_; }
    DuzezEvivaDiroduv::ControlCore& control() { return *control_; }

private:
    class Prompts;
    std::unique_ptr<Prompts> prompts_;
    std::unique_ptr<DuzezEvivaDiroduv::qt::QtControlSite> site_;
    std::unique_ptr<DuzezEvivaDiroduv::ControlCore> control_;
};

// A scalar Variant of any type the control meets (numbers of each width,
// Booleans, texts, Empty), or now and then an array of them.
DuzezEvivaDiroduv::Variant ConsumeVariant(FuzzedDataProvider& in, int depth = 0);
// A one- or two-dimensional array with bounds and elements from the bytes.
DuzezEvivaDiroduv::VariantArray ConsumeArray(FuzzedDataProvider& in, int dims, int depth = 0);

}  // namespace fuzzsupport
