/*
 * Holds the fixed list of goals and serves it as records. Each row of a constant table is turned
 * by make_goal into a Record with the fields a goal card needs, some of them derived from the
 * row's id, fish folder or reward type. goals() does this once and keeps the result, and find
 * searches that same list. The first-day chain and the room place milestones are separate lists:
 * the chain refers to goals by id, while the milestones carry ids that find does not know. Only
 * descriptions live here; no progress is kept and no condition is tested.
 */
#include "state/achievement_catalog.hpp"

namespace aq {

namespace {
const char* const FEED_ICON = "assets/catalog/feed/basic_feed.png";
const char* const COIN_ICON = "assets/ui/coin.png";

// One row of the goal table; empty texts stand for absent picture fields.
struct GoalRow {
  const char* id;
  const char* title;
  // One of "feed", "coins" or "decor_unlock" in the table; the last also makes the goal lead to
  // the decor tab after claiming.
  const char* reward_type;
  // How much feed or how many coins; 1 in the decor rows.
  int reward_amount;
  // The decor id to unlock, filled in exactly for the "decor_unlock" rows.
  const char* unlock_id;
  const char* description;
  const char* condition_hint;
  const char* reward_title;
  const char* reward_text;
  const char* icon_path;
  const char* placeholder_text;
  const char* reward_icon_path;
  const char* reward_placeholder_text;
  // Joined directly with the state, so it must end in a slash. A non-empty value is what marks the
  // picture as a fish.
  const char* fish_icon_dir;  // a fish picture: its stage image folder
  // Names the stage image and its overlay, "adult" or "fry" in the table; read only when the
  // folder is set.
  const char* fish_icon_state;
  // Adds text keys built from the id, next to the plain texts, which are written either way.
  bool translated;  // goals carrying their own text keys
};

// The rows are filled by position, so a new field in the struct must be added at the same place in
// each row. An absent text has to be an empty string and not a null pointer, because make_goal
// builds strings from these fields and looks at their first character. The order here is the order
// of goals().
const GoalRow ROWS[] = {
    {"first_cup_placed", "Первый дом", "feed", 3, "", "Поставь первый стакан в комнате.",
     "Нажми на свободный слот и выбери стакан.", "3 корма", "3 корма", "assets/catalog/aquariums/cup.png", "стакан",
     FEED_ICON, "", "", "", false},
    {"first_two_fish", "Первые жильцы", "coins", 5, "", "Посели двух стартовых рыбок.",
     "Купи самца и самку, чтобы позже запустить пару.", "5 рыбкоинов", "5 рыбкоинов",
     "assets/fish/test_fish/adult.png", "рыбки", COIN_ICON, "", "assets/fish/test_fish/", "adult", false},
    {"first_ground", "Дно не пустое", "coins", 5, "", "Купи первый грунт.", "Грунт нужен, чтобы посадить растение.",
     "5 рыбкоинов", "5 рыбкоинов", "assets/ui/ground_icon.png", "грунт", COIN_ICON, "", "", "", false},
    {"first_plant", "Первый куст", "coins", 5, "", "Посади первое растение.",
     "Растения растут, дорожают и делают аквариум живее.", "5 рыбкоинов", "5 рыбкоинов",
     "assets/ui/plants_icon.png", "растение", COIN_ICON, "", "", "", false},
    {"first_pair_started", "Семейные дела", "feed", 3, "", "Запусти первую пару.", "Пара даст таймер, а потом малька.",
     "3 корма", "3 корма", "assets/ui/breed_icon.png", "сердце", FEED_ICON, "", "", "", false},
    {"first_large_bush", "Куст окреп", "coins", 15, "", "Вырасти куст до большой стадии.",
     "Дождись, пока куст станет большим.", "15 монет", "15 монет", "assets/plants/basic_bush/stage_03_large.png",
     "куст", COIN_ICON, "", "", "", false},
    {"first_newborn", "Первый малёк", "feed", 3, "", "Получи первого малька.", "Запусти пару и дождись рождения.",
     "3 корма", "3 корма", "assets/fish/test_fish/fry.png", "малёк", FEED_ICON, "", "assets/fish/test_fish/", "fry",
     false},
    {"buy_jar3l", "Трёхлитровая мечта", "coins", 20, "", "Купить трёхлитровую банку.",
     "Накопи 120 монет и купи банку 3л.", "20 монет", "20 монет", "assets/catalog/aquariums/jar3l.png", "банка 3л",
     COIN_ICON, "", "", "", false},
    {"first_sale", "Первая продажа", "coins", 5, "", "Продай выращенную рыбку или растение.",
     "Так начинается мокрая экономика.", "5 рыбкоинов", "5 рыбкоинов", COIN_ICON, "монета", COIN_ICON, "", "", "",
     false},
    {"first_room_decor", "Куст на стене", "decor_unlock", 1, "poster_01", "Открой плакат за первый большой куст.",
     "Вырастить большой куст и забрать награду.", "Плакат: первый куст", "Плакат: первый куст",
     "assets/decor/room/icons/poster_01_icon.png", "постер", "assets/decor/room/icons/poster_01_icon.png", "", "", "",
     false},
    {"all_slots_filled_poster", "Все места мокрые", "decor_unlock", 1, "poster_02", "Заполни все 4 слота аквариумами.",
     "Поставь аквариум в каждый слот комнаты.", "Декор: второй постер", "Постер за занятые слоты",
     "assets/decor/room/icons/poster_02_icon.png", "постер", "assets/decor/room/icons/poster_02_icon.png", "", "", "",
     false},
    {"first_filter_installed", "Первый фильтр", "feed", 3, "", "Купить первый фильтр.",
     "Установи маленький фильтр в банку от 3 л.", "3 корма", "3 корма",
     "assets/equipment/filter_small/filter_small.png", "фильтр", FEED_ICON, "", "", "", false},
    {"first_aerator", "Первые пузырьки", "decor_unlock", 1, "shelf_plant_pot_01", "Установи аэратор и оживи банку.",
     "Купи аэратор для трёхлитровой банки.", "Декор: полочка с горшком", "Декор: полочка с горшком",
     "assets/equipment/aerator_basic/aerator_basic.png", "пузырьки",
     "assets/decor/room/icons/shelf_plant_pot_01_icon.png", "полка", "", "", false},
    {"first_honest_unsure_moss", "Мох вырос без пинка", "decor_unlock", 1, "honest_moss_pot_01",
     "Вырасти Мох-неувереныш до большой стадии без ускорения.",
     "Посади Мох-неувереныш и дождись большой стадии без ускорения таймера.", "Декор: горшок терпеливого мха",
     "Декор: горшок терпеливого мха", "assets/plants/unsure_moss/stage_03_large.png", "мох",
     "assets/decor/room/honest_moss_pot_01.png", "мох", "", "", true},
    {"first_bubble_weed", "Пузырьки пошли", "feed", 5, "", "Посадить Пузырчатую водоросль.",
     "Откройте растение после Фильтра-пыхтелки II и посадите его в банку.", "5 корма", "5 корма",
     "assets/plants/bubble_weed/stage_01_small.png", "водоросль", FEED_ICON, "", "", "", true},
    {"unlock_fish_04_puddle_pancake", "Плоская новость", "decor_unlock", 1, "poster_puddle_pancake_01",
     "Откройте Лужеблина — рыбку, которую жизнь аккуратно приплюснула.",
     "Вырастите взрослого Мушкохвоста и заведите хотя бы одно растение. После этого новый вид откроется через таймер.",
     "Декор: постер «Лужеблин месяца»", "Декор: постер «Лужеблин месяца»",
     "assets/decor/room/icons/poster_puddle_pancake_01_icon.png", "блин",
     "assets/decor/room/icons/poster_puddle_pancake_01_icon.png", "лужеблин", "", "", true},
};

Record make_goal(const GoalRow& row) {
  const std::string id = row.id;
  // The row "first_bubble_weed" gets keys such as "goals.achievement.first_bubble_weed.title".
  // Changing an id therefore changes its text keys as well.
  const std::string keys = "goals.achievement." + id;
  const bool fish_icon = row.fish_icon_dir[0] != '\0';
  Record goal = Record::object();
  goal["id"] = id;
  // Without the flag these keys are absent from the record, not empty, so a reader has to allow
  // for both cases.
  if (row.translated) {
    goal["title_key"] = keys + ".title";
    goal["desc_key"] = keys + ".desc";
    goal["condition_key"] = keys + ".condition";
    goal["reward_key"] = keys + ".reward";
  }
  goal["title"] = row.title;
  goal["icon_path"] = row.icon_path;
  // For the "first_newborn" row this gives "assets/fish/test_fish/fry_overlay.png". Other goals
  // get an empty path, but the field is there.
  goal["icon_overlay_path"] =
      fish_icon ? std::string(row.fish_icon_dir) + row.fish_icon_state + "_overlay.png" : std::string();
  if (fish_icon) {
    goal["icon_kind"] = "fish";
    goal["icon_asset_dir"] = row.fish_icon_dir;
    goal["icon_state"] = row.fish_icon_state;
  } else if (id == "unlock_fish_04_puddle_pancake") {
    goal["icon_kind"] = goal["icon_asset_dir"] = goal["icon_state"] = "";
  }
  // The tint goes with the overlay, so it is set only for fish pictures.
  goal["icon_tint_color_id"] = fish_icon ? "kot_green" : "";
  if (row.translated) goal["placeholder_text_key"] = keys + ".placeholder";
  goal["placeholder_text"] = row.placeholder_text;
  goal["description"] = row.description;
  goal["condition_hint"] = row.condition_hint;
  goal["reward_type"] = row.reward_type;
  goal["reward_amount"] = row.reward_amount;
  goal["reward_icon_path"] = row.reward_icon_path;
  goal["reward_icon_overlay_path"] = "";
  goal["reward_icon_tint_color_id"] = "";
  // Written only when there is a text, unlike placeholder_text above, which each goal has.
  if (row.reward_placeholder_text[0] != '\0') goal["reward_placeholder_text"] = row.reward_placeholder_text;
  goal["reward_title"] = row.reward_title;
  goal["reward_text"] = row.reward_text;
  // Compared as std::string, since == on two C strings would compare their addresses.
  const bool decor = std::string(row.reward_type) == "decor_unlock";
  // An empty text means that claiming leads to no particular tab.
  goal["target_tab_after_claim"] = decor ? "decor" : "";
  goal["unlock_id"] = row.unlock_id;
  return goal;
}

// Makes the record of one room place milestone. It holds just an id, the place, two text keys and
// the number as placeholder, with no reward or plain title.
Record milestone(const char* id, int slot_id, const char* number) {
  Record row = Record::object();
  row["id"] = id;
  row["slot_id"] = slot_id;
  // The leading zero is part of the prefix, so `number` must be a single digit: "2" gives
  // "goals.room_slot_02.title".
  const std::string keys = std::string("goals.room_slot_0") + number;
  row["title_key"] = keys + ".title";
  row["desc_key"] = keys + ".desc";
  row["placeholder_text"] = number;
  return row;
}
}  // namespace

const std::vector<Record>& AchievementCatalog::goals() {
  // Built at the first call and kept until the program ends, so references and pointers into it
  // stay valid between calls. The language sets the initialisation to run once even if several
  // threads arrive together.
  static const std::vector<Record> GOALS = [] {
    std::vector<Record> out;
    for (const GoalRow& row : ROWS) out.push_back(make_goal(row));
    return out;
  }();
  return GOALS;
}

const Record* AchievementCatalog::find(const std::string& achievement_id) {
  // A plain search from the front is enough for a list this short. If two rows shared an id, the
  // first would win.
  for (const Record& goal : goals()) {
    // The pointer leads into the shared list and is not the caller's to free.
    if (goal["id"] == achievement_id) return &goal;
  }
  // Reached for an unknown id, and also for the room place milestones, so callers must test for
  // null.
  return nullptr;
}

const std::vector<std::string>& AchievementCatalog::first_day_chain() {
  // The order is its own and not that of the table: "first_newborn" and "first_sale" come before
  // "first_large_bush" here. Each id must match a table row, or find returns null for it. A goal
  // added to the table does not join the chain by itself.
  static const std::vector<std::string> CHAIN = {"first_cup_placed", "first_two_fish",   "first_ground",
                                                 "first_plant",      "first_pair_started", "first_newborn",
                                                 "first_sale",       "first_large_bush", "buy_jar3l"};
  return CHAIN;
}

const std::vector<Record>& AchievementCatalog::room_slot_milestones() {
  // The place ids count from 0 and the shown numbers from 1, so place 1 is number "2". Place 0 has
  // no milestone.
  static const std::vector<Record> MILESTONES = {milestone("room_slot_02_opened", 1, "2"),
                                                 milestone("room_slot_03_opened", 2, "3"),
                                                 milestone("room_slot_04_opened", 3, "4")};
  return MILESTONES;
}

}  // namespace aq
