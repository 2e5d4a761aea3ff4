#pragma once

// The number of nutrient slots every food, menu and recipe row, diet entry and target holds.
inline constexpr int NutrientCount = 54;
