// The browser side of the web tests: starts the system's Chromium through playwright-core
// (never a downloaded browser; Playwright gives it a new empty profile), serves the builds on
// 127.0.0.1, and opens game pages with their console, page errors and drawn pixels at hand.
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { serve } from "../../web/serve.mjs";

const BROWSER_FLAGS = [
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];
export const BOOT_TIMEOUT_MS = 30000;
// The game's screen; the page fits the canvas to the window at this shape.
export const GAME_WIDTH = 1280;
export const GAME_HEIGHT = 720;

function findChromium() {
  if (process.env.AQUARIUM_CHROMIUM) return process.env.AQUARIUM_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // Try the next name.
    }
  }
  throw new Error("no Chromium on PATH (set AQUARIUM_CHROMIUM)");
}

export async function startHarness({ repo, buildsDir }) {
  const { server, url } = await serve([
    { prefix: "/", folder: join(repo, "tests/web/root") },
    { prefix: "/test/", folder: join(repo, "web/test") },
    { prefix: "/yandex_games/", folder: join(buildsDir, "yandex_games/site") },
    { prefix: "/site_web/", folder: join(buildsDir, "site_web/site") },
  ]);
  const browser = await chromium.launch({ executablePath: findChromium(), headless: true, args: BROWSER_FLAGS });
  return {
    url,
    browser,
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// Stores files in the save folder's IndexedDB the way the game's storage keeps them (one
// record per path), so that the game finds them when it starts. Run in a page of the origin.
function storeSaves(files) {
  return new Promise((done, fail) => {
    const request = indexedDB.open("/save", 21);
    request.onupgradeneeded = () => {
      const store = request.result.createObjectStore("FILE_DATA");
      store.createIndex("timestamp", "timestamp", { unique: false });
    };
    request.onerror = () => fail(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const transaction = db.transaction(["FILE_DATA"], "readwrite");
      const store = transaction.objectStore("FILE_DATA");
      for (const [name, text] of Object.entries(files)) {
        store.put({ timestamp: new Date(), mode: 0o100644, contents: new TextEncoder().encode(text) }, `/save/${name}`);
      }
      transaction.oncomplete = () => { db.close(); done(); };
      transaction.onerror = () => fail(transaction.error);
    };
  });
}

// Decodes a PNG screenshot in the page: its pixels, or with `summary` only how many colours it
// has and the share of the most common one.
async function readShot({ base64, summary }) {
  const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const image = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
  const canvas = new OffscreenCanvas(image.width, image.height);
  const ctx = canvas.getContext("2d");
  ctx.drawImage(image, 0, 0);
  const data = ctx.getImageData(0, 0, image.width, image.height).data;
  if (!summary) return { width: image.width, height: image.height, data: Array.from(data) };
  const counts = new Map();
  for (let i = 0; i < data.length; i += 4) {
    const key = (data[i] >> 3) * 1024 + (data[i + 1] >> 3) * 32 + (data[i + 2] >> 3);
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  const top = Math.max(...counts.values());
  return { width: image.width, height: image.height, colours: counts.size, topShare: top / (data.length / 4) };
}

// The game draws only the frames whose picture changed, and a WebGL canvas may be cleared once a
// frame has been shown: its pixels would then read black. In the test pages every WebGL canvas
// keeps its last drawing, so a read always finds the picture on the screen.
function keepDrawingBuffer() {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, attributes) {
    const webgl = typeof type === "string" && type.startsWith("webgl");
    return getContext.call(this, type, webgl ? { ...attributes, preserveDrawingBuffer: true } : attributes);
  };
}

// One open page of the game, in its own browser context (its own storage).
export class GamePage {
  // saves: file name -> text, put into the save folder before the game starts; locale: the
  // browser's language; initScript: run in every page of the context before its own scripts;
  // start: wait for the game to start.
  static async open(harness, path, { saves = null, locale = undefined, initScript = null, start = true } = {}) {
    const context = await harness.browser.newContext({ viewport: { width: GAME_WIDTH, height: GAME_HEIGHT }, locale });
    await context.addInitScript(keepDrawingBuffer);
    if (initScript) await context.addInitScript(initScript);
    const game = new GamePage(context, await context.newPage(), harness.url);
    if (saves) {
      await game.page.goto(`${harness.url}test/empty.html`);
      await game.page.evaluate(storeSaves, saves);
    }
    await game.goto(path, start);
    return game;
  }

  // Another tab of the same browser profile.
  async openTab(path, { start = true } = {}) {
    const tab = new GamePage(this.context, await this.context.newPage(), this.base);
    await tab.goto(path, start);
    return tab;
  }

  constructor(context, page, base) {
    this.context = context;
    this.page = page;
    this.base = base;
    this.lines = [];
    this.errors = [];
    page.on("console", (message) => this.lines.push(message.text()));
    page.on("pageerror", (error) => this.errors.push(error.message));
  }

  async goto(path, start = true) {
    await this.page.goto(this.base + path);
    if (start) await this.waitForStart();
  }

  async reload() {
    await this.page.reload();
    await this.waitForStart();
  }

  async waitForStart() {
    await this.page.waitForFunction(() => window.aqGameStarted === true, null, { timeout: BOOT_TIMEOUT_MS });
  }

  evaluate(fn, arg) {
    return this.page.evaluate(fn, arg);
  }

  // Waits until fn (run in the page) answers truthy; false after the timeout.
  async waitFor(fn, arg, timeout = 10000) {
    try {
      await this.page.waitForFunction(fn, arg, { timeout, polling: 100 });
      return true;
    } catch {
      return false;
    }
  }

  // Waits until a console line contains the text; true when one does.
  async waitForLine(text, timeout = 10000) {
    return this.until(() => this.lines.some((line) => line.includes(text)), timeout);
  }

  // Asks `check` (run in the test) again every `every` ms until it answers truthy or the time
  // is up; its last answer.
  async until(check, timeout = 10000, every = 100) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const answer = await check();
      if (answer || Date.now() >= deadline) return answer;
      await this.page.waitForTimeout(every);
    }
  }

  calls() {
    return this.page.evaluate(() => (window.fakePortal ? window.fakePortal.calls.slice() : []));
  }

  async callNames() {
    return (await this.calls()).map((call) => call.name);
  }

  // The canvas's place on the page and its scale against the game's 1280 x 720 screen.
  async canvasBox() {
    const box = await this.page.locator("#canvas").boundingBox();
    return { ...box, scale: box.width / GAME_WIDTH };
  }

  // A press on the middle of the canvas: a user gesture for the browser.
  async click() {
    await this.clickAt(GAME_WIDTH / 2, GAME_HEIGHT / 2);
  }

  // A press at a point of the game's screen.
  async clickAt(x, y) {
    const box = await this.canvasBox();
    await this.page.mouse.click(box.x + x * box.scale, box.y + y * box.scale);
  }

  // How the canvas looks now: the share of its most common colour and how many colours it has.
  async picture() {
    const shot = await this.page.locator("#canvas").screenshot();
    return this.page.evaluate(readShot, { base64: shot.toString("base64"), summary: true });
  }

  // The drawn pixels of a rectangle of the game's screen: { width, height, data } with four
  // bytes (RGBA) per pixel, row by row. Read from the canvas, which keeps its last drawing; a
  // screenshot serves when nothing has been drawn on it yet.
  async pixels(rect) {
    const read = await this.page.evaluate(({ x, y, width, height }) => new Promise((done) => {
      requestAnimationFrame(() => {
        const ctx = new OffscreenCanvas(width, height).getContext("2d");
        ctx.drawImage(document.getElementById("canvas"), x, y, width, height, 0, 0, width, height);
        done({ width, height, data: Array.from(ctx.getImageData(0, 0, width, height).data) });
      });
    }), rect);
    if (read.data.some((value, i) => i % 4 === 3 && value > 0)) return read;
    const box = await this.canvasBox();
    const clip = { x: box.x + rect.x * box.scale, y: box.y + rect.y * box.scale, width: rect.width * box.scale,
      height: rect.height * box.scale };
    const shot = await this.page.screenshot({ clip });
    return this.page.evaluate(readShot, { base64: shot.toString("base64"), summary: false });
  }

  // Whether a point of the game's screen shows the colour [r, g, b], each channel within `tolerance`.
  async showsColour(x, y, colour, tolerance = 12) {
    const seen = (await this.pixels({ x, y, width: 1, height: 1 })).data;
    return colour.every((value, i) => Math.abs(seen[i] - value) <= tolerance);
  }

  // Waits until the point shows the colour; true when it does.
  waitForColour(x, y, colour, timeout = 15000) {
    return this.until(() => this.showsColour(x, y, colour), timeout);
  }

  close() {
    return this.context.close();
  }
}
