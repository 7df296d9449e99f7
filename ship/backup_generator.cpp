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
        // The backup stays at hand while the generators leave little or
        // nothing over: such a ship must be able to start it again.
        state = gs.EnergySpare.value_or(0) <= KeepAvailableUpTo ? Off : Unavailable;
        // Every system goes dark, life support too, and the whole spare is
        // free to allot again.
        for (const EnergySystem& sys : EnergySystemTable) gs.*sys.level = gs.*sys.allot = 0.0;
    }
}

}  // namespace qv
