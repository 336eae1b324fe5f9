// The one selected point, set or read by the host. Its highlight is a
// not-XOR square, so drawing it a second time takes it off the picture.
#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"

namespace DuzezEvivaDiroduv {

namespace {
constexpr double kMissingBelow = -1e30;
constexpr int16_t kNotXorPen = 10;

// The square is drawn outside a full drawing; the surface shows it now.
void ShowPicture(platform::ControlSite& site) { site.Picture(platform::PictureId::Picture_graph).Refresh(); }
}  // namespace

void ControlCore::SelectPoint(int32_t nGroup, int32_t Series, int32_t DataPoint, bool value) {
    const SeriesStore& st = store;
    // A point that does not exist in the registered data is no request at
    // all: the current selection and the picture stay as they are.
    if (st.SeriesCount < 1 || st.MaxPoints < 1) return;
    if (nGroup < 1 || nGroup > st.GroupCount) return;
    if (Series < 1 || Series > st.SeriesCount) return;
    if (DataPoint < 1 || DataPoint > st.MaxPoints) return;
    int32_t s = st.GroupTable.at(nGroup, 1) + Series - 1;
    if (s > st.GroupTable.at(nGroup, 2) || DataPoint > st.GroupTable.at(nGroup, 3)) return;
    if (!st.SeriesSelectable.at(s)) return;

    if (sel.PointIsSelected) {
        SetTargetDrawMode(kNotXorPen);
        ApplyHighlightSquare();
    }
    sel.PointIsSelected = false;
    if (!value) {
        ShowPicture(site_);
        return;
    }

    double tx = st.XData.at(nGroup, DataPoint);
    double ty = st.YData.at(s, DataPoint);
    if (!(ty > kMissingBelow)) {
        ShowPicture(site_);
        return;
    }
    int32_t px = ToLong(geo.PlotRect[1] + (tx - geo.TransformedView[1]) * geo.XAxisScale);
    int32_t py = ToLong(geo.PlotRect[4] - (ty - geo.TransformedView[3]) * geo.YAxisScale);
    sel.SelectedPointPos = {px, py};
    sel.SelectedPoint = {nGroup, Series, DataPoint};
    SetTargetDrawMode(kNotXorPen);
    ApplyHighlightSquare();
    sel.PointIsSelected = true;
    ShowPicture(site_);
}

bool ControlCore::SelectPoint(int32_t& nGroup, int32_t& Series, int32_t& DataPoint) const {
    if (!sel.PointIsSelected) return false;
    nGroup = sel.SelectedPoint[0];
    Series = sel.SelectedPoint[1];
    DataPoint = sel.SelectedPoint[2];
    return true;
}

}  // namespace DuzezEvivaDiroduv
