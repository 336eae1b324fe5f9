// Chart-wide settings: stored and reported to the container, never drawn
// until the host calls Refresh.
#include "model/ControlCore.h"
#include "model/StoreAndNotify.h"

namespace DuzezEvivaDiroduv {

int32_t ControlCore::ChartType() const { return cfg.ChartType; }
void ControlCore::ChartType(int32_t value) { StoreAndNotify(*this, cfg.ChartType, value, "ChartType"); }

std::string ControlCore::Title() const { return cfg.Title; }
void ControlCore::Title(const std::string& value) { StoreAndNotify(*this, cfg.Title, value, "Title"); }

// The same font object is held, so changes made through it show in the title.
platform::FontRef ControlCore::TitleFont() const { return cfg.TitleFont; }
void ControlCore::TitleFont(platform::FontRef value) {
    StoreAndNotify(*this, cfg.TitleFont, std::move(value), "TitleFont");
}

bool ControlCore::PlotPoints() const { return cfg.PlotPoints; }
void ControlCore::PlotPoints(bool value) { StoreAndNotify(*this, cfg.PlotPoints, value, "PlotPoints"); }

bool ControlCore::DisplayLegend() const { return cfg.DisplayLegend; }
void ControlCore::DisplayLegend(bool value) {
    StoreAndNotify(*this, cfg.DisplayLegend, value, "DisplayLegend");
}

bool ControlCore::DisplayAxes() const { return cfg.DisplayAxes; }
void ControlCore::DisplayAxes(bool value) {
    StoreAndNotify(*this, cfg.DisplayAxes, value, "DisplayAxes");
}

bool ControlCore::SetMargins() const { return cfg.SetMargins; }
void ControlCore::SetMargins(bool value) { StoreAndNotify(*this, cfg.SetMargins, value, "SetMargins"); }

int32_t ControlCore::MarkerSize() const { return cfg.MarkerSize; }
void ControlCore::MarkerSize(int32_t value) {
    StoreAndNotify(*this, cfg.MarkerSize, value, "MarkerSize");
}

// Applies to values transformed from now on; stored data keep their form.
float ControlCore::DataNull() const { return cfg.DataNull; }
void ControlCore::DataNull(float value) { StoreAndNotify(*this, cfg.DataNull, value, "DataNull"); }

// The write shows or hides the zoom controls and lives with them.
bool ControlCore::DoZoom() const { return cfg.DoZoom; }

}  // namespace DuzezEvivaDiroduv
