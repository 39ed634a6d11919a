/*
 * Gathers display, graphics, memory and processor facts into one JSON object. The screen service
 * supplies size and density, the platform's device record nearly all the rest, and the Android
 * helper the processor's name. Nothing is kept here between calls.
 */
#include "app/net/DeviceInfoUtils.h"

#include "app/net/AndroidHelper.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "platform/Device.h"
#include "platform/Services.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace TWGame {

Engine::Json DeviceInfoUtils::GetDeviceInfoDict() {
    const auto& screen = Engine::Service<Engine::Screen>();
    const Platform::DeviceFacts& device = Platform::Current().device->Facts();
    const Platform::GraphicsFacts& graphics = device.graphics;
    // Each inner pair starts with a text, so the JSON library builds an object and not a list of
    // lists. Density is written with at most seven significant digits and no trailing zeros, so
    // 420 becomes "420".
    return {
        {"resolution", fmt::format("{} x {} @ {}Hz", screen.width, screen.height, graphics.refreshRate)},
        {"dpi", fmt::format("{:.7g}", screen.dpi)},
        {"device_model", device.model},
        {"system_memory_size", device.memoryMb},
        {"graphics_device_name", graphics.name},
        {"graphics_device_type", graphics.type},
        {"graphics_device_version", graphics.version},
        {"graphics_memory_size", graphics.memoryMb},
        {"graphics_multi_threaded", graphics.multiThreaded},
        {"graphics_shaderLevel", graphics.shaderLevel},
        {"max_texture_size", graphics.maxTextureSize},
        {"supports_3d_textures", graphics.supports3dTextures},
        {"supports_computeShaders", graphics.supportsComputeShaders},
        {"supports_instancing", graphics.supportsInstancing},
        {"processor_count", device.processorCount},
        {"processor_frequency", device.processorMhz},
        {"processor_type", GetCPUName()},
    };
}

std::string DeviceInfoUtils::GetCPUName() {
    return AndroidHelper::GetCPUInfo();
}

} // namespace TWGame
