// The aquarium screen in a web page that is hidden and shown again: the page tells the game,
// which catches up the time away as it does when the focus comes back.
import assert from "node:assert/strict";
import { GamePage } from "./harness.mjs";
import { SAVE_FILE, jarWithPregnantFish } from "./aquarium_save.mjs";
import { REST, waitPastNotices } from "./greeting_notices.mjs";

const JAR = { x: 245, y: 470 }; // the room's first place, holding the jar
const EVENTS_BUTTON_FACE = { x: 222, y: 45, colour: [214, 194, 156] }; // shown on the aquarium screen
// The screen runs one catch-up per 2 whole seconds; its entry counts as one.
const PAST_THE_CATCH_UP_RULE_MS = 3000;
const CATCH_UP_LINE = "[OfflineProgress] last=";

function setPageHidden(hidden) {
  Object.defineProperty(document, "hidden", { configurable: true, get: () => hidden });
  Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (hidden ? "hidden" : "visible") });
  document.dispatchEvent(new Event("visibilitychange"));
}

function catchUps(game) {
  return game.lines.filter((line) => line.includes(CATCH_UP_LINE)).length;
}

export const RETURN_TESTS = [
  ["a page hidden and shown again catches up the aquarium for the time away", async (h) => {
    const save = jarWithPregnantFish({ now: Math.floor(Date.now() / 1000), pregnancyLeft: 4 * 3600 });
    const game = await GamePage.open(h, "test/fake_portal.html?build=site_web", { saves: { [SAVE_FILE]: save } });
    try {
      assert.ok(await game.waitForLine("[AdService] gameplay_start", 20000), "the room becomes interactive");
      await game.clickAt(JAR.x, JAR.y);
      const face = EVENTS_BUTTON_FACE;
      await game.page.mouse.move(REST.x, REST.y);
      assert.ok(await waitPastNotices(game, face), "the aquarium screen is shown");
      await game.page.waitForTimeout(PAST_THE_CATCH_UP_RULE_MS);
      const before = catchUps(game);
      await game.evaluate(setPageHidden, true);
      await game.page.waitForTimeout(PAST_THE_CATCH_UP_RULE_MS);
      await game.evaluate(setPageHidden, false);
      assert.ok(await game.until(() => catchUps(game) >= before + 2, 5000),
        `hiding and showing the page each ran a catch-up (${catchUps(game) - before} seen)`);
      assert.deepEqual(game.errors, [], "the page threw");
    } finally {
      await game.close();
    }
  }],
];
