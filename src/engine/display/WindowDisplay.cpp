/*
 * Shows the game in a desktop window and turns SDL's events into input. Each poll handles the
 * waiting events first, then publishes the screen's size and density, and last applies what the
 * game has asked of the screen. Positions are passed on in drawable pixels with y counted upward,
 * whereas SDL counts it downward. Drawing goes through the base class, followed by the swap that
 * brings the picture to the window.
 */
#include "engine/core/Runtime.h"
#include "engine/display/GlDisplay.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

#include <utility>

namespace Engine {
namespace {

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_a, Key::A}, {SDLK_c, Key::C}, {SDLK_d, Key::D}, {SDLK_s, Key::S}, {SDLK_w, Key::W}};

// Touches are numbered from 1, so none of them can be mistaken for the mouse.
constexpr int kMouseFinger = 0;

/// A window on the desktop. The left mouse button is a finger, and so are those on a touch screen.
class WindowDisplay final : public GlDisplay {
public:
    WindowDisplay(const std::string& title, glm::ivec2 size) : GlDisplay(SdlContext::Place::Desktop, title, size) {
        SDL_GL_SetSwapInterval(1);
        SDL_StopTextInput();
        SDL_GetDisplayDPI(0, &dpi_, nullptr, nullptr);
    }

    State Poll() override {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;)
            Handle(event, Service<Input>());
        // After the events, so that the published size takes in a resize among them.
        GlDisplay::Poll();
        Screen& screen = Service<Screen>();
        screen.dpi = dpi_;
        Obey(screen);
        return state_;
    }

    void DrawFrame() override {
        // Not before now: a launch that fails should not flash a window.
        if (!std::exchange(revealed_, true))
            SDL_ShowWindow(Context().Window());
        GlDisplay::DrawFrame();
        // The base class has stopped its timing by now, so waiting for the screen's refresh does
        // not count as slow drawing.
        SDL_GL_SwapWindow(Context().Window());
    }

private:
    // SDL does nothing for a setting that has not changed.
    void Obey(const Screen& screen) const {
        SDL_SetHint(SDL_HINT_ORIENTATIONS, screen.portraitOnly ? "Portrait" : "");
        if (screen.neverSleep && state_ == State::Shown)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }

    void Handle(const SDL_Event& event, Input& input) {
        switch (event.type) {
        case SDL_QUIT:
            state_ = State::Closed;
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Press(kMouseFinger, ToPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Release(kMouseFinger);
            break;
        case SDL_MOUSEMOTION:
            // Remembered even when no button is held, because a turn of the wheel is reported at
            // the last known position.
            pointer_ = ToPixels(event.motion.x, event.motion.y);
            if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
                input.Move(kMouseFinger, pointer_);
            break;
        case SDL_MOUSEWHEEL:
            input.TurnWheel(event.wheel.preciseY, pointer_);
            break;
        // Video starts with SDL's touch-made mouse events turned off, so a touch arrives here
        // only, not as a mouse press as well.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger, input);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            for (const auto& [code, key] : kKeys) {
                if (event.key.keysym.sym == code)
                    input.SetKey(key, event.type == SDL_KEYDOWN);
            }
            break;
        default:
            break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& event) {
        // Closing is final: a later window event, such as the window being shown again, must not
        // undo it.
        if (state_ == State::Closed)
            return;
        if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN)
            state_ = State::Minimized;
        else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_SHOWN)
            state_ = State::Shown;
    }

    void HandleFinger(const SDL_TouchFingerEvent& event, Input& input) {
        // A touchpad reports fingers too, but they do not point at places on the screen.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
            return;
        // The mask keeps 24 bits of SDL's 64-bit id, so the sum fits an int and stays above the
        // mouse's number.
        const int finger = kMouseFinger + 1 + static_cast<int>(event.fingerId & 0xFFFFFF);
        // SDL gives touches as fractions of the window: (0.25, 0.25) in 1000 by 2000 pixels
        // becomes (250, 1500).
        const Vec2 position = Vec2(event.x, 1 - event.y) * Vec2(Context().PixelSize());
        if (event.type == SDL_FINGERDOWN)
            input.Press(finger, position);
        else if (event.type == SDL_FINGERMOTION)
            input.Move(finger, position);
        else
            input.Release(finger);
    }

    Vec2 ToPixels(int x, int y) const {
        const Vec2 window = Context().WindowSize();
        // Mouse positions come in desktop units. With a window of 400 by 800 units and 800 by 1600
        // pixels, (100, 200) is flipped to (100, 600) and scaled to (200, 1200). WindowSize is at
        // least 1 each way, so the division is defined.
        return Vec2(x, window.y - static_cast<float>(y)) * Vec2(Context().PixelSize()) / window;
    }

    State state_ = State::Shown;
    float dpi_ = Screen{}.dpi;
    bool revealed_ = false;
    Vec2 pointer_{0};
};

} // namespace

std::unique_ptr<Display> OpenWindow(const std::string& title, glm::ivec2 size) {
    return std::make_unique<WindowDisplay>(title, size);
}

} // namespace Engine
