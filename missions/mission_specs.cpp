#include "missions/mission_specs.h"

namespace qv {

// The missions themselves are not written yet: a new game starts with an
// empty table, which no board offers and every reader takes as no mission.
void DefineMissionSpecs(Game& g) {
    for (MissRec& m : g.gs.MissSpec) m = MissRec{};
}

}  // namespace qv
