// The aquarium screen's rewarded timer speed-up in both web builds: from a prepared save the
// tests enter the jar from the room, open the events panel, ask to speed up the pregnancy and
// press the offer's ad button; the outcome is read from the save file, the page's log and the
// result notice drawn above the offer window.
import assert from "node:assert/strict";
import { GamePage } from "./harness.mjs";
import { REST, waitPastNotices } from "./greeting_notices.mjs";
import { SAVE_FILE, jarWithPregnantFish, pregnancyEnd, savedPregnancyEnd } from "./aquarium_save.mjs";

const PREGNANCY_LEFT = 4 * 3600;
const PROMO_LOCK_SECONDS = 6;
// Leeway between the test's clock and the game's whole seconds when a halving is checked.
const CLOCK_LEEWAY_SECONDS = 3;

// Points of the game's 1280 x 720 screen, and a colour each shows once its control is up.
const AT = {
  jar: { x: 245, y: 470 }, // the room's first place, holding the jar
  eventsButton: { x: 299, y: 45, face: { x: 222, y: 45, colour: [214, 194, 156] } },
  speedupButton: { x: 318, y: 314, face: { x: 276, y: 322, colour: [243, 201, 58] } }, // the pregnancy card's
  adButton: { x: 472, y: 524, face: { x: 380, y: 524, colour: [246, 206, 150] } }, // the offer window's
  cancelButton: { x: 836, y: 524 },
  promoContinue: { x: 640, y: 555, locked: { x: 560, y: 545, colour: [184, 173, 153] } },
};
// The strip of the result notice, centred above the offer window.
const NOTICE = { x: 460, y: 86, width: 360, height: 48 };
// The two notices differ in length: "Таймер ускорен." and the wider "Ускорение не применилось.".
const NOT_APPLIED_MIN_WIDTH = 200;
const DARK = 80;

async function withSavedGame(harness, path, body) {
  const save = jarWithPregnantFish({ now: Math.floor(Date.now() / 1000), pregnancyLeft: PREGNANCY_LEFT });
  const game = await GamePage.open(harness, path, { saves: { [SAVE_FILE]: save } });
  try {
    return await body(game);
  } finally {
    await game.close();
  }
}


async function press(game, control, what) {
  await game.page.mouse.move(REST.x, REST.y);
  if (control.face) assert.ok(await waitPastNotices(game, control.face), `${what} is shown`);
  await game.clickAt(control.x, control.y);
}

// Presses the events button until the pregnancy card's speed-up button shows. A greeting
// notice may come just after the press, and the Esc or the press that closes it may fold the
// panel again: then the button is pressed anew.
async function openEventsPanel(game) {
  const face = AT.speedupButton.face;
  for (let round = 0; round < 4; round++) {
    await game.page.mouse.move(REST.x, REST.y);
    assert.ok(await waitPastNotices(game, AT.eventsButton.face), "the aquarium screen's events button is shown");
    if (await game.showsColour(face.x, face.y, face.colour)) return;
    await game.clickAt(AT.eventsButton.x, AT.eventsButton.y);
    if (await game.waitForColour(face.x, face.y, face.colour, 3000)) return;
  }
  assert.fail("the events panel shows the pregnancy card's speed-up button");
}

// From the room's first frame to the open offer of the pregnancy's speed-up. A greeting notice
// that comes just as the speed-up button is pressed may take the press, or close the offer: then
// the panel is opened and the button pressed anew.
async function openSpeedupOffer(game) {
  assert.ok(await game.waitForLine("[AdService] gameplay_start", 20000), "the room becomes interactive");
  await game.clickAt(AT.jar.x, AT.jar.y);
  const { face } = AT.adButton;
  for (let round = 0; round < 3; round++) {
    await openEventsPanel(game);
    await press(game, AT.speedupButton, "the pregnancy card's speed-up button");
    if (await game.waitForColour(face.x, face.y, face.colour, 5000)) {
      assert.equal(await drawnNoticeWidth(game), 0, "no notice before an outcome");
      return;
    }
  }
  assert.fail("the offer window shows its ad button");
}

// The notice's letters are outlined in the screen's dark text colour, which nothing else in its
// strip shows: the width of the dark columns there, 0 when no notice is drawn.
async function drawnNoticeWidth(game) {
  const strip = await game.pixels(NOTICE);
  let left = Infinity;
  let right = -1;
  for (let i = 0; i < strip.data.length; i += 4) {
    if (![0, 1, 2].every((c) => strip.data[i + c] < DARK)) continue;
    const column = (i / 4) % strip.width;
    left = Math.min(left, column);
    right = Math.max(right, column);
  }
  return right < 0 ? 0 : right - left + 1;
}

// The notice holds for 1.6 s: it is looked for at once.
async function expectNotice(game, applied) {
  const width = await game.until(() => drawnNoticeWidth(game), 1500, 50);
  assert.ok(width > 0, "a result notice is shown");
  if (applied) assert.ok(width < NOT_APPLIED_MIN_WIDTH, `the applied notice, not a wider one (${width} px)`);
  else assert.ok(width >= NOT_APPLIED_MIN_WIDTH, `the not-applied notice (${width} px)`);
}

// The notice fades after its hold, so the next outcome's notice can be told apart.
async function waitNoticeGone(game) {
  assert.ok(await game.until(async () => (await drawnNoticeWidth(game)) === 0, 5000), "the result notice fades");
}

// Waits until the save file holds another pregnancy end than `old`.
function savedEndChanges(game, old) {
  return game.until(async () => (await savedPregnancyEnd(game)) !== old, 5000);
}

// After an outcome that came at `at` (unix seconds): the applied notice, and the save file's
// pregnancy end moved to halve the time that was left. The new end.
async function expectHalvedAndSaved(game, before, at) {
  await expectNotice(game, true);
  assert.ok(await savedEndChanges(game, before), "the speed-up is saved");
  const after = await savedPregnancyEnd(game);
  const wanted = at + (before - at) / 2;
  assert.ok(Math.abs(after - wanted) <= CLOCK_LEEWAY_SECONDS,
    `the remaining time is halved: end ${before} became ${after}, about ${Math.round(wanted)} wanted`);
  return after;
}

// Presses the offer's ad button and waits until the page is asked for an ad; the number of page
// calls made before the press.
async function pressAdButton(game) {
  const before = (await game.callNames()).length;
  await press(game, AT.adButton, "the ad button");
  assert.ok(await game.waitFor((n) => window.fakePortal.names().slice(n).includes("ygShowRewardedAd"), before),
    "the ad is asked of the page");
  return before;
}

async function sendAndWait(game, send, line) {
  await game.evaluate(send);
  assert.ok(await game.waitForLine(line), `the page log shows "${line}"`);
}

function linesWith(game, text) {
  return game.lines.filter((line) => line.includes(text)).length;
}

// Names of the page calls made after the first `count`.
async function callsAfter(game, count) {
  return (await game.callNames()).slice(count);
}

const rewardedClose = () => {
  window.fakePortal.sendReward();
  window.fakePortal.sendClosed(true);
};

function gameplayMarkers(names) {
  return names.filter((name) => name === "ygGameplayStart" || name === "ygGameplayStop");
}

// Cancels the open offer and waits for the gameplay marker that its close lets out.
async function closeOfferAndAwaitMarker(game, since) {
  await game.clickAt(AT.cancelButton.x, AT.cancelButton.y);
  assert.ok(await game.waitFor((n) => window.fakePortal.names().slice(n).includes("ygGameplayStart"), since),
    "the gameplay marker follows the offer's close");
}

export const SPEEDUP_TESTS = [
  ["on the portal only a rewarded, successful close halves the timer, and the save keeps it", async (h) => {
    await withSavedGame(h, "test/fake_portal.html?build=yandex_games", async (game) => {
      await openSpeedupOffer(game);
      const end = await savedPregnancyEnd(game);
      const failures = [
        ["a close without the reward", () => window.fakePortal.sendClosed(true), "success=false"],
        ["a rewarded close without success", () => {
          window.fakePortal.sendReward();
          window.fakePortal.sendClosed(false);
        }, "js_success=false"],
      ];
      for (const [what, send, line] of failures) {
        await pressAdButton(game);
        await sendAndWait(game, send, `rewarded_closed ${line}`);
        await expectNotice(game, false);
        assert.equal(await savedPregnancyEnd(game), end, `${what} leaves the timer`);
        await waitNoticeGone(game);
      }

      const before = await pressAdButton(game);
      assert.ok((await callsAfter(game, before)).includes("ygGameplayStop"), "gameplay stops for the ad");
      const stored = await game.evaluate(() => window.Module.aqPersistCount);
      const at = Date.now() / 1000;
      await sendAndWait(game, rewardedClose, "[AdService] rewarded_closed success=true");
      const halved = await expectHalvedAndSaved(game, end, at);

      // The offer stays open over the shortened timer: no gameplay marker at the ad's close, one
      // when the window closes.
      assert.ok(!(await callsAfter(game, before)).includes("ygGameplayStart"), "no gameplay marker under the window");
      await closeOfferAndAwaitMarker(game, before);

      assert.ok(await game.waitFor((n) => window.Module.aqPersistCount > n, stored), "the save folder is stored");
      await game.page.waitForTimeout(500);
      await game.reload();
      const restored = await game.evaluate((name) => window.Module.aqRestoredSaves[name], SAVE_FILE);
      assert.equal(pregnancyEnd(restored), halved, "the halved timer is in the browser's storage");
      assert.deepEqual(game.errors, [], "the page threw");
    });
  }],

  ["over rewarded speed-ups whose offer stays open, the page hears gameplay stop and start in turn", async (h) => {
    await withSavedGame(h, "test/fake_portal.html?build=yandex_games", async (game) => {
      await openSpeedupOffer(game);
      let end = await savedPregnancyEnd(game);
      for (let round = 0; round < 2; round++) {
        if (round > 0) {
          await press(game, AT.speedupButton, "the pregnancy card's speed-up button");
          const { face } = AT.adButton;
          assert.ok(await game.waitForColour(face.x, face.y, face.colour, 5000), "the offer opens again");
        }
        const before = await pressAdButton(game);
        const at = Date.now() / 1000;
        await sendAndWait(game, rewardedClose, "[AdService] rewarded_closed success=true");
        end = await expectHalvedAndSaved(game, end, at);
        await game.page.waitForTimeout(500);
        assert.ok(!(await callsAfter(game, before)).includes("ygGameplayStart"), "no gameplay marker under the offer");
        await closeOfferAndAwaitMarker(game, before);
        await waitNoticeGone(game);
      }
      assert.deepEqual(gameplayMarkers(await game.callNames()),
        ["ygGameplayStart", "ygGameplayStop", "ygGameplayStart", "ygGameplayStop", "ygGameplayStart"],
        "the room's start, then a stop and a start for each speed-up");
      assert.deepEqual(game.errors, [], "the page threw");
    });
  }],

  ["a portal resume during the rewarded ad waits for the ad's close, and the reward still applies", async (h) => {
    await withSavedGame(h, "test/fake_portal.html?build=yandex_games", async (game) => {
      await openSpeedupOffer(game);
      const end = await savedPregnancyEnd(game);
      await pressAdButton(game);
      await sendAndWait(game, () => window.fakePortal.sendPause("ad_open"),
        "[AdService] platform_pause_requested reason=ad_open");
      const paused = (await game.callNames()).length;
      await sendAndWait(game, () => window.fakePortal.sendResume("ad_playing"),
        "[YandexBridge] platform_resume ignored during ad reason=ad_playing");
      await game.page.waitForTimeout(500);
      assert.equal(linesWith(game, "platform_resume_requested"), 0, "the resume is not relayed during the ad");
      const meanwhile = await callsAfter(game, paused);
      for (const name of ["tirelResumeFromPlatform", "ygGameplayStart"]) {
        assert.ok(!meanwhile.includes(name), `no ${name} during the ad`);
      }

      const at = Date.now() / 1000;
      await sendAndWait(game, rewardedClose, "[AdService] platform_resume_requested reason=ad_playing");
      const closed = game.lines.findIndex((line) => line.includes("[AdService] rewarded_closed success=true"));
      const resumed = game.lines.findIndex((line) => line.includes("[AdService] platform_resume_requested"));
      assert.ok(closed >= 0 && closed < resumed, "the resume comes after the ad's outcome");
      assert.ok(await game.waitFor((n) => window.fakePortal.names().slice(n).includes("tirelResumeFromPlatform"), paused),
        "the sound goes on after the close");
      await expectHalvedAndSaved(game, end, at);
      assert.deepEqual(game.errors, [], "the page threw");
    });
  }],

  ["a portal page without the ad function gives the not-applied notice and leaves the timer", async (h) => {
    await withSavedGame(h, "test/fake_portal.html?build=yandex_games&ad=none", async (game) => {
      await openSpeedupOffer(game);
      const end = await savedPregnancyEnd(game);
      await press(game, AT.adButton, "the ad button");
      assert.ok(await game.waitForLine("[YandexBridge] rewarded_unavailable"), "the bridge finds no ad");
      assert.ok(await game.waitForLine("[AdService] rewarded_closed success=false"));
      await expectNotice(game, false);
      assert.equal(await savedPregnancyEnd(game), end, "the timer is left");
      assert.deepEqual(game.errors, [], "the page threw");
    });
  }],

  ["on the site the promo window is locked for 6 seconds, then its continue halves the timer", async (h) => {
    await withSavedGame(h, "test/fake_portal.html?build=site_web", async (game) => {
      await openSpeedupOffer(game);
      const end = await savedPregnancyEnd(game);
      await press(game, AT.adButton, "the ad button");
      assert.ok(await game.waitForLine("[AdService] site_promo_started"), "the promo opens in place of an ad");
      const opened = Date.now();
      const { locked } = AT.promoContinue;
      assert.ok(await game.waitForColour(locked.x, locked.y, locked.colour, 3000),
        "the continue button shows its lock");
      await game.clickAt(AT.promoContinue.x, AT.promoContinue.y);
      await game.page.waitForTimeout(300);
      assert.ok(Date.now() - opened < PROMO_LOCK_SECONDS * 1000, "the press came during the lock");
      assert.equal(linesWith(game, "site_promo_closed"), 0, "a press during the lock does nothing");
      assert.equal(await savedPregnancyEnd(game), end);

      assert.ok(await game.until(async () => !(await game.showsColour(locked.x, locked.y, locked.colour)), 15000),
        "the continue button's lock ends");
      const lockedFor = (Date.now() - opened) / 1000;
      assert.ok(lockedFor >= PROMO_LOCK_SECONDS - 0.5 && lockedFor < 15, `the lock lasts 6 s (${lockedFor} s)`);
      const at = Date.now() / 1000;
      await game.clickAt(AT.promoContinue.x, AT.promoContinue.y);
      assert.ok(await game.waitForLine("[AdService] site_promo_closed success=true"), "continue closes the promo");
      await expectHalvedAndSaved(game, end, at);
      assert.deepEqual(game.errors, [], "the page threw");
    });
  }],
];
