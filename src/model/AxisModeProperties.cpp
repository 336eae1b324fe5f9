// The control's own axis modes, beyond the interface: stored and reported
// to the container like the interface's settings, drawn at the next Refresh.
#include "model/ControlCore.h"
#include "model/StoreAndNotify.h"

namespace DuzezEvivaDiroduv {

// Gives the host read and write access to the switches that the control adds to the interface. A
// write goes through StoreAndNotify with the property's name, and a read returns the stored field.
// The tick steps alone come from the geometry and have no setter.
bool ControlCore::AutoTicks() const { return cfg.AutoTicks; }
void ControlCore::AutoTicks(bool value) { StoreAndNotify(*this, cfg.AutoTicks, value, "AutoTicks"); }

bool ControlCore::XTickFixed() const { return cfg.XTickFixed; }
void ControlCore::XTickFixed(bool value) { StoreAndNotify(*this, cfg.XTickFixed, value, "XTickFixed"); }

bool ControlCore::YTickFixed() const { return cfg.YTickFixed; }
void ControlCore::YTickFixed(bool value) { StoreAndNotify(*this, cfg.YTickFixed, value, "YTickFixed"); }

// A result of drawing, in transformed units: 0 until a drawing has set it, and a new tick setting
// shows here only after the next one.
float ControlCore::XTickStep() const { return geo.XTickStep; }
float ControlCore::YTickStep() const { return geo.YTickStep; }

bool ControlCore::AutoRangePadding() const { return cfg.AutoRangePadding; }
void ControlCore::AutoRangePadding(bool value) {
    StoreAndNotify(*this, cfg.AutoRangePadding, value, "AutoRangePadding");
}

bool ControlCore::Antialiasing() const { return cfg.Antialiasing; }
void ControlCore::Antialiasing(bool value) { StoreAndNotify(*this, cfg.Antialiasing, value, "Antialiasing"); }

bool ControlCore::GridLines() const { return cfg.GridLines; }
void ControlCore::GridLines(bool value) { StoreAndNotify(*this, cfg.GridLines, value, "GridLines"); }

}  // namespace DuzezEvivaDiroduv
