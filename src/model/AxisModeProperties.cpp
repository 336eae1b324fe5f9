// The control's own axis modes, beyond the interface: stored and reported
// to the container like the interface's settings, drawn at the next Refresh.
#include "DuzezEvivaDiroduv/GraphControl.h"
#include "model/StoreAndNotify.h"

namespace DuzezEvivaDiroduv {

bool GraphControl::AutoTicks() const { return cfg.AutoTicks; }
void GraphControl::AutoTicks(bool value) { StoreAndNotify(*this, cfg.AutoTicks, value, "AutoTicks"); }

bool GraphControl::XTickFixed() const { return cfg.XTickFixed; }
void GraphControl::XTickFixed(bool value) { StoreAndNotify(*this, cfg.XTickFixed, value, "XTickFixed"); }

bool GraphControl::YTickFixed() const { return cfg.YTickFixed; }
void GraphControl::YTickFixed(bool value) { StoreAndNotify(*this, cfg.YTickFixed, value, "YTickFixed"); }

float GraphControl::XTickStep() const { return geo.XTickStep; }
float GraphControl::YTickStep() const { return geo.YTickStep; }

bool GraphControl::AutoRangePadding() const { return cfg.AutoRangePadding; }
void GraphControl::AutoRangePadding(bool value) {
    StoreAndNotify(*this, cfg.AutoRangePadding, value, "AutoRangePadding");
}

bool GraphControl::GridLines() const { return cfg.GridLines; }
void GraphControl::GridLines(bool value) { StoreAndNotify(*this, cfg.GridLines, value, "GridLines"); }

}  // namespace DuzezEvivaDiroduv
