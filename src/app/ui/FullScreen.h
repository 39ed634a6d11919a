#pragma once

namespace Engine {
class Object;
}

/// For dialogs that want the screen to themselves. The others are only switched off, and come back as they were.
namespace TWGame::FullScreen {

enum class Hud { Stays, Hides };

void Enter(Engine::Object& dialog, Hud hud = Hud::Stays);
/// `hud` is what the dialog entered with.
void Leave(Hud hud = Hud::Stays);

} // namespace TWGame::FullScreen
