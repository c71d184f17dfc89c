/*
 * Turns the state of the current aquarium into one piece of advice and shows it in a popup when it
 * is critical. The aquarium's figures are gathered into Counts, the CASES table is walked from the
 * top, and the first row that holds supplies severity, title, body and button.
 * maybe_show_accountant_reminder_once builds the advice to test its severity, and
 * open_accountant_popup then builds it again for the window. The window's button sends back the
 * row's action id, which on_accountant_primary_action_requested turns into a jump. The order of
 * the rows is therefore part of the logic.
 */
#include "aquarium/stories/fish_accountant_reminder.hpp"

#include <initializer_list>

#include "aquarium/panels/aquarium_inspect_advisor.hpp"
#include "aquarium/stories/story_host.hpp"
#include "aquarium/stories/story_windows.hpp"
#include "base/rounding.hpp"
#include "rules/aquarium/aquarium_scene_rules.hpp"
#include "rules/l10n/aqua_l10n_bridge.hpp"
#include "state/game_state.hpp"

namespace aq {
namespace {

using Figures = AquariumInspectAdvisor::Figures;

// Input shared by every row of CASES, filled once per advice so that tests and texts see the same
// numbers.
struct Counts {
  Figures f;
  // Comes from the scene rules, apart from the limits inside f; only the text for a lone fish
  // quotes it.
  int64_t buy_limit = 0;
};

// "%d" stands for a whole number, "%%" for the percent sign.
std::string numbered(const char* text, std::initializer_list<int64_t> values) {
  // For example, "%d%%." with the value 37 gives "37%.": the first pair takes the number, the
  // second yields one percent sign, and the dot is copied.
  std::string out;
  auto value = values.begin();
  for (const char* c = text; *c != '\0'; ++c) {
    // Once the values run out, a further "%d" is copied as it stands, so the iterator is never
    // read past the end. Looking at c[1] is fine even on the last character, where it is the
    // terminating zero.
    if (c[0] == '%' && c[1] == 'd' && value != values.end()) {
      out += std::to_string(*value++);
      ++c;
    } else if (c[0] == '%' && c[1] == '%') {
      out += '%';
      ++c;
    } else {
      out += *c;
    }
  }
  return out;
}

// One row of the advice table. Both function members are plain pointers, so the lambdas put there
// can't capture anything and must get all they need from Counts. Title and button carry a
// translation key plus a fallback text, while body assembles its own text from the figures.
struct AdviceCase {
  bool (*holds)(const Counts&);
  const char* severity;
  const char* title_key;
  const char* title;
  std::string (*body)(const Counts&);
  // Empty: no jump.
  const char* button_key;
  const char* button;
  const char* action_id;
};

// Rounds for display only; the rows compare the unrounded values.
int64_t whole(double value) { return round_to_int(value); }
constexpr double GOOD_BREED = AquariumInspectAdvisor::GOOD_BREED_VALUE;

std::string crowded_head(const Counts& c) {
  return numbered("Комфортный лимит: %d, а рыб уже %d / %d.", {c.f.comfort_limit, c.f.fish, c.f.birth_limit});
}

// First match wins; only the two critical cases are ever shown.
const AdviceCase CASES[] = {
    {[](const Counts& c) { return c.f.dead > 0; }, "critical", "fish_accountant.advice.dead.title",
     "Рыбный бухгалтер кашляет",
     [](const Counts& c) {
       // Dead fish come first, so they win even when the aquarium is also full.
       return numbered("В аквариуме есть мёртвые рыбки: %d.", {c.f.dead}) +
              "\n\nИх лучше убрать через “Уход”, иначе это уже не менеджмент, а музей неловкости.";
     },
     "inspect.button.open_care", "Открыть уход", "open_care"},
    {[](const Counts& c) { return c.f.birth_blocked; }, "critical", "fish_accountant.advice.full.title",
     "Банка забита под крышку",
     [](const Counts& c) {
       // The second number is birth_limit, the limit on newborns, not the buying limit used in the
       // lone-fish text below.
       return numbered("Сейчас рыб: %d / %d.", {c.f.fish, c.f.birth_limit}) +
              "\n\nНовые мальки уже стоят у входа и не понимают, куда им плыть. Зайди в “Жители” и продай лишних рыб.";
     },
     "inspect.button.open_residents", "Открыть жителей", "open_residents"},
    {[](const Counts& c) { return c.f.fish == 0; }, "soft", "fish_accountant.advice.empty.title",
     "Бухгалтер смотрит в пустоту",
     [](const Counts&) {
       // Must stay above the next row, whose test (fewer than 2) would also take an empty
       // aquarium.
       return std::string("В аквариуме пока нет рыб.\n\nКупи первых жителей через “Рыбки”, и тут начнётся маленькая "
                          "водная бухгалтерия.");
     },
     "inspect.button.buy_fish", "Купить рыб", "open_fish_shop"},
    {[](const Counts& c) { return c.f.fish < 2; }, "soft", "fish_accountant.advice.need_pair.title",
     "Для романтики маловато народу",
     [](const Counts& c) {
       // Zero has been handled above, so this row is left with a count of 1.
       return numbered("Сейчас рыб: %d / %d.", {c.f.fish, c.buy_limit}) +
              "\n\nДля пары нужны хотя бы две взрослые рыбы. Загляни в “Рыбки” и добавь жильца.";
     },
     "inspect.button.buy_fish", "Купить рыб", "open_fish_shop"},
    {[](const Counts& c) { return c.f.water < 45.0; }, "warning", "fish_accountant.advice.water.title",
     "Вода портит отчётность",
     [](const Counts& c) {
       // The test is strict: water at exactly 45.0 passes on to the next row. Water stands before
       // hunger, so when both are low only the water is mentioned.
       return numbered("Чистота воды: %d%%.", {whole(c.f.water)}) +
              "\n\nГрязная вода режет размножение и цену продажи. Сначала чистка, потом рыбный бизнес.";
     },
     "inspect.button.open_care", "Открыть уход", "open_care"},
    {[](const Counts& c) { return c.f.hunger < 45.0; }, "warning", "fish_accountant.advice.hunger.title",
     "Голодный взгляд снижает цену",
     [](const Counts& c) {
       return numbered("Сытость: %d%%.", {whole(c.f.hunger)}) +
              "\n\nПокорми рыб перед продажей и размножением. Голодные рыбы выглядят как “срочно отдам, самовывоз”.";
     },
     "inspect.button.open_care", "Открыть уход", "open_care"},
    {[](const Counts& c) { return c.f.overcrowded && c.f.breed >= GOOD_BREED; }, "soft",
     "fish_accountant.advice.crowded_soft.title", "Тесно, но ещё можно",
     [](const Counts& c) {
       // This row needs both crowding and a good breed value, so it has to precede the row that
       // tests crowding alone, which would otherwise take every such case.
       return crowded_head(c) + "\n\n" + numbered("Размножение сейчас: %d%%.", {whole(c.f.breed)}) +
              " До полного лимита ещё есть место. Можно дожать последнего малька, но дальше придётся продавать лишних "
              "или брать аквариум побольше.";
     },
     "", "", ""},
    {[](const Counts& c) { return c.f.overcrowded; }, "warning", "fish_accountant.advice.crowded.title",
     "Рыбам тесновато",
     [](const Counts& c) {
       // Breed is below GOOD_BREED here, because the row above has taken the crowded aquariums
       // that reach it.
       return crowded_head(c) + "\n\n" + numbered("Размножение сейчас: %d%%.", {whole(c.f.breed)}) +
              " Если хочешь запустить пару, доведи воду и сытость почти до идеала или продай лишних рыб.";
     },
     "inspect.button.open_residents", "Открыть жителей", "open_residents"},
    {[](const Counts& c) { return c.f.pregnancy; }, "soft", "fish_accountant.advice.pregnancy.title",
     "Семейные дела уже идут",
     [](const Counts&) {
       // From here on the aquarium is not overcrowded, and water and hunger have passed their
       // tests.
       return std::string("Беременность уже запущена.\n\nЗагляни в “События”, там видно, когда ждать малька. "
                          "Бухгалтер приготовил маленькую графу “прибавление”.");
     },
     "inspect.button.open_events", "Открыть события", "open_events"},
    {[](const Counts& c) { return c.f.ready_pair && c.f.breed >= GOOD_BREED; }, "soft",
     "fish_accountant.advice.ready_pair.title", "Пара готова к неловкому моменту",
     [](const Counts& c) {
       // Has an empty button key and action id, so the advice comes without a jump.
       return numbered("Размножение: %d%%.", {whole(c.f.breed)}) +
              "\n\nМожно запускать пару. Сердечки, таймер, потом малёк и новые финансовые решения.";
     },
     "", "", ""},
    {[](const Counts& c) { return !c.f.ready_pair; }, "soft", "fish_accountant.advice.cooldown.title",
     "Романтика на паузе",
     [](const Counts&) {
       // Tests only for the lack of a ready pair; an ongoing pregnancy was caught two rows up.
       return std::string("Вода и корм могут быть в порядке, но готовой пары сейчас нет.\n\nКто-то отдыхает после "
                          "прошлых семейных дел. Посмотри “События”.");
     },
     "inspect.button.open_events", "Открыть события", "open_events"},
    {[](const Counts&) { return true; }, "soft", "fish_accountant.advice.ok.title",
     "Бухгалтер доволен, но не расслаблен",
     [](const Counts&) {
       // The catch-all row: its test is constantly true, so the walk through the table ends with a
       // match. What arrives here has a ready pair with a breed value below GOOD_BREED.
       return std::string("Рыбы сыты, вода нормальная, место пока есть.\n\nМожно ждать таймеры, проверять жителей или "
                          "готовиться к продаже лишних. Сейчас всё хорошо. Подозрительно, но хорошо.");
     },
     "", "", ""},
};

}  // namespace

// The flag is ignored, so automatic and other calls get the same advice. Without a game state the
// result is the blank "soft" record, which maybe_show_accountant_reminder_once does not show.
Record FishAccountantReminder::build_accountant_advice(bool) const {
  GameState* state = host_.game_state();
  // All five keys are present from the start, so a caller can read each of them even when no row
  // was applied.
  Record advice{{"severity", "soft"}, {"title", ""}, {"body", ""}, {"button_text", ""}, {"action_id", ""}};
  if (state == nullptr) return advice;
  const Record slot = state->get_slot_data(static_cast<int64_t>(state->current_slot_id));
  const std::string& type = state->current_aquarium_type;
  const RuleContext ctx = state->rule_context();
  const AquariumSceneRules rules(ctx, state);
  Counts counts;
  counts.f = AquariumInspectAdvisor(ctx, LocalClockText()).read_figures(slot, type, rules);
  counts.buy_limit = rules.get_current_fish_capacity(type);
  for (const AdviceCase& c : CASES) {
    if (!c.holds(counts)) continue;
    advice["severity"] = c.severity;
    advice["title"] = AquaL10nBridge::t(c.title_key, c.title);
    advice["body"] = c.body(counts);
    // The key is checked first, so a row without a jump gets an empty label and never asks the
    // bridge for a translation.
    advice["button_text"] = c.button_key[0] != '\0' ? AquaL10nBridge::t(c.button_key, c.button) : std::string();
    advice["action_id"] = c.action_id;
    break;
  }
  return advice;
}

// Runs at set-up and again before each opening, hence the connection under one fixed key.
void FishAccountantReminder::ensure_accountant_popup() {
  auto* window = ensure_story_window<AccountantWindow>(host_.ui_layer(), FISH_ACCOUNTANT_POPUP_LAYOUT, WINDOW_NAME);
  if (window == nullptr) return;
  window->primary_action_requested_signal().connect_unique(
      *this, "fish_accountant", [this](const std::string& id) { on_accountant_primary_action_requested(id); });
}

void FishAccountantReminder::maybe_show_accountant_reminder_once() {
  // Leaving here, or on advice that isn't critical, does not use up the visit's one showing; a
  // later call may still succeed.
  if (accountant_auto_shown_ || host_.has_any_modal_popup_open()) return;
  if (rec::get_string(build_accountant_advice(true), "severity") != "critical") return;
  // Set before the opening, so the showing counts as used even if the window can't be found.
  accountant_auto_shown_ = true;
  open_accountant_popup(true);
}

void FishAccountantReminder::open_accountant_popup(bool auto_mode) {
  host_.prepare_modal_ui_open("fish_accountant");
  ensure_accountant_popup();
  auto* window = find_story_window<AccountantWindow>(host_.ui_layer(), WINDOW_NAME);
  if (window == nullptr) return;
  window->open_advice(build_accountant_advice(auto_mode));
}

// The ids compared here must match the action_id strings in CASES. An unknown or empty id still
// runs the modal preparation but jumps nowhere.
void FishAccountantReminder::on_accountant_primary_action_requested(const std::string& action_id) {
  host_.prepare_modal_ui_open("fish_accountant_action");
  if (action_id == "open_care") {
    host_.jump_to(StoryJump::Care);
  } else if (action_id == "open_residents") {
    host_.jump_to(StoryJump::Residents);
  } else if (action_id == "open_fish_shop") {
    host_.jump_to(StoryJump::FishShop);
  } else if (action_id == "open_events") {
    host_.jump_to(StoryJump::EventsPanel);
  }
}

}  // namespace aq
