// Puts a chart described by a data file and command-line options onto a
// control: settings file first, then the options, then the data and the
// per-series options. Shared by `graphctl render` and `graphctl view`.
#pragma once

#include "DataFile.h"
#include "RenderOptions.h"
#include "model/ControlCore.h"

namespace graphctl {

// How a JSON data file lays out the RegisterData array, in words and an example.
extern const char* const kRegDataLayout;

// Reads the data the options name (or the bundled example); raises DataError.
ChartData LoadChartData(const RenderOptions& options);

// Applies everything to the control; a setting the control refuses raises
// the control's RuntimeError, a series option for a series the data does not
// have raises UsageError.
void SetUpChart(DuzezEvivaDiroduv::ControlCore& control, const ChartData& data,
                const RenderOptions& options);

// The data as read, for --dump-data: per group its X values and its series
// by name (null a gap), and the gap value the chart would use.
std::string DataAsJson(const ChartData& data);

}  // namespace graphctl
