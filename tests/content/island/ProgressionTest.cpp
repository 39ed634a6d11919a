// Checks that the shipped tables can be played to the end.
#include "content/island/IslandPlan.h"
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

namespace Content::Island {
namespace {

using Engine::Json;
using Engine::Service;

constexpr int kCoinsPerExperience = 25;

Json Table(const std::string& name) {
    return Json::parse(Service<Engine::Assets>().Text("Data/" + name));
}

/// Opening a ground, upgrading one or buying a building.
struct Purchase {
    std::string id;
    std::int64_t price = 0;
    int level = 1;
    int groundsOpen = 0;
    std::vector<std::string> after{};
};

std::vector<Purchase> AllPurchases() {
    const IslandPlan& plan = Service<IslandPlan>();
    const Json grounds = Table("GroundItems");
    // The id whose purchase completes a ground: its upgrade where the ground has a second level,
    // else its opening. What needs a finished ground must wait for this one.
    const auto finished = [&](const std::string& id) {
        return grounds.at(id)["max_level"] == 2 ? "Upgrade " + id : id;
    };
    std::vector<Purchase> purchases;
    for (const auto& [id, row] : grounds.items()) {
        Purchase opening{id, row["unlock_price"], row["unlock_level"], row["unlock_ground_count"]};
        // A side that the row names must have a neighbour, since the result is dereferenced. The
        // bare id is enough here: the neighbour needs to be open, not upgraded.
        for (const Side side : kSides) {
            if (row["source_trigger_direction"].get<std::string>() == SideName(side))
                opening.after.push_back(plan.Neighbour(plan.Ground(id), side)->id);
        }
        purchases.push_back(opening);
        if (finished(id) == id)
            continue;
        // Level and open grounds keep their defaults of 1 and 0, so an upgrade waits only for its
        // own ground and, if one is named, another finished ground.
        purchases.push_back({.id = finished(id), .price = row["upgrade_l2_price"], .after = {id}});
        if (const std::string first = row["upgrade_l2_pre_id"]; !first.empty())
            purchases.back().after.push_back(finished(first));
    }
    const Json buildings = Table("ConstructionMetaItems");
    for (const auto& [id, row] : buildings.items()) {
        EXPECT_EQ(row["unlock_type"], 0) << id << " is not priced in coins, and price boards take nothing else";
        purchases.push_back({id, row["unlock_price"], row["unlock_level"], 0, row["pre_building_ids"]});
        for (const std::string ground : row["pre_ground_ids"])
            purchases.back().after.push_back(finished(ground));
    }
    return purchases;
}

/// Buys whatever is on offer, cheapest or dearest first, until nothing is. Returns the ids in that order.
std::vector<std::string> BuyEverything(bool dearestFirst, int& level) {
    const Json levels = Table("Level");
    std::vector<Purchase> left = AllPurchases();
    // The search below takes the first match, so this order alone decides what is bought next.
    // Negating the price turns the order round.
    std::ranges::sort(left, {},
                      [&](const Purchase& purchase) { return dearestFirst ? -purchase.price : purchase.price; });
    std::vector<std::string> bought;
    std::int64_t experience = 0;
    // Reads the level and the purchases so far by reference, so its answer changes as the loop
    // buys. Upgrades do not count as open grounds, as their ids begin with "Upgrade".
    const auto onOffer = [&](const Purchase& purchase) {
        const auto isBought = [&](const std::string& id) { return std::ranges::count(bought, id) > 0; };
        const auto isGround = [](const std::string& id) { return id.starts_with("Ground"); };
        return purchase.level <= level && purchase.groundsOpen <= std::ranges::count_if(bought, isGround) &&
               std::ranges::all_of(purchase.after, isBought);
    };
    // Each search starts from the front again, because a purchase may open the way to one sorted
    // earlier, and erasing invalidates the iterator.
    for (auto next = std::ranges::find_if(left, onOffer); next != left.end();
         next = std::ranges::find_if(left, onOffer)) {
        bought.push_back(next->id);
        // Whole numbers only, purchase by purchase: 60 coins bring 2 experience, and the other 10
        // coins bring none.
        experience += next->price / kCoinsPerExperience;
        left.erase(next);
        // One purchase raises the level once at most, and the surplus is carried over: with 100
        // experience and 40 needed, 60 remain.
        if (const std::int64_t needed = levels.at(std::to_string(level))["exp"]; experience >= needed) {
            experience -= needed;
            ++level;
        }
    }
    return bought;
}

using ProgressionTest = EngineTest;

TEST_F(ProgressionTest, EverythingCanBeBoughtInEitherOrderAndTheLastLevelReached) {
    for (const bool dearestFirst : {false, true}) {
        int level = 1;
        // A purchase whose requirements form a circle or are never met stays unbought, which makes
        // the first count smaller.
        EXPECT_EQ(BuyEverything(dearestFirst, level).size(), AllPurchases().size());
        EXPECT_EQ(level + 1, Table("Level").size());
    }
}

// Coins that are paid into a board stay there, so a new player could sink all of them into boards and own nothing that
// earns.
TEST_F(ProgressionTest, TheStartingCoinsCannotRunOutBeforeSomethingEarns) {
    constexpr int kStartingCoins = 1000;
    const std::set<std::string> guide{"Ground_1_0", "Constructions_1_damen1", "Ground_2_0", "Upgrade Ground_2_0",
                                      "Ground_2_1", "Upgrade Ground_2_1"};
    const std::set<std::string> earningNothing{"Ground_1_0", "Ground_2_0", "Ground_2_1"};
    std::int64_t guideCost = 0;
    std::int64_t experienceWithoutIncome = 0;
    for (const Purchase& purchase : AllPurchases()) {
        // Grounds whose ids begin with Ground_0_ count as had already; any other requirement from
        // outside the guide's purchases holds this one back.
        const bool waits = std::ranges::any_of(
            purchase.after, [&](const std::string& id) { return !guide.contains(id) && !id.starts_with("Ground_0_"); });
        const bool isOnOfferAtLevel1 = purchase.level <= 1 && !waits;
        // This holds both ways: each guide purchase must be open at level 1, and so must each free
        // one, while nothing else that costs coins may be.
        EXPECT_EQ(isOnOfferAtLevel1, guide.contains(purchase.id) || purchase.price == 0) << purchase.id;
        guideCost += guide.contains(purchase.id) ? purchase.price : 0;
        experienceWithoutIncome += earningNothing.contains(purchase.id) ? purchase.price / kCoinsPerExperience : 0;
    }
    EXPECT_LE(guideCost, kStartingCoins);
    // Strictly less, so that opening these three grounds alone cannot reach level 2 and bring
    // further boards to sink coins into.
    EXPECT_LT(experienceWithoutIncome, Table("Level")["1"]["exp"].get<std::int64_t>());
}

TEST_F(ProgressionTest, EverySpeciesComesFromAnEggOrALevelWhateverTheFossilsYield) {
    std::set<std::string> certain;
    for (const GroundPlan& ground : Service<IslandPlan>().Grounds()) {
        for (const RelicPlan& relic : ground.relics)
            certain.insert(relic.dinoID);
    }
    for (const Json& level : Table("Level"))
        certain.insert(level.value("reward_dino_id", ""));
    for (const Json& species : Table("DinoMetadata"))
        EXPECT_TRUE(certain.contains(species["id"])) << species["id"];
}

// A nest houses one type for good. A dedicated one takes the species that name it, and any other the first to come.
TEST_F(ProgressionTest, EverySpeciesHasANestWhicheverSettlesFirst) {
    std::map<int, std::string> homeOfType;
    for (const Json& species : Table("DinoMetadata")) {
        const std::string home = species["nest_id"];
        // The first species of a type fixes its home, and a later one that names another fails
        // here.
        EXPECT_EQ(homeOfType.try_emplace(species["type"], home).first->second, home) << species["id"];
    }
    // Nests that are not dedicated all share one key, so a set would merge them into a single
    // vacancy.
    std::multiset<std::string> vacancies;
    for (const Json& nest : Table("NestMetadata"))
        vacancies.insert(nest["dedicated"].get<bool>() ? nest["id"].get<std::string>() : "");
    // Each type uses up one vacancy: two shared nests serve two types, and a third fails.
    for (const auto& [type, home] : homeOfType)
        EXPECT_FALSE(vacancies.extract(home).empty()) << "no nest is left for type " << type;
}

} // namespace
} // namespace Content::Island
