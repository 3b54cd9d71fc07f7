#include "tools/levelgen/star_times.h"

#include <array>
#include <filesystem>

#include "drive/temporary_folder.h"
#include "engine/storage.h"
#include "state/global_variable_scope.h"

namespace blindspot::levelgen {

double full_star_time(int level) {
    // The game state fills its star table when it is made; it needs a data directory for that.
    static const std::array<double, kLevelCount> times = [] {
        // A folder of its own: several generators may run side by side.
        const std::filesystem::path dir = make_temporary_folder("blindspot_levelgen");
        engine::Storage storage(dir);
        GlobalVariableScope state(storage);
        std::array<double, kLevelCount> out{};
        for (int i = 0; i < kLevelCount; ++i) out[i] = state.GameFullStarTime[i];
        std::filesystem::remove_all(dir);
        return out;
    }();
    return times[level - 1];
}

}  // namespace blindspot::levelgen
