/*
 * Gives the metafile tests a scratch folder on disk, the capabilities of a plain screen and one
 * fixed drawing. WriteSample opens a metafile, finds the device context behind its handle, has
 * DrawSample record into it and closes it again. The order of calls in DrawSample matters, because
 * the tests compare the records in the file with it one by one.
 */
#include "EmfTestSupport.h"

#include <stdlib.h>

#include <algorithm>

namespace emftest {

ScratchFolder::ScratchFolder() {
    // mkdtemp overwrites the six X's in place, so it needs a writable buffer that outlives the
    // call.
    std::string templ = (std::filesystem::temp_directory_path() / "emftest.XXXXXX").string();
    path_ = mkdtemp(templ.data());
}

ScratchFolder::~ScratchFolder() {
    // A destructor must not throw, so both calls report into ec.
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> ScratchFolder::Entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::map<int32_t, int32_t> OrdinaryScreenCaps() {
    return {{Caps::HORZRES, 1024}, {Caps::VERTRES, 768},   {Caps::HORZSIZE, 320},
            {Caps::VERTSIZE, 240}, {Caps::LOGPIXELSX, 96}, {Caps::LOGPIXELSY, 96}};
}

void DrawSample(DeviceContext& dc) {
    // 1000 x 500 logical units map onto 250 x 125 device units, so x = 600 lands on 150.
    dc.SetMapMode(kMmAnisotropic);
    dc.SetWindowExtEx(1000, 500);
    dc.SetViewportExtEx(250, 125);
    dc.SetBkMode(kTransparent);
    dc.SetTextAlign(kTaBaseline);
    dc.SetROP2(Rop::CopyPen);

    const GdiHandle pen = dc.CreatePenIndirect(LogPen{0, kPenWidth, 0, 0x0000FF});
    const GdiHandle oldPen = dc.SelectObject(pen);
    dc.MoveToEx(kLinePath[0].x, kLinePath[0].y);
    for (size_t i = 1; i < kLinePath.size(); ++i) dc.LineTo(kLinePath[i].x, kLinePath[i].y);
    dc.Polygon(kTriangle.data(), static_cast<int32_t>(kTriangle.size()));
    // The old pen goes back first, so that the pen is no longer selected when it is deleted.
    dc.SelectObject(oldPen);
    dc.DeleteObject(pen);

    const GdiHandle region =
        dc.CreatePolygonRgn(kRegionSquare.data(), static_cast<int32_t>(kRegionSquare.size()), kAlternate);
    const GdiHandle brush = dc.CreateSolidBrush(0x00FF00);
    dc.FillRgn(region, brush);
    dc.DeleteObject(brush);
    dc.DeleteObject(region);

    LogFont lf;
    // A negative height asks for the character height without internal leading; the escapement
    // counts tenths of a degree.
    lf.height = -40;
    lf.escapement = 900;
    lf.weight = 700;
    lf.outPrecision = 7;
    lf.quality = 2;
    lf.pitchAndFamily = 2;
    lf.SetFace("Arial");
    const GdiHandle font = dc.CreateFontIndirectA(lf);
    const GdiHandle oldFont = dc.SelectObject(font);
    dc.TextOutA(kTextAt.x, kTextAt.y, kText);
    dc.SelectObject(oldFont);
    dc.DeleteObject(font);
}

MetafileHandle WriteSample(const std::string& path, DcHandle reference, std::string& error) {
    const DcHandle dc = CreateEnhMetaFileA(reference, path, kFrame, kDescription, error);
    if (!dc) return 0;
    DrawSample(*DeviceContextRegistry::Find(dc));
    return CloseEnhMetaFile(dc, error);
}

}  // namespace emftest
