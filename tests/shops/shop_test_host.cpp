/*
 * Builds the world the shop tests run in and gives them the means to act on it and read it. The
 * constructor registers the sound service, starts a game, puts a cup on place 0 and shows a host
 * screen with the five shops. Their signals then land in the host's received lists, and sound
 * starts land in counters kept per file. press() turns a control into a real click at a screen
 * position, so scrolling and layout take part in each test.
 */
#include "shops/shop_test_host.hpp"

#include "base/paths.hpp"
#include "engine/core/canvas_layer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll.hpp"
#include "engine/ui/box_container.hpp"

namespace aq::shop_test {

namespace {

// Makes no sound. The counter is shared with the factory, so a count can still be read when the
// player is gone.
class CountingPlayer final : public SoundPlayer {
public:
  explicit CountingPlayer(std::shared_ptr<int> count) : count_(std::move(count)) {}
  bool has_stream() const override { return true; }
  void play_from_start() override { ++*count_; }
  void stop() override {}
  bool is_playing() const override { return false; }
  void set_stream_paused(bool) override {}
  void set_repeat(bool) override {}
  void set_volume_db(double) override {}

private:
  std::shared_ptr<int> count_;
};

}  // namespace

std::unique_ptr<SoundPlayer> CountingPlayers::make_player(const std::string&, const std::string& path) {
  // Players made for the same path share one counter: two players started once each give 2. A path
  // seen for the first time has an empty pointer, which is filled with a zero count.
  auto& count = counts[path];
  if (!count) count = std::make_shared<int>(0);
  return std::make_unique<CountingPlayer>(count);
}

int CountingPlayers::starts(const std::string& file_part) const {
  int total = 0;
  for (const auto& [path, count] : counts) {
    // The added dot ties the match to the end of the file's stem: "coin_spend" finds
    // coin_spend.wav but not coin_spend_2.wav. Folders and anything before the stem are ignored.
    if (path.find(file_part + ".") != std::string::npos) total += *count;
  }
  return total;
}

ShopHost::ShopHost() : Screen("ShopHost") {
  CanvasLayer& layer = *ui_layer();
  // add() returns a reference to the popup on the layer, so the pointers kept here do not own it
  // and must not be deleted.
  fish = &layer.add<FishSelectPopup>();
  ground = &layer.add<GroundSelectPopup>();
  plants = &layer.add<PlantsSelectPopup>();
  equipment = &layer.add<EquipmentSelectPopup>();
  decor = &layer.add<DecorSelectPopup>();
  fish->fish_bought.connect(*this, [this](const Record& fish_data) { received.fish.push_back(fish_data); });
  ground->ground_bought.connect(*this, [this](const Record& data) { received.grounds.push_back(data); });
  plants->plant_bought.connect(*this, [this](const std::string& id) { received.plants.push_back(id); });
  equipment->equipment_bought.connect(*this, [this](const Record& data) { received.equipment.push_back(data); });
  equipment->room_slot_unlocked.connect(*this, [this](const Record& data) { received.room_slots.push_back(data); });
  equipment->aquarium_upgrade_requested.connect(*this, [this](const std::string& id) { received.upgrades.push_back(id); });
  // This signal carries no data, so there is just a number to keep.
  equipment->aquarium_slot_sell_requested.connect(*this, [this] { ++received.sale_requests; });
  decor->decor_bought.connect(*this, [this](const Record& data) { received.decor.push_back(data); });
}

ShopWorld::ShopWorld() {
  // The service holds a plain pointer to players, which therefore has to exist for as long as a
  // sound can start. It is registered before the shops are built.
  audio = std::make_shared<AquariumAudioService>(
      AquariumAudioService::Links{false, nullptr, &players, nullptr, resource_root()});
  services.add("Aqua_Audio", audio);
  start_game();
  put_aquarium(0, "cup");
  host = &show_screen(std::make_unique<ShopHost>(), "shop_host");
  h.step();
}

// The sound players serve the shops until the tree is shut down.
ShopWorld::~ShopWorld() { close(); }

// The place put last becomes the current one. A test that fills several places sets
// current_slot_id again afterwards; doing only that leaves current_aquarium_type at the type put
// last.
void ShopWorld::put_aquarium(int64_t slot_id, const std::string& type) {
  state->set_slot_aquarium(slot_id, type);
  state->current_slot_id = slot_id;
  state->current_aquarium_type = type;
}

void ShopWorld::wait_seconds(double seconds) {
  GameScreenHost::wait_seconds(seconds);
  // One more frame after the wait lets work that was put off to the next frame finish before a
  // test looks at the result.
  h.step();
}

void ShopWorld::press(ShopWindow& shop, Control& control, double wait) {
  h.step();
  h.tree().layout();
  Scroll* list = shop.card_list();
  // A negative value means the control sticks out above the list, a positive value of below that
  // it sticks out underneath. With a list from 100 to 500 and a control from 520 to 580, below is
  // 80, and scrolling by 80 moves the control to 440 to 500.
  const double above = control.global_rect().top() - list->global_rect().top();
  const double below = control.global_rect().bottom() - list->global_rect().bottom();
  if (above < 0) list->set_scroll_offset(list->scroll_offset() + above);
  if (below > 0) list->set_scroll_offset(list->scroll_offset() + below);
  // The positions are from before the scrolling, so a second layout is needed or the click would
  // land on the old spot.
  h.tree().layout();
  h.click(control.global_rect().center());
  if (wait > 0) wait_seconds(wait);
}

Control* ShopWorld::card(const ShopWindow& shop, const std::string& path) {
  // Gives null for a shop that has no column of cards, so callers can test the result instead of
  // the shop.
  return shop.cards() != nullptr ? shop.cards()->get_node_as<Control>(path) : nullptr;
}

Record kotfish(int64_t created_unix, const std::string& sex) {
  return {{"species_id", "kotfish"}, {"sex", sex}, {"color_id", "kot_green"}, {"created_unix", created_unix},
          {"fish_uid", "f" + std::to_string(created_unix) + sex}};
}

std::vector<std::string> texts_under(const Node& node) {
  std::vector<std::string> out;
  for (const auto& child : node.children()) {
    // Skips the whole branch, so cards replaced by a rebuild do not add their old texts next to
    // the new ones. Visibility is not looked at: hidden labels are listed too.
    if (child->is_queued_for_deletion()) continue;
    if (const auto* label = dynamic_cast<const Label*>(child.get())) out.push_back(label->text());
    // Button captions are listed as well, except empty ones, while a label is added even when its
    // text is empty.
    if (const auto* button = dynamic_cast<const Button*>(child.get()); button != nullptr && !button->text().empty()) {
      out.push_back(button->text());
    }
    for (std::string& text : texts_under(*child)) out.push_back(std::move(text));
  }
  return out;
}

bool shows_text(const Node& node, const std::string& text) {
  for (const std::string& shown : texts_under(node)) {
    // The whole text has to match: "Close" is not found in a longer caption that contains it.
    if (shown == text) return true;
  }
  return false;
}

}  // namespace aq::shop_test
