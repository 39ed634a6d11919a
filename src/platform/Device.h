#pragma once

#include <string>

namespace Platform {

/// What the renderer learns once it has a context. The defaults are the least that OpenGL ES 3 promises.
struct GraphicsFacts {
    std::string name;
    std::string type = "OpenGLES3";
    std::string version;
    int memoryMb = 0; // 0 when the driver does not tell
    int shaderLevel = 30;
    int maxTextureSize = 2048; // pixels
    int refreshRate = 60;      // Hz
    bool multiThreaded = false;
    bool supports3dTextures = true;
    bool supportsComputeShaders = false;
    bool supportsInstancing = true;
};

struct DeviceFacts {
    std::string model = "Unknown";
    std::string operatingSystem = "Unknown";
    int memoryMb = 0;
    int processorCount = 1;
    int processorMhz = 0;
    GraphicsFacts graphics;
};

/// What the machine is, and whether the game has run on it before.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceFacts& Facts() const = 0;
    /// True throughout the first launch of an installation.
    virtual bool IsFirstRun() const = 0;
};

} // namespace Platform
