/*
 * Feeds bytes to a small game as a save, as server replies or as an ad configuration. Each reader
 * plays its steps inside InABareGame, whose simulated clock and fixed random seed let an input be
 * repeated. Saved text is set before the code that reads it wakes, while replies are sent once the
 * requests are out.
 */
#include "fuzz/readers/Readers.h"

#include "ads/ADManager.h"
#include "ads/config/ADConfigManager.h"
#include "app/GameCenter.h"
#include "app/audio/SoundPresenter.h"
#include "app/net/AppConfigManager.h"
#include "app/net/TimeCorrectionManager.h"
#include "app/net/UDIDManager.h"
#include "app/net/URLHelper.h"
#include "app/storage/Saved.h"
#include "economy/boosts/BuffManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/storage/Prefs.h"
#include "platform/local/AdCard.h"
#include "support/ScriptedServer.h"

#include <stdexcept>

namespace Fuzz {

using namespace Engine;
using namespace TWGame;
using namespace ZOLT::Ads;
using namespace ZOLT::Global;

namespace {

/// Without the content, which would make every try a hundred times slower.
void InABareGame(const std::function<void(Runtime&)>& play) {
    // The capture outlives the runtime, so an exception logged while the game is torn down counts
    // as well.
    const Log::Capture exceptions(Log::Level::Exception);
    {
        Runtime runtime;
        runtime.Provide<WallClock>(std::make_unique<SimulatedWallClock>());
        runtime.Provide<Random>(std::make_unique<Random>(1));
        play(runtime);
    }
    if (!exceptions.Lines().empty())
        throw std::runtime_error(exceptions.Lines().front());
}

void Run(Runtime& runtime, int frames) {
    for (int frame = 0; frame < frames; ++frame)
        runtime.Step(FrameClock::kLongestFrame);
}

} // namespace

void ReadSave(std::string_view bytes) {
    // Without a newline the whole input is the key and the text is empty. Both ends are held to
    // the size because substr throws when it starts beyond it: for "abc" the text starts at 3, not
    // 4.
    const std::size_t lineEnd = std::min(bytes.find('\n'), bytes.size());
    InABareGame([&](Runtime&) {
        Saved::SetText(bytes.substr(0, lineEnd), std::string(bytes.substr(std::min(lineEnd + 1, bytes.size()))));
        if (const auto error = Park().WakeError())
            std::rethrow_exception(error);
        Park().buffManager->GainUpgradeExtraCoinWishedCoins();
        Park().buffManager->CurrentTotalNeedGainCoins(GroundPartType::Part1);
        // Captured only from here, so an error logged while a damaged save was loaded is accepted,
        // but one logged while saving is not.
        const Log::Capture errors(Log::Level::Error);
        Park().TrySave(true);
        if (!errors.Lines().empty())
            throw std::runtime_error(errors.Lines().front());
    });
}

void ReadReply(std::string_view bytes) {
    InABareGame([&](Runtime& runtime) {
        auto& server = Testing::ScriptedServer::Install();
        UDIDManager::Instance().TryFetchAsync(0);
        TimeCorrectionManager::Instance().Fetch();
        AppConfigManager::Instance().DidFinishLaunch();
        ADConfigManager::Instance().DidFinishLaunch();
        // The count is taken before the first reply, so requests that a reply sets off can't keep
        // the loop going.
        for (std::size_t asked = server.requests.size(); asked > 0; --asked)
            server.Reply(HttpResponse::kOk, std::string(bytes));
        Run(runtime, 2);

        // Signed with what the replies said.
        URLHelper::AssembleGetURLStr(URLHelper::APP_CONFIG);
        AppConfigManager::Instance().SHMS();
    });
}

void ReadAdConfig(std::string_view bytes) {
    InABareGame([&](Runtime& runtime) {
        Service<Assets>().AddTemplate(Platform::AdCard::kTemplate,
                                      [](Object& card) { card.SetActive(false).Add<Platform::AdCard>(); });
        // Its ambient sounds are content, so it must not start.
        SoundPresenter::Instance().SetEnabled(false);
        Saved::SetText(ADConfigManager::Keys::AD_CONFIG_KEY, std::string(bytes));
        ADManager& ads = ADManager::Instance();
        ads.DidFinishLaunch();
        Run(runtime, 30);
        // Either manager may be null after the launch, and then there is nothing to show.
        if (ads.manualADManager)
            ads.manualADManager->Show({}, {});
        if (ads.passiveADManager)
            ads.passiveADManager->Show({}, {});
        Run(runtime, 30);
    });
}

} // namespace Fuzz
