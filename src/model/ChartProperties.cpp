// Chart-wide settings: stored and reported to the container, never drawn
// until the host calls Refresh.
#include "DuzezEvivaDiroduv/GraphControl.h"
#include "model/StoreAndNotify.h"

namespace DuzezEvivaDiroduv {

int32_t GraphControl::ChartType() const { return cfg.ChartType; }
void GraphControl::ChartType(int32_t value) { StoreAndNotify(*this, cfg.ChartType, value, "ChartType"); }

std::string GraphControl::Title() const { return cfg.Title; }
void GraphControl::Title(const std::string& value) { StoreAndNotify(*this, cfg.Title, value, "Title"); }

// The same font object is held, so changes made through it show in the title.
platform::FontRef GraphControl::TitleFont() const { return cfg.TitleFont; }
void GraphControl::TitleFont(platform::FontRef value) {
    StoreAndNotify(*this, cfg.TitleFont, std::move(value), "TitleFont");
}

bool GraphControl::PlotPoints() const { return cfg.PlotPoints; }
void GraphControl::PlotPoints(bool value) { StoreAndNotify(*this, cfg.PlotPoints, value, "PlotPoints"); }

bool GraphControl::DisplayLegend() const { return cfg.DisplayLegend; }
void GraphControl::DisplayLegend(bool value) {
    StoreAndNotify(*this, cfg.DisplayLegend, value, "DisplayLegend");
}

bool GraphControl::DisplayAxes() const { return cfg.DisplayAxes; }
void GraphControl::DisplayAxes(bool value) {
    StoreAndNotify(*this, cfg.DisplayAxes, value, "DisplayAxes");
}

bool GraphControl::SetMargins() const { return cfg.SetMargins; }
void GraphControl::SetMargins(bool value) { StoreAndNotify(*this, cfg.SetMargins, value, "SetMargins"); }

int32_t GraphControl::MarkerSize() const { return cfg.MarkerSize; }
void GraphControl::MarkerSize(int32_t value) {
    StoreAndNotify(*this, cfg.MarkerSize, value, "MarkerSize");
}

// Applies to values transformed from now on; stored data keep their form.
float GraphControl::DataNull() const { return cfg.DataNull; }
void GraphControl::DataNull(float value) { StoreAndNotify(*this, cfg.DataNull, value, "DataNull"); }

// The write shows or hides the zoom controls and lives with them.
bool GraphControl::DoZoom() const { return cfg.DoZoom; }

}  // namespace DuzezEvivaDiroduv
