/*
 * Looks up a level's two star limits in one constant table, a row of {full, two} seconds for each
 * level.
 */
#include "state/star_times.h"

#include "state/global_variable_scope.h"

namespace blindspot {
namespace {

constexpr StarTimes kStarTimes[kLevelCount] = {
    {30, 40},   {60, 70},   {90, 100},  {110, 120}, {60, 70},   {60, 65},   {70, 80},   {100, 110},
    {110, 120}, {120, 130}, {110, 120}, {60, 70},   {60, 70},   {65, 70},   {50, 55},   {80, 85},
    {80, 85},   {100, 105}, {60, 65},   {45, 50},   {40, 45},   {100, 105}, {65, 70},   {70, 75},
    {70, 75},   {135, 140}, {115, 120}, {90, 95},   {115, 120}, {165, 170},
};

}  // namespace

// The index is not checked here, so it must be below kLevelCount; level 1 is index 0 and gives
// {30, 40}.
StarTimes star_times(std::size_t level_index) { return kStarTimes[level_index]; }

}  // namespace blindspot
