// The tactical officer's backup generator: 145 units of power more while it
// runs.
#include "console/console.h"
#include "shell/sound.h"
#include "ship/energy.h"

namespace qv {

namespace {
constexpr double BackupPower = 145;
constexpr double KeepAvailableUpTo = 30;  // a spare this small keeps the backup at hand
constexpr int Off = 0, On = 1, Unavailable = 2;
}  // namespace

void Butt_3_8(Game& g) {
    GameState& gs = g.gs;
    int16_t& state = gs.ButtState(3, 8);
    if (state == Off) {
        PlaySoundEffect(g, SndScan, 5);
        PostPage(gs, gs.Speaker, "", "BACKUP GENERATORS HAVE BEEN BOOTED AND ARE FUNCTIONAL!", "");
        state = On;
        gs.EnergySpare = gs.EnergySpare.value_or(0) + BackupPower;
    } else if (state == On) {
        PlaySoundEffect(g, SndScan, 5);
        PostPage(gs, gs.Speaker, "", "BACKUP GENERATORS SHUTDOWN!", "");
        DistributeEnergy(g);
        // Every system goes off but life support, which keeps its power.
        for (const EnergySystem& sys : EnergySystemTable) {
            if (sys.allot == &GameState::EnergyLifeSupportAllot) continue;
            gs.*sys.level = 0.0;
            gs.*sys.allot = 0.0;
        }
        gs.EnergySpare = gs.EnergySpare.value_or(0) - gs.EnergyLifeSupportAllot.value_or(0);
        // The backup stays at hand while little or nothing is left over once
        // life support is paid: a ship whose generators cannot carry it must
        // be able to start the backup again.
        state = gs.EnergySpare.value_or(0) <= KeepAvailableUpTo ? Off : Unavailable;
    }
}

}  // namespace qv
