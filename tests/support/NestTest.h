#pragma once

#include "app/Tags.h"
#include "app/storage/Saved.h"
#include "dinos/creatures/DinoPresenter.h"
#include "dinos/nests/NestManager.h"
#include "dinos/registry/DinoManager.h"
#include "support/ParkTest.h"

/// A park with short ways to put dinosaurs in the first nest.
class NestTest : public ParkTest {
protected:
    static constexpr char kNest[] = "nest_1";

    struct Resident {
        const char* species;
        int mood = 100;
    };

    /// While the game is being prepared: both grounds of the nest complete, the way to it, and these living in it.
    static void SaveNest(const std::vector<Resident>& residents = {}) {
        using namespace TWGame;
        SaveGrounds({"Ground_1_0", "Ground_2_0", "Ground_2_1"});
        std::vector<DinoModel> dinos;
        for (const Resident& resident : residents) {
            DinoModel& dino = dinos.emplace_back(resident.species);
            dino.unlocked = true;
            dino.nestedID = kNest;
            dino.emotion = resident.mood;
        }
        Saved::Write(DinoManager::Keys::DinoSavedKey, dinos);
        Table<NestModel::StorageModel> stores;
        stores[kNest] = {.NestGroundCompleteCount = 2, .SettledDinoType = residents.empty() ? 0 : 1};
        Saved::Write(NestManager::Keys::NEST_SAVED_KEY, stores);
    }

    /// Enters that park, and runs until its dinosaurs are about.
    void EnterNest(const std::vector<Resident>& residents = {}) {
        EnterPark([residents] { SaveNest(residents); });
        Run(2.5);
    }

    static TWGame::DinoManager& Dinos() { return *TWGame::Park().dinoManager; }
    static TWGame::NestManager& Nests() { return *TWGame::Park().nestManager; }
    static TWGame::NestModel::StorageModel& Store(const char* nest = kNest) {
        return Nests().NestModelForID(nest).CurrentStorageModel;
    }

    /// Gives the player a homeless dinosaur.
    static TWGame::DinoModelPtr Own(const char* species) {
        const TWGame::DinoModelPtr dino = Dinos().GenDinoModel(species);
        Dinos().UnlockDino(dino);
        return dino;
    }

    /// The dinosaurs in the park, crated or not, in the order they were placed.
    static std::vector<TWGame::DinoPresenter*> Views() {
        return Engine::Object::FindWithTag(TWGame::TWConstant::DINO_PARENT_TAG)
            ->GetAllInChildren<TWGame::DinoPresenter>();
    }
};
