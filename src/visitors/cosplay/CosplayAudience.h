#pragma once

#include "app/Prelude.h"
#include "visitors/cosplay/CostumeTerms.h"

#include <cstdint>
#include <set>
#include <string>

namespace TWGame {

class NPCPresenter;

/// The visitors around a costume. Those who walk within its reach stop and turn to it, and every third second they
/// pay: coins each time, or diamonds once from a senior guest, who then walks on.
class CosplayAudience {
public:
    /// One second of the show at `stage`. Tells whether anything was earned; it is credited a moment later.
    bool DealNPCsStatus(Vec3 stage, const CostumeTerms& costume);
    /// Sends everybody on their way.
    static void RecoverNPCsStatus();

    /// What a visitor of that rate pays in a park with so many buildings.
    static std::int64_t Payment(const CostumeTerms& costume, int buildings, float visitorRate, float boost);

private:
    bool IsDrawnTo(const NPCPresenter& visitor, Vec3 stage, const CostumeTerms& costume) const;
    void ActOutPayment(NPCPresenter& visitor);
    void HandOver(NPCPresenter& visitor);

    std::set<std::string> hasPaidSeniorNPCIDs_;
};

} // namespace TWGame
