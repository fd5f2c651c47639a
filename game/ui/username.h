#pragma once
// Pools of display names by language: the opponents' name tags and random player names draw
// from them.
#include <span>

namespace vs::Username {

std::span<const char* const> chineseName();
std::span<const char* const> englishName();
std::span<const char* const> frenchName();
std::span<const char* const> russianName();
std::span<const char* const> japaneseName();
std::span<const char* const> koreanName();

}  // namespace vs::Username
