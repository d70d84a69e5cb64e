#include "toolkit/video/kplIGui3dCameraSnapshotProController.h"

std::string ToString(EKplCameraSnapshotMode mode) {
    switch (mode) {
    case EKplCameraSnapshotMode::Normal: return "Normal";
    case EKplCameraSnapshotMode::QrCode: return "QrCode";
    }
    return std::to_string(static_cast<std::int32_t>(mode));
}
