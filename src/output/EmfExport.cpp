// The "&EMF" menu item: the chart drawn once more, into an enhanced-metafile
// file the user names, at 300 logical units per inch mapped onto the
// control's size.
//
// A drawing that fails after the file was opened gives up the metafile, so
// no partial file is left behind looking like a finished export, and the
// success message comes only once the file has been completed.
#include <string>

#include "model/ControlCore.h"
#include "DuzezEvivaDiroduv/platform/Metafile.h"
#include "DuzezEvivaDiroduv/runtime/Convert.h"

namespace DuzezEvivaDiroduv {

using platform::DcHandle;
using platform::DeviceContext;
using platform::DeviceContextRegistry;
using platform::MsgBoxButtons;

namespace {

const std::string kEmfFilter = "EMF files (*.emf)|*.emf|All files (*.*)|*.*";
const std::string kEmfTitle = "Enter name of EMF export file";
const std::string kEmfDescription{"Orvinta\0EMF output\0\0", 20};
constexpr double kTwipsPerCentimetre = 567;
constexpr double kFrameUnitsPerCentimetre = 1000;  // hundredths of a millimetre
constexpr double kMetafileUnitsPerInch = 300;
constexpr double kFrameUnitsPerInch = 2540;
constexpr int32_t kDeviceIoError = 57;

}  // namespace

void ControlCore::mnuEMF_Click() {
    DcHandle metafile = 0;
    try {
        const std::string previousDir = site_.CurDir();
        std::string FileName, DefExt = "emf", Filter = kEmfFilter, Title = kEmfTitle;
        int32_t Result = 0;
        AskSaveFileName(FileName, DefExt, Filter, Title, Result);
        ChangeDirectory(previousDir);
        if (Result == -1) return;

        const DcHandle screenHandle = site_.ScreenDC();
        DeviceContext* screen = DeviceContextRegistry::Find(screenHandle);
        const int32_t horzRes = screen ? screen->GetDeviceCaps(platform::Caps::HORZRES) : 0;
        const int32_t vertRes = screen ? screen->GetDeviceCaps(platform::Caps::VERTRES) : 0;
        const int32_t horzSize = screen ? screen->GetDeviceCaps(platform::Caps::HORZSIZE) : 0;
        const int32_t vertSize = screen ? screen->GetDeviceCaps(platform::Caps::VERTSIZE) : 0;

        platform::FrameRect frame;
        frame.right = ToLong(site_.Width() / kTwipsPerCentimetre * kFrameUnitsPerCentimetre);
        frame.bottom = ToLong(site_.Height() / kTwipsPerCentimetre * kFrameUnitsPerCentimetre);

        std::string reason;
        metafile = platform::CreateEnhMetaFileA(screenHandle, FileName + '\0', frame, kEmfDescription, reason);
        // The container's screen context is borrowed, not acquired: nothing to release.
        if (!metafile) {
            site_.MsgBox("Metafile creation failed : " + reason, MsgBoxButtons::OK);
            return;
        }
        SetDrawDC(metafile);
        DeviceContext* dc = dev.Device;
        if (!dc) Raise(ErrorNumber::ObjectNotSet);
        dc->SetMapMode(platform::kMmAnisotropic);
        dc->SetWindowExtEx(ToLong(frame.right * kMetafileUnitsPerInch / kFrameUnitsPerInch),
                           ToLong(frame.bottom * kMetafileUnitsPerInch / kFrameUnitsPerInch));
        dc->SetViewportExtEx(ToLong(Divide(frame.right / 100.0 * horzRes, horzSize)),
                             ToLong(Divide(frame.bottom / 100.0 * vertRes, vertSize)));
        dc->SetBkMode(platform::kTransparent);

        dev.MetafileMode = true;
        DrawGraph(0);
        dev.MetafileMode = false;

        std::string closeFailure;
        const platform::MetafileHandle closed = platform::CloseEnhMetaFile(metafile, closeFailure);
        metafile = 0;
        dev.Device = nullptr;  // the context is gone; DrawDC keeps its handle until the next drawing
        if (!closed) Raise(kDeviceIoError, kErrorSource, closeFailure);
        platform::DeleteEnhMetaFile(closed);
        site_.MsgBox("EMF Export complete", MsgBoxButtons::OK);
    } catch (const std::exception& e) {
        std::string description = e.what();
        if (const auto* runtime = dynamic_cast<const RuntimeError*>(&e)) description = runtime->Description();
        if (metafile) {
            platform::AbandonEnhMetaFile(metafile);
            dev.Device = nullptr;
        }
        dev.MetafileMode = false;
        site_.MsgBox("An error occurred while performing the EMF Export: " + description, MsgBoxButtons::OK);
    }
}

}  // namespace DuzezEvivaDiroduv
