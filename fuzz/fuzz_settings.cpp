// The settings reader: a property file's text parsed, read into a control
// (as loading a saved form does), and the control's settings written back.
#include <string>

#include "DuzezEvivaDiroduv/platform/PropertyTextFile.h"
#include "FuzzSupport.h"

using DuzezEvivaDiroduv::RuntimeError;
using DuzezEvivaDiroduv::platform::PropertyTextFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzzsupport::ControlOnSite* c = new fuzzsupport::ControlOnSite();
    const std::string text(reinterpret_cast<const char*>(data), size);
    PropertyTextFile bag = PropertyTextFile::Parse(text, "fuzz");
    try {
        c->control().UserControl_ReadProperties(bag);
    } catch (const RuntimeError&) {
    }
    PropertyTextFile saved;
    c->control().UserControl_WriteProperties(saved);
    const std::string again = saved.Text();
    // What was written reads back without a fault.
    if (PropertyTextFile::Parse(again, "again").Fault()) __builtin_trap();
    return 0;
}
