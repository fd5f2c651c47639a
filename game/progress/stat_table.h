#pragma once
// The statistics the save keeps, declared once: each one's element in the save's reports, whether
// it counts whole times or adds up an amount, which reports keep it and whether the day change
// zeroes it. The save's layout, its reading and writing and the day change all follow this table;
// a new statistic is an enumerator and its row.
#include <array>
#include <cstddef>
#include <string_view>

namespace vs {

// In the table's order, which is the file's.
enum class Stat {
    Distance,
    Death,
    DestroyObstacle,
    SpecialThing,
    BestDistance,
    Snail,
    CompetitionFirst,
    Sprint,
    Revive,
    MaxCombo,
    PlayTime,
    PlayNumber,
    End,  // not a statistic: lets the table's checks see an enumerator without a row
};
enum class Period { Today, Total };

// A count is a whole 64-bit number, an amount a float.
enum class StatType { Count, Amount };
// The reports that keep the statistic: <today_report>, <total_report>.
enum class StatReports { Both, TodayOnly, TotalOnly };
enum class DayChange { Clears, Keeps };

struct StatRow {
    Stat stat;
    const char* element;
    StatType type;
    StatReports reports;
    DayChange dayChange;
};

inline constexpr auto kStatTable = std::to_array<StatRow>({
    {Stat::Distance, "distance", StatType::Amount, StatReports::Both, DayChange::Clears},
    {Stat::Death, "death", StatType::Count, StatReports::Both, DayChange::Clears},
    {Stat::DestroyObstacle, "destroy_obstacle", StatType::Count, StatReports::Both, DayChange::Clears},
    {Stat::SpecialThing, "special_thing", StatType::Count, StatReports::Both, DayChange::Clears},
    {Stat::BestDistance, "best_distance", StatType::Amount, StatReports::Both, DayChange::Clears},
    {Stat::Snail, "snail", StatType::Count, StatReports::Both, DayChange::Clears},
    {Stat::CompetitionFirst, "competition_first", StatType::Count, StatReports::Both, DayChange::Clears},
    {Stat::Sprint, "sprint", StatType::Count, StatReports::Both, DayChange::Clears},
    {Stat::Revive, "revive", StatType::Count, StatReports::Both, DayChange::Clears},
    {Stat::MaxCombo, "max_combo", StatType::Count, StatReports::Both, DayChange::Clears},
    {Stat::PlayTime, "play_time", StatType::Amount, StatReports::Both, DayChange::Clears},
    {Stat::PlayNumber, "play_number", StatType::Count, StatReports::Both, DayChange::Clears},
});
inline constexpr int kStatCount = static_cast<int>(kStatTable.size());

constexpr const StatRow& RowOf(Stat stat) { return kStatTable[static_cast<std::size_t>(stat)]; }
constexpr bool KeptIn(const StatRow& row, Period period) {
    return row.reports == StatReports::Both || (row.reports == StatReports::TodayOnly) == (period == Period::Today);
}

namespace stat_table_checks {

constexpr bool OneRowPerStatInEnumOrder() {
    if (kStatTable.size() != static_cast<std::size_t>(Stat::End)) return false;
    for (std::size_t i = 0; i < kStatTable.size(); ++i) {
        if (kStatTable[i].stat != static_cast<Stat>(i)) return false;
    }
    return true;
}

// Lower case and underscores: an element name that is also one step of a path.
constexpr bool PlainElementNames() {
    for (const StatRow& row : kStatTable) {
        const std::string_view name = row.element;
        if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

constexpr bool UniqueElementNames() {
    for (std::size_t i = 0; i < kStatTable.size(); ++i) {
        for (std::size_t j = i + 1; j < kStatTable.size(); ++j) {
            if (std::string_view(kStatTable[i].element) == kStatTable[j].element) return false;
        }
    }
    return true;
}

constexpr bool OnlyTheDaysValuesAreCleared() {
    for (const StatRow& row : kStatTable) {
        if (row.dayChange == DayChange::Clears && !KeptIn(row, Period::Today)) return false;
    }
    return true;
}

}  // namespace stat_table_checks

static_assert(stat_table_checks::OneRowPerStatInEnumOrder(), "kStatTable needs one row per Stat, in the enum's order");
static_assert(stat_table_checks::PlainElementNames(), "a statistic's element name is lower case and underscores");
static_assert(stat_table_checks::UniqueElementNames(), "two statistics share an element name");
static_assert(stat_table_checks::OnlyTheDaysValuesAreCleared(), "the day change clears a statistic no day keeps");

}  // namespace vs
