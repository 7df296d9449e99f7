// Stand-ins until the bridge orders are built.
#include "bridge/orders.h"

namespace qv {

void Butt_1_3(Game&) {}
void Butt_1_7(Game&) {}
void Butt_1_8(Game&) {}
void Butt_2_2(Game&) {}
void Butt_2_4(Game&) {}
void Butt_3_4(Game&) {}
void Butt_4_2(Game&) {}
void Butt_5_1(Game&) {}
void LanderDeployed(Game&) {}

}  // namespace qv
