#pragma once

namespace Engine {

class Camera;

// Implemented by components that change render state around one camera's drawing (a camera
// that draws without fog, say). The renderer calls the enabled ones on the camera's object.
class CameraRenderListener {
public:
    virtual void OnBeforeCameraRender(Camera& camera) = 0;
    virtual void OnAfterCameraRender(Camera& camera) = 0;

protected:
    ~CameraRenderListener() = default;
};

}  // namespace Engine
