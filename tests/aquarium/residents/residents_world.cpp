/*
 * Builds the running game that the window tests act on, with a popup on a screen and a text record
 * of its signals. The constructor registers the sound service, starts the game, connects the
 * recorders and only then shows the screen, so no signal from the first frame is missed. Tests
 * then store a slot, open the window and look items up by name or click inside a card.
 */
#include "aquarium/residents/residents_world.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/box_container.hpp"
#include "engine/ui/scroll.hpp"
#include "rules/fish/fish_factory.hpp"

namespace aq::residents_test {

ResidentsWorld::ResidentsWorld() {
  page.define_result("tirelPlaySound", Record());
  audio = std::make_shared<AquariumAudioService>(AquariumAudioService::Links{true, &page, nullptr, nullptr, ""});
  services.add("Aqua_Audio", audio);
  start_game(&random);

  auto screen = std::make_unique<Screen>("ResidentsHost");
  // The screen owns the popup. Moving the unique_ptr later hands over ownership without moving the
  // object, so this raw pointer stays valid while the screen lives.
  popup = &screen->ui_layer()->add<ResidentsPopup>();
  // Coins are read when the signal fires, so the text shows whether the credit had already
  // happened.
  popup->sale_completed.connect(*popup, [this](int64_t amount) {
    signals.push_back("sale_completed:" + std::to_string(amount) + " coins=" + std::to_string(state->fish_coins));
  });
  popup->data_changed.connect(*popup, [this] {
    const Record* fish = rec::find(state->get_slot_data(SLOT), "fish");
    signals.push_back("data_changed coins=" + std::to_string(state->fish_coins) +
                      " fish=" + std::to_string(fish != nullptr ? fish->size() : 0));
  });
  popup->speedup_requested.connect(*popup, [this](const Record& request) {
    signals.push_back("speedup_requested:" + rec::get_string(request, "timer_key"));
  });
  show_screen(std::move(screen), "residents_host");
  h.step();
}

// The random source, the page behind the sound service and the signal record serve the window
// until the tree is shut down.
ResidentsWorld::~ResidentsWorld() { close(); }

void ResidentsWorld::put_slot(const Record& slot, const std::string& aquarium_id) {
  // Works on a copy, and the id given here replaces one already in the record.
  Record data = slot;
  data["aquarium_id"] = aquarium_id;
  state->set_slot_data(SLOT, data, false);
  state->current_slot_id = SLOT;
  state->current_aquarium_type = aquarium_id;
}

void ResidentsWorld::open() {
  popup->open_for_slot(SLOT);
  h.step();
}

int ResidentsWorld::plays(const std::string& sound_id) const {
  int count = 0;
  for (const auto& call : page.calls()) {
    // Calls without an argument list are passed over before the first argument is read as the
    // sound's id.
    if (call.name == "tirelPlaySound" && call.args.is_array() && !call.args.empty() && call.args[0] == sound_id) {
      ++count;
    }
  }
  return count;
}

std::vector<Node*> ResidentsWorld::list_items() const {
  std::vector<Node*> items;
  if (VBox* content = popup->content_stack()) {
    for (const auto& child : content->children()) {
      // Cards replaced by a rebuild can still be children until they are freed; skipping them
      // keeps a lookup by name from returning an old card.
      if (!child->is_queued_for_deletion()) items.push_back(child.get());
    }
  }
  return items;
}

std::vector<std::string> ResidentsWorld::list_item_names() const {
  std::vector<std::string> names;
  for (Node* item : list_items()) names.push_back(item->name());
  return names;
}

Node* ResidentsWorld::item(const std::string& name) const {
  for (Node* node : list_items()) {
    if (node->name() == name) return node;
  }
  return nullptr;
}

// True means that the click was sent, not that the button acted on it. A missing card, list or
// target, or a hidden target, gives false.
bool ResidentsWorld::press_in_card(const std::string& card, const std::string& path) {
  auto* control = dynamic_cast<Control*>(item(card));
  Scroll* list = popup->list();
  if (control == nullptr || list == nullptr || control->get_node(path) == nullptr) return false;
  // The first layout makes the card's position current for scrolling; the second applies the
  // scroll, without which the click would go to the target's old place.
  h.tree().layout();
  list->set_scroll_offset(control->position().y);
  h.tree().layout();
  auto* target = control->get_node_as<Control>(path);
  if (target == nullptr || !target->is_visible_in_tree()) return false;
  h.click(target->global_rect().center());
  return true;
}

Record ResidentsWorld::fish(const std::string& species_id, const std::string& sex, double age_hours,
                            const Record& extra) {
  Record fish = FishFactory::create_fish(rules(), species_id, sex, "");
  // Age becomes an absolute creation time in whole seconds: 0.01 h is 36 s before now. Moving the
  // clock afterwards therefore ages the fish.
  fish["created_unix"] = clock.unix_now() - static_cast<int64_t>(age_hours * 3600.0);
  fish["born_unix"] = fish["created_unix"];
  // Written last, so a caller's field replaces the generated one, the two times included.
  for (const auto& [key, value] : extra.items()) fish[key] = value;
  return fish;
}

}  // namespace aq::residents_test
