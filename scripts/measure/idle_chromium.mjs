// The room at rest and the aquarium left alone in headless Chromium: the site build opened with
// the given save (its first place clicked open for the aquarium), then the CPU that all of
// Chromium's processes use over the idle seconds, and how many frames the page was offered
// meanwhile; then the same for the floor page (floor_page.mjs), and the aquarium's ratio to it.
//
// Usage: node idle_chromium.mjs <repository> <web builds folder> <save file> <idle seconds> <clock ticks per second> <fish>
import { readFileSync, readdirSync } from "node:fs";
import { GamePage, startHarness } from "../../tests/web/harness.mjs";
import { SAVE_FILE } from "../../tests/web/aquarium_save.mjs";
import { REST, waitPastNotices } from "../../tests/web/greeting_notices.mjs";
import { openFloorPage } from "./floor_page.mjs";

const [repo, buildsDir, savePath, secondsText, ticksText, fishText] = process.argv.slice(2);
const idleSeconds = Number(secondsText);
const ticksPerSecond = Number(ticksText);
const fish = Number(fishText ?? 10);
const FIRST_PLACE = { x: 245, y: 470 };
const EVENTS_BUTTON_FACE = { x: 222, y: 45, colour: [214, 194, 156] }; // shown on the aquarium screen
const SETTLE_MS = 6000;

// User and system clock ticks of every running Chromium process.
function chromiumTicks() {
  let ticks = 0;
  for (const pid of readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    try {
      const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
      const name = stat.slice(stat.indexOf("(") + 1, stat.lastIndexOf(")"));
      if (!name.startsWith("chrom")) continue;
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      ticks += Number(fields[11]) + Number(fields[12]);
    } catch {
      // The process ended while it was read.
    }
  }
  return ticks;
}

function countFrames() {
  window.__aqFrames = 0;
  const count = () => {
    window.__aqFrames += 1;
    requestAnimationFrame(count);
  };
  requestAnimationFrame(count);
}

// The CPU share of all of Chromium over the idle seconds and the frames per second the page was offered.
async function idleFigures(page) {
  await page.evaluate(countFrames);
  const ticks0 = chromiumTicks();
  const t0 = Date.now();
  await page.waitForTimeout(idleSeconds * 1000);
  const ticks1 = chromiumTicks();
  const elapsed = (Date.now() - t0) / 1000;
  const frames = await page.evaluate(() => window.__aqFrames);
  return { cpu: ((ticks1 - ticks0) / ticksPerSecond / elapsed) * 100, fps: frames / elapsed };
}

function report(label, { cpu, fps }) {
  console.log(`${label}: ${cpu.toFixed(1)} % CPU of all its processes, ${fps.toFixed(1)} page frames per second`);
}

// The game's page with the save, in the room at rest or with the first place opened.
async function measureGame(harness, save, inRoom) {
  const game = await GamePage.open(harness, "test/fake_portal.html?build=site_web", { saves: { [SAVE_FILE]: save } });
  try {
    if (!(await game.waitForLine("[AdService] gameplay_start", 30000))) throw new Error("the room did not become interactive");
    // The room may still be fading in at the first press: the place is pressed until the aquarium shows.
    let opened = inRoom;
    for (let attempt = 0; attempt < 4 && !opened; attempt++) {
      await game.clickAt(FIRST_PLACE.x, FIRST_PLACE.y);
      await game.page.mouse.move(REST.x, REST.y);
      opened = await game.until(() => game.showsColour(EVENTS_BUTTON_FACE.x, EVENTS_BUTTON_FACE.y, EVENTS_BUTTON_FACE.colour), 3000);
    }
    if (!inRoom && (!opened || !(await waitPastNotices(game, EVENTS_BUTTON_FACE)))) throw new Error("the aquarium did not open");
    await game.page.waitForTimeout(SETTLE_MS);
    return await idleFigures(game.page);
  } finally {
    await game.close();
  }
}

const harness = await startHarness({ repo, buildsDir });
try {
  const save = readFileSync(savePath, "utf8");
  report("idle room (headless Chromium, site build)", await measureGame(harness, save, true));
  const aquarium = await measureGame(harness, save, false);
  report(`idle aquarium (headless Chromium, site build, ${fish} fish)`, aquarium);
  const page = await openFloorPage(harness.browser, fish);
  await page.waitForTimeout(2000);
  const floor = await idleFigures(page);
  await page.context().close();
  report("floor page (a WebGL canvas copying one full-screen picture and the fish sprites)", floor);
  console.log(`idle aquarium against the floor page: ratio ${(aquarium.cpu / floor.cpu).toFixed(2)}`);
} finally {
  await harness.close();
}
