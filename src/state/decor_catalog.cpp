/*
 * Holds the fixed table of decorations and the category rows, and answers lookups on them.
 * build_items fills each item from room_item plus whatever extras it needs, and its add step
 * passes every item through ordered before storing it under its id. The table and the rows are
 * each built once, on first use, and then shared read-only. Lookups of unknown ids give an empty
 * record or the id itself rather than an error.
 */
#include "state/decor_catalog.hpp"

namespace aq {

namespace {
// Both folders end in a slash because icon() and picture() simply join the name on.
const char* const ICONS = "assets/decor/room/icons/";
const char* const ROOM = "assets/decor/room/";

std::string icon(const std::string& name) { return ICONS + name; }
std::string picture(const std::string& name) { return ROOM + name; }

// The keys that every item of a kind shares, in record order.
Record room_item(const std::string& id, const std::string& title, const std::string& group, const std::string& decor_category,
                 const std::string& category, const std::string& placement) {
  Record item = Record::object();
  item["id"] = id;
  item["title"] = title;
  item["category"] = category;
  // Derived from the category, so it is never passed in: "aquarium" goes to the aquarium, while
  // "room" and "room_plants" both go to the room.
  item["target_scene"] = category == "aquarium" ? "aquarium" : "room";
  item["decor_category"] = decor_category;
  item["placement_group"] = group;
  item["default_placement_id"] = placement;
  return item;
}

// Puts the keys of the full record order in place: id, title_key, desc_key, title, ...
Record ordered(const Record& item) {
  // This list is also a filter: a key that is set on an item but not named here never reaches the
  // catalogue, so a new key must be added here too.
  static const char* const ORDER[] = {"id",
                                      "title_key",
                                      "desc_key",
                                      "title",
                                      "category",
                                      "target_scene",
                                      "decor_category",
                                      "placement_type",
                                      "placement_group",
                                      "static_node",
                                      "default_placement_id",
                                      "icon_path",
                                      "preview_path",
                                      "full_path",
                                      "placeholder_text_key",
                                      "placeholder_text",
                                      "room_scale_mult",
                                      "description",
                                      "shop_price",
                                      "shop_unlock_state",
                                      "shop_category",
                                      "is_shop_item"};
  Record out = Record::object();
  for (const char* key : ORDER) {
    // Keys an item does not have stay absent instead of becoming null, so readers can test for
    // them with contains.
    if (item.contains(key)) out[key] = item.at(key);
  }
  return out;
}

// The prefix is the full path of the item's texts: "shop.decor.shelf_feed_note_01" gives
// "shop.decor.shelf_feed_note_01.title", ".desc" and ".placeholder". Items built without this call
// carry only their literal Russian texts.
void set_keys(Record& item, const std::string& prefix) {
  item["title_key"] = prefix + ".title";
  item["desc_key"] = prefix + ".desc";
  item["placeholder_text_key"] = prefix + ".placeholder";
}

// Sets the four shop keys together, so an item has either all of them or none. An item that is not
// for sale has no is_shop_item key at all, not a false one.
void set_shop(Record& item, int64_t price, const std::string& shop_category) {
  item["shop_price"] = price;
  item["shop_unlock_state"] = "available";
  item["shop_category"] = shop_category;
  item["is_shop_item"] = true;
}

Record build_items() {
  Record map = Record::object();
  // Items are stored under their own id, so adding a second one with the same id would replace the
  // first without notice. Because ordered sorts the keys here, the code below may set them in any
  // sequence.
  auto add = [&map](Record item) { map[item["id"].get<std::string>()] = ordered(item); };

  Record poster_01 = room_item("poster_01", "Постер: первый куст", "room_posters", "posters", "room", "room_poster_left");
  // One picture serves as both the icon and the full view; items with separate art set the two
  // paths one by one.
  poster_01["icon_path"] = poster_01["full_path"] = icon("poster_01_icon.png");
  poster_01["placeholder_text"] = "постер";
  poster_01["description"] = "Плакат за первый большой куст. Комната делает вид, что стала уютнее.";
  add(poster_01);

  Record poster_02 =
      room_item("poster_02", "Постер: нет мокрого места", "room_posters", "posters", "room", "room_poster_right");
  poster_02["icon_path"] = poster_02["full_path"] = icon("poster_02_icon.png");
  poster_02["placeholder_text"] = "постер";
  poster_02["description"] = "Плакат за комнату, где все 4 места заняты аквариумами.";
  add(poster_02);

  // Shares its default placement, "room_poster_right", with poster_02. Default placements are not
  // unique, so a placement id cannot be used to find an item.
  Record pancake = room_item("poster_puddle_pancake_01", "Постер «Лужеблин месяца»", "room_posters", "posters", "room",
                             "room_poster_right");
  set_keys(pancake, "goals.decor.poster_puddle_pancake_01");
  pancake["icon_path"] = icon("poster_puddle_pancake_01_icon.png");
  // The full picture comes from the icons folder here, unlike the shelf and cactus, whose full
  // pictures lie one folder up.
  pancake["full_path"] = icon("poster_puddle_pancake_01.png");
  pancake["placeholder_text"] = "лужеблин";
  // Present only on some posters, so a reader of this key needs its own value for items without
  // it.
  pancake["room_scale_mult"] = 0.7;
  pancake["description"] = "Плакат для рыбки, которую слегка приплюснула жизнь, но не сломала.";
  add(pancake);

  Record shelf = room_item("shelf_plant_pot_01", "Полочка с горшком", "room_plants", "room_plants", "room_plants",
                           "room_shelf_plant_left");
  shelf["icon_path"] = icon("shelf_plant_pot_01_icon.png");
  shelf["full_path"] = picture("shelf_plant_pot_01.png");
  shelf["placeholder_text"] = "полка";
  shelf["description"] = "Маленькая полка с растением. Комната делает вид, что стала уютнее.";
  add(shelf);

  // The only item with placement_type and static_node. Its category and decor category are both
  // "room_plants", so its target scene works out as the room.
  Record feed = room_item("shelf_feed_note_01", "Полка с кормом", "room_static", "room_plants", "room_plants",
                          "room_shelf_feed_note");
  set_keys(feed, "shop.decor.shelf_feed_note_01");
  feed["placement_type"] = "room_static";
  feed["static_node"] = "FeedShelfDecor";
  feed["icon_path"] = icon("shelf_feed_note_01_icon.png");
  feed["full_path"] = picture("shelf_feed_note_01.png");
  feed["placeholder_text"] = "корм";
  feed["description"] = "Полка с баночкой корма и запиской.";
  set_shop(feed, 2200, "room_plants");
  add(feed);

  // The only item whose category is "aquarium", which is what sends it to the aquarium scene, and
  // the only one with a preview_path.
  Record moss = room_item("honest_moss_pot_01", "Горшок терпеливого мха", "aquarium_side_decor", "aquarium_decor",
                          "aquarium", "aquarium_side_pot");
  set_keys(moss, "goals.decor.honest_moss_pot_01");
  moss["icon_path"] = moss["preview_path"] = moss["full_path"] = picture("honest_moss_pot_01.png");
  moss["placeholder_text"] = "мох";
  moss["description"] = "Награда за мох, который вырос без пинка.";
  add(moss);

  Record pineapple = room_item("poster_04_pineapple_house_01", "Постер «Ананасовый домик»", "room_posters", "posters",
                               "room", "room_poster_shop_upper_left");
  // The text prefix says nothing about the shop: this item's texts lie under "goals.decor" and it
  // is still sold, for 900.
  set_keys(pineapple, "goals.decor.poster_04_pineapple_house_01");
  pineapple["icon_path"] = pineapple["full_path"] = icon("poster_04_pineapple_house_01.png");
  pineapple["placeholder_text"] = "ананас";
  pineapple["room_scale_mult"] = 0.68;
  pineapple["description"] = "Домик в ананасе — мечта тех, кто уже смирился с рынком недвижимости.";
  // The shop category is a separate set of names from the decor category: this poster is
  // "room_posters" in the shop but "posters" in categories().
  set_shop(pineapple, 900, "room_posters");
  add(pineapple);

  // Shares its default placement with the pineapple poster above, so both start out aimed at the
  // same spot.
  Record cactus = room_item("poster_cactus_windowsill_01", "Плакат «Кактус на подоконнике»", "room_posters", "posters",
                            "room", "room_poster_shop_upper_left");
  set_keys(cactus, "shop.decor.poster_cactus_windowsill_01");
  cactus["icon_path"] = icon("poster_cactus_windowsill_01_icon.png");
  cactus["full_path"] = picture("poster_cactus_windowsill_01.png");
  cactus["placeholder_text"] = "кактус";
  cactus["room_scale_mult"] = 0.68;
  cactus["description"] = "Постер к игре «Кактус на подоконнике» — кивок соседям по полке с играми.";
  set_shop(cactus, 1600, "room_posters");
  add(cactus);
  return map;
}

// The id is what an item's decor_category refers to, and get_decor_category_title looks rows up by
// it.
Record category(const char* id, const char* title, const char* hint) {
  Record row = Record::object();
  row["id"] = id;
  row["title"] = title;
  row["hint"] = hint;
  return row;
}
}  // namespace

const Record& DecorCatalog::items() {
  // Built on the first call and kept until the program ends, so references to it stay valid. C++
  // runs this initialization once even when several threads arrive together.
  static const Record ITEMS = build_items();
  return ITEMS;
}

const std::vector<Record>& DecorCatalog::categories() {
  // "figurines" and "lighting" have no items in the table above, so a list grouped by category
  // must cope with empty groups.
  static const std::vector<Record> ROWS = {
      category("posters", "Плакаты", "Висят на стенах комнаты."),
      category("room_plants", "Домашние растения", "Горшки, кустики и подозрительная ботаника."),
      category("figurines", "Фигурки", "Маленькие предметы для полок."),
      category("lighting", "Освещение", "Лампы и уютный свет."),
      category("aquarium_decor", "Декор аквариума", "То, что позже будет жить внутри аквариума."),
  };
  return ROWS;
}

bool DecorCatalog::has(const std::string& decor_id) { return !decor_id.empty() && items().contains(decor_id); }

// Returns a copy, so a caller may change it without touching the shared table. An empty or unknown
// id gives an empty object, which is why has() is asked before at().
Record DecorCatalog::get_decor_item(const std::string& decor_id) {
  return has(decor_id) ? items().at(decor_id) : Record::object();
}

// Expects a decor category: "posters" gives "Плакаты", while the shop's "room_posters" matches no
// row and comes back unchanged. A row with an empty title also falls back to the id.
std::string DecorCatalog::get_decor_category_title(const std::string& category_id) {
  for (const Record& row : categories()) {
    if (rec::get_string(row, "id") != category_id) continue;
    const std::string title = rec::get_string(row, "title");
    return title.empty() ? category_id : title;
  }
  return category_id;
}

// Every item built here has a target_scene, so the fallback to category matters only for records
// that came without one.
std::string DecorCatalog::target_scene(const Record& item) {
  const std::string scene = rec::get_string(item, "target_scene");
  return scene.empty() ? rec::get_string(item, "category") : scene;
}

}  // namespace aq
